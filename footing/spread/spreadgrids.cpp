/*
 * Builds the display grids of the spread-footing windows: the column loads, the sizing per column
 * or per group, and the design's results. Each builder creates a grid with MakeGrid, giving column
 * widths and headers, and fills rows 1..n starting at cell 0. Sides and areas are shown with two
 * decimals, loads and thickness with three.
 */
#include "footing/spread/spreadgrids.h"

#include "footing/shared/footinggrids.h"
#include "footing/shared/footingtexts.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "common/numtext.h"

namespace dorvek {

namespace {

std::string f2(float v) { return formatFixed(v, 2); }
std::string f3(float v) { return formatFixed(v, 3); }

// One row of the results table.
void ResultRow(Grid& g, int row, const std::string& name, int16_t node, float estLoad, float designLoad, float side,
               float thickness, int16_t nX, uint8_t longType, int16_t longDia, int16_t nY, uint8_t shortType,
               int16_t shortDia) {
    // Fills the eight columns that FootingResultsGrid's headers name.
    g.setText(row, 0, name);
    g.setText(row, 1, numberText(node));
    g.setText(row, 2, f3(estLoad));
    g.setText(row, 3, f3(designLoad));
    // A square footing is shown as, for example, "1.50 X 1.50" for a 1.5 m side.
    g.setText(row, 4, f2(side) + " X " + f2(side));
    g.setText(row, 5, f3(thickness));
    // X gets the long bars and Y the short bars, as in the design.
    g.setText(row, 6, FootingBarText(nX, longType, longDia));
    g.setText(row, 7, FootingBarText(nY, shortType, shortDia));
}

}  // namespace

Grid ColumnLoadGrid(const Project& p, const SpreadFootingLoads& loads) {
    // Passes the run's column loads with this sizing's footing weights and loads to the shared
    // builder.
    return ColumnLoadGrid(p.results().ColumnLoads, p.results().ColumnCount, loads.FootWeight, loads.FootLoad);
}

Grid SizingAllGrid(const Project& p, const SpreadFootingSizing& s) {
    const int n = s.ColumnCount;
    Grid g = MakeGrid({{600, "เสาที่"}, {600, "จุดต่อที่"}, {1300, "นน.ออกแบบ (T)"}, {1400, "พท.หน้าตัด (sq.m)"},
                       {1100, "ความกว้าง (m)"}},
                      n, kAlignCenterCenter, kAlignCenterCenter);
    for (int i = 1; i <= n; ++i) {
        g.setText(i, 0, numberText(i));
        // The node comes from the run's column loads at the same position, not from the sizing.
        g.setText(i, 1, numberText(p.results().ColumnLoads[i].Node));
        g.setText(i, 2, f3(s.FootLoad[i]));
        g.setText(i, 3, f2(s.FootArea[i]));
        g.setText(i, 4, f2(s.FootSide[i]));
    }
    return g;
}

Grid SizingGroupGrid(const SpreadFootingSizing& s) {
    const int n = s.ColumnCount;
    Grid g = MakeGrid({{600, "กลุ่มที่"}, {600, "จุดต่อที่"}, {1300, "นน.ออกแบบ (T)"}, {1400, "พท.หน้าตัด (sq.m)"},
                       {1100, "ความกว้าง (m)"}},
                      n, kAlignCenterCenter, kAlignCenterCenter);
    for (int k = 1; k <= n; ++k) {
        const GroundFootingColumn& c = s.GroundFootingColumns[k];
        g.setText(k, 0, numberText(c.Group));
        g.setText(k, 1, numberText(c.Node));
        // The governing column of each group is marked, for example "12.345 *".
        g.setText(k, 2, f3(c.DesignLoad) + (c.LastOfGroup == 1 ? " *" : ""));
        g.setText(k, 3, f2(c.AreaReq));
        g.setText(k, 4, f2(c.Side));
    }
    return g;
}

Grid FootingResultsGrid(const SpreadFootingDesign& d) {
    // Rows of the design's own tables, never past them.
    const int n = d.exists() ? std::max(0, std::min({static_cast<int>(d.ColumnCount), d.GroundFootingColumns.count(),
                                                      d.GroundFootingResults.count()}))
                             : 0;
    Grid g = MakeGrid({{700, "ฐานราก"}, {700, "จุดต่อที่"}, {1850, "นน.ออกแบบประเมิน (T)"}, {1500, "นน.ออกแบบจริง (T)"},
                       {1500, "หน้าตัดฐานราก (m)"}, {1100, "ความหนา (m)"}, {1850, "เหล็กเสริม-ขนานแกน X"},
                       {1850, "เหล็กเสริม-ขนานแกน Y"}},
                      n, kAlignCenterBottom, kAlignCenterCenter);
    for (int i = 1; i <= n; ++i) {
        // Grouped rows read each column's copies made by TransferVariables, so every column shows
        // its group's footing; otherwise footing i is read by position.
        if (d.Grouped) {
            const GroundFootingColumn& c = d.GroundFootingColumns[i];
            ResultRow(g, i, c.TypeName, c.Node, c.GroupEstLoad, c.GroupDesignLoad, c.Side, c.T, c.nX, c.LongBarType,
                      c.LongBarDia, c.nY, c.ShortBarType, c.ShortBarDia);
        } else {
            const GroundFootingResult& r = d.GroundFootingResults[i];
            ResultRow(g, i, r.Name, r.Node, r.EstLoad, r.DesignLoad, r.B, r.T, r.nX, r.LongBarType, r.LongBarDia,
                      r.nY, r.ShortBarType, r.ShortBarDia);
        }
    }
    return g;
}

}  // namespace dorvek
