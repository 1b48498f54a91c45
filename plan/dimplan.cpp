// The dimensioned plan, the reaction plan and the beam-check plan.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/numtext.h"
#include "plan/layers.h"
#include "model/references.h"
#include "model/rules.h"
#include "plan/planshapes.h"

namespace dorvek {

using namespace plan;

namespace {

// The x (or y) coordinates of nodes 1..NodeCount in ascending order.
std::vector<double> sortedCoordinates(const Project& p, bool alongX) {
    const int n = p.model().Heading.NodeCount;
    // A plan without nodes raises here, so the chains can use front() and back() safely.
    if (n < 1) raiseRunError(RunErrorKind::SubscriptOutOfRange, "the plan has no nodes");
    std::vector<double> v;
    v.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const NodeCoord c = nodeAt(p, i);
        const double value = alongX ? c.X : c.Y;
        // A NaN would break the sort's ordering, so it raises BadData instead.
        if (std::isnan(value)) raiseRunError(RunErrorKind::BadData, "node coordinate is not a number");
        v.push_back(value);
    }
    // Duplicates are kept; the chains skip them.
    std::sort(v.begin(), v.end());
    return v;
}

constexpr Colour kChainColour = Palette::LightRed;
constexpr Colour kChainTextColour = Palette::LightBlue;
constexpr double kTick = 0.2;  // half length of a chain tick, m

// One figure per gap between consecutive distinct coordinates, along a chain at
// height yt (x chain).
void chainAlongX(Surface& s, const std::vector<double>& xs, double yt) {
    // The chain runs from the smallest to the largest coordinate, with a tick at its start.
    s.line(xs.front(), yt, xs.back(), yt, kChainColour);
    s.line(xs.front(), yt - kTick, xs.front(), yt + kTick, kChainColour);
    double prev = xs.front();
    for (std::size_t t = 1; t < xs.size(); ++t) {
        // Equal coordinates, meaning several nodes on one grid line, get no tick and no figure.
        if (xs[t] == xs[t - 1]) continue;
        s.line(xs[t], yt - kTick, xs[t], yt + kTick, kChainColour);
        // Each figure is the gap to the previous distinct coordinate. For example, xs 0, 0, 3.5, 7
        // gives "3.50" and "3.50".
        const std::string d = formatFixed(xs[t] - xs[t - 1], 2);
        s.setTextColour(kChainTextColour);
        s.setFontSize(kTextPoints);
        // The figure is centred between prev and this tick, offset by one text height from the
        // chain.
        textAt(s, prev + (xs[t] - prev - s.textWidth(d)) / 2, yt + s.textHeight("M"), d);
        // prev always holds the last distinct coordinate drawn.
        prev = xs[t];
    }
}

// The same along y, at x = xl, figures right-aligned on the chain line.
void chainAlongY(Surface& s, const std::vector<double>& ys, double xl) {
    s.line(xl, ys.front(), xl, ys.back(), kChainColour);
    s.line(xl - kTick, ys.front(), xl + kTick, ys.front(), kChainColour);
    double prev = ys.front();
    for (std::size_t t = 1; t < ys.size(); ++t) {
        if (ys[t] == ys[t - 1]) continue;
        s.line(xl - kTick, ys[t], xl + kTick, ys[t], kChainColour);
        const std::string d = formatFixed(ys[t] - ys[t - 1], 2);
        s.setTextColour(kChainTextColour);
        s.setFontSize(kTextPoints);
        // The figure is right-aligned to the chain at xl. Its height is the gap's midpoint raised
        // by half a text height.
        textAt(s, xl - s.textWidth(d), prev + (ys[t] - prev + s.textHeight("M")) / 2, d);
        prev = ys[t];
    }
}

}  // namespace

void PlotPlan(const Project& p, Surface& s, Prompt& prompt) {
    // The drawing runs inside trapped with kMsgPlotPlan, which is the layer's failure path for a
    // RunError raised below, such as the empty-plan one.
    trapped(prompt, kMsgPlotPlan, [&] {
        s.setDrawWidth(1);
        const std::vector<BeamEndNodes> ends = allBeamEnds(p);
        for (std::size_t k = 1; k < ends.size(); ++k)
            beamBand(s, nodeAt(p, ends[k].FirstNode), nodeAt(p, ends[k].LastNode), Palette::Green);
        for (int i = 1; i <= p.model().Heading.NodeCount; ++i)
            if (p.model().NodeRecords[i].Status == kNodeColumn) filledNodeSquare(s, nodeAt(p, i), Palette::Blue);
        const std::vector<double> xs = sortedCoordinates(p, true);
        const std::vector<double> ys = sortedCoordinates(p, false);
        // The x chain sits 1 m above the topmost node and the y chain 1 m left of the leftmost
        // node.
        chainAlongX(s, xs, ys.back() + 1);
        chainAlongY(s, ys, xs.front() - 1);
    });
}

void PlotReaction(const Project& p, Surface& s) {
    const DesignTables& r = p.results();
    // Only columns within both the run's count and its load table are drawn.
    const int count = std::min<int>(r.ColumnCount, r.ColumnLoads.count());
    s.setDrawWidth(1);
    for (int i = 1; i <= count; ++i) {
        const ColumnLoad& column = r.ColumnLoads[i];
        // The node table may have shrunk since the run: such a column is not drawn.
        if (column.Node < 1 || !nodeExists(p, column.Node)) continue;
        const NodeCoord c = p.model().Nodes[column.Node];
        filledNodeSquare(s, c, Palette::Blue);
        s.setTextColour(Palette::Blue);
        s.setFontSize(kTextPoints);
        // The node label goes to the right of the square, and the load goes to its left in bold
        // with 3 decimals.
        textAt(s, c.X + 0.2, c.Y - 0.1, "N" + numberText(column.Node));
        s.setTextColour(Palette::LightBlue);
        s.setFontBold(true);
        const std::string load = formatFixed(column.Load, 3);
        // The load is right-aligned so that it ends 0.2 m left of the node.
        textAt(s, c.X - 0.2 - s.textWidth(load), c.Y - 0.1, load);
        // Bold is switched off so that later text on the surface is plain.
        s.setFontBold(false);
    }
}

void PlotBeamCheck(const Project& p, Surface& s, Prompt& prompt, int16_t CheckBeamNo) {
    // The order is nodes, then bands, then labels, then status nodes last, on top of the bands.
    s.clear();
    PlotNodes(p, s, prompt);
    // Only beam lines whose record and end nodes can be read are drawn.
    const int count = std::min<int>(p.model().Heading.BeamCount, p.model().Beams.count());
    struct Line {
        int k;
        BeamEndNodes ends;
    };
    std::vector<Line> drawn;
    for (int k = 1; k <= count; ++k) {
        const int sections = p.model().Beams[k].SectionCount;
        // Node covers only 0..5, so a SectionCount outside that range cannot be read and the line
        // is skipped.
        if (sections < 0 || sections > 5) continue;
        const BeamEndNodes ends = beamEnds(p, k);
        if (!nodeExists(p, ends.FirstNode) || !nodeExists(p, ends.LastNode)) continue;
        drawn.push_back({k, ends});
    }
    s.setDrawWidth(1);
    // All bands are drawn before any label, so no band covers a label.
    for (const Line& l : drawn) {
        // The checked line is highlighted in light red; every other line is green.
        const bool shown = l.k == CheckBeamNo;
        beamBand(s, p.model().Nodes[l.ends.FirstNode], p.model().Nodes[l.ends.LastNode], shown ? Palette::LightRed : Palette::Green,
                 shown);
    }
    s.setTextColour(Palette::Green);
    for (const Line& l : drawn)
        beamLabel(s, l.k, p.model().Beams[l.k].SecType[1], p.model().Nodes[l.ends.FirstNode], p.model().Nodes[l.ends.LastNode]);
    PlotStatusNodes(p, s, prompt);
}

}  // namespace dorvek
