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

}  // namespace dorvek
