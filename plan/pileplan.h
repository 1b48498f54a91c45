#pragma once
// The frame's pile caps on the plan (plan view 9 with footings on piles): at every column
// of the published run a small mark, the outline of its cap with a cross at every pile,
// and the cap's name. Drawn in world metres over the grid, to the scale of the plan.
#include "common/surface.h"
#include "model/project.h"

namespace dorvek {

// Draws the published run in its own mode: grouped, each column with its group's cap at
// its own node; every footing, each cap at its column. Nothing without a published run; a
// row whose node is outside 1..NodeCount is skipped; a cap that was not designed shows
// its column mark and name only.
void PlotPileFooting(const Project& p, Surface& s);

// The outline and the piles of one cap centred on the column at c, L along X, W along Y,
// S the pile spacing and E the edge distance (m). Each sets the pen width to 2 and leaves
// it at 1.
void PileOneGr(Surface& s, const NodeCoord& c, float L);
void PileTwoGr(Surface& s, const NodeCoord& c, float L, float W, float S);
void PileThreeGr(Surface& s, const NodeCoord& c, float L, float W, float S, float E);
void PileFourGr(Surface& s, const NodeCoord& c, float L, float S);
void PileFiveGr(Surface& s, const NodeCoord& c, float L, float S);

}  // namespace dorvek
