// The pile catalogue against its table, row by row.
#include <gtest/gtest.h>

#include "common/runerror.h"
#include "footing/pile/pilecatalogue.h"

namespace dorvek {
namespace {

// The fields mirror PileDBRecord, and row is the 1-based index passed to PileRow.
struct CatalogueRow {
    int row;
    const char* name;
    float area, perimeter, weight, safeLoad, size;
};

// Copied from the catalogue table as published for the users.
const CatalogueRow kRows[] = {
    {1, "I-18 (0.18 x 0.18 x 12.00 m)", 235, 83, 57, 7.5, 0.18},
    {2, "I-18 (0.18 x 0.18 x 14.00 m)", 235, 83, 57, 12, 0.18},
    {3, "I-18 (0.18 x 0.18 x 16.00 m)", 235, 83, 57, 15, 0.18},
    {4, "I-18 (0.18 x 0.18 x 18.00 m)", 235, 83, 57, 15, 0.18},
    {5, "I-18 (0.18 x 0.18 x 21.00 m)", 235, 83, 57, 15, 0.18},
    {6, "I-22 (0.22 x 0.22 x 3 a 7.00 m = 21.00 m)", 332, 105, 80, 22, 0.22},
    {7, "I-22 (0.22 x 0.22 x 2 a 10.5 m = 21.00 m)", 332, 105, 80, 22, 0.22},
    {8, "I-22 (0.22 x 0.22 x 21.00 m)", 332, 105, 80, 22, 0.22},
    {9, "I-26 (0.26 x 0.26 x 3 a 7.00 m = 21.00 m)", 460, 126, 110, 30, 0.26},
    {10, "I-26 (0.26 x 0.26 x 2 a 10.5 m = 21.00 m)", 460, 126, 110, 30, 0.26},
    {11, "I-26 (0.26 x 0.26 x 21.00 m)", 460, 126, 110, 30, 0.26},
    {12, "I-30 (0.30 x 0.30 x 3 a 7.00 m = 21.00 m)", 570, 154, 137, 37, 0.3},
    {13, "I-30 (0.30 x 0.30 x 2 a 10.5 m = 21.00 m)", 570, 154, 137, 37, 0.3},
    {14, "I-30 (0.30 x 0.30 x 21.00 m)", 570, 154, 137, 37, 0.3},
    {15, "I-30 (0.30 x 0.30 x 24.00 m)", 660, 141, 158, 43, 0.3},
    {16, "I-35 (0.35 x 0.35 x 3 a 7.00 m = 21.00 m)", 880, 165, 211, 57, 0.35},
    {17, "I-35 (0.35 x 0.35 x 2 a 10.5 m = 21.00 m)", 880, 165, 211, 57, 0.35},
    {18, "I-35 (0.35 x 0.35 x 21.00 m)", 880, 165, 211, 57, 0.35},
    {19, "I-40 (0.40 x 0.40 x 21.00 m)", 1235, 180, 296, 70, 0.4},
    {20, "I-40 (0.40 x 0.40 x 24.00 m)", 1235, 180, 296, 80, 0.4},
    {21, "S-16 (0.16 x 0.16 x 2.00 m)", 256, 64, 61, 0.58, 0.16},
    {22, "S-16 (0.16 x 0.16 x 3.00 m)", 256, 64, 61, 0.93, 0.16},
    {23, "S-16 (0.16 x 0.16 x 4.00 m)", 256, 64, 61, 1.32, 0.16},
    {24, "S-16 (0.16 x 0.16 x 5.00 m)", 256, 64, 61, 1.74, 0.16},
    {25, "S-16 (0.16 x 0.16 x 6.00 m)", 256, 64, 61, 2.19, 0.16},
    {26, "S-18 (0.18 x 0.18 x 3 a 7.00 m = 21.00 m)", 324, 72, 78, 21, 0.18},
    {27, "S-18 (0.18 x 0.18 x 2 a 10.5 m = 21.00 m)", 324, 72, 73, 21, 0.18},
    {28, "S-18 (0.18 x 0.18 x 21.00 m)", 324, 72, 78, 21, 0.18},
    {29, "S-18 (0.18 x 0.18 x 16.00 m)", 324, 72, 78, 15.5, 0.18},
    {30, "S-18 (0.18 x 0.18 x 18.00 m)", 324, 72, 78, 21, 0.18},
    {31, "S-22 (0.22 x 0.22 x 3 a 7.00 m = 21.00 m)", 484, 88, 116, 30, 0.22},
    {32, "S-22 (0.22 x 0.22 x 2 a 10.5 m = 21.00 m)", 484, 88, 116, 30, 0.22},
    {33, "S-22 (0.22 x 0.22 x 21.00 m)", 484, 88, 116, 30, 0.22},
    {34, "S-22 (0.22 x 0.22 x 16.00 m)", 484, 88, 116, 19, 0.22},
    {35, "S-22 (0.22 x 0.22 x 18.00 m)", 484, 88, 116, 26, 0.22},
    {36, "S-26 (0.26 x 0.26 x 3 a 7.00 m = 21.00 m)", 676, 104, 160, 43, 0.26},
    {37, "S-26 (0.26 x 0.26 x 2 a 10.5 m = 21.00 m)", 676, 104, 160, 43, 0.26},
    {38, "S-26 (0.26 x 0.26 x 21.00 m)", 676, 104, 160, 43, 0.26},
    {39, "S-30 (0.30 x 0.30 x 3 a 7.00 m = 21.00 m)", 900, 120, 216, 50, 0.3},
    {40, "S-30 (0.30 x 0.30 x 2 a 10.5 m = 21.00 m)", 900, 120, 216, 50, 0.3},
    {41, "S-30 (0.30 x 0.30 x 21.00 m)", 900, 120, 216, 50, 0.3},
    {42, "S-35 (0.35 x 0.35 x 21.00 m)", 1225, 140, 294, 60, 0.35},
    {43, "S-35 (0.35 x 0.35 x 26.00 m)", 1225, 140, 294, 80, 0.35},
    {44, "S-40 (0.40 x 0.40 x 21.00 m)", 1600, 160, 384, 70, 0.4},
    {45, "S-40 (0.40 x 0.40 x 26.00 m)", 1600, 160, 384, 100, 0.4},
    {46, "SO-40 (0.40 x 0.40 x 21.00 m)", 1286, 160, 309, 60, 0.4},
    {47, "SO-40 (0.40 x 0.40 x 26.00 m)", 1286, 160, 309, 80, 0.4},
    {48, "SO-525 (0.525 x 0.525 x 21.00 m)", 2650, 210, 492, 80, 0.525},
    {49, "SO-525 (0.525 x 0.525 x 26.00 m)", 2650, 210, 492, 120, 0.525},
    {50, "Hp-15 (0.15 x 0.15 x 3.00 m)", 138, 50, 33, 0.72, 0.15},
    {51, "Hp-15 (0.15 x 0.15 x 4.00 m)", 138, 50, 33, 1.03, 0.15},
    {52, "Hp-15 (0.15 x 0.15 x 5.00 m)", 138, 50, 33, 1.35, 0.15},
    {53, "Hp-15 (0.15 x 0.15 x 6.00 m)", 138, 50, 33, 1.71, 0.15},
};

class PileCatalogueRow : public ::testing::TestWithParam<CatalogueRow> {};

TEST_P(PileCatalogueRow, MatchesThePublishedTable) {
    const CatalogueRow& want = GetParam();
    // PileRow is indexed from 1, so row 1 is the first record.
    const PileDBRecord& got = PileRow(want.row);
    EXPECT_EQ(got.Name, want.name);
    // The comparisons are exact, so each stored value must equal the float of the literal here,
    // such as 7.5 or 0.58.
    EXPECT_EQ(got.Area, want.area);
    EXPECT_EQ(got.Perimeter, want.perimeter);
    EXPECT_EQ(got.Weight, want.weight);
    EXPECT_EQ(got.SafeLoad, want.safeLoad);
    EXPECT_EQ(got.Size, want.size);
}

// One test per row, named Row1 to Row53 after the row number.
INSTANTIATE_TEST_SUITE_P(AllRows, PileCatalogueRow, ::testing::ValuesIn(kRows),
                         [](const auto& row) { return "Row" + std::to_string(row.param.row); });

// Zero, negatives and anything above 53, up to the 16-bit maximum, must throw RunError of kind
// SubscriptOutOfRange; a returned row counts as a failure.
TEST(PileCatalogue, RowsOutsideOneToFiftyThreeAreRefused) {
    for (int row : {0, -1, 54, 32767}) {
        try {
            PileRow(row);
            ADD_FAILURE() << "row " << row << " was served";
        } catch (const RunError& e) {
            EXPECT_EQ(e.kind(), RunErrorKind::SubscriptOutOfRange);
        }
    }
}

// Every pair is checked once, j above i: 53 x 52 / 2 = 1378 comparisons.
TEST(PileCatalogue, NoTwoRowsShareAName) {
    for (int i = 1; i <= kPileRowCount; ++i)
        for (int j = i + 1; j <= kPileRowCount; ++j)
            EXPECT_NE(PileRow(i).Name, PileRow(j).Name) << i << " and " << j;
}

}  // namespace
}  // namespace dorvek
