#pragma once
// The tables of the pile-count window, filled over the grid model (the parameters window
// lists its column loads with ColumnLoadGrid, footing/shared/footinggrids.h).
#include "common/grid.h"
#include "footing/pile/pilecount.h"
#include "model/pilecaps.h"
#include "model/results.h"

namespace dorvek {

// grdPileAll: every column in its own order with its design load and piles.
Grid PileAllGrid(const Table<ColumnLoad>& loads, int columnCount, const PileCountTables& t);
// grdPileGroup: the columns by design load with their groups; " *" marks the governing
// load of each group.
Grid PileGroupGrid(int columnCount, const PileCountTables& t);

// grdFP of the results table: one row per column of the published run (grouped: by load,
// each with its group's cap; every footing: column order), "-" for the values a design
// that stopped did not reach. Only the header row without a run.
Grid PileCapResultsGrid(const PileCapRun& run);

}  // namespace dorvek
