/*
 * Builds the two tables of the pile-count window from the pile-count tables. Each has four centred
 * columns and one row per column, and rows are numbered from 1 to match the 1-based tables they
 * read.
 */
#include "footing/pilegrids.h"

#include "common/numtext.h"
#include "footing/footinggrids.h"

namespace dorvek {

// Row i shows column i, its node from the column loads, and the design load and pile count at the
// same index, so all three tables must hold at least columnCount entries.
Grid PileAllGrid(const Table<ColumnLoad>& loads, int columnCount, const PileCountTables& t) {
    Grid g = MakeGrid({{800, "เสาที่"}, {800, "จุดต่อที่"}, {1600, "น้ำหนักออกแบบ (T)"}, {1400, "จำนวนเสาเข็ม"}},
                      columnCount, kAlignCenterCenter, kAlignCenterCenter);
    for (int i = 1; i <= columnCount; ++i) {
        g.setText(i, 0, numberText(i));
        g.setText(i, 1, numberText(loads[i].Node));
        g.setText(i, 2, formatFixed(t.DesignLoads[i], 3));
        g.setText(i, 3, numberText(t.PileCounts[i]));
    }
    return g;
}

Grid PileGroupGrid(int columnCount, const PileCountTables& t) {
    Grid g = MakeGrid({{800, "กลุ่มที่"}, {800, "จุดต่อที่"}, {1600, "น้ำหนักออกแบบ (T)"}, {1400, "จำนวนเสาเข็ม"}},
                      columnCount, kAlignCenterCenter, kAlignCenterCenter);
    for (int k = 1; k <= columnCount; ++k) {
        const PileFootingColumn& c = t.PileFootingColumns[k];
        g.setText(k, 0, numberText(c.Group));
        g.setText(k, 1, numberText(c.Node));
        // The governing member of a group gets " *" after its load, e.g. "12.500 *"; the other
        // members show the load alone.
        g.setText(k, 2, formatFixed(c.DesignLoad, 3) + (c.Governing == 1 ? " *" : ""));
        g.setText(k, 3, numberText(c.PileCount));
    }
    return g;
}

}  // namespace dorvek
