/*
 * Draws the shear and moment diagrams at the ShearY and MomentY levels. Each diagram is scaled so
 * its largest magnitude reaches kDiagramHeight, then traced span by span from samples, with x
 * built up from the span lengths starting at 0 with the left overhang. The Pen gathers segments of
 * one colour into a polyline and flushes before any point, label or destruction, so drawing order
 * follows call order. Values are written after their curve is flushed.
 */
#include "beamcalc/diagrams.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "beamcalc/beamdraw.h"
#include "beamcalc/sampling.h"
#include "common/numtext.h"

namespace dorvek::beam {

namespace {

constexpr Colour kShearColour = Palette::LightMagenta;

std::string fmt3(double v) { return formatFixed(v, 3); }

// A pen drawing a chain of lines, each from the pen's position to a new point that
// becomes its position. A run of lines of one colour goes to the surface as one
// polyline.
class Pen {
public:
    explicit Pen(Surface& s) : s_(s) {}
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;
    // Draws any pending run when the pen goes out of scope.
    ~Pen() { flush(); }

    // Moves the pen, marking the point.
    void place(double x, double y, Colour c) {
        // The pending run is flushed first, so it is drawn before this point.
        flush();
        s_.point(x, y, c);
        x_ = x;
        y_ = y;
    }
    void to(double x, double y, Colour c) {
        // A new run starts at the current position, so a colour change continues the chain without
        // a gap.
        if (run_.empty() || !(c == colour_)) {
            flush();
            run_.push_back({x_, y_});
            colour_ = c;
        }
        run_.push_back({x, y});
        x_ = x;
        y_ = y;
    }
    // Hands the run drawn so far to the surface, before anything else is drawn.
    void flush() {
        // An empty run draws nothing; once to() has started a run, it holds at least two points.
        if (run_.size() >= 2) s_.polyline(run_, colour_);
        run_.clear();
    }

private:
    Surface& s_;
    double x_ = 0, y_ = 0;
    std::vector<WorldPoint> run_;
    Colour colour_ = Palette::Black;
};

// A value written at x: standing on y when it is 0 or more, hanging below y when
// negative; in the current text colour.
void valueLabel(Surface& s, double x, double y, double value, bool bold) {
    s.setFontBold(bold);
    // A value of 0 or more has its top raised by one text height so it stands on y; a negative
    // value hangs from y.
    const double top = value >= 0 ? y + s.textHeight("M") : y;
    s.textAt(x, top, fmt3(value));
    s.setFontBold(false);
}

Colour momentColour(float m) {
    // Sagging moments are light blue, hogging moments light red, zero black.
    if (m > 0) return Palette::LightBlue;
    if (m < 0) return Palette::LightRed;
    return Palette::Black;
}

// The distance of a span maximum from its left support, at level yd under the shear
// diagram.
void maximumDimension(Surface& s, double x0, float xm, double yd) {
    DimensionLine(s, x0, x0 + xm, yd, 0.3, Palette::Black);
    DimensionText(s, x0, x0 + xm, yd, fmt3(xm));
}

}  // namespace

// A zero extreme gives scale 0, drawing a flat diagram instead of dividing by zero; an extreme of
// 8 puts 8 at kDiagramHeight and 4 at half of it.
double DiagramScale(double extreme) { return extreme > 0 ? kDiagramHeight / extreme : 0; }

void PlotShear(Surface& s, const Varibles& v) {
    const int n = v.NumSpan;
    double vabs = 0;
    // Covers every index 0..n+1; spans not in use hold zeros and do not raise the extreme.
    for (int i = 0; i <= n + 1; ++i)
        vabs = std::max({vabs, std::fabs(static_cast<double>(v.Vend[i][0])), std::fabs(static_cast<double>(v.Vend[i][1]))});
    const double sc = DiagramScale(vabs);
    const double base = v.ShearY;
    auto y = [&](double value) { return base + sc * value; };

    {
        Pen pen(s);
        pen.place(0, base, kShearColour);
        double x0 = 0;
        auto span = [&](int i) {
            const SampleGrid g = SamplesOf(v.Span[i].L);
            const std::vector<float> V = SpanShearSamples(v, i, v.Vend[i][0]);
            // Sample 0 is replaced by the end shear, giving a vertical step at each support.
            pen.to(x0, y(v.Vend[i][0]), kShearColour);
            for (size_t k = 1; k < V.size(); ++k)
                pen.to(x0 + g.position(static_cast<int32_t>(k)), y(V[k]), kShearColour);
            x0 += v.Span[i].L;
        };
        if (HasLeftOverhang(v)) span(0);
        for (int i = 1; i <= n; ++i) span(i);
        // Back to the base after the last interior span; a right overhang then runs from there and
        // closes at the base again.
        pen.to(x0, base, kShearColour);
        if (HasRightOverhang(v)) {
            span(n + 1);
            pen.to(x0, base, kShearColour);
        }
    }

    s.setTextColour(Palette::Black);
    const std::string vmax = fmt3(std::fabs(v.Vmax));
    // Bold when the magnitude matches |Vmax| to three decimals.
    auto label = [&](double x, float value) { valueLabel(s, x, y(value), value, fmt3(std::fabs(value)) == vmax); };
    double x0 = HasLeftOverhang(v) ? v.Span[0].L : 0;
    // The left overhang is labelled only where it meets the first support.
    if (HasLeftOverhang(v)) label(x0, v.Vend[0][1]);
    for (int i = 1; i <= n; ++i) {
        label(x0, v.Vend[i][0]);
        x0 += v.Span[i].L;
        label(x0, v.Vend[i][1]);
    }
    // The right overhang is labelled only at its left end, the last support.
    if (HasRightOverhang(v)) label(x0, v.Vend[n + 1][0]);
}

void PlotMoment(Surface& s, const Varibles& v) {
    const int n = v.NumSpan;
    double mabs = 0;
    // The extreme is taken over the interior spans' support and span moments only.
    for (int i = 1; i <= n; ++i)
        mabs = std::max({mabs, std::fabs(static_cast<double>(v.Msup[i - 1])), std::fabs(static_cast<double>(v.Msup[i])),
                         std::fabs(static_cast<double>(v.Mmax[i]))});
    const double sc = DiagramScale(mabs);
    const double base = v.MomentY;
    auto y = [&](double value) { return base + sc * value; };
    s.setTextColour(Palette::Black);
    const std::string mneg = fmt3(v.MnegMin), mpos = fmt3(v.MposMax);
    auto supportLabel = [&](double x, float m) {
        // Zero support moments are not labelled; bold when the value matches MnegMin to three
        // decimals.
        if (m != 0) valueLabel(s, x, y(m), m, fmt3(m) == mneg);
    };

    Pen pen(s);
    double x0 = 0;
    if (HasLeftOverhang(v)) {
        const SampleGrid g = SamplesOf(v.Span[0].L);
        const std::vector<float> M = OverhangMomentSamples(v, 0);
        // The left overhang is traced from its free end at x = 0 on the base line.
        pen.place(0, base, Palette::Black);
        for (size_t k = 1; k < M.size(); ++k) pen.to(g.position(static_cast<int32_t>(k)), y(M[k]), momentColour(M[k]));
        x0 = v.Span[0].L;
    }
    // Flushed so the support label is drawn after the curve.
    pen.flush();
    supportLabel(x0, v.Msup[0]);

    // The maximum's dimension line runs 3.5 below the shear base.
    const double yd = static_cast<double>(v.ShearY) - 3.5;
    for (int i = 1; i <= n; ++i) {
        const float L = v.Span[i].L;
        const SampleGrid g = SamplesOf(L);
        const std::vector<float> M = SpanMoments(v, i);
        // place() draws no line, so each span's curve starts fresh at its first sample.
        pen.place(x0, y(M[0]), momentColour(M[0]));
        double xe = x0;
        for (size_t k = 1; k < M.size(); ++k) {
            xe = x0 + g.position(static_cast<int32_t>(k));
            pen.to(xe, y(M[k]), momentColour(M[k]));
        }
        pen.flush();
        // Labelled at the span's last sample; xe stays at x0 when a span has only one sample.
        supportLabel(xe, v.Msup[i]);
        const float xm = v.XMmax[i];
        // A maximum at either end coincides with a support moment, which is already labelled.
        if (xm != L && xm != 0) {
            // Marked where a sample is the maximum itself: the same numbers as the
            // calculation's, so the comparison is exact.
            for (size_t k = 1; k < M.size(); ++k) {
                if (M[k] != v.Mmax[i]) continue;
                valueLabel(s, x0 + g.position(static_cast<int32_t>(k)), y(v.Mmax[i]), v.Mmax[i], fmt3(v.Mmax[i]) == mpos);
                maximumDimension(s, x0, xm, yd);
                if (n == 1) break;
            }
        }
        x0 += L;
    }

    if (HasRightOverhang(v)) {
        const float L = v.Span[n + 1].L;
        const double end = v.TotalLength;
        const SampleGrid g = SamplesOf(L);
        const std::vector<float> M = OverhangMomentSamples(v, n + 1);
        // The right overhang is traced from its free end at TotalLength back toward the last
        // support.
        pen.place(end, base, Palette::Black);
        for (size_t k = 1; k < M.size(); ++k) pen.to(end - g.position(static_cast<int32_t>(k)), y(M[k]), momentColour(M[k]));
        pen.flush();
        const double xr = end - L;
        // Closes the diagram at the last support with a vertical line from Msup[n] to the base, in
        // the current text colour, black here.
        s.line(xr, y(v.Msup[n]), xr, base, s.textColour());
    }
    // Leaves the draw width at 1 for the next drawing.
    s.setDrawWidth(1);
}

}  // namespace dorvek::beam
