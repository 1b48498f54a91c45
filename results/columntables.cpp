#include "results/columntables.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/numtext.h"
#include "results/columnbars.h"

namespace dorvek {

namespace {

// Rows 1..count of the column tables; none past what either table holds.
int columnRows(const Project& p) {
    const DesignTables& r = p.results();
    return std::max(0, std::min<int>({r.ColumnCount, r.ColumnLoads.count(), r.ColumnResults.count()}));
}

// A column grid: its headers and widths, every cell centred.
Grid columnGrid(const std::vector<GridColumn>& columns, int rows) {
    return MakeGrid(columns, rows, kAlignCenterCenter, kAlignCenterCenter);
}

// "0.30 X 0.30": the section of a column at its node, empty when it is outside its
// tables or not rectangular.
std::string sectionText(const Project& p, int16_t node) {
    const ColumnSectionType* s = ColumnSectionAt(p, node);
    if (!s || s->Shape != 0) return {};
    return formatFixed(s->SideA, 2) + " X " + formatFixed(s->SideB, 2);
}

}  // namespace

ColumnResultGrids ColumnResultTables(const Project& p) {
    const int rows = columnRows(p);
    const ColumnBarSizes sizes = ColumnBarSizesOf(p.model().Parameters.ColMainType);
    // Headers name the sizes of RB and DB only.
    auto named = [&sizes](const std::string& text) { return sizes.known ? text : std::string(); };
    std::vector<GridColumn> mainBars{
        {600, "เสาที่"}, {700, "จุดต่อที่"}, {1200, "หน้าตัด (m)"}, {1400, "น้ำหนักบรรทุก (T)"}, {1300, "As-req. (sq.cm)"}};
    std::vector<GridColumn> ties{{600, "เสาที่"}, {700, "จุดต่อที่"}};
    for (int k = 0; k < 4; ++k) {
        const std::string label = sizes.label[k];
        mainBars.push_back({1200, named(label + ",Pg")});
        // The ties are named RB 6 and RB 9 whatever the tie bars.
        ties.push_back({1150, named("RB 6,M-" + label)});
        ties.push_back({1150, named("RB 9,M-" + label)});
    }
    ColumnResultGrids out{columnGrid(mainBars, rows), columnGrid(ties, rows)};
    Grid& m = out.MainBars;
    Grid& t = out.Ties;

    for (int i = 1; i <= rows; ++i) {
        const ColumnLoad& load = p.results().ColumnLoads[i];
        const ColumnDesignResult& r = p.results().ColumnResults[i];
        const std::string number = numberText(i), node = numberText(r.Node);
        m.setText(i, 0, number);
        m.setText(i, 1, node);
        m.setText(i, 2, sectionText(p, load.Node));
        m.setText(i, 3, formatFixed(load.Load, 3));
        m.setText(i, 4, formatFixed(r.AsReq, 3));
        t.setText(i, 0, number);
        t.setText(i, 1, node);
        for (int k = 0; k < 4; ++k) {
            const int e = sizes.element[k];
            if (e == 0) continue;
            m.setText(i, 5 + k, numberText(r.BarCount[e]) + "," + formatFixed(r.Pg[e], 2));
            // 6 mm ties, then 9 mm ties six elements further on.
            t.setText(i, 2 + 2 * k, formatFixed(r.TieSpacing[e], 3));
            t.setText(i, 3 + 2 * k, formatFixed(r.TieSpacing[e + 6], 3));
        }
    }
    return out;
}

Grid ColumnReactionGrid(const Project& p) {
    const int rows = columnRows(p);
    Grid g = columnGrid({{1000, "เสาต้นที่"}, {1400, "หมายเลขจุดต่อ"}, {1400, "แรงปฏิกิริยา (T)"}}, rows);
    for (int i = 1; i <= rows; ++i) {
        g.setText(i, 0, numberText(i));
        g.setText(i, 1, numberText(p.results().ColumnResults[i].Node));
        g.setText(i, 2, formatFixed(p.results().ColumnLoads[i].Load, 3));
    }
    return g;
}

}  // namespace dorvek
