/*
 * Slab-corner picking on the plan: a press finds the panel of nodes around the point by repeated
 * nearest-coordinate searches over the node table, outlines it and records its corner nodes in the
 * SlabPicker. SlabPickMouseDown then moves to the next slab, asks whether to take, edit or stop,
 * and writes the four corners into that slab's record through Project::change. The view state
 * holds whether picking is on and for how many slabs, while SlabPicker carries the index and
 * corners from press to press. endPicking clears both together, so the next run starts again at
 * slab 1.
 */
#include "plan/slabpick.h"

#include <algorithm>
#include <array>

#include "common/numtext.h"
#include "plan/asknode.h"
#include "plan/planshapes.h"

namespace dorvek {

namespace {

// Each search's starting best distance: a node this far from the press or farther is never taken,
// because the comparison is strict.
constexpr double kReach = 10000;  // m: no panel is searched farther from the press
constexpr Colour kOutlineColour = Palette::Green;
constexpr Colour kMarkColour = Palette::Red;

// The nearest value below (or above) `at` among the coordinates `of` of the nodes that
// `take`; `found` keeps its value when there is none.
template <class Of, class Take>
void nearest(const Project& p, double at, bool below, Of of, Take take, float& found) {
    double best = kReach;
    // Node records run from 1 to NodeCount; index 0 is never read.
    for (int i = 1; i <= p.model().Heading.NodeCount; ++i) {
        const NodeCoord& c = p.model().Nodes[i];
        if (!take(c)) continue;
        const float v = of(c);
        const double d = below ? at - v : v - at;
        // Nodes exactly at `at` are skipped on both sides. For example, with at 5 and node x
        // values 0, 4, 4 and 8, the search below gives 4 and the search above gives 8.
        if ((below ? v < at : v > at) && d < best) {
            best = d;
            found = v;
        }
    }
}

// Turns picking off and rewinds the index, so a fresh run starts at slab 1.
void endPicking(PlanViewState& v, SlabPicker& pick) {
    v.SlabPickMode = false;
    pick.SlabPickIndex = 0;
}

// Writes I, J, K and L into slab record `slab` as one change of the model.
void writeCorners(Project& p, int slab, const std::array<int16_t, 4>& c) {
    p.change([&](Model& m) {
        SlabRecord& s = m.Slabs[slab];
        s.NodeI = c[0];
        s.NodeJ = c[1];
        s.NodeK = c[2];
        s.NodeL = c[3];
    });
}

}  // namespace

void CheckSlabCoor(const Project& p, SlabPicker& pick, Surface& s, float x, float y) {
    // A search that finds nothing leaves its edge at 0, so the outline then runs along that axis.
    float XL = 0, XR = 0, YU = 0, YD = 0;
    auto X = [](const NodeCoord& c) { return c.X; };
    auto Y = [](const NodeCoord& c) { return c.Y; };
    auto all = [](const NodeCoord&) { return true; };
    nearest(p, x, true, X, all, XL);
    nearest(p, x, false, X, all, XR);
    // Rows are sought only among nodes on the left column, and the columns again only on the lower
    // row, so each edge comes from nodes that stand there. For example, a press at (3, 2) with
    // columns 0, 5, 10 and rows 0, 4 gives 0..5 by 0..4.
    auto onLeftColumn = [&](const NodeCoord& c) { return c.X == XL; };
    nearest(p, y, false, Y, onLeftColumn, YU);
    nearest(p, y, true, Y, onLeftColumn, YD);
    auto onLowerRow = [&](const NodeCoord& c) { return c.Y == YD; };
    // Where the lower row has no node on a side, the first column search's value stays, because
    // nearest leaves `found` untouched.
    nearest(p, x, true, X, onLowerRow, XL);
    nearest(p, x, false, X, onLowerRow, XR);

    // Width 3 for the outline only; width 1 is restored so later drawing is unchanged.
    s.setDrawWidth(3);
    s.line(XL, YU, XL, YD, kOutlineColour);
    s.line(XL, YD, XR, YD, kOutlineColour);
    s.line(XR, YD, XR, YU, kOutlineColour);
    s.line(XR, YU, XL, YU, kOutlineColour);
    s.setDrawWidth(1);

    // A corner without a node shows as 0, not as a corner of the slab before.
    pick.PickNodeI = pick.PickNodeJ = pick.PickNodeK = pick.PickNodeL = 0;
    for (int i = 1; i <= p.model().Heading.NodeCount; ++i) {
        const NodeCoord& c = p.model().Nodes[i];
        const auto n = static_cast<int16_t>(i);
        if (c.X == XL && c.Y == YD) pick.PickNodeI = n;
        if (c.X == XR && c.Y == YD) pick.PickNodeJ = n;
        if (c.X == XR && c.Y == YU) pick.PickNodeK = n;
        if (c.X == XL && c.Y == YU) pick.PickNodeL = n;
    }
}

bool SlabPickMouseDown(Project& p, PlanViewState& v, SlabPicker& pick, Prompt& prompt, Surface& s,
                       const std::function<void()>& redraw, float x, float y) {
    // Picking off: only the index is reset.
    if (!v.SlabPickMode) {
        pick.SlabPickIndex = 0;
        return false;
    }
    // Never beyond the slab table, also when it shrank since picking started.
    const int last = std::min<int>(v.SlabPickCount, p.model().Heading.SlabCount);
    const int k = pick.SlabPickIndex + 1;
    if (k > last) {
        endPicking(v, pick);
        return true;
    }
    pick.SlabPickIndex = static_cast<int16_t>(k);
    CheckSlabCoor(p, pick, s, x, y);
    // A working copy: edits in the No branch reach the picker only after all four corners are
    // given.
    std::array<int16_t, 4> corners{pick.PickNodeI, pick.PickNodeJ, pick.PickNodeK, pick.PickNodeL};
    // Yes writes the corners as found, 0 included for a corner without a node.
    switch (prompt.message(kAskSlabPick, kTitleSlabPick + numberText(k), MsgIcon::None, MsgButtons::YesNoCancel)) {
        case MsgResult::Yes:
            writeCorners(p, k, corners);
            redraw();
            break;
        case MsgResult::No: {
            const std::string title = kTitleSlabPickEdit + numberText(k);
            // Corners are asked in I, J, K, L order, each box passed the value found or typed so
            // far.
            for (std::size_t c = 0; c < corners.size(); ++c) {
                // The corners confirmed so far and the one asked for, marked on the plan.
                s.setDrawWidth(3);
                for (std::size_t m = 0; m <= c; ++m)
                    if (plan::nodeExists(p, corners[m])) plan::filledNodeSquare(s, plan::nodeAt(p, corners[m]), kMarkColour);
                s.setDrawWidth(1);
                const std::optional<int16_t> n = AskNodeNumber(p, prompt, kPromptSlabCorner[c], title, corners[c]);
                if (!n) {
                    // The slab keeps its old corners; picking stops as on Cancel.
                    redraw();
                    endPicking(v, pick);
                    return true;
                }
                corners[c] = *n;
                // A redraw clears the marks between corners; after the last corner, the redraw
                // that follows the write is used instead.
                if (c + 1 < corners.size()) redraw();
            }
            pick.PickNodeI = corners[0];
            pick.PickNodeJ = corners[1];
            pick.PickNodeK = corners[2];
            pick.PickNodeL = corners[3];
            writeCorners(p, k, corners);
            redraw();
            break;
        }
        default:
            redraw();
            endPicking(v, pick);
            return true;
    }
    // After a written slab, reaching the last one ends the run with the done message; otherwise
    // false keeps picking on for the next press.
    if (k >= last) {
        prompt.message(kMsgSlabPickDone);
        endPicking(v, pick);
        return true;
    }
    return false;
}

}  // namespace dorvek
