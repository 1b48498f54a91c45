/*
 * Draws the span loads over the beam. Each plot first finds the largest load of its kind to fix
 * one common scale. It then walks the spans in use and places every load at its span's left end
 * from FindXref plus the load's own distance. Values sit one text height above the blocks and
 * arrows. Dimension chains below the beam give the distances between consecutive loads.
 */
#include "beamcalc/loaddraw.h"

#include <algorithm>
#include <string>

#include "beamcalc/beamdraw.h"
#include "common/numtext.h"

namespace dorvek::beam {

namespace {

constexpr Colour kLoadColour = Palette::LightBlue;
constexpr double kBlockHeight = 1;  // of the largest uniform load
constexpr double kArrowLength = 2;  // of the largest point load
constexpr double kMark = 0.1;       // half-width and height of end marks and arrowheads
constexpr double kTick = 0.3;       // half-height of a chain's ticks

std::string fmt3(double v) { return formatFixed(v, 3); }

// The two strokes from (x -+ 0.1, y + 0.1) down to (x, y).
void downMark(Surface& s, double x, double y) {
    s.line(x - kMark, y + kMark, x, y, kLoadColour);
    s.line(x + kMark, y + kMark, x, y, kLoadColour);
}

bool isOverhang(const Varibles& v, int i) { return i == 0 || i == v.NumSpan + 1; }

}  // namespace

void PlotUniformLoad(Surface& s, const Varibles& v, const SpanEnds& ends) {
    // The largest load is taken over every span from 0 to NumSpan + 1, not only the spans in use,
    // so the scale does not depend on which spans are drawn.
    float wmax = 0;
    for (int i = 0; i <= v.NumSpan + 1; ++i)
        for (int j = 1; j <= v.NumUload[i]; ++j) wmax = std::max(wmax, v.Uload[i][j].W);
    // Returning here also keeps k from dividing by zero.
    if (wmax == 0) return;
    // For example, with a largest intensity of 4, k is 0.25, so a load of 2 gets a block 0.5 high.
    const double k = kBlockHeight / wmax;
    const double beamY = v.BeamY;
    const double yd = beamY - 3;
    const double th = s.textHeight("M");
    for (int i = v.FirstSpan; i <= v.LastSpan; ++i) {
        const double x0 = ends.XL[i];
        for (int j = 1; j <= v.NumUload[i]; ++j) {
            const UloadData& u = v.Uload[i][j];
            const double a = u.A, e = u.LMinusC;
            if (u.W != 0) {
                const double h = k * u.W;
                s.box(x0 + a, beamY + h, x0 + e, beamY, kLoadColour);
                downMark(s, x0 + a, beamY);
                downMark(s, x0 + e, beamY);
                const std::string value = fmt3(u.W);
                s.textAt(x0 + a + (e - a) / 2 - s.textWidth(value) / 2, beamY + h + th, value);
            }
            // On an overhang the chain places the start of every load.
            if (isOverhang(v, i) && a != 0) {
                // Each chain text measures from the previous load's start (0 for the first), while
                // each line is drawn from the span's left end. With starts 1 and 2.5 the texts
                // read 1.000 and 1.500.
                const double from = j == 1 ? 0.0 : static_cast<double>(v.Uload[i][j - 1].A);
                DimensionLine(s, x0, x0 + a, yd, kTick, s.textColour());
                DimensionText(s, x0 + from, x0 + a, yd, fmt3(a - from));
            }
        }
    }
}

void PlotPointload(Surface& s, const Varibles& v, const SpanEnds& ends) {
    float pmax = 0;
    for (int i = 0; i <= v.NumSpan + 1; ++i)
        for (int j = 1; j <= v.NumPload[i]; ++j) pmax = std::max(pmax, v.Pload[i][j].P);
    if (pmax == 0) return;
    const double k = kArrowLength / pmax;
    const double beamY = v.BeamY;
    const double yd = beamY - 4;
    const double th = s.textHeight("M");
    // The dimension chains below take s.textColour(), so they are drawn green as well.
    s.setTextColour(Palette::Green);
    for (int i = v.FirstSpan; i <= v.LastSpan; ++i) {
        const double xl = ends.XL[i];
        for (int j = 1; j <= v.NumPload[i]; ++j) {
            const PloadData& p = v.Pload[i][j];
            if (p.P == 0) continue;
            const double x = xl + p.D;
            const double top = beamY + k * p.P;
            s.line(x, top, x, beamY, kLoadColour);
            downMark(s, x, beamY);
            s.textAt(x + kMark, top + th, fmt3(p.P));
            // A load at the free end of an overhang needs no place.
            const bool placed = i == 0 ? p.D != 0 : i == v.NumSpan + 1 ? p.D != v.Span[i].L : true;
            if (placed) {
                const double from = j == 1 ? 0.0 : static_cast<double>(v.Pload[i][j - 1].D);
                DimensionLine(s, xl, x, yd, kTick, s.textColour());
                DimensionText(s, xl + from, x, yd, fmt3(p.D - from));
            }
        }
    }
}

}  // namespace dorvek::beam
