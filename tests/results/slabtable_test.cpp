// The three grids of the slab results table.
#include <gtest/gtest.h>

#include "results/slabtable.h"
#include "tests/results/result_fixtures.h"
#include "tests/support/param_names.h"

namespace dorvek {
namespace {

using test::RowTexts;
using test::SlabResultsProject;
using Row = std::vector<std::string>;

TEST(SlabResultTables, HeadersAndWidthsOfTheThreeGrids) {
    const SlabResultGrids g = SlabResultTables(SlabResultsProject({kSlabCastInPlace}));
    EXPECT_EQ(RowTexts(g.Slabs, 0), (Row{"หมายเลขพื้น", "ชนิด", "ความต่อเนื่อง", "ระยะด้าน X (m)", "ระยะด้าน Y (m)",
                                         "ความหนา (m)", "ระยะหุ้มเหล็กเสริม (m)"}));
    EXPECT_EQ(RowTexts(g.Steel, 0), (Row{"หมายเลขพื้น", "As #1", "As #2", "As #3", "As #4", "As #5", "As #6"}));
    EXPECT_EQ(RowTexts(g.Bars, 0),
              (Row{"หมายเลขพื้น", "Use ST #1", "Use ST #2", "Use ST #3", "Use ST #4", "Use ST #5", "Use ST #6"}));
    // Widths of the first grid's seven columns, in the grid's own units. The other two grids keep
    // 1000 for the slab-number column and 1450 for each of the six positions.
    const int widths[] = {1000, 1000, 2100, 1300, 1300, 1250, 1750};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(g.Slabs.colWidth(c), widths[c]) << c;
        EXPECT_EQ(g.Steel.colWidth(c), c == 0 ? 1000 : 1450) << c;
        EXPECT_EQ(g.Bars.colWidth(c), c == 0 ? 1000 : 1450) << c;
        // Every grid sets its header row to centre-bottom and its first data row to centre-centre.
        for (const Grid* grid : {&g.Slabs, &g.Steel, &g.Bars}) {
            EXPECT_EQ(grid->alignment(0, c), kAlignCenterBottom);
            EXPECT_EQ(grid->alignment(1, c), kAlignCenterCenter);
        }
    }
    // Only the first grid is checked for its frozen header row and slab-number column.
    EXPECT_EQ(g.Slabs.fixedRows(), 1);
    EXPECT_EQ(g.Slabs.fixedCols(), 1);
}

// Six distinct areas show which stored element each position reads: #2 and #5 are the
// two bottom steels, stored fifth and sixth.
TEST(SlabResultTables, PositionsOneToSixReadElementsOneFiveTwoThreeSixFour) {
    const SlabResultGrids g = SlabResultTables(SlabResultsProject({kSlabCastInPlace}));
    // The type text of slab 1 keeps its trailing blanks, so the expected cell carries them too.
    EXPECT_EQ(RowTexts(g.Slabs, 1), (Row{"1", "สองทาง  ", "ช่วงพื้นภายใน", "4.00", "5.00", "0.12", "0.025"}));
    // The fixture stores element k with area 1.1 × k, so each column shows which element it reads.
    // For example, #2 shows 5.500 (element 5) and #5 shows 6.600 (element 6).
    EXPECT_EQ(RowTexts(g.Steel, 1), (Row{"1", "1.100", "5.500", "2.200", "3.300", "6.600", "4.400"}));
    // The spacings follow the same scheme, 0.10k for element k, so they show the same order:
    // 0.101, 0.105, 0.102, 0.103, 0.106, 0.104.
    EXPECT_EQ(RowTexts(g.Bars, 1),
              (Row{"1", "RB 9 @ 0.101", "RB 9 @ 0.105", "RB 9 @ 0.102", "RB 9 @ 0.103", "RB 9 @ 0.106", "RB 9 @ 0.104"}));
}

// One case gives slab 2's kind and the row expected for it in the first grid.
struct KindCase {
    const char* name;
    uint8_t kind;
    Row slabs;
};
class SlabKindRows : public ::testing::TestWithParam<KindCase> {};
TEST_P(SlabKindRows, PrecastAndUnknownKindsShowNoResults) {
    // Slab 1 stays cast in place, which makes slab 2 the row under test, at grid row 2.
    const SlabResultGrids g = SlabResultTables(SlabResultsProject({kSlabCastInPlace, GetParam().kind}));
    EXPECT_EQ(RowTexts(g.Slabs, 2), GetParam().slabs);
    // Whatever slab 2's kind is, its steel and bar rows hold only the slab number.
    EXPECT_EQ(RowTexts(g.Steel, 2), (Row{"2", "", "", "", "", "", ""}));
    EXPECT_EQ(RowTexts(g.Bars, 2), (Row{"2", "", "", "", "", "", ""}));
}
INSTANTIATE_TEST_SUITE_P(Kinds, SlabKindRows,
                         ::testing::Values(KindCase{"PrecastAlongX", kSlabPrecastX,
                                                    {"2", "พื้นสำเร็จรูป", "วางขนานแกน x", "", "", "", ""}},
                                           KindCase{"PrecastAlongY", kSlabPrecastY,
                                                    {"2", "พื้นสำเร็จรูป", "วางขนานแกน y", "", "", "", ""}},
                                           KindCase{"UnknownKind7", 7, {"2", "", "", "", "", "", ""}}),
                         test::caseName);

TEST(SlabResultTables, NoSlabsLeaveTheHeaderRowOnly) {
    // With no slabs at all, each grid still has its header row.
    const SlabResultGrids g = SlabResultTables(SlabResultsProject({}));
    for (const Grid* grid : {&g.Slabs, &g.Steel, &g.Bars}) EXPECT_EQ(grid->rows(), 1);
}

TEST(SlabResultTables, DeformedBarsOfAnotherSize) {
    Project p = SlabResultsProject({kSlabCastInPlace});
    p.change([&](Model& m) {
        m.Parameters.SlabMainType = kBarDB;
        m.Parameters.SlabMainDia = 12;
    });
    // Element 5 is position #2, so it shows in the bars grid's column 2. Its spacing 0.3176 prints
    // to three decimals as 0.318.
    p.results().SlabResults[1].Spacing[5] = 0.3176f;
    EXPECT_EQ(SlabResultTables(p).Bars.text(1, 2), "DB 12 @ 0.318");
}

// Results that reach fewer slabs than the model (a run that failed part way) give no
// row that would read past them.
TEST(SlabResultTables, RowsStopWhereTheResultsStop) {
    Project p = SlabResultsProject({kSlabCastInPlace, kSlabCastInPlace, kSlabCastInPlace});
    // The model has three slabs but only one result, so the steel grid has its header row plus one
    // data row.
    p.results().SlabResults.resize(1);
    EXPECT_EQ(SlabResultTables(p).Steel.rows(), 2);
}

}  // namespace
}  // namespace dorvek
