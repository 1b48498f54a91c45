/*
 * Draws the free-body, shear and bending-moment diagrams of one beam line on a Surface, in pixels.
 * Each diagram is first built from the project against a DiagramBand computed from the surface
 * size, then drawn by a helper that does nothing when the built diagram is not marked drawn. The
 * redraw clears the surface, resets pen and font, clamps the beam number and builds both diagrams
 * inside one try, so a failed read drops them together. Only then does it draw, falling back to
 * the title, the band labels and a run-first notice.
 */
#include "results/beamdiagram.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/prompt.h"
#include "common/runerror.h"

namespace dorvek {

namespace {

// The window's own font: every text in 8 points but the title in 16.
constexpr const char* kWindowFace = "MS Sans Serif";
// DrawTitleAndLabels switches to the title size and back again through DrawBandLabels, so text
// after a redraw is again 8 points.
constexpr double kLabelPoints = 8;
constexpr double kTitlePoints = 16;

// A shear or moment label: three decimals, its top-left corner at the point.
void Label(Surface& s, double x, double y, float value) { s.textAt(x, y, formatFixed(value, 3)); }

// Only the coordinates are copied; the values stay in the DiagramPoints for the labels.
std::vector<WorldPoint> Points(const std::vector<DiagramPoint>& points) {
    std::vector<WorldPoint> out;
    out.reserve(points.size());
    for (const DiagramPoint& p : points) out.push_back({p.x, p.y});
    return out;
}

void DrawShear(Surface& s, const ShearMomentDiagrams& d, const DiagramBand& b) {
    if (!d.drawn) return;
    s.line(b.plotLeft, kShearBaseline, b.plotRight, kShearBaseline, Palette::Black);
    for (const PartDiagram& g : d.parts) {
        // Curves are drawn 2 px wide; the width goes back to 1 for the marker and the labels.
        s.setDrawWidth(2);
        s.polyline(Points(g.shear), Palette::Red);
        s.setDrawWidth(1);
        // The marker spans x0 to x0 + markerLength on the zero-shear line, with 20 px end ticks,
        // and xMax is centred above it, one text height plus 2 px up.
        if (g.marker) {
            const double end = g.x0 + g.markerLength;
            s.line(g.x0, kZeroShearLine, end, kZeroShearLine, Palette::Red);
            s.line(g.x0, kZeroShearLine - 10, g.x0, kZeroShearLine + 10, Palette::Red);
            s.line(end, kZeroShearLine - 10, end, kZeroShearLine + 10, Palette::Red);
            const std::string text = formatFixed(g.xMax, 2);
            // For example, markerLength 100 and a text 30 px wide put the text at x0 + 35.
            s.textAt(g.x0 + (g.markerLength - s.textWidth(text)) / 2, kZeroShearLine - s.textHeight("M") - 2, text);
        }
        // Every vertex but the rise from the baseline and the drop back to it.
        for (std::size_t k = 1; k + 1 < g.shear.size(); ++k) Label(s, g.shear[k].x, g.shear[k].y, g.shear[k].value);
    }
}

void DrawMoment(Surface& s, const ShearMomentDiagrams& d, const DiagramBand& b) {
    if (!d.drawn) return;
    s.line(b.plotLeft, kMomentBaseline, b.plotRight, kMomentBaseline, Palette::Black);
    for (const PartDiagram& g : d.parts) {
        // front() requires each part to carry at least one moment point.
        const DiagramPoint& start = g.moment.front();
        s.setDrawWidth(2);
        s.point(start.x, start.y, Palette::Red);
        if (g.startLabel) Label(s, start.x, start.y, start.value);
        // Parts are neither joined nor closed: each starts with its own point.
        if (g.moment.size() > 1) s.polyline(Points(g.moment), Palette::Red);
        s.setDrawWidth(1);
        // The maximum's label sits with its bottom 2 px above maxLabelBottom.
        if (g.maxLabel) Label(s, g.maxLabelX, g.maxLabelBottom - s.textHeight("M") - 2, g.mMax);
    }
}

// The title and the band labels are drawn even with d null; the redraw relies on this when no
// diagrams could be built.
void DrawFreeBodyAndTitle(Surface& s, const FreeBodyDiagram* d, int line, const DiagramBand& b) {
    if (d) DrawFreeBody(s, *d, b);
    DrawTitleAndLabels(s, line, b);
}

void DrawBandLabels(Surface& s, const DiagramBand& b) {
    s.setFontSize(kLabelPoints);
    // The labels stand at 0.85 of the width, right of plotRight (0.80 of it), 10 px above the beam
    // top (120) and the shear (280) and moment (440) baselines.
    const double x = 0.85 * b.width;
    s.textAt(x, 110, kLabelFreeBody);
    s.textAt(x, 270, kLabelShear);
    s.textAt(x, 430, kLabelMoment);
}

}  // namespace

void DrawTitleAndLabels(Surface& s, int line, const DiagramBand& b) {
    const std::string title = kBeamTitle + signedNumberText(line);
    s.setFontSize(kTitlePoints);
    // Centres the title over 0.9 of the width: width 800 and a title 200 px wide give (720 - 200)
    // / 2 = 260.
    const double left = std::trunc(roundHalfEven(0.9 * b.width - s.textWidth(title)) / 2);
    s.textAt(left, b.height - 2 * s.textHeight(title), title);
    DrawBandLabels(s, b);
}

// The free body is built first; an exception from either builder ends the build, so a caller never
// gets one diagram without the other.
BeamDiagrams BuildBeamDiagrams(const Project& p, int line, const DiagramBand& band) {
    return {BuildFreeBody(p, line, band), BuildShearMoment(p, line, band)};
}

// Each plot procedure recomputes the band from the size, so it can be called alone, and it does
// not catch what the builders raise.
void PlotBeamAnalysis(Surface& s, const Project& p, int line, int width, int height) {
    const DiagramBand b = BandOf(width, height);
    const FreeBodyDiagram d = BuildFreeBody(p, line, b);
    DrawFreeBodyAndTitle(s, &d, line, b);
}

void PlotShear(Surface& s, const Project& p, int line, int width, int height) {
    const DiagramBand b = BandOf(width, height);
    DrawShear(s, BuildShearMoment(p, line, b), b);
}

void PlotMoment(Surface& s, const Project& p, int line, int width, int height) {
    const DiagramBand b = BandOf(width, height);
    DrawMoment(s, BuildShearMoment(p, line, b), b);
}

int RedrawBeamDiagrams(Surface& s, const Project& p, int currentBeam, int width, int height) {
    // The world is set to the pixel size, so every coordinate below is in pixels.
    s.setWorld(0, 0, width, height);
    s.setBackground(Palette::White);
    s.clear();
    s.setDrawWidth(1);
    s.setTextColour(Palette::Black);
    s.setFontName(kWindowFace);
    s.setFontBold(false);
    s.setFontUnderline(false);
    s.setFontSize(kLabelPoints);
    const DiagramBand b = BandOf(width, height);

    const int count = p.model().Heading.BeamCount;
    // With no beam lines only the band labels are drawn, and 1 is returned as the line.
    if (count < 1) {
        DrawBandLabels(s, b);
        return 1;
    }
    const int line = std::clamp(currentBeam, 1, count);
    // Everything is read before anything is drawn: a line the tables cannot show gets
    // the notice alone.
    std::optional<BeamDiagrams> d;
    if (p.results().ResultsValid) {
        // Any std::exception, not only RunError, counts as tables that cannot be read.
        try {
            d = BuildBeamDiagrams(p, line, b);
        } catch (const std::exception&) {
            d.reset();
        }
    }
    DrawFreeBodyAndTitle(s, d ? &d->freeBody : nullptr, line, b);
    if (!d) {
        s.textAt(b.plotLeft, kBeamTop, kMsgRunFirst);
        return line;
    }
    DrawShear(s, d->shearMoment, b);
    DrawMoment(s, d->shearMoment, b);
    return line;
}

}  // namespace dorvek
