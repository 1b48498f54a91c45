#pragma once
// Working-stress design of a beam section for one moment and one end shear; the beam
// design of a run applies them to every span end and span maximum.
#include "model/project.h"
#include "solver/materials.h"

namespace dorvek {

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

// Bottom and top steel for a moment M (t-m, sagging positive): singly reinforced up to
// the balanced capacity, doubly reinforced above it.
SteelAreas DesignMoment(float M, const BeamSection& s, const BarConstants& c);

// Spacings of two-legged 6, 9 and 12 mm stirrups for an end shear V (t), with the
// stirrup stress fsRB (ksc) and the allowable shear stress of the concrete `vAllowed`
// (ksc, AllowableBeamShearStress).
StirrupSpacings DesignShear(float V, const BeamSection& s, float fsRB, double vAllowed);

}  // namespace dorvek
