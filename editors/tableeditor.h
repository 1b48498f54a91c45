#pragma once
// The table-editor pattern, without a window: one table of the model in a grid with a
// header row and a numbering column, one entry box whose every change is written at
// once into the current cell and into the model record, and an accept that checks the
// records 1..count in order and stops at the first fault.
//
// The window (editors/ui/tableeditorwindow.h) only passes clicks, keys and typed text
// here and shows the grid. Editing in place is the design: there is no edit buffer and no
// cancel; closing by the window frame keeps every edit, each of which has gone through
// the change door already, and checks nothing.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/grid.h"
#include "common/prompt.h"
#include "model/project.h"

namespace dorvek {

// One column of an editor's grid.
struct EditorColumn {
    std::string Header;
    int Width = 0;  // twips
    // The cell text of record i, from the field as it is.
    std::function<std::string(const Model&, int)> Show;
    // Set in record i just before its cell is filled (a default cover), inside the change
    // door; true when it changed the field. Empty: nothing is set.
    std::function<bool(Model&, int)> Fill;
    // An editable column has all three: the value the entry box's text gives the field
    // (raises RunError when the number does not fit it), the field's value as it is, and
    // the write of such a value. Every field is a 16-bit integer, a byte or a 32-bit real,
    // which a double holds exactly. Empty Entry: the column cannot be edited.
    std::function<double(std::string_view)> Entry;
    std::function<double(const Model&, int)> Value;
    std::function<void(Model&, int, double)> Put;
    // Asked before an entry is stored into record i: the message of an entry the record
    // refuses (it ends in a blank; the record number follows), or nothing.
    std::function<std::optional<std::string>(const Project&, int, std::string_view)> Guard;

    bool editable() const { return static_cast<bool>(Entry); }
};

// The field of record i that a column shows and edits, named once by a generic lambda,
// [](auto& m, int i) -> auto& { return m.Nodes[i].X; }, which reads it from a const model
// and writes it, inside the change door, in a model open for change.
template <class T>
struct FieldOf {
    std::function<const T&(const Model&, int)> Read;
    std::function<T&(Model&, int)> Write;
    template <class F>
    FieldOf(F field) : Read(field), Write(field) {}  // implicit: a column is given its lambda
};
using Int16Field = FieldOf<int16_t>;
using ByteField = FieldOf<uint8_t>;
using SingleField = FieldOf<float>;

// The record number, read-only.
EditorColumn NumberColumn(std::string header, int width);
// A 16-bit integer or byte shown as an integer; the entry's number is rounded halves
// to even. A number outside the field's range raises.
EditorColumn Int16Column(std::string header, int width, Int16Field field, bool editable = true);
EditorColumn ByteColumn(std::string header, int width, ByteField field, bool editable = true);
// A 32-bit real shown with `decimals` decimals ("0.00", "0.000"); the entry's number is
// rounded to the nearest 32-bit real, beyond whose range it raises.
EditorColumn SingleColumn(std::string header, int width, int decimals, SingleField field, bool editable = true);

// The number an entry box's text stands for (its leading number; none reads 0).
// Raises RunError when it is beyond the range of numbers.
double EntryNumber(std::string_view text);

struct TableEditorSetup {
    int FixedCols = 1;
    GridAlignment HeaderAlignment = kAlignCenterBottom;
    // Cells are filled column after column, or row after row.
    bool FillByRow = false;
    // A click copies the current cell into the entry box only from this column on.
    int FirstCopiedCol = 0;
    // Shown (critical icon, title "เกิดข้อผิดพลาด") when a typed number does not fit
    // its field; the entry is refused.
    std::string EntryFault = kMsgBadInput;
    std::function<int(const Project&)> Count;
    std::vector<EditorColumn> Columns;  // column 0 numbers the records
    // The message of the first check that record i fails (each ends in a blank, the
    // record number follows), or nothing when it passes. Empty: no checks.
    std::function<std::optional<std::string>(const Project&, int)> Check;
};

// The editing rules: the entry box always edits the current cell, however it was chosen
// (a click, a key, Enter, a refill). Choosing a cell stores its shown text, as the entry
// box taking that text does. Only a value that differs from the stored one is written,
// and each such write goes through the change door (Project::change), so choosing cells
// and typing what they hold leave the results of the last run. An entry that is refused
// (a guard's message, or a number that does not fit its field) puts the field back to the
// value it had when its cell was chosen, in the model and in the cell, so no part of a
// refused entry stays behind.
class TableEditor {
public:
    TableEditor(Project& project, Prompt& prompt, TableEditorSetup setup);

    // Grid set-up and fill from the model. The first time, the current cell is the last
    // cell written (the last record in the last column filled); a refill keeps the current
    // cell where it still stands in the grid. Either way the current cell counts as
    // chosen, as it is (nothing is stored).
    void Load();
    // A click on a grid cell: the text the entry box takes, or nothing when the click
    // copies nothing.
    std::optional<std::string> Click(int row, int col);
    // The current cell moved by the keyboard: as a click on it.
    std::optional<std::string> MoveTo(int row, int col);
    // Enter in the entry box: the next record's cell of the current column (the last
    // record stays), as a click on it.
    std::optional<std::string> NextInColumn();
    // The entry box's text changed: it goes into the current cell as typed, and into the
    // field of the current column of the current record. When the entry is refused, the
    // text the entry box must show instead (the field's value at the choice of its cell,
    // now in the cell again); the caller puts it there without a change of its own.
    std::optional<std::string> Change(std::string_view entryText);
    // Checks records 1..count; at the first fault shows its message with the record
    // number and returns false (the window stays). Otherwise the model change is marked
    // (ResultsValid cleared) and true returned: the window closes.
    bool Accept();

    // What the entry box shows for the current cell: its text, or nothing for a header.
    std::string EntryText() const;

    const Grid& grid() const { return grid_; }
    Project& project() { return project_; }
    const TableEditorSetup& setup() const { return setup_; }
    // Records shown (the count when the grid was last filled).
    int count() const { return count_; }

private:
    // The column the current cell edits, or null (a header, a read-only column).
    const EditorColumn* currentField() const;
    // The current cell is chosen: its shown text stored, its value remembered.
    std::optional<std::string> choose();
    void remember();
    // Load's work inside the change door: true when a column's Fill set a field.
    bool fill(Model& m);
    // Writes v into the current field when it differs from the stored value, through the
    // change door.
    void put(const EditorColumn& c, double v);

    struct Chosen {
        int row, col;
        double value;
    };

    Project& project_;
    Prompt& prompt_;
    TableEditorSetup setup_;
    Grid grid_;
    int count_ = 0;
    bool loaded_ = false;
    std::optional<Chosen> chosen_;
};

}  // namespace dorvek
