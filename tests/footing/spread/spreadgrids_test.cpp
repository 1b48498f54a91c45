// The grids of the spread-footing windows, filled without windows.
#include <gtest/gtest.h>

#include "footing/shared/footingtexts.h"
#include "footing/spread/spreaddesign.h"
#include "footing/spread/spreadgrids.h"
#include "tests/footing/spread_frame.h"
#include "tests/support/param_names.h"

using namespace dorvek;
using dorvek::test::HandWorkedFrame;
using dorvek::test::SpreadFootingFrame;

namespace {

// Collects the texts of row r across every column, so a whole row, the header row 0 included, can
// be compared against one vector.
std::vector<std::string> Row(const Grid& g, int r) {
    std::vector<std::string> out;
    for (int c = 0; c < g.cols(); ++c) out.push_back(g.text(r, c));
    return out;
}

// Column widths in column order, compared as one vector.
std::vector<int> Widths(const Grid& g) {
    std::vector<int> out;
    for (int c = 0; c < g.cols(); ++c) out.push_back(g.colWidth(c));
    return out;
}

// The hand-worked frame designed in one mode and committed.
Project Designed(bool grouped) {
    // Designs with the sizing that InitialDesign gives this same project. The design is committed
    // even when the outcome is not Designed: the EXPECT only records the failure, so the grid
    // checks that follow still run against whatever was designed.
    Project p = HandWorkedFrame();
    SpreadDesignOutcome o = DesignSpreadFootings(p, InitialDesign(p), grouped);
    EXPECT_EQ(o.End, SpreadDesignEnd::Designed);
    CommitSpreadFootings(p, std::move(o.Design));
    return p;
}

}  // namespace

TEST(SpreadGrids, ColumnLoadsOfTheParametersWindow) {
    const Project p = HandWorkedFrame();
    // InitialLoad with 0.2 adds a footing weight of 20 % of the column load: 22.000 + 4.400 =
    // 26.400 and 25.000 + 5.000 = 30.000. The grid has one header row plus one row per column, so
    // 3 rows.
    const Grid g = ColumnLoadGrid(p, InitialLoad(p, 0.2f));
    EXPECT_EQ(g.rows(), 3);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), 1);
    EXPECT_EQ(Widths(g), (std::vector<int>{600, 600, 1500, 1500, 1500}));
    EXPECT_EQ(Row(g, 0), (std::vector<std::string>{"เสาที่", "จุดต่อที่", "นน.ถ่ายจากเสา (T)", "นน.ฐานราก (T)", "นน.ออกแบบ (T)"}));
    EXPECT_EQ(Row(g, 1), (std::vector<std::string>{"1", "1", "22.000", "4.400", "26.400"}));
    EXPECT_EQ(Row(g, 2), (std::vector<std::string>{"2", "2", "25.000", "5.000", "30.000"}));
    EXPECT_EQ(g.alignment(0, 2), kAlignCenterCenter);
    EXPECT_EQ(g.alignment(2, 4), kAlignCenterCenter);
}

TEST(SpreadGrids, NoLoadedColumnsHeadersOnly) {
    // A frame with no columns: each sizing and load grid keeps only its header row and all five of
    // its columns.
    const Project p = SpreadFootingFrame({});
    const SpreadFootingSizing s = InitialDesign(p);
    for (const Grid& g : {ColumnLoadGrid(p, InitialLoad(p, 0.2f)), SizingAllGrid(p, s), SizingGroupGrid(s)}) {
        EXPECT_EQ(g.rows(), 1);
        EXPECT_EQ(g.cols(), 5);
    }
    // Nothing was committed, so the results grid has only its header row.
    EXPECT_EQ(FootingResultsGrid(p.results().SpreadFootings).rows(), 1);  // nothing committed
}

TEST(SpreadGrids, SizingGridsBothWays) {
    // With the 20 % footing weight, the design loads are 33.6, 7.2, 18, 9.6 and 36 t. The areas
    // read as the load over 6 t/sq.m: 7.200 / 1.20 and 36.000 / 6.00.
    const Project p =
        SpreadFootingFrame({{28, 0.3f, 0.3f}, {6, 0.3f, 0.3f}, {15, 0.3f, 0.3f}, {8, 0.3f, 0.3f}, {30, 0.3f, 0.3f}});
    const SpreadFootingSizing s = InitialDesign(p);
    const Grid all = SizingAllGrid(p, s);
    EXPECT_EQ(Widths(all), (std::vector<int>{600, 600, 1300, 1400, 1100}));
    EXPECT_EQ(Row(all, 0), (std::vector<std::string>{"เสาที่", "จุดต่อที่", "นน.ออกแบบ (T)", "พท.หน้าตัด (sq.m)", "ความกว้าง (m)"}));
    EXPECT_EQ(Row(all, 5), (std::vector<std::string>{"5", "5", "36.000", "6.00", "2.50"}));
    // The group grid lists rows in rising load with the group number first. Group 1 holds 7.2 and
    // 9.6, group 2 holds 18, and group 3 holds 33.6 and 36. Only the heaviest load of each group
    // is starred.
    const Grid group = SizingGroupGrid(s);
    EXPECT_EQ(group.text(0, 0), "กลุ่มที่");
    // Sides 1.5, 1.5, 2.0, 2.5, 2.5: a star on each group's heaviest load.
    EXPECT_EQ(Row(group, 1), (std::vector<std::string>{"1", "2", "7.200", "1.20", "1.50"}));
    EXPECT_EQ(group.text(2, 2), "9.600 *");
    EXPECT_EQ(group.text(3, 2), "18.000 *");
    EXPECT_EQ(group.text(4, 2), "33.600");
    EXPECT_EQ(Row(group, 5), (std::vector<std::string>{"3", "5", "36.000 *", "6.00", "2.50"}));
}

TEST(SpreadGrids, ResultsGroupedOneRowPerColumnWithItsGroupsFooting) {
    // Grouped mode: both columns belong to the one group F1, so their rows differ only in the node
    // cell.
    const Grid g = FootingResultsGrid(Designed(true).results().SpreadFootings);
    EXPECT_EQ(g.rows(), 3);
    EXPECT_EQ(g.cols(), 8);
    EXPECT_EQ(Widths(g), (std::vector<int>{700, 700, 1850, 1500, 1500, 1100, 1850, 1850}));
    EXPECT_EQ(Row(g, 0), (std::vector<std::string>{"ฐานราก", "จุดต่อที่", "นน.ออกแบบประเมิน (T)", "นน.ออกแบบจริง (T)",
                                                   "หน้าตัดฐานราก (m)", "ความหนา (m)", "เหล็กเสริม-ขนานแกน X",
                                                   "เหล็กเสริม-ขนานแกน Y"}));
    // Header cells sit at the bottom of their cells and data cells sit in the centre.
    EXPECT_EQ(g.alignment(0, 3), kAlignCenterBottom);
    EXPECT_EQ(g.alignment(1, 3), kAlignCenterCenter);
    // 30.000 is the estimated group load and 30.625 the load with the footing's real weight; there
    // are 17 DB 12 bars each way.
    const std::vector<std::string> row = {"F1", "1", "30.000", "30.625", "2.50 X 2.50", "0.375", "17 - DB 12 mm", "17 - DB 12 mm"};
    EXPECT_EQ(Row(g, 1), row);
    std::vector<std::string> second = row;
    second[1] = "2";
    EXPECT_EQ(Row(g, 2), second);
}

TEST(SpreadGrids, ResultsEveryFootingInColumnOrder) {
    const Grid g = FootingResultsGrid(Designed(false).results().SpreadFootings);
    // F1's real load is compared with itself, so only the other cells are pinned here. F2's real
    // load, 28.491, comes out below its 30.000 estimate.
    EXPECT_EQ(Row(g, 1), (std::vector<std::string>{"F1", "1", "26.400", g.text(1, 3), "2.10 X 2.10", "0.375",
                                                   "12 - DB 12 mm", "12 - DB 12 mm"}));
    EXPECT_EQ(Row(g, 2), (std::vector<std::string>{"F2", "2", "30.000", "28.491", "2.30 X 2.30", "0.275",
                                                   "21 - DB 12 mm", "19 - DB 12 mm"}));
}

// The table shows the bars each footing was designed with, whatever the settings are now,
// and the mode and rows of the design, whatever the shared flag and the run say now.
TEST(SpreadGrids, ResultsReadTheDesignNotTheSettings) {
    // The X bars are set to RB 15 before the design, so the committed design carries them.
    Project p = HandWorkedFrame();
    p.session().Footing.FootLongBarType = kBarRB;
    p.session().Footing.FootLongBarDia = 15;
    SpreadDesignOutcome o = DesignSpreadFootings(p, InitialDesign(p), false);
    CommitSpreadFootings(p, std::move(o.Design));
    const Grid before = FootingResultsGrid(p.results().SpreadFootings);
    // The cut from " - " onward drops the bar count, so only the kind and diameter are checked.
    EXPECT_EQ(before.text(2, 6).substr(before.text(2, 6).find(" - ")), " - RB 15 mm");
    // After the commit, the bar settings, the grouped flag and the column count all change. The
    // grid must still read the committed design alone: 3 rows that match the earlier grid cell for
    // cell.
    p.session().Footing.FootLongBarType = kBarDB;
    p.session().Footing.FootLongBarDia = 25;
    p.session().GroupedFootingDesign = true;
    p.results().ColumnCount = 5;
    const Grid after = FootingResultsGrid(p.results().SpreadFootings);
    EXPECT_EQ(after.rows(), 3);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(Row(after, r), Row(before, r));
}

struct BarTextCase {
    int16_t count;
    uint8_t kind;
    int16_t dia;
    const char* text;
};
class BarTexts : public ::testing::TestWithParam<BarTextCase> {};
TEST_P(BarTexts, CountKindAndDiameter) {
    EXPECT_EQ(FootingBarText(GetParam().count, GetParam().kind, GetParam().dia), GetParam().text);
}
// Kinds 0 and 3 are neither RB nor DB and give an empty text.
INSTANTIATE_TEST_SUITE_P(Table, BarTexts,
                         ::testing::Values(BarTextCase{17, kBarDB, 12, "17 - DB 12 mm"},
                                           BarTextCase{9, kBarRB, 6, "9 - RB 6 mm"}, BarTextCase{9, 0, 12, ""},
                                           BarTextCase{9, 3, 12, ""}),
                         [](const ::testing::TestParamInfo<BarTextCase>& i) {
                             // Builds each name from count, kind and diameter, with unknown kinds
                             // written as Kind plus their number. For example, 9, 3, 12 gives
                             // 9_Kind3_12, so every row gets its own name.
                             const uint8_t k = i.param.kind;
                             const std::string kind =
                                 k == kBarRB ? "RB" : k == kBarDB ? "DB" : "Kind" + std::to_string(k);
                             return std::to_string(i.param.count) + "_" + kind + "_" + std::to_string(i.param.dia);
                         });
