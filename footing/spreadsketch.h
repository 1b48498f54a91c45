#pragma once
// The sketch of the spread-footing parameters window: a square footing in plan around its
// column, with the bars parallel to X and to Y and the arrows of the two axes. Drawn in the
// picture's own twips (origin top left, y down).
#include "common/surface.h"

namespace dorvek {

// The picture's size, twips.
inline constexpr int kFootingSketchWidth = 4335;
inline constexpr int kFootingSketchHeight = 1935;

void DrawFootingSketch(Surface& s);

}  // namespace dorvek
