#pragma once
// The axis sign of the footing windows: an arrow along X to the right and one along Y
// upwards from one corner point, three strokes each. Page coordinates, y down.
#include "common/surface.h"

namespace dorvek {

// Arrows of `length` from (x, y); the heads are a sixth of the length.
void DrawAxisSign(Surface& s, double x, double y, double length, Colour colour);

}  // namespace dorvek
