#pragma once
// The small explanatory pictures of the editors, drawn on any Surface.
#include "common/surface.h"

namespace dorvek {

// The world the sketches are drawn in: 0..kSketchWidth across, 0..kSketchHeight down.
inline constexpr double kSketchWidth = 100;
inline constexpr double kSketchHeight = 70;

// A slab panel with its corner letters: L upper left, K upper right, J lower right, I
// lower left.
void DrawSlabCornerSketch(Surface& s);
// A rectangular column section, side a along its top and side b along its left.
void DrawColumnSectionSketch(Surface& s);

// The three cases of a beam crossing's status, `kind` 1 a corner, 2 a crossing, 3 a
// T-junction: two beams drawn as bars, the one that rests on the other when the status
// is 0 filled red, the other an outline. The T-junction's through beam K-L runs across
// the top, with K at its left and L at its right end; the beam I-J ends on it at J, in
// its middle, and I is its free end. Any other kind draws the frame only.
void DrawCrossingSketch(Surface& s, int kind);

}  // namespace dorvek
