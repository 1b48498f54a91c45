#include "beamcalc/loadforms.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "beamcalc/beamdraw.h"
#include "beamcalc/messages.h"
#include "common/numtext.h"
#include "common/runerror.h"

namespace dorvek::beam {

namespace {

constexpr Colour kForeground = Palette::Black;

std::string fmt3(double v) { return formatFixed(v, 3); }

// The arrowhead strokes from (x + dx, y -+ 0.05) to (x, y), green.
void arrowhead(Surface& s, double x, double y, double dx) {
    s.line(x + dx, y + 0.05, x, y, Palette::Green);
    s.line(x + dx, y - 0.05, x, y, Palette::Green);
}

// The fixed figure of both schematics, the span from 0.2 to r, and the span's title
// centred over `width` from 0.2.
void sketchFrame(Surface& s, double r, double width, int span, float L) {
    s.setWorld(kSketchLeft, kSketchTop, kSketchRight, kSketchBottom);
    s.clear();
    SetBeamWindowFont(s);
    s.setTextColour(kForeground);
    s.line(0.2, 1.1, r, 1.1, Palette::Cyan);
    s.line(0.2, 0.75, r, 0.75, Palette::DarkGrey);
    s.line(0.2, 0.8, 0.2, 0.7, Palette::LightBlue);
    s.line(r, 0.8, r, 0.7, Palette::LightBlue);
    s.line(0.2, 0.75, 0.3, 0.8, Palette::DarkYellow);
    s.line(0.2, 0.75, 0.3, 0.7, Palette::DarkYellow);
    s.line(r, 0.75, r - 0.1, 0.7, Palette::DarkYellow);
    s.line(r, 0.75, r - 0.1, 0.8, Palette::DarkYellow);
    const std::string title = "คานช่วงที่ " + numberText(span) + " : ยาว = " + fmt3(L) + " m";
    s.textAt(0.2 + (width - s.textWidth(title)) / 2, 0.72, title);
}

std::string rowLabel(const char* name, int row) { return name + numberText(row) + " = "; }

// Shows one message per failed check, in order; true when none failed.
class Checks {
public:
    explicit Checks(Prompt& prompt) : prompt_(prompt) {}
    void fail(int number, const std::string& text) {
        ShowBeamError(prompt_, number, text);
        passed_ = false;
    }
    bool passed() const { return passed_; }

private:
    Prompt& prompt_;
    bool passed_ = true;
};

}  // namespace

float ReadLoadEntry(const std::string& text) {
    double x = 0;
    try {
        x = readLeadingNumber(text);
    } catch (const RunError&) {
        // Beyond every number: its sign is the first character that is not a blank.
        const size_t first = text.find_first_not_of(" \t\r\n");
        x = first != std::string::npos && text[first] == '-' ? -std::numeric_limits<double>::infinity()
                                                              : std::numeric_limits<double>::infinity();
    }
    const double limit = FLT_MAX;
    return static_cast<float>(x < -limit ? -limit : x > limit ? limit : x);
}

// ---- Uniform loads ----

UniformLoadForm::UniformLoadForm(Varibles& v, int span)
    : LoadForm(v, span, v.Uload[span], v.NumUload[span], {&UloadData::W, &UloadData::A, &UloadData::C}) {}

std::vector<EntryBox> UniformLoadForm::Plot(Surface& s) {
    constexpr double R = 3.2;
    const float L = length();
    sketchFrame(s, R, 3, span_, L);
    std::vector<EntryBox> boxes;
    const int rows = RowCount();
    for (int n = 1; n <= rows; ++n) {
        const double x = 0.2 + 0.6 * (n - 1);
        const double y = 0.3 * n + 1.35;
        const double e = 0.2 + 0.6 * n;
        const UloadData& u = slots_[n];
        // The rows' blocks overlap: the loads as consecutive pieces of the span.
        s.box(x, 1.3, R, 1.1, kForeground);

        const std::string u1 = rowLabel("U", n);
        s.textAt(x, 1.03, u1);
        show(boxes, W, n, x + s.textWidth(u1), 1.05, fmt3(u.W != 0 ? u.W : 0.5));

        s.line(0.2, y, x, y, kForeground);
        const std::string a1 = rowLabel("a", n);
        s.textAt(x, y + 0.07, a1);
        const double a = u.A != 0 || n == 1 ? static_cast<double>(u.A) : proposedStart(n);
        show(boxes, A, n, x + s.textWidth(a1), y + 0.08, fmt3(a));
        if (n > 1) {
            arrowhead(s, 0.2, y, 0.05);
            arrowhead(s, x, y, -0.05);
        }
        if (n < rows) s.line(e, y, R, y, kForeground);
        const std::string c1 = rowLabel("c", n);
        s.textAt(R, y + 0.07, c1);
        show(boxes, C, n, R + s.textWidth(c1), y + 0.08, fmt3(slots_[n].C));
        if (n < rows) {
            arrowhead(s, e, y, 0.05);
            arrowhead(s, R, y, -0.05);
        }
    }
    return boxes;
}

namespace {

// A start and end distance a loaded length above 0 within a span of length L.
bool withinSpan(double a, double c, double L) { return a >= 0 && c >= 0 && a + c < L; }

}  // namespace

double UniformLoadForm::proposedStart(int n) const {
    const double L = length();
    const double before = slots_[n - 1].A, c = slots_[n].C;
    // As the box will show it and the check read it.
    auto passes = [&](double a) {
        const double shown = static_cast<float>(readBackFixed(a, 3));
        return shown >= before && withinSpan(shown, c, L);
    };
    // Where the row before ends; with no room left there, halfway along the rest of the
    // span from the row before's start; else at that start itself.
    const double after = L - slots_[n - 1].C;
    if (passes(after)) return after;
    const double halfway = before + (L - c - before) / 2;
    if (passes(halfway)) return halfway;
    return passes(before) ? before : after;
}

bool UniformLoadForm::OK(Prompt& prompt) {
    const double L = length();
    const int rows = RowCount();
    Checks checks(prompt);
    double previous = 0;
    for (int n = 1; n <= rows; ++n) {
        const UloadData& u = slots_[n];
        const double a = u.A, c = u.C;
        if (u.W < 0)
            checks.fail(2, kMsgNegativeLoad);
        else if (u.W > kMaxLoad)
            checks.fail(11, LoadTooLargeMessage(n));
        else if (!withinSpan(a, c, L))
            checks.fail(7, kMsgUniformOffSpan);
        if (rows > 1 && a < previous && !(span_ == 0 && n == 1)) checks.fail(8, kMsgUniformOrder);
        previous = a;
    }
    if (!checks.passed()) return false;
    Slots& slots = clearedSlots();
    for (int n = 1; n <= rows; ++n)
        slots[n] = MakeUniformLoad(length(), ReadLoadEntry(text(W, n)), ReadLoadEntry(text(A, n)),
                                   ReadLoadEntry(text(C, n)));
    commitCount();
    return true;
}

// ---- Point loads ----

PointLoadForm::PointLoadForm(Varibles& v, int span)
    : LoadForm(v, span, v.Pload[span], v.NumPload[span], {&PloadData::P, &PloadData::D}) {}

std::vector<EntryBox> PointLoadForm::Plot(Surface& s) {
    constexpr double R = 3.8;
    const float L = length();
    sketchFrame(s, R, 3.6, span_, L);
    std::vector<EntryBox> boxes;
    const int rows = RowCount();
    for (int n = 1; n <= rows; ++n) {
        const double x = 0.65 * n;
        const double y = 0.3 * n + 1.35;
        const PloadData& p = slots_[n];
        s.line(x, 1.5, x, 1.1, kForeground);
        s.line(x - 0.05, 1.15, x, 1.1, kForeground);
        s.line(x + 0.05, 1.15, x, 1.1, kForeground);
        s.textAt(x - 0.25, 1.05, rowLabel("P", n));
        show(boxes, P, n, x, 1.05, fmt3(p.P != 0 ? p.P : 1.0));

        s.line(0.2, y, x, y, kForeground);
        s.textAt(x + 0.02, y + 0.07, rowLabel("d", n));
        // An empty place is proposed halfway between the load before (or the left end)
        // and the span's end; a first load on the left overhang may stand at its free end.
        double d = p.D;
        if (p.D == 0 && !(span_ == 0 && n == 1)) {
            const double before = n == 1 ? 0.0 : static_cast<double>(slots_[n - 1].D);
            d = (L - before) / 2 + before;
        }
        show(boxes, D, n, x + 0.23, y + 0.08, fmt3(d));
        arrowhead(s, 0.2, y, 0.05);
        arrowhead(s, x, y, -0.05);
    }
    return boxes;
}

bool PointLoadForm::OK(Prompt& prompt) {
    const double L = length();
    const int rows = RowCount();
    const bool leftOverhang = span_ == 0, rightOverhang = span_ == v_.NumSpan + 1;
    Checks checks(prompt);
    double previous = 0;
    for (int n = 1; n <= rows; ++n) {
        const PloadData& p = slots_[n];
        const double d = p.D;
        // A load may stand at the free end of an overhang, never on a support.
        const bool onSpan = leftOverhang ? d >= 0 && d < L : rightOverhang ? d > 0 && d <= L : d > 0 && d < L;
        if (p.P < 0)
            checks.fail(2, kMsgNegativeLoad);
        else if (p.P > kMaxLoad)
            checks.fail(11, LoadTooLargeMessage(n));
        else if (!onSpan)
            checks.fail(5, kMsgPointOffSpan);
        if (rows > 1 && d <= previous && !(leftOverhang && n == 1)) checks.fail(6, kMsgPointOrder);
        previous = d;
    }
    if (!checks.passed()) return false;
    Slots& slots = clearedSlots();
    for (int n = 1; n <= rows; ++n) slots[n] = PloadData{ReadLoadEntry(text(P, n)), ReadLoadEntry(text(D, n))};
    commitCount();
    return true;
}

}  // namespace dorvek::beam
