#pragma once
// What the grids of the footing windows share: their shape (MakeGrid, common/grid.h), and
// the column loads with the estimated footing weight that both parameters windows list.
#include "common/grid.h"
#include "common/table.h"
#include "model/results.h"

namespace dorvek {

// grdGroundFooting of the parameters windows: column, node, column load, estimated footing
// weight and design load ("0.000"), column order; with no column the header row only.
Grid ColumnLoadGrid(const Table<ColumnLoad>& loads, int columnCount, const Table<float>& weights,
                    const Table<float>& designLoads);

}  // namespace dorvek
