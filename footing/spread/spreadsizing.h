#pragma once
// Sizing and grouping of the frame's spread footings: the estimated footing weight and
// design load of every column, its square footing side in steps of 0.1 m (one footing per
// column) and of 0.5 m (groups), the columns ordered by load and grouped by equal sides.
// The result is a working copy: only a completed design is committed to the project.
#include <cstdint>

#include "common/table.h"
#include "model/project.h"

namespace dorvek {

// Estimated footing weight and design load of each column of ColumnLoads, t, slots
// 0..ColumnCount in column order (frmFCapacityG.InitialLoad): weight = fraction × load.
struct SpreadFootingLoads {
    Table<float> FootWeight;
    Table<float> FootLoad;
};
SpreadFootingLoads InitialLoad(const Project& p, float weightFraction);

struct SpreadFootingSizing {
    int16_t ColumnCount = 0;
    // Column order, slots 0..ColumnCount.
    Table<float> FootWeight;     // t
    Table<float> FootLoad;       // t, estimated design load
    Table<float> FootArea;       // sq.m
    Table<float> FootSide;       // m, in steps of 0.1 m: the every-footing design
    Table<float> FootSideGroup;  // m, in steps of 0.5 m: the grouping
    // Ascending estimated design load, equal loads in column order; Group and LastOfGroup set.
    Table<GroundFootingColumn> GroundFootingColumns;
    int16_t FootingGroupCount = 0;
};

// frmFCapacityG1.InitialDesign from the shared AllowableBearing and FootingWeightFraction
// and the run's ColumnLoads. The bearing must be above 0 (the parameters window accepts
// nothing else); a failure of the arithmetic raises RunError.
SpreadFootingSizing InitialDesign(const Project& p);

// The footing side in steps of 0.1 m of a side B0 (m): B0 + 0.05 written with one decimal
// and read back, so an exact multiple goes up a step (2.0 gives 2.1).
float FootSideOf(float B0);
// The side in steps of 0.5 m: a whole or half metre stays, anything else goes up to the
// next one (1.23 gives 1.5, 1.62 gives 2.0).
float FootSideGroupOf(float B0);

}  // namespace dorvek
