#pragma once
// The three grids of the slab results table, filled without a window from the slab
// results of the last run: type, continuity and size; the steel areas of positions #1 to
// #6; the bars of each position with their spacing.
#include "common/grid.h"
#include "model/project.h"

namespace dorvek {

struct SlabResultGrids {
    Grid Slabs;  // grdResSlabs1
    Grid Steel;  // grdResSlabs2
    Grid Bars;   // grdResSlabs3
};

// One row per slab 1..SlabCount (no further than SlabResults reaches). Precast slabs show
// their kind and direction only; cast-in-place slabs their results, the steel columns in
// the order of positions #1 to #6 (SlabPositionElement).
SlabResultGrids SlabResultTables(const Project& p);

}  // namespace dorvek
