/*
 * Draws the main window's picture on a Surface in world units: the grid, the beam with its
 * dimension line, supports and level titles, and the reaction arrows. RedrawBeamWindow fixes the
 * order: set the frame and clear, draw the grid, then, while a beam is defined, the beam and its
 * loads, then, while results are current, the reactions, shear and moment. The text colour carries
 * over from one call to the next: PlotBeam leaves it red and ShowReaction sets black. Hinge and
 * roller symbols share one ground line, 0.3 below their apex.
 */
#include "beamcalc/beamdraw.h"

#include <cmath>
#include <string>

#include "beamcalc/diagrams.h"
#include "beamcalc/loaddraw.h"
#include "common/checked.h"
#include "common/numtext.h"

namespace dorvek::beam {

namespace {

// The grid's light grey, lighter than any palette grey.
constexpr Colour kGridLineColour = Colour::fromRgb(224, 224, 224);
// Support symbols.
constexpr Colour kSupportColour = Palette::LightMagenta;
// A grid of more cells than this is finer than a screen shows: it is left out, so that
// a beam of kilometres does not stall every redraw.
constexpr double kMaxGridCells = 1e6;

// Three decimals, used both for labels and for matching a value against an extreme as shown:
// 1.2344 and 1.2341 both give "1.234" and count as equal.
std::string fmt3(double v) { return formatFixed(v, 3); }

// Height of "M" in the current font, world units upward.
double textHeight(Surface& s) { return s.textHeight("M"); }

// The three levels with their titles.
struct Level {
    // Member pointer choosing which level of Varibles a row uses; PlotBeam reads it as v.*level.y.
    float Varibles::*y;
    const char* title;
};
constexpr Level kLevels[] = {
    {&Varibles::BeamY, "FBD, Reaction (T)"},
    {&Varibles::ShearY, "SFD (T)"},
    {&Varibles::MomentY, "BMD (T-m)"},
};

// The ground line and the four hatch strokes under a support symbol.
void ground(Surface& s, double x, double y) {
    s.line(x - 0.24, y - 0.3, x + 0.24, y - 0.3, kSupportColour);
    for (double e : {-0.24, -0.12, 0.0, 0.12}) s.line(x + e, y - 0.36, x + e + 0.06, y - 0.3, kSupportColour);
}

}  // namespace

void SetBeamWindowFont(Surface& s) {
    s.setFontName("MS Sans Serif");
    s.setFontSize(8.25);
    s.setFontBold(false);
}

void DimensionLine(Surface& s, double x1, double x2, double y, double tick, Colour colour) {
    s.line(x1, y - tick, x1, y + tick, colour);
    s.line(x1, y, x2, y, colour);
    s.line(x2, y - tick, x2, y + tick, colour);
}

void DimensionText(Surface& s, double from, double to, double y, const std::string& text) {
    // Centred by halving the slack: from 2 to 6 with a text 1 wide gives x = 2 + (4 - 1) / 2 =
    // 3.5; raising the top by the text height makes the text stand on y.
    s.textAt(from + (to - from - s.textWidth(text)) / 2, y + textHeight(s), text);
}

void grEdit(Surface& s, const Varibles& v) {
    s.clear();
    const double left = v.DrawXL, right = v.DrawXR, bottom = v.DrawYB, top = v.DrawYT;
    // Grid cells across, from the frame width plus one and rounded: a frame from -1.5 to 20.5
    // gives 23.
    const double nx = roundHalfEven(std::fabs(right - left) + 1);
    const double ny = roundHalfEven(std::fabs(top - bottom) + 1);
    // nx and ny are doubles, so the product cannot overflow; a 2000 by 600 frame gives about 1.2e6
    // cells and no grid.
    if (nx * ny <= kMaxGridCells) {
        if (v.BeamGridStyle == kGridDots) {
            // Dots sit at whole steps from the frame corner, so they fall on whole numbers only
            // when the corner does.
            for (double i = 0; i < nx; ++i)
                for (double j = 0; j < ny; ++j) s.point(left + i, bottom + j, Palette::Red);
        } else if (v.BeamGridStyle == kGridLines) {
            // Lines, unlike dots, sit at the whole numbers between the rounded edges and run the
            // full height or width of the frame.
            for (double k = roundHalfEven(left); k <= roundHalfEven(right); ++k) s.line(k, bottom, k, top, kGridLineColour);
            for (double k = roundHalfEven(bottom); k <= roundHalfEven(top); ++k) s.line(left, k, right, k, kGridLineColour);
        }
    }
    s.setDrawWidth(1);
}

void HingeSup(Surface& s, double x, double y) {
    // Two legs run from the apex down 0.3, 0.12 either side, to meet the ground line.
    s.line(x - 0.12, y - 0.3, x, y, kSupportColour);
    s.line(x + 0.12, y - 0.3, x, y, kSupportColour);
    ground(s, x, y);
}

void RollerSup(Surface& s, double x, double y) {
    // The roller's legs stop at 0.228 on a base bar; wheels of radius 0.036 centred at 0.264 touch
    // the bar at the top and the ground line at 0.3 at the bottom.
    s.line(x - 0.12, y - 0.228, x, y, kSupportColour);
    s.line(x + 0.12, y - 0.228, x, y, kSupportColour);
    s.line(x - 0.12, y - 0.228, x + 0.12, y - 0.228, kSupportColour);
    s.circle(x - 0.12, y - 0.264, 0.036, kSupportColour);
    s.circle(x + 0.12, y - 0.264, 0.036, kSupportColour);
    ground(s, x, y);
}

SpanEnds PlotBeam(Surface& s, const Varibles& v) {
    // The span ends from FindXref are returned so the load plotters and the picking share them.
    const SpanEnds ends = FindXref(v);
    const double beamY = v.BeamY;
    // The dimension line runs 5 below the beam.
    const double yd = beamY - 5;
    s.setTextColour(Palette::Green);
    // Tick at x = 0; each span adds a tick at its right end, so every span boundary is marked,
    // overhangs included.
    s.line(0, yd - 0.25, 0, yd + 0.25, Palette::Blue);
    for (int i = v.FirstSpan; i <= v.LastSpan; ++i) {
        const double x = ends.XL[i], L = v.Span[i].L;
        s.box(x, beamY, x + L, beamY - 0.1, Palette::Blue);
        const std::string len = fmt3(L);
        // The length is centred on the span, with its top 0.1 below the dimension line, so it
        // hangs under it.
        s.textAt(x + (L - s.textWidth(len)) / 2, yd - 0.1, len);
        s.line(x, yd, x + L, yd, Palette::Blue);
        s.line(x + L, yd - 0.25, x + L, yd + 0.25, Palette::Blue);
    }
    // Supports start at the left end of span 1, past any left overhang.
    double x = HasLeftOverhang(v) ? v.Span[0].L : 0;
    // NumSpan + 1 supports; with n = 2 they fall at x0, x0 + L1 and x0 + L1 + L2. The last step
    // adds the right overhang's length, which is 0 for a span not in use.
    for (int j = 1; j <= v.NumSpan + 1; ++j) {
        // Apex at the underside of the 0.1-deep beam box.
        if (j == 1)
            HingeSup(s, x, beamY - 0.1);
        else
            RollerSup(s, x, beamY - 0.1);
        x += v.Span[j].L;
    }
    // Red is used for the titles and stays set when PlotBeam returns.
    s.setTextColour(Palette::Red);
    for (const Level& level : kLevels) {
        const double y = v.*level.y;
        s.line(0, y, v.TotalLength, y, Palette::Blue);
        s.textAt(v.TotalLength + 1, y + textHeight(s), level.title);
    }
    return ends;
}

void ShowReaction(Surface& s, const Varibles& v) {
    // Reaction[i] belongs to the support at the left end of span i, so x walks the supports
    // exactly as PlotBeam does.
    double x = HasLeftOverhang(v) ? v.Span[0].L : 0;
    // The arrow runs from 0.7 below the beam down to 1.5 below it, which is where its value is
    // written.
    const double t = static_cast<double>(v.BeamY) - 0.7;
    s.setTextColour(Palette::Black);
    for (int i = 1; i <= v.NumSpan + 1; ++i) {
        const float r = v.Reaction[i];
        // A zero reaction gets neither an arrow nor a value.
        if (r != 0) {
            s.setDrawWidth(2);
            s.line(x, t, x, t - 0.8, Palette::Black);
            // An upward (positive) reaction puts the head at the top; a downward one puts it at
            // the bottom.
            if (r > 0) {
                s.line(x, t, x - 0.1, t - 0.1, Palette::Black);
                s.line(x, t, x + 0.1, t - 0.1, Palette::Black);
            } else {
                s.line(x, t - 0.8, x - 0.1, t - 0.7, Palette::Black);
                s.line(x, t - 0.8, x + 0.1, t - 0.7, Palette::Black);
            }
            s.setDrawWidth(1);
            // Bold when the signed value matches Rmax to three decimals; the arrow carries the
            // sign, so the written value is the magnitude.
            s.setFontBold(fmt3(r) == fmt3(v.Rmax));
            s.textAt(x + 0.2, static_cast<double>(v.BeamY) - 1.5 + textHeight(s), fmt3(std::fabs(r)));
            s.setFontBold(false);
        }
        x += v.Span[i].L;
    }
}

void HighlightSpan(Surface& s, const Varibles& v, const SpanEnds& ends, int i) {
    // Drawn over the beam's own box with the same 0.1 depth, from XL to XR of span i.
    s.box(ends.XL[i], v.BeamY, ends.XR[i], static_cast<double>(v.BeamY) - 0.1, Palette::LightRed);
}

SpanEnds RedrawBeamWindow(Surface& s, const Varibles& v) {
    // The frame must be set before clearing and drawing, because every later coordinate is in
    // world units.
    s.setWorld(v.DrawXL, v.DrawYT, v.DrawXR, v.DrawYB);
    s.clear();
    grEdit(s, v);
    // With no beam, default span ends are returned.
    SpanEnds ends;
    if (v.BeamDefined) {
        ends = PlotBeam(s, v);
        // Loads go on after the beam so they draw over it, and they are placed with the span ends
        // PlotBeam returned.
        PlotUniformLoad(s, v, ends);
        PlotPointload(s, v, ends);
    }
    // Results are drawn only while Analysed is set, and Calculate sets it only on success.
    if (v.Analysed) {
        ShowReaction(s, v);
        PlotShear(s, v);
        PlotMoment(s, v);
    }
    return ends;
}

}  // namespace dorvek::beam
