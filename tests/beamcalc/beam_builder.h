#pragma once
// Beams for the tests, stored the way the beam-shape and load dialogs store them.
#include <initializer_list>

#include "beamcalc/beammodel.h"

namespace dorvek::test {

// Interior spans as given; an overhang of length 0 is absent.
inline beam::Varibles MakeBeam(std::initializer_list<float> interior, float left = 0, float right = 0) {
    beam::Varibles v;
    v.NumSpan = static_cast<int16_t>(interior.size());
    v.BeamType = left > 0 ? (right > 0 ? beam::kBothOverhangs : beam::kLeftOverhang)
                          : (right > 0 ? beam::kRightOverhang : beam::kNoOverhang);
    int i = 1;
    for (float L : interior) v.Span[i++].L = L;
    v.Span[0].L = left;
    v.Span[v.NumSpan + 1].L = right;
    v.BeamDefined = true;
    return v;
}

// A uniform load of w T/m from a m after the span's left end to c m before its right end.
inline void AddUniform(beam::Varibles& v, int span, float w, float a, float c) {
    const int j = ++v.NumUload[span];
    v.Uload[span][j] = beam::MakeUniformLoad(v.Span[span].L, w, a, c);
}

inline void AddPoint(beam::Varibles& v, int span, float p, float d) {
    const int j = ++v.NumPload[span];
    v.Pload[span][j] = beam::PloadData{p, d};
}

}  // namespace dorvek::test
