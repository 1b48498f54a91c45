#pragma once
// What the grids of the footing windows share: their shape, and the column loads with the
// estimated footing weight that both parameters windows list.
#include <initializer_list>

#include "common/grid.h"
#include "common/table.h"
#include "model/results.h"

namespace dorvek {

struct GridColumn {
    int twips;
    const char* header;
};

// One fixed row and one fixed column, `rows` data rows under the header, every cell with
// `cells` alignment and the header row with `header` alignment.
Grid MakeGrid(std::initializer_list<GridColumn> columns, int rows, GridAlignment header, GridAlignment cells);

// grdGroundFooting of the parameters windows: column, node, column load, estimated footing
// weight and design load ("0.000"), column order; with no column the header row only.
Grid ColumnLoadGrid(const Table<ColumnLoad>& loads, int columnCount, const Table<float>& weights,
                    const Table<float>& designLoads);

}  // namespace dorvek
