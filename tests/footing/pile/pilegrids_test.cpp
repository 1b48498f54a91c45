// The tables of the pile-cap windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "footing/pile/pilegrids.h"
#include "footing/shared/footinggrids.h"

namespace dorvek {
namespace {

// Collects the text of every cell in row r, across all g.cols() columns, so a whole grid row can
// be compared in one EXPECT_EQ against a vector of strings.
std::vector<std::string> Row(const Grid& g, int r) {
    std::vector<std::string> out;
    for (int c = 0; c < g.cols(); ++c) out.push_back(g.text(r, c));
    return out;
}

// Slots 1 to 3 are filled and slot 0 is left unset. Each entry pairs a node number with a column
// load in tonnes: node 7 carries 10 t, node 3 carries 37.5 t and node 9 carries 12 t.
Table<ColumnLoad> ThreeColumns() {
    Table<ColumnLoad> t(3);
    t[1] = {7, 10};
    t[2] = {3, 37.5f};
    t[3] = {9, 12};
    return t;
}

// At a 0.2 cap-weight fraction, column 2's 37.5 t gives an estimate of 37.5 x 0.2 = 7.500 t and a
// design load of 45.000 t. The grid's four rows are one fixed header row plus one row per column.
TEST(PileGrids, ColumnLoadsWithTheirEstimates) {
    Table<float> w, d;
    EstimateCapLoads(ThreeColumns(), 3, 0.2f, w, d);
    const Grid g = ColumnLoadGrid(ThreeColumns(), 3, w, d);
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), 1);
    EXPECT_EQ(Row(g, 0), (std::vector<std::string>{"เสาที่", "จุดต่อที่", "นน.ถ่ายจากเสา (T)", "นน.ฐานราก (T)",
                                                   "นน.ออกแบบ (T)"}));
    EXPECT_EQ(Row(g, 1), (std::vector<std::string>{"1", "7", "10.000", "2.000", "12.000"}));
    EXPECT_EQ(Row(g, 2), (std::vector<std::string>{"2", "3", "37.500", "7.500", "45.000"}));
    EXPECT_EQ(g.colWidth(2), 1500);
    EXPECT_EQ(g.alignment(2, 3), kAlignCenterCenter);
}

TEST(PileGrids, EveryColumnAndTheGroupsWithTheirGoverningLoads) {
    // On 30 t piles the design loads 12, 45 and 14.4 t need 1, 2 and 1 piles. The group grid lists
    // nodes 7 and 9 together under group 1. A star marks each group's largest load: 14.4 in group
    // 1, and 45 in group 2, which has one member.
    const PileCountTables t = InitialDesign(ThreeColumns(), 3, 0.2f, 30);  // 12, 45, 14.4 t
    const Grid all = PileAllGrid(ThreeColumns(), 3, t);
    const Grid groups = PileGroupGrid(3, t);
    EXPECT_EQ(Row(all, 0), (std::vector<std::string>{"เสาที่", "จุดต่อที่", "น้ำหนักออกแบบ (T)", "จำนวนเสาเข็ม"}));
    EXPECT_EQ(Row(all, 2), (std::vector<std::string>{"2", "3", "45.000", "2"}));
    EXPECT_EQ(Row(groups, 0), (std::vector<std::string>{"กลุ่มที่", "จุดต่อที่", "น้ำหนักออกแบบ (T)", "จำนวนเสาเข็ม"}));
    EXPECT_EQ(Row(groups, 1), (std::vector<std::string>{"1", "7", "12.000", "1"}));
    EXPECT_EQ(Row(groups, 2), (std::vector<std::string>{"1", "9", "14.400 *", "1"}));
    EXPECT_EQ(Row(groups, 3), (std::vector<std::string>{"2", "3", "45.000 *", "2"}));
    EXPECT_EQ(groups.colWidth(2), 1600);
}

// With no columns, both grids keep only their header row, and the empty estimate tables w and d
// stay unused.
TEST(PileGrids, NoColumnsLeaveTheHeadersOnly) {
    const PileCountTables t = InitialDesign(Table<ColumnLoad>(0), 0, 0.2f, 30);
    const Grid g = PileGroupGrid(0, t);
    EXPECT_EQ(g.rows(), 1);
    EXPECT_EQ(g.text(0, 3), "จำนวนเสาเข็ม");
    Table<float> w, d;
    EXPECT_EQ(ColumnLoadGrid(Table<ColumnLoad>(0), 0, w, d).rows(), 1);
}

}  // namespace
}  // namespace dorvek
