// Beam-line chains, wall and slab-edge pieces and segment loads.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/checked.h"
#include "common/runerror.h"
#include "model/references.h"
#include "solver/materials.h"
#include "solver/takedown.h"

namespace dorvek {

namespace {

// More pieces than a table holds come only from broken data (a wall row along a line
// of tens of thousands of nodes, repeated).
constexpr int kMaxPieces = 50'000'000;

// A chain read from b towards a: the same nodes by descending coordinate, nodes at one
// coordinate still by ascending number.
void ReverseKeepingTies(const Project& p, std::vector<int16_t>& v, bool vertical) {
    std::reverse(v.begin(), v.end());
    auto along = [&](int16_t n) { return vertical ? p.model().Nodes[n].Y : p.model().Nodes[n].X; };
    for (std::size_t i = 0; i < v.size();) {
        std::size_t j = i + 1;
        while (j < v.size() && along(v[j]) == along(v[i])) ++j;
        std::reverse(v.begin() + static_cast<long>(i), v.begin() + static_cast<long>(j));
        i = j;
    }
}

void AppendPiece(std::vector<SegmentLoad>& list, int a, int b, float load) {
    if (static_cast<long long>(list.size()) >= kMaxPieces)
        raiseRunError(RunErrorKind::Overflow, "overflow: too many load pieces");
    list.push_back({static_cast<int16_t>(a), static_cast<int16_t>(b), load});
}

void StoreList(const std::vector<SegmentLoad>& list, int32_t& count, Table<SegmentLoad>& t) {
    count = static_cast<int32_t>(list.size());
    t.reset(count);
    for (int k = 0; k < count; ++k) t[k + 1] = list[static_cast<std::size_t>(k)];
}

// The pieces of one list grouped by their lower node number, in list order, so that a
// segment finds its pieces without scanning the list.
class PieceIndex {
public:
    PieceIndex(const Table<SegmentLoad>& list, int count, int nodeCount)
        : start_(static_cast<std::size_t>(std::max(nodeCount, 0)) + 2, 0) {
        auto inRange = [&](const SegmentLoad& s) {
            return s.NodeA >= 0 && s.NodeB >= 0 && s.NodeA <= nodeCount && s.NodeB <= nodeCount;
        };
        for (int k = 1; k <= count; ++k) {
            const SegmentLoad& s = list[k];
            if (inRange(s)) ++start_[static_cast<std::size_t>(std::min(s.NodeA, s.NodeB)) + 1];
        }
        for (std::size_t n = 1; n < start_.size(); ++n) start_[n] += start_[n - 1];
        std::vector<int> next(start_.begin(), start_.end() - 1);
        other_.resize(static_cast<std::size_t>(start_.back()));
        load_.resize(other_.size());
        for (int k = 1; k <= count; ++k) {
            const SegmentLoad& s = list[k];
            if (!inRange(s)) continue;  // names no plan node: matches no segment
            const int at = next[static_cast<std::size_t>(std::min(s.NodeA, s.NodeB))]++;
            other_[static_cast<std::size_t>(at)] = std::max(s.NodeA, s.NodeB);
            load_[static_cast<std::size_t>(at)] = s.Load;
        }
    }
    // Adds, in list order, every piece from p to q or from q to p. The sum is a 32-bit
    // float; taken through double it rounds exactly as a float addition would.
    void add(int p, int q, float& sum) const {
        const int lo = std::min(p, q), hi = std::max(p, q);
        if (lo < 0 || hi + 1 >= static_cast<int>(start_.size())) return;
        for (int e = start_[static_cast<std::size_t>(lo)]; e < start_[static_cast<std::size_t>(lo) + 1]; ++e)
            if (other_[static_cast<std::size_t>(e)] == hi)
                sum = toSingle(static_cast<double>(sum) + load_[static_cast<std::size_t>(e)]);
    }

private:
    std::vector<int> start_;
    std::vector<int> other_;
    std::vector<float> load_;
};

}  // namespace

// -- plan geometry --

PlanNodeIndex::PlanNodeIndex(const Project& p) {
    const int count = p.model().Heading.NodeCount;
    rows_.reserve(static_cast<std::size_t>(std::max(count, 0)));
    cols_.reserve(rows_.capacity());
    for (int n = 1; n <= count; ++n) {
        const NodeCoord& c = p.model().Nodes[n];
        // A coordinate that is not a number equals nothing, so such a node lies on no line.
        if (std::isnan(c.X) || std::isnan(c.Y)) continue;
        rows_.push_back({c.Y, c.X, static_cast<int16_t>(n)});
        cols_.push_back({c.X, c.Y, static_cast<int16_t>(n)});
    }
    // Float order, so that -0 and +0 are one coordinate as they compare equal.
    auto before = [](const Entry& a, const Entry& b) {
        if (a.key != b.key) return a.key < b.key;
        if (a.along != b.along) return a.along < b.along;
        return a.node < b.node;
    };
    std::sort(rows_.begin(), rows_.end(), before);
    std::sort(cols_.begin(), cols_.end(), before);
}

void PlanNodeIndex::query(const std::vector<Entry>& v, float key, float lo, float hi,
                          std::vector<int16_t>& out) {
    out.clear();
    if (std::isnan(key) || std::isnan(lo) || std::isnan(hi) || !(lo < hi)) return;
    auto first = std::partition_point(v.begin(), v.end(), [&](const Entry& e) {
        return e.key < key || (e.key == key && e.along <= lo);
    });
    auto last = std::partition_point(first, v.end(), [&](const Entry& e) {
        return e.key == key && e.along < hi;
    });
    for (auto it = first; it != last; ++it) out.push_back(it->node);
}

void PlanNodeIndex::nodesOnRow(float y, float x1, float x2, std::vector<int16_t>& out) const {
    query(rows_, y, x1, x2, out);
}

void PlanNodeIndex::nodesOnColumn(float x, float y1, float y2, std::vector<int16_t>& out) const {
    query(cols_, x, y1, y2, out);
}

// -- chains --

void FindNodesOfLine(Project& p, int line, const PlanNodeIndex& index) {
    const BeamEndNodes ends = BeamLineEnds(p.model().Beams[line]);
    const int a = ends.FirstNode, b = ends.LastNode;
    // The rule the beam-line editor accepts by.
    const BeamEndFault fault = CheckBeamEnds(p, a, b);
    if (fault == BeamEndFault::NodeNumber)
        raiseRunError(RunErrorKind::BadData, "beam line " + std::to_string(line) + " names a node outside the plan");
    if (fault != BeamEndFault::None)
        raiseRunError(RunErrorKind::BadData, "beam line " + std::to_string(line) +
                                                 " does not run along X left to right or along Y bottom to top");
    const NodeCoord A = PlanNode(p, a), B = PlanNode(p, b);
    std::vector<int16_t> inner;
    if (A.Y == B.Y)
        index.nodesOnRow(A.Y, A.X, B.X, inner);
    else
        index.nodesOnColumn(A.X, A.Y, B.Y, inner);

    BeamLine& l = p.results().BeamLines[line];
    l.NodeCount = addInt16(static_cast<long long>(inner.size()), 2);
    l.NodeNo.reset(l.NodeCount);
    l.Coords.reset(l.NodeCount);
    l.NodeNo[1] = static_cast<int16_t>(a);
    for (std::size_t k = 0; k < inner.size(); ++k) l.NodeNo[static_cast<long long>(k) + 2] = inner[k];
    l.NodeNo[l.NodeCount] = static_cast<int16_t>(b);
    for (int k = 1; k <= l.NodeCount; ++k) l.Coords[k] = p.model().Nodes[l.NodeNo[k]];
    l.SegmentCount = static_cast<int16_t>(l.NodeCount - 1);
}

void FindNodeEachSpan(Project& p) {
    p.results().BeamLines.reset(p.model().Heading.BeamCount);
    const PlanNodeIndex index(p);
    for (int i = 1; i <= p.model().Heading.BeamCount; ++i) FindNodesOfLine(p, i, index);
}

// -- wall pieces --

void CheckLineLoad(const Project& p, TakedownPieces& pieces) {
    const PlanNodeIndex index(p);
    std::vector<SegmentLoad> list;
    std::vector<int16_t> inner;
    for (int j = 1; j <= p.model().Heading.LineLoadCount; ++j) {
        const WallLineLoad& w = p.model().LineLoads[j];
        if (IsEmptyWallLoad(w)) continue;
        // The rule the wall-load editor accepts by; the run also takes a wall from a node
        // to itself (one piece) and a wall of no load.
        switch (CheckWallLoad(p, w)) {
            case WallLoadFault::None:
            case WallLoadFault::SameNode:
            case WallLoadFault::NoLoad: break;
            case WallLoadFault::NotStraight:
                // It would be cut along some other line and load beams it does not stand on.
                raiseRunError(RunErrorKind::BadData, "wall load " + std::to_string(j) + " does not run along X or along Y");
            default:
                raiseRunError(RunErrorKind::BadData, "wall load " + std::to_string(j) + " names a node outside the plan");
        }
        const NodeCoord A = PlanNode(p, w.FirstNode), B = PlanNode(p, w.EndNode);
        inner.clear();
        if (A.X == B.X && A.Y != B.Y) {
            index.nodesOnColumn(A.X, std::min(A.Y, B.Y), std::max(A.Y, B.Y), inner);
            if (A.Y > B.Y) ReverseKeepingTies(p, inner, true);
        } else if (A.Y == B.Y && A.X != B.X) {
            index.nodesOnRow(A.Y, std::min(A.X, B.X), std::max(A.X, B.X), inner);
            if (A.X > B.X) ReverseKeepingTies(p, inner, false);
        }
        // (Both ends at one point: one piece, no node can lie between.)
        int from = w.FirstNode;
        for (int16_t n : inner) {
            AppendPiece(list, from, n, w.Load);
            from = n;
        }
        AppendPiece(list, from, w.EndNode, w.Load);
    }
    StoreList(list, pieces.WallSegmentCount, pieces.WallSegments);
}

// -- slab-edge pieces --

SlabEdgeLoads SlabEdgeLoad(float w, float lx, float ly, uint8_t slabKind) {
    const double W = w;
    switch (slabKind) {
    case kSlabCastInPlace: {
        const double s = lx <= ly ? lx : ly;
        const double l = lx <= ly ? ly : lx;
        const double m = toSingle(cdiv(s, l));
        const float shortEdge = toSingle(W * s / 3);
        const float longEdge = m >= 0.5 ? toSingle(W * s / 3 * (3 - m * m) / 2) : toSingle(W * s / 2);
        return lx <= ly ? SlabEdgeLoads{shortEdge, longEdge} : SlabEdgeLoads{longEdge, shortEdge};
    }
    case kSlabPrecastX:
        return {0, toSingle(W * lx / 2)};
    case kSlabPrecastY:
        return {toSingle(W * ly / 2), 0};
    default:
        return {0, 0};
    }
}

void FindSlabLoad(const Project& p, TakedownPieces& pieces) {
    const PlanNodeIndex index(p);
    std::vector<SegmentLoad> horizontal, vertical;
    std::vector<int16_t> inner;
    for (int i = 1; i <= p.model().Heading.SlabCount; ++i) {
        auto node = [&](int n) -> const NodeCoord& { return PlanNode(p, n, true); };
        const SlabRecord& s = p.model().Slabs[i];
        const NodeCoord &I = node(s.NodeI), &J = node(s.NodeJ), &K = node(s.NodeK), &L = node(s.NodeL);
        const float lx = toSingle(std::fabs(static_cast<double>(J.X) - I.X));
        const float ly = toSingle(std::fabs(static_cast<double>(L.Y) - I.Y));
        const SlabEdgeLoads e = SlabEdgeLoad(p.results().SlabResults[i].Load, lx, ly, s.SlabKind);
        // Each edge from its first corner to its second: top, bottom, left, right.
        auto edge = [&](int from, const NodeCoord& P, int to, const NodeCoord& Q, bool isVertical) {
            if (isVertical)
                index.nodesOnColumn(P.X, P.Y, Q.Y, inner);
            else
                index.nodesOnRow(P.Y, P.X, Q.X, inner);
            if (static_cast<int>(inner.size()) > kMaxEdgeNodes)
                raiseRunError(RunErrorKind::SubscriptOutOfRange,
                      "slab " + std::to_string(i) + ": more than 100 nodes on one edge");
            std::vector<SegmentLoad>& list = isVertical ? vertical : horizontal;
            const float load = isVertical ? e.wV : e.wH;
            for (int16_t n : inner) {
                AppendPiece(list, from, n, load);
                from = n;
            }
            AppendPiece(list, from, to, load);
        };
        edge(s.NodeL, L, s.NodeK, K, false);
        edge(s.NodeI, I, s.NodeJ, J, false);
        edge(s.NodeI, I, s.NodeL, L, true);
        edge(s.NodeJ, J, s.NodeK, K, true);
    }
    StoreList(horizontal, pieces.HorizontalEdgeCount, pieces.HorizontalEdgeSegments);
    StoreList(vertical, pieces.VerticalEdgeCount, pieces.VerticalEdgeSegments);
}

// -- segment loads --

void FindTotalLoad(Project& p, const TakedownPieces& pieces) {
    const int nodes = p.model().Heading.NodeCount;
    const PieceIndex walls(pieces.WallSegments, pieces.WallSegmentCount, nodes);
    const PieceIndex horizontal(pieces.HorizontalEdgeSegments, pieces.HorizontalEdgeCount, nodes);
    const PieceIndex vertical(pieces.VerticalEdgeSegments, pieces.VerticalEdgeCount, nodes);
    for (int i = 1; i <= p.model().Heading.BeamCount; ++i) {
        BeamLine& l = p.results().BeamLines[i];
        l.SegLoad.reset(l.SegmentCount);
        const BeamSectionType& t = BeamLineSection(p, i);
        const float self = toSingle(ConcreteSelfWeight(t.Width, t.Depth));
        for (int k = 1; k <= l.SegmentCount; ++k) {
            const int a = l.NodeNo[k], b = l.NodeNo[k + 1];
            float sum = self;
            walls.add(a, b, sum);
            const NodeCoord &A = p.model().Nodes[a], &B = p.model().Nodes[b];
            if (A.Y == B.Y) horizontal.add(a, b, sum);
            if (A.X == B.X) vertical.add(a, b, sum);
            l.SegLoad[k] = sum;
        }
    }
}

}  // namespace dorvek
