// The input layers of the plan: nodes, node roles, point loads, slabs, beam lines and
// wall loads.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "common/checked.h"
#include "common/numtext.h"
#include "plan/layers.h"
#include "plan/planshapes.h"

namespace dorvek {

using namespace plan;

// Draws each node 1..NodeCount as a blue square labelled N<i>; a failed lookup ends the layer
// through trapped with kMsgPlotNodes.
void PlotNodes(const Project& p, Surface& s, Prompt& prompt) {
    trapped(prompt, kMsgPlotNodes, [&] {
        s.setDrawWidth(1);
        s.setFontSize(kTextPoints);
        // Node numbers start at 1, so a NodeCount of zero or less draws nothing.
        for (int i = 1; i <= p.model().Heading.NodeCount; ++i) {
            const NodeCoord c = nodeAt(p, i);
            nodeSquare(s, c, Palette::Blue);
            s.setTextColour(Palette::Blue);
            // The label's top-left corner is 0.2 m right of and 0.1 m below the node centre, just
            // clear of the 0.1 m half-square.
            textAt(s, c.X + 0.2, c.Y - 0.1, "N" + numberText(i));
        }
    });
}

// Draws only the role symbol of each node; statusSymbol picks it from the status, so an unknown
// status leaves the node blank.
void PlotStatusNodes(const Project& p, Surface& s, Prompt& prompt) {
    trapped(prompt, kMsgPlotStatusNodes, [&] {
        s.setDrawWidth(1);
        for (int i = 1; i <= p.model().Heading.NodeCount; ++i)
            statusSymbol(s, nodeAt(p, i), p.model().NodeRecords[i].Status);
    });
}

// Draws in three passes: squares for all nodes with names on loaded ones, then every role symbol,
// then the load values in light red.
void PlotPointLoads(const Project& p, Surface& s, Prompt& prompt) {
    trapped(prompt, kMsgPlotPointLoads, [&] {
        const int n = p.model().Heading.NodeCount;
        s.setDrawWidth(1);
        s.setFontSize(kTextPoints);
        for (int i = 1; i <= n; ++i) {
            const NodeCoord c = nodeAt(p, i);
            nodeSquare(s, c, Palette::Blue);
            // This is an exact comparison, so any non-zero load, however small, names the node.
            if (p.model().NodeRecords[i].PointLoad != 0) {
                s.setTextColour(Palette::Blue);
                textAt(s, c.X + 0.2, c.Y - 0.1, "N" + numberText(i));
            }
        }
        for (int i = 1; i <= n; ++i) statusSymbol(s, nodeAt(p, i), p.model().NodeRecords[i].Status);
        s.setTextColour(Palette::LightRed);
        for (int i = 1; i <= n; ++i) {
            const float load = p.model().NodeRecords[i].PointLoad;
            if (load == 0) continue;
            const NodeCoord c = nodeAt(p, i);
            const std::string v = formatFixed(load, 3);
            // The value is right-aligned to end 0.2 m left of the node centre; e.g. a value 0.8 m
            // wide at node x 5 starts at 4.0.
            textAt(s, c.X - 0.2 - s.textWidth(v), c.Y - 0.1, v);
        }
    });
}

void PlotSlabs(const Project& p, Surface& s, Prompt& prompt) {
    trapped(prompt, kMsgPlotSlabs, [&] {
        struct Corners {
            NodeCoord i, j, k, l;
        };
        // Every corner is looked up first: a bad node stops the layer before it draws.
        const int count = std::max<int>(p.model().Heading.SlabCount, 0);
        std::vector<Corners> corners(static_cast<std::size_t>(count));
        for (int n = 1; n <= count; ++n) {
            const SlabRecord& r = p.model().Slabs[n];
            corners[static_cast<std::size_t>(n - 1)] =
                Corners{nodeAt(p, r.NodeI), nodeAt(p, r.NodeJ), nodeAt(p, r.NodeK), nodeAt(p, r.NodeL)};
        }
        s.setDrawWidth(1);
        s.setFontSize(kTextPoints);
        const double hM = s.textHeight("M");
        for (int n = 1; n <= count; ++n) {
            const SlabRecord& r = p.model().Slabs[n];
            const Corners& c = corners[static_cast<std::size_t>(n - 1)];
            s.line(c.i.X, c.i.Y, c.j.X, c.j.Y, Palette::LightRed);
            s.line(c.j.X, c.j.Y, c.k.X, c.k.Y, Palette::LightRed);
            s.line(c.k.X, c.k.Y, c.l.X, c.l.Y, Palette::LightRed);
            s.line(c.l.X, c.l.Y, c.i.X, c.i.Y, Palette::LightRed);
            const double cx = c.i.X + (static_cast<double>(c.j.X) - c.i.X) / 2;
            const double cy = c.j.Y + (static_cast<double>(c.k.Y) - c.j.Y) / 2;
            // A precast slab shows its direction as a 1 m arrow drawn at width 2 through the
            // centre, along x or along y; any other kind gets no arrow.
            if (r.SlabKind == kSlabPrecastX) {
                s.setDrawWidth(2);
                s.line(cx - 0.5, cy, cx + 0.5, cy, Palette::LightRed);
                s.line(cx - 0.5, cy, cx - 0.4, cy + 0.1, Palette::LightRed);
                s.line(cx + 0.5, cy, cx + 0.4, cy - 0.1, Palette::LightRed);
                // The width goes back to 1 so the next slab's outline is drawn thin.
                s.setDrawWidth(1);
            } else if (r.SlabKind == kSlabPrecastY) {
                s.setDrawWidth(2);
                s.line(cx, cy - 0.5, cx, cy + 0.5, Palette::LightRed);
                s.line(cx, cy + 0.5, cx - 0.1, cy + 0.4, Palette::LightRed);
                s.line(cx, cy - 0.5, cx + 0.1, cy - 0.4, Palette::LightRed);
                s.setDrawWidth(1);
            }
            s.setTextColour(Palette::LightRed);
            const std::string name = "S" + numberText(n);
            // The name sits one letter height above the centre and the load text starts at the
            // centre, so the two stack without overlap, both centred on cx.
            textAt(s, cx - s.textWidth(name) / 2, cy + hM, name);
            // The label shows the additional dead load plus the live load, rounded to float, with
            // three decimals.
            const double load = toSingle(static_cast<double>(r.AddDeadLoad) + r.LiveLoad);
            const std::string loadText = "(" + formatFixed(load, 3) + ")";
            textAt(s, cx - s.textWidth(loadText) / 2, cy, loadText);
        }
    });
}

void PlotBeams(const Project& p, Surface& s, Prompt& prompt) {
    trapped(prompt, kMsgPlotBeams, [&] {
        // The ends of every line are read before anything is drawn, so a bad beam record stops the
        // layer with none of its bands on the surface.
        const std::vector<BeamEndNodes> ends = allBeamEnds(p);
        // Slot 0 of ends is empty, so count equals the number of beam lines read.
        const int count = static_cast<int>(ends.size()) - 1;
        s.setDrawWidth(1);
        // All bands are drawn before any label, so no band covers a label.
        for (int k = 1; k <= count; ++k) {
            const BeamEndNodes& e = ends[static_cast<std::size_t>(k)];
            beamBand(s, nodeAt(p, e.FirstNode), nodeAt(p, e.LastNode), Palette::Green);
        }
        s.setTextColour(Palette::Green);
        for (int k = 1; k <= count; ++k) {
            const BeamEndNodes& e = ends[static_cast<std::size_t>(k)];
            // The label shows the type of the first section, SecType[1].
            beamLabel(s, k, p.model().Beams[k].SecType[1], nodeAt(p, e.FirstNode), nodeAt(p, e.LastNode));
        }
    });
}

namespace {

struct RankColours {
    Colour band, text;
};
// Heaviest load first; every rank from the sixth on shares the last pair.
constexpr std::array<RankColours, 6> kRankColours{{
    {Palette::LightGreen, Palette::Green},
    {Palette::LightMagenta, Palette::Magenta},
    {Palette::LightCyan, Palette::Cyan},
    {Palette::Yellow, Palette::DarkYellow},
    {Palette::LightGrey, Palette::Black},
    {Palette::LightRed, Palette::Red},
}};

// Ranks 1.. of the loads 1..count by size, heaviest first; equal values (exact
// comparison) share a rank.
std::vector<int> wallLoadRanks(const Project& p, int count) {
    std::vector<float> distinct;
    distinct.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        const float v = p.model().LineLoads[i].Load;
        // A NaN would break the strict ordering std::sort needs and would match no rank, so it is
        // raised as bad data before sorting.
        if (std::isnan(v)) raiseRunError(RunErrorKind::BadData, "wall load is not a number");
        distinct.push_back(v);
    }
    std::sort(distinct.begin(), distinct.end(), std::greater<float>());
    // After the descending sort, unique keeps one copy of each value; e.g. loads 2, 5, 2, 3 become
    // 5, 3, 2.
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    // Slot 0 stays 0 so that ranks can be indexed directly by wall-load number.
    std::vector<int> ranks(static_cast<std::size_t>(count) + 1, 0);
    for (int i = 1; i <= count; ++i) {
        // lower_bound with the same descending order finds each load's place among the distinct
        // values; loads 2, 5, 2, 3 get ranks 3, 1, 3, 2.
        const auto at = std::lower_bound(distinct.begin(), distinct.end(), p.model().LineLoads[i].Load,
                                         std::greater<float>());
        ranks[static_cast<std::size_t>(i)] = static_cast<int>(at - distinct.begin()) + 1;
    }
    return ranks;
}

const RankColours& coloursOfRank(int rank) {
    // Rank 1 maps to the first pair and any rank of 6 or more to the last; wallLoadRanks never
    // gives a rank below 1.
    return kRankColours[static_cast<std::size_t>(std::min<int>(rank, kRankColours.size()) - 1)];
}

}  // namespace

void PlotLineLoads(const Project& p, Surface& s, Prompt& prompt) {
    trapped(prompt, kMsgPlotLineLoads, [&] {
        // No wall loads is a valid model: no bands, and the beam outlines still follow.
        const int count = std::max<int>(p.model().Heading.LineLoadCount, 0);
        const std::vector<int> ranks = wallLoadRanks(p, count);
        s.setDrawWidth(1);
        for (int i = 1; i <= count; ++i) {
            const WallLineLoad& w = p.model().LineLoads[i];
            const NodeCoord f = nodeAt(p, w.FirstNode), e = nodeAt(p, w.EndNode);
            // The box runs from 0.1 m left of and above the end node to 0.1 m right of and below
            // the first node.
            const double x1 = e.X - 0.1, y1 = e.Y + 0.1, x2 = f.X + 0.1, y2 = f.Y - 0.1;
            // The fill goes down first and the hatched outline over it, so the hatch stays visible
            // on every band.
            s.filledBox(x1, y1, x2, y2, coloursOfRank(ranks[static_cast<std::size_t>(i)]).band);
            // Black outline of width 2 with a black downward-diagonal hatch.
            s.setDrawWidth(2);
            s.hatchedBox(x1, y1, x2, y2, Palette::Black, HatchStyle::DownwardDiagonal);
            s.setDrawWidth(1);
        }
        // Labels go in a second pass so no later band covers an earlier label.
        for (int i = 1; i <= count; ++i) {
            const WallLineLoad& w = p.model().LineLoads[i];
            const NodeCoord f = nodeAt(p, w.FirstNode), e = nodeAt(p, w.EndNode);
            s.setTextColour(coloursOfRank(ranks[static_cast<std::size_t>(i)]).text);
            const std::string name = "L" + numberText(i);
            const std::string value = "(" + formatFixed(w.Load, 3) + ")";
            // A wall along y gets its name and value to the right at mid-height, and one along x
            // gets them joined above its middle. A skewed wall gets no label.
            if (e.X == f.X) {
                const double my = f.Y + (static_cast<double>(e.Y) - f.Y) / 2;
                textAt(s, e.X + 0.2, my + s.textHeight(name) / 2, name);
                textAt(s, e.X + 0.2, my - 0.1, value);
            } else if (e.Y == f.Y) {
                const double mx = f.X + (static_cast<double>(e.X) - f.X) / 2;
                const std::string label = name + value;
                textAt(s, mx - s.textWidth(label) / 2, e.Y + s.textHeight(label) + 0.15, label);
            }
        }
        s.setTextColour(Palette::Black);
        // Beam outlines are drawn last, in black, over the wall bands.
        const std::vector<BeamEndNodes> ends = allBeamEnds(p);
        for (std::size_t k = 1; k < ends.size(); ++k)
            beamBand(s, nodeAt(p, ends[k].FirstNode), nodeAt(p, ends[k].LastNode), Palette::Black);
    });
}

// Wall loads go first so the later layers draw over their filled bands. Each layer traps its own
// failure, so one bad table does not stop the layers after it.
void PlotData(const Project& p, Surface& s, Prompt& prompt) {
    PlotLineLoads(p, s, prompt);
    PlotNodes(p, s, prompt);
    PlotSlabs(p, s, prompt);
    PlotBeams(p, s, prompt);
    PlotStatusNodes(p, s, prompt);
    PlotPointLoads(p, s, prompt);
}

}  // namespace dorvek
