#pragma once
// The grids of the column results table (main bars and ties) and of the column reaction
// table, filled without a window from the column results of the last run.
#include "common/grid.h"
#include "model/project.h"

namespace dorvek {

struct ColumnResultGrids {
    Grid MainBars;  // grdResColumns1
    Grid Ties;      // grdResColumns2
};

// One row per column 1..ColumnCount (no further than ColumnLoads and ColumnResults
// reach). The four main-bar diameters follow the column bar kind: 12, 15, 19, 25 mm for
// round bars, 12, 16, 20, 25 mm for deformed bars; another kind keeps only the 12 and
// 25 mm cells and no diameter headers. A section whose node or section type lies outside
// its table, or whose shape is not rectangular, leaves the section cell empty.
ColumnResultGrids ColumnResultTables(const Project& p);

// grdColumn of the reaction table: column, node and load, t.
Grid ColumnReactionGrid(const Project& p);

}  // namespace dorvek
