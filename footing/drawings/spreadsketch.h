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

// The two axes, X to the right and Y up, as arrows of `length` twips from (x, y), each
// with its letter at its head.
void DrawFootingAxes(Surface& s, double x, double y, double length);

// The column of the one-footing designer's data page: a square marked "a" below and "b"
// beside it, on a picture `width` by `height` twips.
void DrawColumnSketch(Surface& s, double width, double height);

}  // namespace dorvek
