#pragma once
// The grids of the spread-footing windows, filled without a window: shape, column widths
// (twips), headers, cell texts and alignments, from the project and the footing tables.
#include <string>

#include "common/grid.h"
#include "footing/spread/spreadsizing.h"
#include "model/project.h"

namespace dorvek {

// grdGroundFooting of the parameters window: column loads with the estimated footing
// weight and design load, column order.
Grid ColumnLoadGrid(const Project& p, const SpreadFootingLoads& loads);

// The sizing window: grdGroundAll (column order, sides in steps of 0.1 m) and
// grdGroundGroup (by load, groups, " *" on each group's governing load).
Grid SizingAllGrid(const Project& p, const SpreadFootingSizing& s);
Grid SizingGroupGrid(const SpreadFootingSizing& s);

// grdFG of the results table: the committed design, one row per column (grouped: by load,
// each with its group's footing) or per footing (column order).
Grid FootingResultsGrid(const SpreadFootingDesign& d);

}  // namespace dorvek
