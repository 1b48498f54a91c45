/*
 * Computes the design steps of one slab panel: span ratio and moment coefficients, the constants
 * of the bar kind, the depth check and the steel at each of the six moment positions.
 * SlabThicknessSteps runs SlabSpanSteps, SlabDepthSteps and SlabSteelSteps in that order, because
 * each later step reads fields an earlier one set (S, Cmax, R and MinSteelRatio, then d, j and
 * fs). The Fixed arrays are indexed 1 to 6.
 */
#pragma once
// Stand-in for the per-thickness slab steps until the slab design is factored into them.
#include <algorithm>
#include <optional>
#include <string_view>
#include "common/checked.h"
#include "common/runerror.h"
#include "solver/slabs.h"
namespace dorvek {
inline constexpr double kConcreteUnitWeight = 2.4;
// width times 2.4 times depth; for example 0.3 by 0.5 gives 0.36.
inline double ConcreteSelfWeight(double width, double depth) { return width * kConcreteUnitWeight * depth; }
inline std::optional<unsigned> EdgeCaseSides(std::string_view text) {
    // The first of the 16 values whose text matches wins; no match gives nullopt.
    for (unsigned d = 0; d < 16; ++d) if (text == EdgeCaseText(d)) return d;
    return std::nullopt;
}
struct SlabSteps {
    float S = 0, L = 0; float m = 0; Fixed<float, 1, 6> C; float Cmax = 0;
    double j = 0, R = 0, fs = 0; double MinSteelRatio = 0;
    float t = 0; float w = 0; double d = 0; double Mmax = 0; double dreq = 0; double AsMin = 0;
    Fixed<double, 1, 6> M; Fixed<float, 1, 6> As;
    bool DepthSuffices() const { return dreq <= d; }
    // A position whose steel falls below AsMin uses AsMin instead.
    float SteelUsed(int k) const { return As[k] < AsMin ? toSingle(AsMin) : As[k]; }
};
inline SlabSteps SlabSpanSteps(float lengthX, float lengthY, unsigned discontinuous, int barKind, const DesignParameters& dp) {
    SlabSteps v;
    // S is the shorter length and L the longer; equal lengths give m = 1.
    v.S = lengthX > lengthY ? lengthY : lengthX;
    v.L = lengthX > lengthY ? lengthX : lengthY;
    v.m = toSingle(cdiv(v.S, v.L));
    v.C = MomentCoefficients(discontinuous, v.m, GroupAShort(lengthX, lengthY));
    v.Cmax = v.C[1];
    // Cmax is the largest of C[1] to C[6].
    for (int k = 2; k <= 6; ++k) v.Cmax = std::max(v.Cmax, v.C[k]);
    if (barKind == 1) { v.j = dp.jRB; v.R = dp.RRB; v.fs = dp.fsRB; }
    else if (barKind == 2) { v.j = dp.jDB; v.R = dp.RDB; v.fs = dp.fsDB; }
    else throw RunError(RunErrorKind::BadData, "kind");
    v.MinSteelRatio = barKind == 1 ? 0.25 : 0.20;
    // The negated test also rejects NaN, not just zero and negatives, before R is used as a
    // divisor.
    if (!(v.R > 0)) throw RunError(RunErrorKind::BadData, "R");
    return v;
}
inline void SlabDepthSteps(SlabSteps& v, float t, float w, float cover) {
    v.t = t; v.w = w; v.d = finite(static_cast<double>(t) - cover);
    const double s2 = static_cast<double>(v.S) * v.S;
    // For example Cmax 0.05, w 0.8 and S 4 give 0.05 × 0.8 × 16 × 1000 = 640.
    v.Mmax = finite(static_cast<double>(v.Cmax) * w * s2 * 1000.0);
    // With Mmax 640 and R 10, sqrt(64) is 8, so dreq is 0.08.
    v.dreq = csqrt(cdiv(v.Mmax, v.R)) / 100.0;
    // For example a ratio of 0.25 and t 0.1 give 0.25 × 10 = 2.5.
    v.AsMin = v.MinSteelRatio * (100.0 * t);
}
inline void SlabSteelSteps(SlabSteps& v) {
    const double s2 = static_cast<double>(v.S) * v.S;
    // The lever is the same for all six positions, so it is computed once.
    const double lever = v.fs * v.j * v.d;
    for (int k = 1; k <= 6; ++k) { v.M[k] = static_cast<double>(v.C[k]) * v.w * s2 * 1000.0; v.As[k] = toSingle(cdiv(v.M[k], lever)); }
}
struct SlabStepInput { float LengthX = 0, LengthY = 0; unsigned Discontinuous = 0; float Thickness = 0; float Load = 0; float Cover = 0; int BarKind = 0; };
inline SlabSteps SlabThicknessSteps(const SlabStepInput& in, const DesignParameters& dp) {
    SlabSteps v = SlabSpanSteps(in.LengthX, in.LengthY, in.Discontinuous, in.BarKind, dp);
    // Depth comes before steel because SlabSteelSteps divides by a lever built from d.
    SlabDepthSteps(v, in.Thickness, in.Load, in.Cover); SlabSteelSteps(v); return v;
}
}
