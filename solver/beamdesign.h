#pragma once
// Working-stress design of a beam section for one moment and one end shear; the beam
// design of a run applies them to every span end and span maximum.
#include "model/project.h"

namespace dorvek {

// Main-bar constants of the chosen bar kind.
struct BarConstants {
    float k = 0, j = 0, R = 0;  // R in ksc
    float fs = 0;               // ksc
};

struct BeamSection {
    float b = 0, h = 0;                     // m
    float topCover = 0, bottomCover = 0;    // m
};

struct SteelAreas {
    float bottom = 0;  // sq.cm
    float top = 0;     // sq.cm
};

struct StirrupSpacings {
    float s6 = 0, s9 = 0, s12 = 0;  // m
};

// Bar constants of bar kind 1 (round) or 2 (deformed); any other kind is refused.
BarConstants BeamBarConstants(const DesignParameters& d, int barKind);

// Bottom and top steel for a moment M (t-m, sagging positive): singly reinforced up to
// the balanced capacity, doubly reinforced above it.
SteelAreas DesignMoment(float M, const BeamSection& s, const BarConstants& c);

// Spacings of two-legged 6, 9 and 12 mm stirrups for an end shear V (t), with the
// stirrup stress fsRB (ksc) and fc' (ksc).
StirrupSpacings DesignShear(float V, const BeamSection& s, float fsRB, int fcu);

}  // namespace dorvek
