// The main-bar and tie grids of the column results table and the reaction grid.
#include <gtest/gtest.h>

#include "results/columntables.h"
#include "tests/results/result_fixtures.h"
#include "tests/support/param_names.h"

namespace dorvek {
namespace {

using test::RowTexts;
using Row = std::vector<std::string>;

// Two columns: column 1 at node 3 on a 0.25 x 0.30 m section, column 2 at node 2 on a
// section of another shape. Every bar count, ratio and tie spacing is distinct: element
// e holds e bars at a ratio of e / 100 (0.0157 for the first), tie e of 6 mm 0.1e m and
// of 9 mm (element e + 6) 0.2e m.
Project twoColumns(uint8_t kind) {
    // The model edits go through change first; the results tables are then written straight into
    // p.results(), and ResultsValid is set only after every one of them is filled.
    Project p;
    p.change([&](Model& m) {
        m.Parameters.ColMainType = kind;
        m.Heading.NodeRecordCount = 3;
        // reset(3) makes room for node 3. ASectionOutsideItsTableLeavesItsCellEmpty later shrinks
        // the records to 2 to drop that node.
        m.NodeRecords.reset(3);
        m.NodeRecords[3].ColSecType = 1;
        m.NodeRecords[2].ColSecType = 2;
        m.Heading.ColSecTypeCount = 2;
        m.ColumnSectionTypes.reset(2);
        // The fifth field is 0 here and 1 for type 2. The grid prints 0.25 X 0.30 for this type
        // and leaves the section cell of type 2 empty.
        m.ColumnSectionTypes[1] = {0.25f, 0.30f, 0, 0, 0, 0.03f};
        m.ColumnSectionTypes[2] = {0.40f, 0.40f, 0, 0, 1, 0.03f};
    });
    DesignTables& t = p.results();
    t.ColumnCount = 2;
    t.ColumnLoads.reset(2);
    t.ColumnResults.reset(2);
    // Each entry pairs a column's node with its load. 12.3456 prints at three decimals as 12.346,
    // in the main-bar and reaction grids alike.
    t.ColumnLoads[1] = {3, 12.3456f};
    t.ColumnLoads[2] = {2, 7.5f};
    for (int i = 1; i <= 2; ++i) {
        ColumnDesignResult& r = t.ColumnResults[i];
        r.Node = t.ColumnLoads[i].Node;
        // 4.5 and 9.0 sq.cm, printed as 4.500 and 9.000.
        r.AsReq = 4.5f * static_cast<float>(i);
        for (int e = 1; e <= 6; ++e) {
            // Element e gets e + 2 bars at a ratio of e / 100, so element 4 holds 6 bars at 0.04
            // and prints as 6,0.04.
            r.BarCount[e] = static_cast<int16_t>(e + 2);
            r.Pg[e] = static_cast<float>(e) / 100.0f;
        }
        // Entries 1..6 get 0.1e and entries 7..12 get 0.2(e - 6). Entry 3 is 0.3 m and its
        // partner, entry 9, is 0.6 m, so each pair differs by a factor of two.
        for (int e = 1; e <= 12; ++e) r.TieSpacing[e] = 0.1f * static_cast<float>(e <= 6 ? e : 2 * (e - 6));
    }
    // This sets column 1's first element apart from column 2's (3 bars at 0.01): 8 bars at 0.0157,
    // whose ratio prints at two decimals as 0.02.
    t.ColumnResults[1].BarCount[1] = 8;
    t.ColumnResults[1].Pg[1] = 0.0157f;
    p.results().ResultsValid = true;
    return p;
}

// One bar kind and the header and first data row expected of each grid; name becomes the test
// name.
struct KindCase {
    const char* name;
    uint8_t kind;
    Row mainHeader, mainRow, tieHeader, tieRow;
};
class ColumnKinds : public ::testing::TestWithParam<KindCase> {};
TEST_P(ColumnKinds, DiameterColumnsFollowTheColumnBarKind) {
    // Row 0 of each grid is its header and row 1 is column 1.
    const ColumnResultGrids g = ColumnResultTables(twoColumns(GetParam().kind));
    EXPECT_EQ(RowTexts(g.MainBars, 0), GetParam().mainHeader);
    EXPECT_EQ(RowTexts(g.MainBars, 1), GetParam().mainRow);
    EXPECT_EQ(RowTexts(g.Ties, 0), GetParam().tieHeader);
    EXPECT_EQ(RowTexts(g.Ties, 1), GetParam().tieRow);
}
INSTANTIATE_TEST_SUITE_P(
    Kinds, ColumnKinds,
    ::testing::Values(
        KindCase{"RoundBars", kBarRB,
                 {"เสาที่", "จุดต่อที่", "หน้าตัด (m)", "น้ำหนักบรรทุก (T)", "As-req. (sq.cm)", "RB 12,Pg", "RB 15,Pg",
                  "RB 19,Pg", "RB 25,Pg"},
                 {"1", "3", "0.25 X 0.30", "12.346", "4.500", "8,0.02", "4,0.02", "6,0.04", "8,0.06"},
                 {"เสาที่", "จุดต่อที่", "RB 6,M-RB 12", "RB 9,M-RB 12", "RB 6,M-RB 15", "RB 9,M-RB 15", "RB 6,M-RB 19",
                  "RB 9,M-RB 19", "RB 6,M-RB 25", "RB 9,M-RB 25"},
                 {"1", "3", "0.100", "0.200", "0.200", "0.400", "0.400", "0.800", "0.600", "1.200"}},
        KindCase{"DeformedBars", kBarDB,
                 {"เสาที่", "จุดต่อที่", "หน้าตัด (m)", "น้ำหนักบรรทุก (T)", "As-req. (sq.cm)", "DB 12,Pg", "DB 16,Pg",
                  "DB 20,Pg", "DB 25,Pg"},
                 {"1", "3", "0.25 X 0.30", "12.346", "4.500", "8,0.02", "5,0.03", "7,0.05", "8,0.06"},
                 {"เสาที่", "จุดต่อที่", "RB 6,M-DB 12", "RB 9,M-DB 12", "RB 6,M-DB 16", "RB 9,M-DB 16", "RB 6,M-DB 20",
                  "RB 9,M-DB 20", "RB 6,M-DB 25", "RB 9,M-DB 25"},
                 {"1", "3", "0.100", "0.200", "0.300", "0.600", "0.500", "1.000", "0.600", "1.200"}},
        // Another kind keeps the 12 and 25 mm cells only, under empty headers.
        KindCase{"OtherKind", 0,
                 {"เสาที่", "จุดต่อที่", "หน้าตัด (m)", "น้ำหนักบรรทุก (T)", "As-req. (sq.cm)", "", "", "", ""},
                 {"1", "3", "0.25 X 0.30", "12.346", "4.500", "8,0.02", "", "", "8,0.06"},
                 {"เสาที่", "จุดต่อที่", "", "", "", "", "", "", "", ""},
                 {"1", "3", "0.100", "0.200", "", "", "", "", "0.600", "1.200"}}),
    test::caseName);

// Nine main-bar columns and ten tie columns. The last column of each grid is centred in the header
// and in both data rows.
TEST(ColumnResultTables, WidthsAndCentredCells) {
    const ColumnResultGrids g = ColumnResultTables(twoColumns(kBarRB));
    const int mainWidths[] = {600, 700, 1200, 1400, 1300, 1200, 1200, 1200, 1200};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(g.MainBars.colWidth(c), mainWidths[c]) << c;
    for (int c = 0; c < 10; ++c) EXPECT_EQ(g.Ties.colWidth(c), c == 0 ? 600 : c == 1 ? 700 : 1150) << c;
    for (int r = 0; r <= 2; ++r) {
        EXPECT_EQ(g.MainBars.alignment(r, 8), kAlignCenterCenter);
        EXPECT_EQ(g.Ties.alignment(r, 9), kAlignCenterCenter);
    }
}

TEST(ColumnResultTables, ASectionOfAnotherShapeLeavesItsCellEmpty) {
    const ColumnResultGrids g = ColumnResultTables(twoColumns(kBarRB));
    // Column 2 keeps its untouched element 1 (3 bars at 0.01) and 4.5 x 2 = 9.000 sq.cm.
    EXPECT_EQ(RowTexts(g.MainBars, 2), (Row{"2", "2", "", "7.500", "9.000", "3,0.01", "4,0.02", "6,0.04", "8,0.06"}));
}

// An editor closed by its frame keeps its edits and the results: a node record or a
// section type that no longer fits its table names no section.
TEST(ColumnResultTables, ASectionOutsideItsTableLeavesItsCellEmpty) {
    Project p = twoColumns(kBarRB);
    // Section type 5 lies past the two types allocated.
    p.change([&](Model& m) { m.NodeRecords[3].ColSecType = 5; });
    EXPECT_EQ(ColumnResultTables(p).MainBars.text(1, 2), "");
    // Shrinking the records to 2 drops node 3, where column 1 stands.
    p.change([&](Model& m) { m.NodeRecords.reset(2); });
    EXPECT_EQ(ColumnResultTables(p).MainBars.text(1, 2), "");
}

TEST(ColumnResultTables, NoColumnsLeaveTheHeaderRowsOnly) {
    Project p = twoColumns(kBarRB);
    // Only the count is cleared. ColumnLoads and ColumnResults still hold two entries, yet none of
    // the three grids shows a data row.
    p.results().ColumnCount = 0;
    const ColumnResultGrids g = ColumnResultTables(p);
    EXPECT_EQ(g.MainBars.rows(), 1);
    EXPECT_EQ(g.Ties.rows(), 1);
    EXPECT_EQ(ColumnReactionGrid(p).rows(), 1);
}

TEST(ColumnReactionGrid, ColumnNodeAndLoad) {
    // The reaction grid takes the column number, node and load from ColumnLoads, with loads at
    // three decimals.
    const Grid g = ColumnReactionGrid(twoColumns(kBarRB));
    EXPECT_EQ(RowTexts(g, 0), (Row{"เสาต้นที่", "หมายเลขจุดต่อ", "แรงปฏิกิริยา (T)"}));
    EXPECT_EQ(RowTexts(g, 1), (Row{"1", "3", "12.346"}));
    EXPECT_EQ(RowTexts(g, 2), (Row{"2", "2", "7.500"}));
    EXPECT_EQ(g.colWidth(0), 1000);
    EXPECT_EQ(g.colWidth(2), 1400);
    EXPECT_EQ(g.alignment(0, 1), kAlignCenterCenter);
    EXPECT_EQ(g.alignment(2, 2), kAlignCenterCenter);
}

}  // namespace
}  // namespace dorvek
