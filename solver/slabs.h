#pragma once
// Slab design by the moment-coefficient method for slabs on four sides (ACI 318-63,
// Method 2), one metre strip at a time. Its steps are exposed for the slab design sheet
// and the tests; SlabSolve (solver/stages.h) is the stage of the run.
#include <optional>
#include <string_view>

#include "common/checked.h"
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

// A stored slab thickness the design can start from: 0 (the design chooses it) up to
// 10 m. No slab is 10 m thick: a depth that never suffices is bad data, not a reason to
// loop.
inline constexpr double kMaxSlabThickness = 10.0;  // m
inline bool SlabThicknessInRange(float t) { return t >= 0 && t <= kMaxSlabThickness; }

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

// The set of discontinuous sides a continuity-case text names: the inverse of
// EdgeCaseText. Nothing for a text that is none of the sixteen.
std::optional<unsigned> EdgeCaseSides(std::string_view text);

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

// -- the design of one cast-in-place slab, step by step --
// The run takes the span steps once, then the thickness steps at each trial thickness
// until the depth suffices; the slab design sheet takes both again at what the run stored.

// The steps that hang on the spans, the continuity and the bars alone. Positions of C in
// the order of MomentCoefficients.
struct SlabSpanSteps {
    float S = 0, L = 0;  // short and long span, m
    float m = 0;         // S / L
    Fixed<float, 1, 6> C;
    float Cmax = 0;
    double j = 0, R = 0, fs = 0;  // of the slab bars; R and fs in ksc
    double MinSteelRatio = 0;     // sq.cm per m width per m of thickness
};

// Spans lengthX, lengthY (m), discontinuous sides (SlabSideBit), slab bar kind. Raises
// RunError: DivisionByZero for a long span of 0, BadData for a bar kind other than RB or
// DB or a resistance factor R that is not positive (no depth would ever suffice).
SlabSpanSteps SlabSpan(float lengthX, float lengthY, unsigned discontinuous, int barKind,
                       const DesignParameters& dp);

// The depth check at one thickness t and cover (m) under load w (t/sq.m, the slab's own
// weight at t included): the effective depth, the largest moment and the depth it
// requires. Raises RunError for a depth or moment that is not finite.
struct SlabDepthSteps {
    double d = 0;     // effective depth, m
    double Mmax = 0;  // kg-m per m
    double dreq = 0;  // m
    // The thickness is enough when the required depth, unrounded, is within d.
    bool DepthSuffices() const { return dreq <= d; }
};
SlabDepthSteps SlabDepth(const SlabSpanSteps& span, float t, float w, float cover);

// Every step at one thickness: the span steps, the depth check, the six moments (kg-m per
// m), their steel areas (sq.cm per m) before the minimum, and the minimum. The run takes
// it at the thickness its depth checks settle on. Raises RunError as SlabDepth does, and
// for a lever arm fs j d of 0.
struct SlabSteps : SlabSpanSteps, SlabDepthSteps {
    Fixed<double, 1, 6> M;
    Fixed<float, 1, 6> As;
    double AsMin = 0;
    // The steel the slab takes at position k: As, or the minimum where As falls under it.
    float SteelUsed(int k) const { return As[k] < AsMin ? toSingle(AsMin) : As[k]; }
};
SlabSteps SlabThicknessSteps(const SlabSpanSteps& span, float t, float w, float cover);

}  // namespace dorvek
