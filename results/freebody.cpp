/*
 * Builds and draws the free-body diagram of one beam line. BuildFreeBody reads node coordinates,
 * statuses and loads through LineReader and the line's analysis result, and turns them into pixel
 * positions and whole-number scales: length, point load (the largest drawn 60 px) and uniform load
 * (the widest drawn 25 px). DrawFreeBody draws the beam strip, node numbers with reaction or load
 * arrows, a node-to-node dimension line, a support-to-support line and the load blocks. Every
 * float read passes through Finite, and a line of zero length gives a diagram that is not drawn.
 */
#include "results/freebody.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"
#include "solver/beamline_geometry.h"

namespace dorvek {

namespace {

// A whole-number scale: rounded halves to even, held in the 16-bit range so that a
// 1 kg load or a 1 cm line still draws.
int Scale(double v) { return static_cast<int>(std::clamp(roundHalfEven(v), -32768.0, 32767.0)); }

float Finite(float v) { return static_cast<float>(finite(v)); }

// k div 2 of a whole number: the remainder dropped, toward zero.
double Half(double k) { return std::trunc(k / 2); }

// Left edge of a text centred by whole pixels on a stretch of `length` px from `from`.
double CentredLeft(const Surface& s, double from, double length, const std::string& text) {
    // From 100 over 61.6 px with a text 21 px wide: 100 + 31 - 10 = 121.
    return from + Half(roundHalfEven(length)) - Half(roundHalfEven(s.textWidth(text)));
}

void Tick(Surface& s, double x, double y) { s.line(x, y - 5, x, y + 5, Palette::Black); }

}  // namespace

FreeBodyDiagram BuildFreeBody(const Project& p, int line, const DiagramBand& band) {
    const LineReader ln(p, line);
    const BeamLine& bl = ln.line();
    const BeamAnalysisResult& r = p.results().BeamAnalysisResults[line];
    const int count = ln.nodeCount();
    // The nodes must be one more than the segments, or a RunError is raised before anything is
    // built.
    if (bl.SegmentCount != count - 1)
        raiseRunError(RunErrorKind::BadData, "beam line " + std::to_string(line) + ": the segments and the nodes disagree");

    FreeBodyDiagram d;
    const float first = Finite(ln.coord(1));
    const float length = std::fabs(first - Finite(ln.coord(count)));
    // A zero length would divide by zero in the scale; the diagram stays undrawn, and DrawFreeBody
    // then draws nothing.
    if (length == 0) return d;
    d.drawn = true;
    // For example, plotWidth 600 over a length of 8.0 gives 75 px per unit.
    const int s = d.lengthScale = Scale(band.plotWidth / double(length));

    float largest = 0;
    for (int i = 1; i <= count; ++i) {
        FreeBodyNode n;
        n.number = ln.nodeNo(i);
        const float own = Finite(p.model().NodeRecords[n.number].PointLoad);
        const int16_t status = bl.NodeStatus[i];
        // Column and resting nodes draw a reaction arrow; a free node draws a load arrow only when
        // it has its own load.
        n.reaction = status == kStatusColumn || status == kStatusRests;
        n.loaded = status == kStatusCarries || (status == kStatusFree && own != 0);
        // A carrying node adds the reaction of the line resting there to its own load.
        n.load = status == kStatusCarries ? ln.nodeLoad(i) : own;
        if (n.loaded && n.load > largest) largest = n.load;
        const float at = Finite(ln.coord(i)) - first;
        // The end nodes snap to the band edges so that the rounded scale cannot leave them off it;
        // inner nodes use the whole-number scale.
        n.x = i == 1 ? band.plotLeft : i == count ? band.plotRight : band.plotLeft + double(s) * Finite(at);
        d.nodes.push_back(n);
    }
    // Only positive loads count, since largest starts at 0; a largest load of 3 gives a scale of
    // 20.
    d.loadScale = largest == 0 ? 0 : Scale(60 / double(largest));

    float widest = 0;
    for (int i = 1; i <= bl.SegmentCount; ++i) {
        FreeBodySegment g;
        g.load = Finite(bl.SegLoad[i]);
        g.length = Finite(ln.coord(i + 1) - ln.coord(i));
        g.from = Finite(ln.coord(i) - first);
        g.to = Finite(ln.coord(i + 1) - first);
        // widest starts from the first segment's load and only rises from there.
        if (i == 1 || g.load > widest) widest = g.load;
        d.segments.push_back(g);
    }
    d.blockScale = widest == 0 ? 0 : Scale(25 / double(widest));

    d.leftOverhang = r.LeftOverhang;
    d.rightOverhang = r.RightOverhang;
    // spanLengths holds entries 0 through SpanCount, entry 0 being read as the left overhang when
    // there is one.
    for (int j = 0; j <= r.SpanCount; ++j) d.spanLengths.push_back(Finite(r.SpanLength[j]));
    return d;
}

void DrawFreeBody(Surface& s, const FreeBodyDiagram& d, const DiagramBand& b) {
    if (!d.drawn) return;
    const double scale = d.lengthScale;
    const double left = b.plotLeft, right = b.plotRight;
    s.filledBox(left, kBeamTop, right, kBeamTop + 4, Palette::Cyan);

    for (const FreeBodyNode& n : d.nodes) {
        s.textAt(n.x - s.textWidth(numberText(n.number)) + 9, 129, signedNumberText(n.number));
        if (n.reaction) {
            s.setDrawWidth(2);
            // A reaction is an upward arrow from y 156 to its tip at 126, just below the strip's
            // underside at 124.
            s.line(n.x, 156, n.x, 126, Palette::Black);
            s.line(n.x - 4, 130, n.x, 126, Palette::Black);
            s.line(n.x + 4, 130, n.x, 126, Palette::Black);
            s.setDrawWidth(1);
        } else if (n.loaded) {
            // A load arrow rises loadScale x load above the beam top, with its value above the
            // arrow.
            const double top = kBeamTop - double(d.loadScale) * n.load;
            s.line(n.x, top, n.x, kBeamTop, Palette::Black);
            s.line(n.x - 4, kBeamTop - 10, n.x, kBeamTop, Palette::Black);
            s.line(n.x + 4, kBeamTop - 10, n.x, kBeamTop, Palette::Black);
            s.textAt(n.x, top - 10 - s.textWidth("M"), formatFixed(n.load, 3));
        }
    }

    // Node to node, each length centred on its whole pixels from a running position.
    s.line(left - 5, 165, right + 5, 165, Palette::Black);
    Tick(s, left, 165);
    double r = left;
    for (std::size_t i = 0; i < d.segments.size(); ++i) {
        const bool last = i + 1 == d.segments.size();
        // The last tick goes to the band's right edge, the others to the next node's x.
        Tick(s, last ? right : d.nodes[i + 1].x, 165);
        const float length = d.segments[i].length;
        const std::string text = formatFixed(length, 2);
        s.textAt(CentredLeft(s, r, scale * length, text), 165, text);
        // r advances by rounded pixel lengths, so the labels follow whole pixels while the ticks
        // follow the node positions.
        r = roundHalfEven(scale * length + r);
    }

    // Support to support; the overhangs show on the line above.
    const int spans = static_cast<int>(d.spanLengths.size()) - 1;
    // With a left overhang the first support tick comes after the overhang's scaled length.
    double q = d.leftOverhang ? roundHalfEven(scale * d.spanLengths[0] + left) : left;
    Tick(s, q, 195);
    for (int j = 1; j <= spans; ++j) {
        const float length = d.spanLengths[static_cast<std::size_t>(j)];
        // The last span without a right overhang ends exactly at the band's right edge.
        const double end = j < spans || d.rightOverhang ? q + scale * length : right;
        s.line(q, 195, end, 195, Palette::Black);
        Tick(s, end, 195);
        const std::string text = formatFixed(length, 2);
        s.textAt(CentredLeft(s, q, scale * length, text), 195, text);
        q = roundHalfEven(scale * length + q);
    }

    // Uniform loads as blocks standing on the beam, each value in the middle of its block.
    r = left;
    for (std::size_t i = 0; i < d.segments.size(); ++i) {
        const FreeBodySegment& g = d.segments[i];
        const double height = double(d.blockScale) * g.load;
        const double from = scale * g.from, to = scale * g.to;
        // The last block is drawn to the band's right edge, matching the snapped end node.
        s.box(left + from, kBeamTop - height, i + 1 == d.segments.size() ? right : left + to, kBeamTop,
              Palette::Red);
        const std::string text = formatFixed(g.load, 3);
        s.textAt(CentredLeft(s, r, to - from, text), kBeamTop - height / 2 - s.textHeight(text) / 2, text);
        r = roundHalfEven(to - from + r);
    }
}

}  // namespace dorvek
