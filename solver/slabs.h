#pragma once
// Slab design by the moment-coefficient method for slabs on four sides (ACI 318-63,
// Method 2), one metre strip at a time. Its steps are exposed for the slab design sheet
// and the tests; SlabSolve (solver/stages.h) is the stage of the run.
#include "common/table.h"
#include "model/project.h"

namespace dorvek {

// Sides of a slab as bits of a set: S from I to J, N from L to K, W from I to L,
// E from J to K.
enum SlabSideBit : unsigned { kSideN = 1, kSideS = 2, kSideW = 4, kSideE = 8 };

// The corner coordinates of a slab, m.
struct SlabCorners {
    NodeCoord I, J, K, L;
};

// The corners of every slab (slots 0..SlabCount). Raises RunError (BadData) for a slab
// that names a node outside 1..NodeCount, has a coordinate that is not finite or breaks
// the slab editor's corner rule: X(J) > X(I), X(K) > X(L), Y(L) > Y(I), Y(K) > Y(J) and
// equal opposite sides; such a slab would otherwise be designed with negative spans.
Table<SlabCorners> CheckedSlabCorners(const Project& p);

// For each side of each slab: the summed length, m, by which the opposite sides of all
// other slabs lying on the same line (equal stored coordinate) overlap it, added up in
// slab order.
struct SideOverlaps {
    double N = 0, S = 0, W = 0, E = 0;
};
Table<SideOverlaps> SummedSideOverlaps(const Table<SlabCorners>& corners);

// A side is continuous when its summed overlap reaches PercentCont % of its length,
// both taken as 32-bit reals, so that a side covered exactly is continuous at 100 %.
bool SideContinuous(double summedOverlap, double sideLength, int percentCont);

// The continuity-case text of a set of discontinuous sides (bits of SlabSideBit).
const char* EdgeCaseText(unsigned discontinuous);

// Coefficient class 1..5: one more than the number of discontinuous sides.
int CoefficientClass(unsigned discontinuous);

// Short-span polynomial p1..p15 at the span ratio m, stored as a 32-bit real. The fits
// hold over 0.5..1.0 and the table keeps its 0.5 values below, so m is taken as at least
// 0.5.
float ShortSpanCoefficient(int poly, double m);

// The six moment coefficients C1..C6 (positions: 1 top at N, 2 top at S, 3 top at W,
// 4 top at E, 5 bottom bars N-S, 6 bottom bars W-E). Group A (positions 1, 2, 5) takes
// the short-span columns when `groupAShort`, the long-span columns otherwise; group B
// the other set.
Fixed<float, 1, 6> MomentCoefficients(unsigned discontinuous, float m, bool groupAShort);

// Group A spans between sides N and S, so it is the short span when LengthY < LengthX.
inline bool GroupAShort(float lengthX, float lengthY) { return lengthY < lengthX; }

}  // namespace dorvek
