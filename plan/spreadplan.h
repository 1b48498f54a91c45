#pragma once
// The frame's spread footings on the plan (plan view 9 with footings on soil): at every
// column a small filled square, the outline of its square footing and the footing's name
// at the outline's lower-right corner. Drawn in world metres over the grid.
#include "common/surface.h"
#include "model/project.h"

namespace dorvek {

// Draws the committed spread-footing design in its own mode: grouped, each column with its
// group's side and name; every footing, each column with its own. Nothing without a
// committed design; a row whose node is outside the node table is skipped.
void PlotGroundFooting(const Project& p, Surface& s);

}  // namespace dorvek
