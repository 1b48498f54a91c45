/*
 * Finds beam-line candidates in the node grid and writes them into the beam table, either all at
 * once or one question at a time. NodePoints sorts the positioned nodes by X, Y and number.
 * linesOfGroups walks a sorted list and emits one candidate per run of equal `along`, resolving
 * each end to a node through highestAt. Rows come from swapping the coordinates and sorting again.
 * Both assistants check the candidate count against BeamCount before writing, and writeLine makes
 * every write through Project::change.
 */
#include "plan/beamassist.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/numtext.h"
#include "plan/asknode.h"
#include "plan/planshapes.h"

namespace dorvek {

namespace {

constexpr Colour kBandColour = Palette::LightRed;

// In the column pass `along` is X and `across` is Y; the row pass swaps them.
struct Entry {
    float along;   // the coordinate the entries are grouped by
    float across;  // the coordinate along the line
    int16_t node;
};

// Points of the nodes with a position, and the highest node standing at a point.
class NodePoints {
public:
    explicit NodePoints(const Project& p) {
        for (int i = 1; i <= p.model().Heading.NodeCount; ++i) {
            const NodeCoord& c = p.model().Nodes[i];
            // NaN coordinates would break the strict ordering that the sort and the binary
            // searches rely on, so such nodes are left out.
            if (!std::isnan(c.X) && !std::isnan(c.Y)) byXY_.push_back({c.X, c.Y, static_cast<int16_t>(i)});
        }
        std::sort(byXY_.begin(), byXY_.end(), [](const Entry& a, const Entry& b) {
            if (a.along != b.along) return a.along < b.along;
            if (a.across != b.across) return a.across < b.across;
            // Ties on a point go by number, so the last entry at any point holds the highest
            // number there.
            return a.node < b.node;
        });
    }
    const std::vector<Entry>& byXY() const { return byXY_; }
    int16_t highestAt(float x, float y) const {
        auto below = [](const Entry& e, std::pair<float, float> q) {
            return e.along < q.first || (e.along == q.first && e.across < q.second);
        };
        auto above = [](std::pair<float, float> q, const Entry& e) {
            return q.first < e.along || (q.first == e.along && q.second < e.across);
        };
        // lo..hi is the run of entries exactly at (x, y), and its last entry is the highest node.
        // For example, nodes 3 and 8 both at (0, 0) give 8. An empty run gives 0.
        const auto lo = std::lower_bound(byXY_.begin(), byXY_.end(), std::pair{x, y}, below);
        const auto hi = std::upper_bound(lo, byXY_.end(), std::pair{x, y}, above);
        return lo == hi ? 0 : std::prev(hi)->node;
    }

private:
    std::vector<Entry> byXY_;  // by X, then Y, then number
};

// One candidate per group of at least two entries with the same `along`, in the order of
// the sorted entries; `point` turns (along, across) back into (x, y).
template <class Point>
void linesOfGroups(const std::vector<Entry>& sorted, const NodePoints& nodes, Point point,
                   std::vector<BeamCandidate>& out) {
    for (std::size_t i = 0; i < sorted.size();) {
        // j advances to the first entry whose `along` differs, so i..j-1 is one group.
        std::size_t j = i + 1;
        while (j < sorted.size() && sorted[j].along == sorted[i].along) ++j;
        // A single node on a grid line makes no line.
        if (j - i >= 2) {
            // The group's first and last entries hold its lowest and highest `across`. Each end is
            // turned back into a point and resolved to the highest node standing there.
            const auto [lx, ly] = point(sorted[i]);
            const auto [hx, hy] = point(sorted[j - 1]);
            out.push_back({nodes.highestAt(lx, ly), nodes.highestAt(hx, hy)});
        }
        i = j;
    }
}

void band(const Project& p, Surface& s, int16_t first, int16_t end) {
    // Nothing is drawn when either node is missing, for example node 0.
    if (plan::nodeExists(p, first) && plan::nodeExists(p, end))
        plan::beamBand(s, plan::nodeAt(p, first), plan::nodeAt(p, end), kBandColour, true);
}

bool enoughLines(const Project& p, Prompt& prompt, std::size_t needed) {
    // A negative BeamCount counts as 0, so then any candidate at all fails the check.
    if (needed <= static_cast<std::size_t>(std::max<int>(p.model().Heading.BeamCount, 0))) return true;
    prompt.message(TooFewBeamLinesMessage(static_cast<int>(needed)));
    return false;
}

void writeLine(Project& p, int line, int16_t first, int16_t end) {
    // The line is in the model now, whether or not the editor it leads to is accepted.
    p.change([&](Model& m) {
        m.Beams[line].Node[0] = first;
        m.Beams[line].Node[1] = end;
    });
}

}  // namespace

std::vector<BeamCandidate> BeamLineCandidates(const Project& p) {
    const NodePoints nodes(p);
    std::vector<BeamCandidate> out;
    // Columns: by X, then Y (the points' own order).
    linesOfGroups(nodes.byXY(), nodes, [](const Entry& e) { return std::pair{e.along, e.across}; }, out);
    // Rows: by Y, then X.
    std::vector<Entry> rows;
    rows.reserve(nodes.byXY().size());
    for (const Entry& e : nodes.byXY()) rows.push_back({e.across, e.along, e.node});
    // The stable sort keeps entries with equal (Y, X) in the number order they had in byXY.
    std::stable_sort(rows.begin(), rows.end(), [](const Entry& a, const Entry& b) {
        if (a.along != b.along) return a.along < b.along;
        return a.across < b.across;
    });
    linesOfGroups(rows, nodes, [](const Entry& e) { return std::pair{e.across, e.along}; }, out);
    return out;
}

std::string TooFewBeamLinesMessage(int needed) { return "คาน ต้องมีอย่างน้อย " + numberText(needed) + " คาน"; }

bool CheckBeamConnectContinue(Project& p, Prompt& prompt) {
    const std::vector<BeamCandidate> lines = BeamLineCandidates(p);
    if (!enoughLines(p, prompt, lines.size())) return false;
    // Candidate b, counted from 0, fills beam line b + 1.
    for (std::size_t b = 0; b < lines.size(); ++b) writeLine(p, static_cast<int>(b) + 1, lines[b].First, lines[b].End);
    return true;
}

void CheckBeamConnect(Project& p, Prompt& prompt, Surface& s, const std::function<void()>& redraw) {
    const std::vector<BeamCandidate> lines = BeamLineCandidates(p);
    if (!enoughLines(p, prompt, lines.size())) return;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int b = static_cast<int>(i) + 1;
        int16_t first = lines[i].First, end = lines[i].End;
        band(p, s, first, end);
        // The band for this candidate is already on the plan while the question is asked.
        const MsgResult answer =
            prompt.message(kAskBeamLine, kTitleBeamLine + numberText(b), MsgIcon::None, MsgButtons::YesNoCancel);
        if (answer == MsgResult::No) {
            const std::string title = kTitleBeamLineEdit + numberText(b);
            const std::optional<int16_t> f = AskNodeNumber(p, prompt, kPromptBeamFirst, title, first);
            // Cancelling leaves this line unwritten; lines accepted earlier stay written.
            if (!f) {
                redraw();
                return;
            }
            first = *f;
            // The band is redrawn with the new first node before the end node is asked for.
            band(p, s, first, end);
            const std::optional<int16_t> e = AskNodeNumber(p, prompt, kPromptBeamEnd, title, end);
            if (!e) {
                redraw();
                return;
            }
            end = *e;
            band(p, s, first, end);
        } else if (answer != MsgResult::Yes) {
            redraw();
            return;
        }
        // The line is written at once, so it stays in the model even if a later question is
        // cancelled.
        writeLine(p, b, first, end);
        redraw();
    }
    // A final redraw follows the last candidate.
    redraw();
}

}  // namespace dorvek
