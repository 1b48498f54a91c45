#pragma once
// The solvers of one beam line, called by the beam analysis in load-transfer order.
// Each takes the beam-line number (1..BeamCount) and writes only that line's entries
// of BeamAnalysisResults. Sign conventions: loads act downward when positive, moments
// are positive when sagging, a shear is positive when the forces on the part of the
// beam towards the line's first node push it up. Span index 0 is the left overhang,
// 1..SpanCount the spans between supports, SpanCount + 1 the right overhang.
#include "model/project.h"

namespace dorvek {

// SimpleBeam: the single-span solver. End moments and end shears of a line with one
// span and its overhangs, by statics.
void SimpleBeam(Project& p, int line);

// ContinuousBeam: the continuous-beam solver. End moments and end shears of a line
// with two or more spans and its overhangs, by slope deflection: one rotation per support, the joint matrix inverted in place.
void ContinuousBeam(Project& p, int line);

// FindMatVzero: the span moment maxima. The largest moment of every span (MMax), where
// the shear passes through zero, and its distance from the span's left support (XMax),
// found by sampling the moment every centimetre.
void FindMatVzero(Project& p, int line);

}  // namespace dorvek
