#pragma once
// The tables of the pile-cap windows, filled over the grid model.
#include "common/grid.h"
#include "footing/pilecount.h"
#include "model/results.h"

namespace dorvek {

// The parameters window: column, node, column load, estimated cap weight and design load
// ("0.000"), one row per column; with no column, the header row only.
void FillPileLoadGrid(Grid& g, const Table<ColumnLoad>& loads, int columnCount, const Table<float>& capWeights,
                      const Table<float>& designLoads);
// The pile-count window: every column in its own order with its design load and piles.
void FillPileAllGrid(Grid& g, const Table<ColumnLoad>& loads, int columnCount, const PileCountTables& t);
// The pile-count window: the columns by design load with their groups; " *" marks the
// governing load of each group.
void FillPileGroupGrid(Grid& g, int columnCount, const PileCountTables& t);

}  // namespace dorvek
