#include "footing/sheets/pilesheets.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>
#include <tuple>

#include "tests/footing/sheets/pilesheet_fixture.h"

namespace dorvek {
namespace {

using test::ExpectSheetGolden;
using test::SheetCap;
using test::SheetPage;
using test::SheetWindowMeasure;

// ---- Goldens: every sheet of a small cap, written from the sheets' tables ----------

struct GoldenCase {
    const char* golden;
    int piles, bars;
    float colA, colB;
};

void DrawSheet(Surface& s, const PileFootingResult& r) {
    const WindowTextMeasure window = SheetWindowMeasure();
    switch (r.PileCount) {
        case 1: Pile1and16SteelPrn(s, r, r.Bars, window); break;
        case 2: Pile2Prn(s, r, window); break;
        case 3: Pile3Prn(s, r, window); break;
        case 4: Pile4Prn(s, r, window); break;
        case 5: Pile5Prn(s, r, window); break;
        default: FAIL() << "no sheet for " << r.PileCount << " piles";
    }
}

class SheetGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(SheetGolden, DrawsTheSheetOfItsTables) {
    const GoldenCase& c = GetParam();
    PileFootingResult r = SheetCap(c.piles, c.colA, c.colB);
    r.Bars = static_cast<int16_t>(c.bars);
    RecordingSurface page = SheetPage();
    page.setFontBold(true);  // what a page may carry over; the set-up clears it
    page.setDrawWidth(3);
    DrawSheet(page, r);
    ExpectSheetGolden(c.golden, page.primitives());
    EXPECT_EQ(page.drawWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetGolden,
                         ::testing::Values(GoldenCase{"onepile8.txt", 1, 8, 0.30f, 0.30f},
                                           GoldenCase{"onepile16.txt", 1, 16, 0.40f, 0.30f},
                                           GoldenCase{"twopiles.txt", 2, 0, 0.30f, 0.40f},
                                           GoldenCase{"threepiles.txt", 3, 0, 0.30f, 0.30f},
                                           GoldenCase{"fourpiles.txt", 4, 0, 0.40f, 0.30f},
                                           GoldenCase{"fivepiles.txt", 5, 0, 0.30f, 0.40f}),
                         [](const auto& row) { return std::string(row.param.golden).substr(0, std::string(row.param.golden).find('.')); });

TEST(HeadingThreePileDrawing, DrawsTheThreePilesInTheHeadingsType) {
    RecordingSurface page = SheetPage();
    HeadingThreePileDrawing(page, SheetCap(3, 0.40f, 0.30f));
    ExpectSheetGolden("heading_threepiles.txt", page.primitives());
}

// ---- The column cases of each family ------------------------------------------------

// Where a family puts the column box and its two sizes in one column case. Sides of 0.35
// and 0.45 m print as texts that no other text of the sheets has.
struct ColumnCase {
    const char* name;
    int piles, bars;
    float colA, colB;
    double box[4];          // the column's box (on one pile, the left plan's)
    double aCentre, aTop;   // ColA: centred on aCentre, its top at aTop
    double bLeft, bMiddle;  // ColB: its left edge, centred on bMiddle
};

class SheetColumnCases : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(SheetColumnCases, PlaceTheBoxAndTheSizes) {
    const ColumnCase& c = GetParam();
    PileFootingResult r = SheetCap(c.piles, c.colA, c.colB);
    r.Bars = static_cast<int16_t>(c.bars);
    RecordingSurface page = SheetPage();
    DrawSheet(page, r);
    std::vector<std::array<double, 4>> boxes;
    for (const Primitive& p : page.of(Primitive::Box)) boxes.push_back({p.x1, p.y1, p.x2, p.y2});
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), std::array<double, 4>{c.box[0], c.box[1], c.box[2], c.box[3]}),
              boxes.end());
    // The 16-bar sheet measures on the window, the others on the printer.
    const bool window = c.piles == 1 && c.bars == 16;
    const double charWidth = window ? 80 : 105, h = window ? 195 : 150;
    const std::string a = c.colA == 0.35f ? "0.35" : "0.45", b = c.colB == 0.35f ? "0.35" : "0.45";
    std::multiset<std::tuple<std::string, double, double>> sizes, expected;
    for (const Primitive& p : page.of(Primitive::Text))
        if (p.text == "0.35" || p.text == "0.45") sizes.insert({p.text, p.x1, p.y1});
    expected.insert({a, c.aCentre - charWidth * 4 / 2, c.aTop});
    expected.insert({b, c.bLeft, c.bMiddle - h / 2});
    EXPECT_EQ(sizes, expected);
}

constexpr float kSq = 0.35f, kBig = 0.45f;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Families, SheetColumnCases, ::testing::Values(
    ColumnCase{"OnePileSquare", 1, 8, kSq, kSq, {4530, 4860, 5130, 5460}, 4850, 5480, 5180, 5160},
    ColumnCase{"OnePileWide", 1, 8, kBig, kSq, {4430, 4860, 5230, 5460}, 4850, 5510, 5280, 5160},
    ColumnCase{"OnePileTall", 1, 8, kSq, kBig, {4520, 4760, 5120, 5560}, 4850, 5610, 5180, 5160},
    ColumnCase{"OnePile16Square", 1, 16, kSq, kSq, {4530, 4860, 5130, 5460}, 4850, 5480, 5180, 5160},
    ColumnCase{"OnePile16Wide", 1, 16, kBig, kSq, {4430, 4860, 5230, 5460}, 4850, 5510, 5280, 5160},
    ColumnCase{"OnePile16Tall", 1, 16, kSq, kBig, {4520, 4760, 5120, 5560}, 4850, 5610, 5180, 5160},
    ColumnCase{"TwoPilesSquare", 2, 0, kSq, kSq, {5580, 6200, 6300, 6920}, 5940, 6940, 6350, 6560},
    ColumnCase{"TwoPilesTall", 2, 0, kSq, kBig, {5580, 6080, 6300, 7040}, 5940, 7090, 6350, 6560},
    ColumnCase{"TwoPilesWide", 2, 0, kBig, kSq, {5460, 6200, 6420, 6920}, 5940, 6970, 6470, 6560},
    ColumnCase{"ThreePilesSquare", 3, 0, kSq, kSq, {5580, 6700, 6300, 7420}, 5940, 7440, 6350, 7060},
    ColumnCase{"ThreePilesTall", 3, 0, kSq, kBig, {5580, 6580, 6300, 7540}, 5940, 7590, 6350, 7060},
    ColumnCase{"ThreePilesWide", 3, 0, kBig, kSq, {5460, 6700, 6420, 7420}, 5940, 7470, 6470, 7060},
    ColumnCase{"FourPilesSquare", 4, 0, kSq, kSq, {5580, 6200, 6300, 6920}, 5940, 6940, 6350, 6560},
    ColumnCase{"FourPilesTall", 4, 0, kSq, kBig, {5580, 6080, 6300, 7040}, 5940, 7090, 6350, 6560},
    ColumnCase{"FourPilesWide", 4, 0, kBig, kSq, {5460, 6200, 6420, 6920}, 5940, 6970, 6470, 6560},
    ColumnCase{"FivePilesSquare", 5, 0, kSq, kSq, {5580, 6200, 6300, 6920}, 5940, 6940, 6350, 6560},
    ColumnCase{"FivePilesTall", 5, 0, kSq, kBig, {5580, 6080, 6300, 7040}, 5940, 7090, 6350, 6560},
    ColumnCase{"FivePilesWide", 5, 0, kBig, kSq, {5460, 6200, 6420, 6920}, 5940, 6970, 6470, 6560}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// ---- What the sheets print of the cap -----------------------------------------------

// Every number with two decimals; the pile type and the safe load the cap was designed
// with; on three piles the cap's edge distance, not the pile's size.
TEST(PileSheetTexts, ShowTheDesignWithTwoDecimals) {
    PileFootingResult r = SheetCap(3, 0.3f, 0.3f);
    r.PileType = "S-26 (0.26 x 0.26 x 18.00 m)";
    r.PileSafeLoad = 22.5f;
    r.PileSize = 0.26f;
    r.EdgeDist = 0.30f;
    RecordingSurface page = SheetPage();
    Pile3Prn(page, r, SheetWindowMeasure());
    EXPECT_EQ(page.texts(), (std::vector<std::string>{
                                "0.30", "0.30", "0.05", "0.10", "0.10", "1 - RB 20 รัดรอบ", "คอนกรีตหยาบ",
                                "ทรายหยาบกระทุ้งแน่น", "S-26 (0.26 x 0.26 x 18.00 m) จำนวน 3 ต้น",
                                "รับน้ำหนักปลอดภัยไม่น้อยกว่า  22.50  T/ต้น", "0.30", "0.30"}));
}

// The tie note prints as the cap stores it, above its leader by the window's or the
// printer's measure: 7880 - H on the 8-bar sheet, 7950 - Hv on the 16-bar one.
TEST(PileSheetTexts, OnePileTieNoteStandsOnItsLeader) {
    for (const int bars : {8, 16}) {
        PileFootingResult r = SheetCap(1, 0.3f, 0.3f);
        r.Bars = static_cast<int16_t>(bars);
        r.TieText = "2ป-RB 9 mm @ 0.10 m";
        RecordingSurface page = SheetPage();
        Pile1and16SteelPrn(page, r, bars, SheetWindowMeasure());
        int found = 0;
        for (const Primitive& p : page.of(Primitive::Text)) {
            if (p.text != r.TieText) continue;
            ++found;
            EXPECT_DOUBLE_EQ(p.x1, 6840);
            EXPECT_DOUBLE_EQ(p.y1, bars == 16 ? 7950 - 195 : 7880 - 150) << bars;
        }
        EXPECT_EQ(found, 1) << bars;
    }
}

}  // namespace
}  // namespace dorvek
