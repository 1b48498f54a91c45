/*
 * Implements the model's rules as checks that return the first fault found, plus two beam-line
 * helpers. Node numbers go through NodeInPlan before any coordinate is read, so every later lookup
 * indexes a valid node. Geometry is compared exactly on the stored floats.
 */
#include "model/rules.h"

#include "model/references.h"

namespace dorvek {

bool IsPlanNode(const Project& p, long long n) { return NodeInPlan(p, n); }

BeamEndNodes BeamLineEnds(const BeamRecord& r) { return {r.Node[0], r.Node[r.SectionCount]}; }

void MakeSingleSection(BeamRecord& r) {
    // The end node moves into Node[1]. For example, SectionCount 3 with nodes 4, 7, 9, 12 leaves
    // the line running from 4 to 12. With a count outside 2..5 no node moves.
    if (r.SectionCount > 1 && r.SectionCount <= 5) r.Node[1] = r.Node[r.SectionCount];
    r.SectionCount = 1;
}

BeamEndFault CheckBeamEnds(const Project& p, int first, int end) {
    if (!IsPlanNode(p, first) || !IsPlanNode(p, end)) return BeamEndFault::NodeNumber;
    const NodeCoord F = p.model().Nodes[first], E = p.model().Nodes[end];
    // Equal Y is a row, and the first node must lie strictly left. Two nodes at the same point
    // also fail here, since F.X >= E.X.
    if (F.Y == E.Y && F.X >= E.X) return BeamEndFault::HorizontalOrder;
    if (F.X == E.X && F.Y >= E.Y) return BeamEndFault::VerticalOrder;
    // This is reached only when at most one coordinate differs, so it fires exactly when both X
    // and Y differ.
    if (F.X != E.X && F.Y != E.Y) return BeamEndFault::NotStraight;
    return BeamEndFault::None;
}

SlabCornerFault CheckSlabCorners(const Project& p, const SlabRecord& s) {
    for (int n : {s.NodeI, s.NodeJ, s.NodeK, s.NodeL})
        if (!IsPlanNode(p, n)) return SlabCornerFault::CornerNumber;
    const Table<NodeCoord>& nodes = p.model().Nodes;
    const NodeCoord I = nodes[s.NodeI], J = nodes[s.NodeJ], K = nodes[s.NodeK], L = nodes[s.NodeL];
    // Differences held as 32-bit reals, as the stored extents are compared.
    const float ij = J.X - I.X, lk = K.X - L.X, il = L.Y - I.Y, jk = K.Y - J.Y;
    // The negated comparisons also reject a NaN difference, because every comparison with NaN is
    // false.
    if (!(ij > 0)) return SlabCornerFault::IJ;
    if (!(lk > 0)) return SlabCornerFault::KL;
    if (!(il > 0)) return SlabCornerFault::IL;
    if (!(jk > 0)) return SlabCornerFault::JK;
    // Opposite edges need bit-equal extents. For example, I.X 0, J.X 4, L.X 0, K.X 4.0001 fails
    // here.
    if (ij != lk || il != jk) return SlabCornerFault::Extents;
    return SlabCornerFault::None;
}

bool IsEmptyWallLoad(const WallLineLoad& w) { return w.FirstNode == 0 && w.EndNode == 0 && w.Load == 0; }

WallLoadFault CheckWallLoad(const Project& p, const WallLineLoad& w) {
    const int F = w.FirstNode, E = w.EndNode, count = p.model().Heading.NodeCount;
    // Node 0 passes this range check because it marks an empty end; the next three lines decide
    // what a zero means.
    if (F < 0 || E < 0 || F > count || E > count) return WallLoadFault::NodeNumber;
    if (F == 0 && E != 0) return WallLoadFault::FirstZero;
    if (F != 0 && E == 0) return WallLoadFault::EndZero;
    if (F == 0 && E == 0) return w.Load != 0 ? WallLoadFault::LoadWithoutNodes : WallLoadFault::None;
    if (F == E) return WallLoadFault::SameNode;
    // Both nodes are now in 1..NodeCount and distinct.
    const NodeCoord A = p.model().Nodes[F], B = p.model().Nodes[E];
    if (A.X != B.X && A.Y != B.Y) return WallLoadFault::NotStraight;
    if (w.Load == 0) return WallLoadFault::NoLoad;
    return WallLoadFault::None;
}

}  // namespace dorvek
