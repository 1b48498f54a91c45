// Node statuses along the beam lines, spans and overhangs, support lists.
#include <algorithm>
#include <string>

#include "common/checked.h"
#include "common/runerror.h"
#include "solver/takedown.h"

namespace dorvek {

// Derives, for each beam line, a status at every node, then the spans and overhangs between
// supports, the per-beam result tables and each line's list of supports. FindNodeStatusEachSpan
// must run first. It builds a LineCrossingIndex from node to the (line, position) pairs passing
// through it, then sets NodeStatus and NodeLoad line by line. FindSpansEachBeam, FindDataforBeam
// and FindNameandStatusReaction only read those statuses. A node is a support only when its status
// is kStatusColumn or kStatusRests; kStatusCarries and kStatusFree are not.
bool IsSupport(int16_t lineStatus) { return lineStatus == kStatusColumn || lineStatus == kStatusRests; }

// Walks positions 1..NodeCount; the span count below is this count minus one, so a line with no
// support gives -1.
int SupportCount(const BeamLine& l) {
    int count = 0;
    for (int p = 1; p <= l.NodeCount; ++p)
        if (IsSupport(l.NodeStatus[p])) ++count;
    return count;
}

// -- node statuses --

int16_t CrossingStatus(bool lineVertical, bool innerPosition, bool crossingEnds,
                       uint8_t nodeStatus) {
    // Only the two crossing node statuses give a crossing role; column nodes are handled by the
    // caller before this is reached.
    if (nodeStatus != kNodeCrossing && nodeStatus != kNodeCrossingRests) return kStatusFree;
    // With Status 0 a line along X rests on a line along Y, except where the line along Y
    // ends inside the line along X; at the ends of a line its own direction decides.
    bool rests;
    // Example: a vertical line ends on an inner node of a horizontal line. Horizontal: inner true,
    // ends true, so it carries. Vertical: inner false, ends false, so it rests, and the vertical
    // line rests on the horizontal one.
    if (!lineVertical)
        rests = !(innerPosition && crossingEnds);
    else
        rests = !innerPosition && !crossingEnds;
    const int16_t status = rests ? kStatusRests : kStatusCarries;
    if (nodeStatus == kNodeCrossing) return status;
    return status == kStatusRests ? kStatusCarries : kStatusRests;  // Status 2 swaps the roles
}

LineCrossingIndex::LineCrossingIndex(const Project& p) {
    // A negative node count is taken as zero so the table sizes stay valid.
    const int nodes = std::max<int>(p.model().Heading.NodeCount, 0);
    const auto& lines = p.results().BeamLines;
    // Counts go into slot n+1. Example with 2 nodes: node 1 on two lines and node 2 on one give
    // [0,0,2,1], and the prefix sum gives [0,0,2,3]: node 1 at 0..1, node 2 at 2.
    start_.assign(static_cast<std::size_t>(nodes) + 2, 0);
    auto nodeAt = [&](const BeamLine& l, int q) {
        const int n = l.NodeNo[q];
        if (n < 0 || n > nodes) raiseSubscript(n, 0, nodes);
        return n;
    };
    for (int j = 1; j <= p.model().Heading.BeamCount; ++j) {
        const BeamLine& l = lines[j];
        for (int q = 1; q <= l.NodeCount; ++q) ++start_[static_cast<std::size_t>(nodeAt(l, q)) + 1];
    }
    for (std::size_t n = 1; n < start_.size(); ++n) start_[n] += start_[n - 1];
    // next[n] is the write cursor of node n, starting at its first slot; the last start_ entry is
    // only the total.
    std::vector<int> next(start_.begin(), start_.end() - 1);
    at_.resize(static_cast<std::size_t>(start_.back()));
    for (int j = 1; j <= p.model().Heading.BeamCount; ++j) {
        const BeamLine& l = lines[j];
        for (int q = 1; q <= l.NodeCount; ++q)
            at_[static_cast<std::size_t>(next[static_cast<std::size_t>(nodeAt(l, q))]++)] = {j, q};
    }
}

// Scans the node's entries backwards so the highest-numbered other line wins; an out-of-range
// node, or one crossed by no other line, gives an empty Position.
LineCrossingIndex::Position LineCrossingIndex::lastOtherLine(int node, int line) const {
    if (node < 0 || node + 1 >= static_cast<int>(start_.size())) return {};
    for (int e = start_[static_cast<std::size_t>(node) + 1] - 1; e >= start_[static_cast<std::size_t>(node)]; --e)
        if (at_[static_cast<std::size_t>(e)].line != line) return at_[static_cast<std::size_t>(e)];
    return {};
}

void FindNodeStatusOfLine(Project& p, int line, const LineCrossingIndex& index) {
    BeamLine& l = p.results().BeamLines[line];
    // The tables are reset before the direction test, so a slanting line returns with freshly
    // reset statuses and loads.
    l.NodeStatus.reset(l.NodeCount);
    l.NodeLoad.reset(l.NodeCount);
    const NodeCoord first = l.Coords[1], last = l.Coords[l.NodeCount];
    // Direction comes from the two end coordinates only; equal X means the line runs along Y.
    if (first.X == last.X)
        l.Vertical = true;
    else if (first.Y == last.Y)
        l.Vertical = false;
    else
        return;  // slanting: every node stays free
    for (int pos = 1; pos <= l.NodeCount; ++pos) {
        const int n = l.NodeNo[pos];
        const NodeRecord& r = p.model().NodeRecords[n];
        // A column node is a support whatever crosses it and carries its point load; other nodes
        // keep the reset load.
        if (r.Status == kNodeColumn) {
            l.NodeStatus[pos] = kStatusColumn;
            l.NodeLoad[pos] = r.PointLoad;
            continue;
        }
        // The last crossing line in table order decides.
        const LineCrossingIndex::Position m = index.lastOtherLine(n, line);
        if (m.line == 0) continue;
        const BeamLine& other = p.results().BeamLines[m.line];
        // inner: not the first or last position of this line; ends: the crossing line has this
        // node at its own first or last position.
        const bool inner = pos > 1 && pos < l.NodeCount;
        const bool ends = m.position == 1 || m.position == other.NodeCount;
        l.NodeStatus[pos] = CrossingStatus(l.Vertical, inner, ends, r.Status);
    }
}

// One index serves every line, since the loop only changes statuses and loads, not node numbers.
void FindNodeStatusEachSpan(Project& p) {
    const LineCrossingIndex index(p);
    for (int i = 1; i <= p.model().Heading.BeamCount; ++i) FindNodeStatusOfLine(p, i, index);
}

// -- spans and overhangs --

void FindSpansOfLine(const BeamLine& l, BeamAnalysisResult& r) {
    // Example: 5 nodes with supports at positions 2 and 4 give both overhangs and SpanCount 1.
    // SpanLength[0] is the left overhang, [1] the span from 2 to 4, [2] the right overhang.
    // Lengths run along Y for vertical lines, else along X, taken in double then narrowed by
    // toSingle.
    r.LeftOverhang = !IsSupport(l.NodeStatus[1]);
    r.RightOverhang = !IsSupport(l.NodeStatus[l.NodeCount]);
    r.SpanCount = static_cast<int16_t>(SupportCount(l) - 1);
    r.SpanLength.reset(r.SpanCount + 1);
    auto along = [&](int pos) { return l.Vertical ? l.Coords[pos].Y : l.Coords[pos].X; };
    float from = along(1);
    int m = r.LeftOverhang ? 0 : 1;
    // End positions are excluded because they open the first segment and close the last whether or
    // not they are supports.
    for (int pos = 2; pos <= l.NodeCount - 1; ++pos) {
        if (!IsSupport(l.NodeStatus[pos])) continue;
        r.SpanLength[m] = toSingle(static_cast<double>(along(pos)) - from);
        from = along(pos);
        ++m;
    }
    r.SpanLength[m] = toSingle(static_cast<double>(along(l.NodeCount)) - from);
}

void FindSpansEachBeam(Project& p) {
    // Replaces any earlier analysis tables before filling them; FindDataforBeam resets them again
    // itself.
    p.results().BeamAnalysisResults.reset(p.model().Heading.BeamCount);
    for (int i = 1; i <= p.model().Heading.BeamCount; ++i)
        FindSpansOfLine(p.results().BeamLines[i], p.results().BeamAnalysisResults[i]);
}

void FindDataforBeam(Project& p) {
    const int beams = p.model().Heading.BeamCount;
    p.results().BeamAnalysisResults.reset(beams);
    p.results().BeamDesignResults.reset(beams);
    for (int i = 1; i <= beams; ++i) {
        BeamAnalysisResult& r = p.results().BeamAnalysisResults[i];
        FindSpansOfLine(p.results().BeamLines[i], r);
        const int spans = r.SpanCount;
        // Moments and shears get the same slot count as SpanLength, so overhang slots fit; XMax is
        // sized by spans only.
        for (Table<float>* t : {&r.MLeft, &r.MRight, &r.VLeft, &r.VRight, &r.MMax}) t->reset(spans + 1);
        r.XMax.reset(spans);  // a line without a support has no table here and stops the run
        BeamDesignResult& d = p.results().BeamDesignResults[i];
        d.SpanCount = r.SpanCount;
        const int n = r.SpanCount + 1;
        for (Table<float>* t : {&d.AsBotLeft, &d.AsTopLeft, &d.AsBotRight, &d.AsTopRight,
                                &d.AsBotMid, &d.AsTopMid, &d.StirLeft6, &d.StirLeft9,
                                &d.StirLeft12, &d.StirRight6, &d.StirRight9, &d.StirRight12})
            t->reset(n);
    }
}

// -- supports --

void FindNameandStatusReaction(Project& p) {
    // Supports are listed in position order as 1..SupportCount; Reaction is only sized here, not
    // filled.
    const int beams = p.model().Heading.BeamCount;
    p.results().BeamReactions.reset(beams);
    for (int i = 1; i <= beams; ++i) {
        const BeamLine& l = p.results().BeamLines[i];
        BeamSupports& s = p.results().BeamReactions[i];
        s.SupportCount = static_cast<int16_t>(SupportCount(l));
        s.SupportNode.reset(s.SupportCount);
        s.SupportStatus.reset(s.SupportCount);
        s.Reaction.reset(s.SupportCount);
        int k = 0;
        for (int pos = 1; pos <= l.NodeCount; ++pos) {
            if (!IsSupport(l.NodeStatus[pos])) continue;
            ++k;
            s.SupportNode[k] = l.NodeNo[pos];
            s.SupportStatus[k] = l.NodeStatus[pos];
        }
    }
}

}  // namespace dorvek
