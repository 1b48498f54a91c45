#pragma once
// The key picture of the slab results table: where steel positions #1 to #6 lie in a slab.
#include "common/surface.h"

namespace dorvek {

// Size of the picture, pixels.
inline constexpr int kSlabKeyWidth = 400;
inline constexpr int kSlabKeyHeight = 131;

// Draws the key on a surface whose world window is 0..kSlabKeyWidth x 0..kSlabKeyHeight
// pixels, y down: the top steel square with a bar across the middle of each side, the x
// and y axes, and the bottom steel square crossed by its two bars.
void DrawSlabKey(Surface& s);

}  // namespace dorvek
