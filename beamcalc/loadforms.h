#pragma once
// The rules of the two load dialogs, which edit the loads of one span in place: a
// schematic of the span with one row of entry boxes per load, every text written into
// the model as it changes (the defaults shown included), all rows checked at OK with one
// numbered message per failed check in row order, then the count committed. Cancel
// removes the span's loads of that kind; closing the window any other way puts back the
// loads and count the span had when the dialog opened.
#include <array>
#include <string>
#include <vector>

#include "beamcalc/beammodel.h"
#include "common/prompt.h"
#include "common/surface.h"

namespace dorvek::beam {

inline constexpr int kMaxLoadRows = kLoadSlots;

// The largest load a row takes, t or T/m: five of them on every span of a beam of the
// longest spans keep every result of the calculation well within the range of a float.
inline constexpr float kMaxLoad = 1e20f;

// The schematic's frame: x from 0 at the left edge to 4 at the right, y from 3 at the
// top to 0 at the bottom.
inline constexpr double kSketchLeft = 0, kSketchTop = 3, kSketchRight = 4, kSketchBottom = 0;

// Captions of the dialogs.
inline constexpr const char* kUniformLoadCaption = "น้ำหนักบรรทุกแผ่ (U#, หน่วย T/m) , ระยะต่างๆ หน่วย m";
inline constexpr const char* kPointLoadCaption =
    " น้ำหนักบรรทุกกระทำเป็นจุด (หน่วยของ P คือ ตัน และหน่วยของ d คือ เมตร) ";
inline constexpr const char* kLoadCountLabel = "จำนวนน้ำหนักบรรทุก";

// The number typed into a load box as stored: its leading number, 0 without one; a
// number beyond the range of 32-bit floats is held at the largest float of its sign,
// so that a distance is out of every span and a load above kMaxLoad.
float ReadLoadEntry(const std::string& text);

// An entry box to show: its field, its row 1..5, its top-left corner in the frame and
// its text.
struct EntryBox {
    int field;
    int row;
    double left, top;
    std::string text;
};

// What both dialogs share: the span, the rows shown, the texts of the boxes and the
// span's loads as they were when the dialog opened. Field f of a row is the load's
// member Fields[f].
template <class Load, int NFields>
class LoadForm {
public:
    using Slots = Fixed<Load, 0, 6>;
    using FieldMembers = std::array<float Load::*, NFields>;

    int span() const { return span_; }
    int RowCount() const { return rows_; }
    // The combo box: 1..5 rows.
    void setRowCount(int rows) { rows_ = rows < 1 ? 1 : rows > kMaxLoadRows ? kMaxLoadRows : rows; }
    // The text of box `field` of `row` as last written.
    const std::string& text(int field, int row) const { return texts_[row][field]; }

    // The box's change handler: the number read from the text goes into the model at
    // once; the count is not touched.
    void Change(int field, int row, const std::string& text) {
        texts_[row][field] = text;
        slots_[row].*fields_[static_cast<size_t>(field)] = ReadLoadEntry(text);
    }
    // cmdCancel_Click: every load of this kind on the span is gone.
    void Cancel() {
        slots_ = Slots{};
        count_ = 0;
    }
    // Closed by the title bar (or Esc): the span's loads and count as they were.
    void Restore() {
        slots_ = saved_;
        count_ = savedCount_;
    }

protected:
    LoadForm(Varibles& v, int span, Slots& slots, int16_t& count, FieldMembers fields)
        : v_(v), span_(span), slots_(slots), count_(count), saved_(slots), savedCount_(count), fields_(fields) {
        setRowCount(count == 0 ? 1 : count);
    }
    // A box of the layout: shown with its text, which is written through at once.
    void show(std::vector<EntryBox>& boxes, int field, int row, double left, double top, const std::string& text) {
        boxes.push_back({field, row, left, top, text});
        Change(field, row, text);
    }
    // The end of a successful OK: slots 0..6 cleared for the rows read again, and the
    // count stored.
    Slots& clearedSlots() {
        slots_ = Slots{};
        return slots_;
    }
    void commitCount() { count_ = static_cast<int16_t>(rows_); }
    float length() const { return v_.Span[span_].L; }

    Varibles& v_;
    int span_;
    Slots& slots_;
    int16_t& count_;

private:
    Slots saved_;
    int16_t savedCount_;
    FieldMembers fields_;
    int rows_ = 1;
    Fixed<Fixed<std::string, 0, NFields - 1>, 1, kMaxLoadRows> texts_;
};

// frmUloadNew: rows of w (T/m), a (m from the left end) and c (m from the right end).
class UniformLoadForm : public LoadForm<UloadData, 3> {
public:
    enum Field { W = 0, A = 1, C = 2 };

    // Form_Load: rows = the span's load count, or 1.
    UniformLoadForm(Varibles& v, int span);

    // PlotUniformLoad: clears the surface, draws the schematic of the span in the
    // frame in the main window's font and lays out rows 1..RowCount; returns the boxes
    // to show, whose texts (a default where the model holds 0) are written into the
    // model row by row. An empty start is proposed where the row before ends, or, when
    // that leaves the row no length, halfway between the row before's start and the
    // span's end: a proposed row passes OK's checks.
    std::vector<EntryBox> Plot(Surface& s);
    // cmdOK_Click. Every row in order: w < 0 message 2, else w above kMaxLoad message 11,
    // else a distance off the span (a < 0, c < 0 or a + c not below L) message 7; with
    // more than one row, a start before the previous row's (row 1 against 0, not on the
    // left overhang) message 8. With no message the boxes are read again into slots
    // 1..RowCount, the others cleared, the count committed, and true.
    bool OK(Prompt& prompt);

private:
    // The start shown for row n > 1 whose start the model holds as 0.
    double proposedStart(int n) const;
};

// frmPload: rows of P (t) and d (m from the left end).
class PointLoadForm : public LoadForm<PloadData, 2> {
public:
    enum Field { P = 0, D = 1 };

    PointLoadForm(Varibles& v, int span);

    // PlotPointload, as UniformLoadForm::Plot.
    std::vector<EntryBox> Plot(Surface& s);
    // cmdOK_Click. Every row in order: P < 0 message 2, else P above kMaxLoad message
    // 11, else d outside the span (0 <= d < L on the left overhang, 0 < d < L on an
    // interior span, 0 < d <= L on the right overhang) message 5; with more than one
    // row, d not beyond the previous row's (row 1 against 0, not on the left overhang)
    // message 6. Then as for uniform loads.
    bool OK(Prompt& prompt);
};

}  // namespace dorvek::beam
