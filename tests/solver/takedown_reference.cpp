/*
 * Builds the takedown tables the slow, direct way, writing into the project's results in a fixed
 * order. Beam lines are chained through the plan nodes first, and later stages read that chain.
 * Walls and slab edges are then cut into pieces at the nodes lying on them. Each segment sums its
 * self weight and the matching pieces. Node statuses are then read off the other lines, and span
 * and support tables are sized and filled from those statuses.
 */
#include "tests/solver/takedown_reference.h"

#include <cmath>

#include "common/checked.h"
#include "common/runerror.h"

namespace dorvek::test {

namespace {

float X(const Project& p, int n) { return p.model().Nodes[n].X; }
float Y(const Project& p, int n) { return p.model().Nodes[n].Y; }

// Both ends are excluded, so a node at an end's position is not between. NaN fails both
// comparisons and is never between. Example: between(4, 12, 0) is true; between(0, 12, 0) is
// false.
bool between(float v, float a, float b) {
    const float lo = a < b ? a : b, hi = a < b ? b : a;
    return lo < v && v < hi;
}

// The chain from a to b: a, the nodes strictly between in ascending number, bubble
// sorted by the coordinate along the stretch towards b (swaps on strict inequality
// only), then b.
std::vector<int> chain(const Project& p, int a, int b, bool vertical) {
    std::vector<int> c{a};
    for (int n = 1; n <= p.model().Heading.NodeCount; ++n) {
        if (n == a || n == b) continue;
        if (vertical ? X(p, n) == X(p, a) && between(Y(p, n), Y(p, a), Y(p, b))
                     : Y(p, n) == Y(p, a) && between(X(p, n), X(p, a), X(p, b)))
            c.push_back(n);
    }
    c.push_back(b);
    auto along = [&](int n) { return vertical ? Y(p, n) : X(p, n); };
    const int count = static_cast<int>(c.size());
    const bool descending = along(a) > along(b);
    // Pairs k-1,k for k = 2..count-2 only, so a and b never move. Example: wall 2 to 1 on y = 2
    // collects 2,3,4,5,1 (x 12,8,4,8,0), descending. At k = 3, 4 (x 4) is below 5 (x 8), so they
    // swap. At k = 2, 3 and 5 tie at x 8 and stay in number order. The result is 2,3,5,4,1.
    for (int pass = 0; pass < count - 2; ++pass)
        for (int k = count - 2; k > 1; --k) {  // the intermediate block is 1..count-2
            const float u = along(c[static_cast<std::size_t>(k) - 1]), v = along(c[static_cast<std::size_t>(k)]);
            if (descending ? u < v : u > v) std::swap(c[static_cast<std::size_t>(k) - 1], c[static_cast<std::size_t>(k)]);
        }
    return c;
}

void chains(Project& p) {
    p.results().BeamLines.reset(p.model().Heading.BeamCount);
    for (int i = 1; i <= p.model().Heading.BeamCount; ++i) {
        const BeamRecord& r = p.model().Beams[i];
        // The line's far end is the node at index SectionCount. A line must run towards +x or +y.
        // A NaN coordinate fails both equality tests and ends the run with "direction".
        const int a = r.Node[0], b = r.Node[r.SectionCount];
        if (a < 1 || a > p.model().Heading.NodeCount || b < 1 || b > p.model().Heading.NodeCount)
            raiseRunError(RunErrorKind::BadData, "node");
        bool vertical;
        if (Y(p, a) == Y(p, b) && X(p, a) < X(p, b))
            vertical = false;
        else if (X(p, a) == X(p, b) && Y(p, a) < Y(p, b))
            vertical = true;
        else
            raiseRunError(RunErrorKind::BadData, "direction");
        const std::vector<int> c = chain(p, a, b, vertical);
        BeamLine& l = p.results().BeamLines[i];
        // SegmentCount is one less than the chain length, so a line with no nodes between its ends
        // has one segment.
        l.NodeCount = static_cast<int16_t>(c.size());
        l.SegmentCount = static_cast<int16_t>(l.NodeCount - 1);
        l.NodeNo.reset(l.NodeCount);
        l.Coords.reset(l.NodeCount);
        for (int k = 1; k <= l.NodeCount; ++k) {
            l.NodeNo[k] = static_cast<int16_t>(c[static_cast<std::size_t>(k) - 1]);
            l.Coords[k] = p.model().Nodes[l.NodeNo[k]];
        }
    }
}

void walls(const Project& p, ReferencePieces& out) {
    for (int j = 1; j <= p.model().Heading.LineLoadCount; ++j) {
        const WallLineLoad& w = p.model().LineLoads[j];
        const int a = w.FirstNode, b = w.EndNode;
        // Only the all-zero row is skipped. A single zero node, or zero nodes with a load, still
        // fails the range check below.
        if (a == 0 && b == 0 && w.Load == 0) continue;
        if (a < 1 || a > p.model().Heading.NodeCount || b < 1 || b > p.model().Heading.NodeCount)
            raiseRunError(RunErrorKind::BadData, "node");
        if (X(p, a) != X(p, b) && Y(p, a) != Y(p, b)) raiseRunError(RunErrorKind::BadData, "direction");
        // When a == b both coordinates agree and the chain is {a, a}, one piece from the node to
        // itself. Two distinct nodes at one position have nothing strictly between them, so they
        // give one piece too.
        const bool vertical = X(p, a) == X(p, b) && Y(p, a) != Y(p, b);
        const std::vector<int> c = chain(p, a, b, vertical);
        for (std::size_t m = 0; m + 1 < c.size(); ++m)
            out.walls.push_back({static_cast<int16_t>(c[m]), static_cast<int16_t>(c[m + 1]), w.Load});
    }
}

// Unlike chain, only nodes strictly beyond P in the increasing direction are taken. If Q is not
// beyond P, nothing lies between them and the edge is one piece P to Q.
void edge(const Project& p, int P, int Q, bool vertical, float load, std::vector<SegmentLoad>& out) {
    std::vector<int> c{P};
    for (int n = 1; n <= p.model().Heading.NodeCount; ++n) {
        if (n == P || n == Q) continue;
        if (vertical ? X(p, n) == X(p, P) && Y(p, P) < Y(p, n) && Y(p, n) < Y(p, Q)
                     : Y(p, n) == Y(p, P) && X(p, P) < X(p, n) && X(p, n) < X(p, Q))
            c.push_back(n);
    }
    // The bound applies to the nodes between the corners, before Q is appended: 100 pass and 101
    // end the run.
    if (c.size() - 1 > 100) raiseRunError(RunErrorKind::SubscriptOutOfRange, "edge");
    c.push_back(Q);
    auto along = [&](int n) { return vertical ? Y(p, n) : X(p, n); };
    const int count = static_cast<int>(c.size());
    for (int pass = 0; pass < count - 2; ++pass)
        for (int k = count - 2; k > 1; --k)
            if (along(c[static_cast<std::size_t>(k) - 1]) > along(c[static_cast<std::size_t>(k)]))
                std::swap(c[static_cast<std::size_t>(k) - 1], c[static_cast<std::size_t>(k)]);
    for (std::size_t m = 0; m + 1 < c.size(); ++m)
        out.push_back({static_cast<int16_t>(c[m]), static_cast<int16_t>(c[m + 1]), load});
}

void slabs(const Project& p, ReferencePieces& out) {
    for (int i = 1; i <= p.model().Heading.SlabCount; ++i) {
        const SlabRecord& s = p.model().Slabs[i];
        const float w = p.results().SlabResults[i].Load;
        const float lx = std::fabs(X(p, s.NodeJ) - X(p, s.NodeI));
        const float ly = std::fabs(Y(p, s.NodeL) - Y(p, s.NodeI));
        float wH = 0, wV = 0;
        // Kind 0 splits by the ratio of short to long side. Example: w 1, lx 9, ly 6 gives S 6, L
        // 9, m 0.6667 and third 2. The long edge is 2 x (3 - 0.4444) / 2 = 2.5556. Since lx > ly,
        // wH = 2.5556 and wV = 2. Below m = 0.5 the long edge takes w.S/2.
        if (s.SlabKind == 0) {
            const float S = lx <= ly ? lx : ly, L = lx <= ly ? ly : lx;
            const float m = static_cast<float>(cdiv(S, L));
            const double third = static_cast<double>(w) * S / 3;
            const float shortEdge = static_cast<float>(third);
            const float longEdge = static_cast<float>(m >= 0.5f ? third * (3 - static_cast<double>(m) * m) / 2
                                                                 : static_cast<double>(w) * S / 2);
            wH = lx <= ly ? shortEdge : longEdge;
            wV = lx <= ly ? longEdge : shortEdge;
        } else if (s.SlabKind == 1) {
            wV = static_cast<float>(static_cast<double>(w) * lx / 2);
        } else if (s.SlabKind == 2) {
            wH = static_cast<float>(static_cast<double>(w) * ly / 2);
        }
        edge(p, s.NodeL, s.NodeK, false, wH, out.horizontal);
        edge(p, s.NodeI, s.NodeJ, false, wH, out.horizontal);
        edge(p, s.NodeI, s.NodeL, true, wV, out.vertical);
        edge(p, s.NodeJ, s.NodeK, true, wV, out.vertical);
    }
}

// Direction is ignored: a piece entered from either end matches the segment.
bool same(const SegmentLoad& s, int a, int b) {
    return (s.NodeA == a && s.NodeB == b) || (s.NodeA == b && s.NodeB == a);
}

void totals(Project& p, const ReferencePieces& in) {
    for (int i = 1; i <= p.model().Heading.BeamCount; ++i) {
        BeamLine& l = p.results().BeamLines[i];
        l.SegLoad.reset(l.SegmentCount);
        const BeamSectionType& t = p.model().BeamSectionTypes[p.model().Beams[i].SecType[1]];
        // Self weight is width x 2.4 x depth from the first section's type, taken in double and
        // then stored as float.
        for (int k = 1; k <= l.SegmentCount; ++k)
            l.SegLoad[k] = static_cast<float>(static_cast<double>(t.Width) * 2.4 * t.Depth);
        // The float sum is taken in a fixed order: self weight, walls in list order, then edges.
        // This order keeps the result bit-identical. A zero-length segment passes both direction
        // tests and takes both edge lists.
        for (int k = 1; k <= l.SegmentCount; ++k) {
            const int a = l.NodeNo[k], b = l.NodeNo[k + 1];
            for (const SegmentLoad& s : in.walls)
                if (same(s, a, b)) l.SegLoad[k] += s.Load;
        }
        for (int k = 1; k <= l.SegmentCount; ++k) {
            const int a = l.NodeNo[k], b = l.NodeNo[k + 1];
            if (Y(p, a) == Y(p, b))
                for (const SegmentLoad& s : in.horizontal)
                    if (same(s, a, b)) l.SegLoad[k] += s.Load;
            if (X(p, a) == X(p, b))
                for (const SegmentLoad& s : in.vertical)
                    if (same(s, a, b)) l.SegLoad[k] += s.Load;
        }
    }
}

void statuses(Project& p) {
    auto& lines = p.results().BeamLines;
    for (int i = 1; i <= p.model().Heading.BeamCount; ++i) {
        BeamLine& l = lines[i];
        l.NodeStatus.reset(l.NodeCount);
        l.NodeLoad.reset(l.NodeCount);
        // A line whose ends share neither X nor Y is skipped, so its NodeStatus and NodeLoad stay
        // as reset left them.
        if (l.Coords[1].X == l.Coords[l.NodeCount].X)
            l.Vertical = true;
        else if (l.Coords[1].Y == l.Coords[l.NodeCount].Y)
            l.Vertical = false;
        else
            continue;
        for (int pos = 1; pos <= l.NodeCount; ++pos) {
            const int n = l.NodeNo[pos];
            const NodeRecord& r = p.model().NodeRecords[n];
            // A node of status 1 is a support on every line through it and carries its point load.
            if (r.Status == 1) {
                l.NodeStatus[pos] = 1;
                l.NodeLoad[pos] = r.PointLoad;
                continue;
            }
            const bool inner = 1 < pos && pos < l.NodeCount;
            for (int j = 1; j <= p.model().Heading.BeamCount; ++j) {
                if (j == i) continue;
                const BeamLine& o = lines[j];
                for (int q = 1; q <= o.NodeCount; ++q) {
                    if (o.NodeNo[q] != n) continue;
                    if (r.Status != 0 && r.Status != 2) continue;
                    // Horizontal line: an inner node meeting another line's end gives 3, and every
                    // other case gives 2. Vertical line: an inner node gives 3, and an end node
                    // gives 3 only where it is also the other line's end. Each later matching line
                    // overwrites the status, so the last match wins.
                    const bool ends = q == 1 || q == o.NodeCount;
                    // The table, row by row, for Status 0; Status 2 swaps 2 and 3.
                    int s;
                    if (!l.Vertical)
                        s = inner ? (ends ? 3 : 2) : 2;
                    else
                        s = inner ? 3 : (ends ? 3 : 2);
                    if (r.Status == 2) s = 5 - s;
                    l.NodeStatus[pos] = static_cast<int16_t>(s);
                }
            }
        }
    }
}

// Statuses 1 and 2 count as supports; 0, 3 and any other value do not.
bool support(int16_t s) { return s == 1 || s == 2; }

void spans(Project& p) {
    const int beams = p.model().Heading.BeamCount;
    p.results().BeamAnalysisResults.reset(beams);
    p.results().BeamDesignResults.reset(beams);
    p.results().BeamReactions.reset(beams);
    for (int i = 1; i <= beams; ++i) {
        const BeamLine& l = p.results().BeamLines[i];
        BeamAnalysisResult& r = p.results().BeamAnalysisResults[i];
        r.LeftOverhang = !support(l.NodeStatus[1]);
        r.RightOverhang = !support(l.NodeStatus[l.NodeCount]);
        int count = 0;
        for (int pos = 1; pos <= l.NodeCount; ++pos) count += support(l.NodeStatus[pos]);
        // Per-span tables get index SpanCount + 1, so index 0 can hold a left overhang and the
        // last index a right one.
        r.SpanCount = static_cast<int16_t>(count - 1);
        for (Table<float>* t : {&r.SpanLength, &r.MLeft, &r.MRight, &r.VLeft, &r.VRight, &r.MMax})
            t->reset(r.SpanCount + 1);
        r.XMax.reset(r.SpanCount);
        BeamDesignResult& d = p.results().BeamDesignResults[i];
        d.SpanCount = r.SpanCount;
        for (Table<float>* t : {&d.AsBotLeft, &d.AsTopLeft, &d.AsBotRight, &d.AsTopRight, &d.AsBotMid,
                                &d.AsTopMid, &d.StirLeft6, &d.StirLeft9, &d.StirLeft12, &d.StirRight6,
                                &d.StirRight9, &d.StirRight12})
            t->reset(r.SpanCount + 1);
        auto c = [&](int pos) { return l.Vertical ? l.Coords[pos].Y : l.Coords[pos].X; };
        float b = c(1);
        // Example: statuses 3,1,2,3 at x 0,2,6,9. The left end is an overhang, so m starts at 0.
        // SpanLength[0] = 2, SpanLength[1] = 4, and SpanLength[2] = 3 is the right overhang.
        // SpanCount is 1.
        int m = r.LeftOverhang ? 0 : 1;
        for (int pos = 2; pos <= l.NodeCount - 1; ++pos)
            if (support(l.NodeStatus[pos])) {
                r.SpanLength[m] = c(pos) - b;
                b = c(pos);
                ++m;
            }
        r.SpanLength[m] = c(l.NodeCount) - b;
    }
    for (int i = 1; i <= beams; ++i) {
        const BeamLine& l = p.results().BeamLines[i];
        BeamSupports& s = p.results().BeamReactions[i];
        int count = 0;
        for (int pos = 1; pos <= l.NodeCount; ++pos) count += support(l.NodeStatus[pos]);
        s.SupportCount = static_cast<int16_t>(count);
        s.SupportNode.reset(count);
        s.SupportStatus.reset(count);
        s.Reaction.reset(count);
        int k = 0;
        // Supports are listed in line order with their status, and their count matches the count
        // used for SpanCount above.
        for (int pos = 1; pos <= l.NodeCount; ++pos)
            if (support(l.NodeStatus[pos])) {
                ++k;
                s.SupportNode[k] = l.NodeNo[pos];
                s.SupportStatus[k] = l.NodeStatus[pos];
            }
    }
}

}  // namespace

// Each stage reads what the earlier ones wrote. Totals and statuses need the BeamLines from
// chains, and spans needs the NodeStatus from statuses.
void ReferenceTakedown(Project& p, ReferencePieces& pieces) {
    chains(p);
    walls(p, pieces);
    slabs(p, pieces);
    totals(p, pieces);
    statuses(p);
    spans(p);
}

}  // namespace dorvek::test
