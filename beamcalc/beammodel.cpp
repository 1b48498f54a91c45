/*
 * Helpers over the shared Varibles record: reading the overhangs from BeamType, the span indexes a
 * type uses, the ends of a uniform load, and resetting a beam. BeamType code 4 counts as both a
 * left and a right overhang.
 */
#include "beamcalc/beammodel.h"

#include "common/checked.h"

namespace dorvek::beam {

bool HasLeftOverhang(const Varibles& v) {
    return v.BeamType == kLeftOverhang || v.BeamType == kBothOverhangs;
}

bool HasRightOverhang(const Varibles& v) {
    return v.BeamType == kRightOverhang || v.BeamType == kBothOverhangs;
}

bool SpansInUse(int beamType, int n, SpanRange& range) {
    // A type outside 1..4 is refused and leaves range untouched.
    if (beamType < kNoOverhang || beamType > kBothOverhangs) return false;
    range.first = beamType == kLeftOverhang || beamType == kBothOverhangs ? 0 : 1;
    // Type 3 with n = 3 gives spans 1..4, where 4 is the right overhang.
    range.last = beamType == kRightOverhang || beamType == kBothOverhangs ? n + 1 : n;
    return true;
}

float LoadedLength(float L, const UloadData& u) {
    // Computed in double and then narrowed: L = 6, A = 1, C = 2 gives 3.
    return toSingle(static_cast<double>(L) - u.A - u.C);
}

UloadData MakeUniformLoad(float L, float w, float a, float c) {
    UloadData u;
    u.W = w;
    u.A = a;
    u.C = c;
    u.LMinusC = toSingle(static_cast<double>(L) - c);
    u.LMinusA = toSingle(static_cast<double>(L) - a);
    return u;
}

void ClearBeam(Varibles& v) {
    // The range comes from the current NumSpan, so ClearBeam must run before NumSpan changes to
    // clear all of the old beam.
    const int last = v.NumSpan + 1;
    for (int i = 0; i <= last; ++i) {
        v.Span[i] = SpanData{};
        v.Uload[i] = {};
        v.Pload[i] = {};
        v.NumUload[i] = 0;
        v.NumPload[i] = 0;
        v.Msup[i] = 0;
        v.Mmax[i] = 0;
        v.XMmax[i] = 0;
        v.Vend[i][0] = 0;
        v.Vend[i][1] = 0;
        v.Reaction[i] = 0;
    }
}

}  // namespace dorvek::beam
