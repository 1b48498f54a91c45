/*
 * Builds the tables of the pile-count and results windows as Grid values. Each function makes a
 * grid with fixed column widths and headings, then writes one row per column or cap, starting at
 * row 1 below the headings. The values are read from the counting tables or from a published run,
 * and nothing is changed.
 */
#include "footing/pile/pilegrids.h"

#include "common/numtext.h"
#include "footing/pile/pileviewer.h"
#include "footing/shared/footinggrids.h"

namespace dorvek {

Grid PileAllGrid(const Table<ColumnLoad>& loads, int columnCount, const PileCountTables& t) {
    Grid g = MakeGrid({{800, "เสาที่"}, {800, "จุดต่อที่"}, {1600, "น้ำหนักออกแบบ (T)"}, {1400, "จำนวนเสาเข็ม"}},
                      columnCount, kAlignCenterCenter, kAlignCenterCenter);
    // Row i is column i, because the loads table, DesignLoads and PileCounts are all indexed by
    // the same 1-based column number.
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
        // Governing is compared with 1, so any other value, 0 included, shows the load with no
        // mark.
        g.setText(k, 2, formatFixed(c.DesignLoad, 3) + (c.Governing == 1 ? " *" : ""));
        g.setText(k, 3, numberText(c.PileCount));
    }
    return g;
}

Grid PileCapResultsGrid(const PileCapRun& run) {
    // Without a published run n is 0, and the grid keeps only its heading row.
    const int n = run.exists() ? run.rowsShown() : 0;
    Grid g = MakeGrid({{700, "ฐานราก"}, {700, "จุดต่อที่"}, {1850, "นน.ออกแบบประเมิน (T)"}, {1500, "นน.ออกแบบจริง (T)"},
                       {1500, "นน.ปลอดภัย (T)"}, {3000, "ชนิดเสาเข็ม"}, {950, "จำนวน (ต้น)"}, {1500, "หน้าตัดฐานราก (m)"},
                       {1100, "ความหนา (m)"}},
                      n, kAlignCenterBottom, kAlignCenterCenter);
    for (int i = 1; i <= n; ++i) {
        const PileCapRow row = run.row(i);
        g.setText(i, 1, numberText(row.Node));
        // A row with no cap shows only its node; its name and every value stay empty.
        if (!row.Cap) continue;
        const PileFootingResult& r = *row.Cap;
        g.setText(i, 0, r.Name);
        g.setText(i, 2, formatFixed(r.EstLoad, 3));
        // The status decides what shows here: a design that stopped before its load check shows
        // "-" rather than the 0 the record holds.
        g.setText(i, 3, PileCapLoadReached(r) ? formatFixed(r.DesignLoad, 3) : kNotReached);
        g.setText(i, 4, formatFixed(r.AllowLoad, 3));
        g.setText(i, 5, r.PileType);
        g.setText(i, 6, numberText(r.PileCount));
        g.setText(i, 7,
                  PileCapSizeReached(r) ? formatFixed(r.CapWidth, 2) + " X " + formatFixed(r.CapLength, 2) : kNotReached);
        g.setText(i, 8, PileCapThicknessReached(r) ? formatFixed(r.T, 3) : kNotReached);
    }
    return g;
}

}  // namespace dorvek
