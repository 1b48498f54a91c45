#include "results/columntables.h"

#include <algorithm>

#include "common/numtext.h"
#include "results/columnbars.h"

namespace dorvek {

namespace {

// Rows 1..count of the column tables; none past what either table holds.
int columnRows(const Project& p) {
    const DesignTables& r = p.Results;
    return std::max(0, std::min<int>({r.ColumnCount, r.ColumnLoads.count(), r.ColumnResults.count()}));
}

// Shape of a column grid with its headers and widths; every cell centred.
void setUp(Grid& g, int rows, int cols) {
    g.setCols(cols);
    g.setRows(rows + 1);
    g.setFixedRows(1);
    g.setFixedCols(1);
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c < cols; ++c) g.setAlignment(r, c, kAlignCenterCenter);
}

void header(Grid& g, int col, std::string text, int width) {
    g.setText(0, col, std::move(text));
    g.setColWidth(col, width);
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
    const ColumnBarSizes sizes = ColumnBarSizesOf(p.Parameters.ColMainType);
    // Headers name the sizes of RB and DB only.
    auto named = [&sizes](const std::string& text) { return sizes.known ? text : std::string(); };
    ColumnResultGrids out;

    Grid& m = out.MainBars;
    setUp(m, rows, 9);
    header(m, 0, "เสาที่", 600);
    header(m, 1, "จุดต่อที่", 700);
    header(m, 2, "หน้าตัด (m)", 1200);
    header(m, 3, "น้ำหนักบรรทุก (T)", 1400);
    header(m, 4, "As-req. (sq.cm)", 1300);
    Grid& t = out.Ties;
    setUp(t, rows, 10);
    header(t, 0, "เสาที่", 600);
    header(t, 1, "จุดต่อที่", 700);
    for (int k = 0; k < 4; ++k) {
        const std::string label = sizes.label[k];
        header(m, 5 + k, named(label + ",Pg"), 1200);
        // The ties are named RB 6 and RB 9 whatever the tie bars.
        header(t, 2 + 2 * k, named("RB 6,M-" + label), 1150);
        header(t, 3 + 2 * k, named("RB 9,M-" + label), 1150);
    }

    for (int i = 1; i <= rows; ++i) {
        const ColumnLoad& load = p.Results.ColumnLoads[i];
        const ColumnDesignResult& r = p.Results.ColumnResults[i];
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
    Grid g;
    setUp(g, rows, 3);
    header(g, 0, "เสาต้นที่", 1000);
    header(g, 1, "หมายเลขจุดต่อ", 1400);
    header(g, 2, "แรงปฏิกิริยา (T)", 1400);
    for (int i = 1; i <= rows; ++i) {
        g.setText(i, 0, numberText(i));
        g.setText(i, 1, numberText(p.Results.ColumnResults[i].Node));
        g.setText(i, 2, formatFixed(p.Results.ColumnLoads[i].Load, 3));
    }
    return g;
}

}  // namespace dorvek
