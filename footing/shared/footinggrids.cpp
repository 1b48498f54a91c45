/*
 * Builds the column-load table the footing parameters windows share, one row per column with five
 * centred columns.
 */
#include "footing/shared/footinggrids.h"

#include "common/numtext.h"

namespace dorvek {

// Row i reads index i of all three tables and prints each load with three decimals, so weights and
// designLoads must follow the column loads' indexing.
Grid ColumnLoadGrid(const Table<ColumnLoad>& loads, int columnCount, const Table<float>& weights,
                    const Table<float>& designLoads) {
    Grid g = MakeGrid({{600, "เสาที่"}, {600, "จุดต่อที่"}, {1500, "นน.ถ่ายจากเสา (T)"}, {1500, "นน.ฐานราก (T)"},
                       {1500, "นน.ออกแบบ (T)"}},
                      columnCount, kAlignCenterCenter, kAlignCenterCenter);
    for (int i = 1; i <= columnCount; ++i) {
        g.setText(i, 0, numberText(i));
        g.setText(i, 1, numberText(loads[i].Node));
        g.setText(i, 2, formatFixed(loads[i].Load, 3));
        g.setText(i, 3, formatFixed(weights[i], 3));
        g.setText(i, 4, formatFixed(designLoads[i], 3));
    }
    return g;
}

}  // namespace dorvek
