#include "footing/pilegrids.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "common/numtext.h"

namespace dorvek {

namespace {

// One fixed row and column, every cell centred, the headers and widths given.
void Shape(Grid& g, int columnCount, std::initializer_list<std::pair<int, const char*>> cols) {
    g.setRows(1);
    g.setCols(1);
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setCols(static_cast<int>(cols.size()));
    g.setRows(columnCount + 1);
    g.setFixedRows(1);
    g.setFixedCols(1);
    int c = 0;
    for (const auto& [width, header] : cols) {
        g.setColWidth(c, width);
        g.setText(0, c, header);
        ++c;
    }
    for (int r = 0; r < g.rows(); ++r)
        for (int k = 0; k < g.cols(); ++k) g.setAlignment(r, k, kAlignCenterCenter);
}

std::string Load(float t) { return formatFixed(t, 3); }

}  // namespace

void FillPileLoadGrid(Grid& g, const Table<ColumnLoad>& loads, int columnCount, const Table<float>& capWeights,
                      const Table<float>& designLoads) {
    Shape(g, columnCount,
          {{600, "เสาที่"}, {600, "จุดต่อที่"}, {1500, "นน.ถ่ายจากเสา (T)"}, {1500, "นน.ฐานราก (T)"},
           {1500, "นน.ออกแบบ (T)"}});
    for (int i = 1; i <= columnCount; ++i) {
        g.setText(i, 0, numberText(i));
        g.setText(i, 1, numberText(loads[i].Node));
        g.setText(i, 2, Load(loads[i].Load));
        g.setText(i, 3, Load(capWeights[i]));
        g.setText(i, 4, Load(designLoads[i]));
    }
}

void FillPileAllGrid(Grid& g, const Table<ColumnLoad>& loads, int columnCount, const PileCountTables& t) {
    Shape(g, columnCount,
          {{800, "เสาที่"}, {800, "จุดต่อที่"}, {1600, "น้ำหนักออกแบบ (T)"}, {1400, "จำนวนเสาเข็ม"}});
    for (int i = 1; i <= columnCount; ++i) {
        g.setText(i, 0, numberText(i));
        g.setText(i, 1, numberText(loads[i].Node));
        g.setText(i, 2, Load(t.DesignLoads[i]));
        g.setText(i, 3, numberText(t.PileCounts[i]));
    }
}

void FillPileGroupGrid(Grid& g, int columnCount, const PileCountTables& t) {
    Shape(g, columnCount,
          {{800, "กลุ่มที่"}, {800, "จุดต่อที่"}, {1600, "น้ำหนักออกแบบ (T)"}, {1400, "จำนวนเสาเข็ม"}});
    for (int k = 1; k <= columnCount; ++k) {
        const PileFootingColumn& c = t.PileFootingColumns[k];
        g.setText(k, 0, numberText(c.Group));
        g.setText(k, 1, numberText(c.Node));
        g.setText(k, 2, Load(c.DesignLoad) + (c.Governing == 1 ? " *" : ""));
        g.setText(k, 3, numberText(c.PileCount));
    }
}

}  // namespace dorvek
