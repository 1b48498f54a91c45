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

// A section the design can take: width and depth above 0, both covers at or above 0
// and below the depth, all finite; otherwise the steel areas and spacings would come
// out negative. Raises BadData naming the beam line.
void CheckBeamSection(const BeamSectionType& t, int line);

// The span indices the beam design designs on a line: from the left overhang (0) or the
// first span to the right overhang (SpanCount + 1) or the last span; none when first
// exceeds last.
struct SpanRange {
    int first = 0, last = -1;
};
SpanRange DesignedSpans(const BeamAnalysisResult& r);

// Bottom and top steel for a moment M (t-m, sagging positive): singly reinforced up to
// the balanced capacity, doubly reinforced above it.
SteelAreas DesignMoment(float M, const BeamSection& s, const BarConstants& c);

// Spacings of two-legged 6, 9 and 12 mm stirrups for an end shear V (t), with the
// stirrup stress fsRB (ksc) and the allowable shear stress of the concrete `vAllowed`
// (ksc, AllowableBeamShearStress).
StirrupSpacings DesignShear(float V, const BeamSection& s, float fsRB, double vAllowed);

}  // namespace dorvek
