// The pile-cap figures on the recording surface, against goldens written by hand from the
// figures' tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/recording_surface.h"
#include "footing/drawings/onepilefigure.h"
#include "footing/drawings/pilefigures.h"
#include "model/records.h"
#include "tests/footing/footing_metrics.h"
#include "tests/footing/drawings/pilefigure_golden.h"

namespace dorvek {
namespace {

using test::ExpectSameSet;
using test::GoldenItem;
using test::ReadGolden;
using test::RecordedItems;

// A missing or misnamed file fails ReadGolden's stream check and then yields an empty golden, so
// ExpectSameSet also reports every drawn primitive as extra.
std::string GoldenPath(const std::string& name) { return std::string(DORVEK_TEST_DATA) + "/pilecaps/" + name; }

// The surface the windows draw on: twips, with round text metrics.
RecordingSurface TwipsSurface() {
    RecordingSurface s(835, 553);
    // Twips here make the recorded coordinates the same units the golden files and the column rows
    // below are written in.
    s.setPageScale(PageUnit::Twips);
    s.setTextMetrics(test::FootingTestMetrics);
    s.reset();
    return s;
}

// Every test starts from this Designed result: a square 0.40 m column, DB 20 bars and a 0.075 m
// cover. Cases then overwrite only what they test. For example, FivePileNoBars sets Bars to 0 and
// expects "0 - DB 20 mm #" from these defaults.
PileFootingResult Designed(int16_t piles) {
    PileFootingResult r;
    r.Status = PileCapStatus::Designed;
    r.PileCount = piles;
    r.ColA = r.ColB = 0.40f;
    r.PileType = "I-22 (0.22 x 0.22 x 12.00 m)";
    r.PileSafeLoad = 22.5f;
    r.BarType = kBarDB;
    r.BarDia = 20;
    r.Cover = 0.075f;
    return r;
}

// The fixture of the one-pile golden.
PileFootingResult OnePileCap(int16_t bars) {
    // The golden's two variants share these dimensions and differ only in the bar count, which
    // picks which "@V" lines of onepile.txt apply.
    PileFootingResult r = Designed(1);
    r.CapLength = 1.50f;
    r.CapWidth = 1.05f;
    r.T = 0.60f;
    r.Bars = bars;
    r.TieText = "2ป-RB 9 mm @ 0.10 m";
    return r;
}

// A fresh surface per call keeps one figure's primitives apart from any other's, and take() hands
// them all back in drawing order.
std::vector<Primitive> Drawn(const PileFootingResult& r, void (*figure)(const PileFootingResult&, Surface&)) {
    RecordingSurface s = TwipsSurface();
    figure(r, s);
    return s.take();
}

// Variant "16" keeps the unprefixed lines of onepile.txt plus those starting "@16 "; lines of
// other variants are skipped.
TEST(OnePileFigure, SixteenBarsAsTheTablesDrawThem) {
    ExpectSameSet(ReadGolden(GoldenPath("onepile.txt"), "16"), RecordedItems(Drawn(OnePileCap(16), PlotOnePile)));
}

TEST(OnePileFigure, EightBarsLeaveOutTheInBetweenBarsAndTwoDashedBars) {
    ExpectSameSet(ReadGolden(GoldenPath("onepile.txt"), "8"), RecordedItems(Drawn(OnePileCap(8), PlotOnePile)));
}

using Figure = void (*)(const PileFootingResult&, Surface&);

// The caps of the goldens of two to five piles; the golden files say what each shows.
struct GoldenCase {
    const char* name;
    const char* file;
    Figure figure;
    int16_t piles;
    // In order these become CapLength, CapWidth, EdgeDist, Spacing and T.
    float length, width, edge, spacing, thickness;
    int16_t bars;
    void (*more)(PileFootingResult&);  // what else the golden's cap holds
};

class FigureGoldens : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(FigureGoldens, AsTheTablesDrawThem) {
    const GoldenCase& c = GetParam();
    PileFootingResult r = Designed(c.piles);
    r.CapLength = c.length;
    r.CapWidth = c.width;
    r.EdgeDist = c.edge;
    r.Spacing = c.spacing;
    r.T = c.thickness;
    r.Bars = c.bars;
    // more runs last, so it can override Designed as well as the row. In the two-pile case BarDia
    // 16 replaces the default 20, and ColA 0.50 with ColB 0.30 replaces the square column.
    c.more(r);
    // With no variant, any golden line starting "@V " is skipped for a non-empty V, so these files
    // compare unprefixed lines only.
    ExpectSameSet(ReadGolden(GoldenPath(c.file)), RecordedItems(Drawn(r, c.figure)));
}

// Each case is named from its name field, giving Figures/FigureGoldens.AsTheTablesDrawThem/Two and
// so on.
INSTANTIATE_TEST_SUITE_P(
    Figures, FigureGoldens,
    ::testing::Values(GoldenCase{"Two", "twopile.txt", PlotTwoPile, 2, 2.00f, 1.05f, 0.30f, 1.40f, 0.675f, 5,
                                 [](PileFootingResult& r) {
                                     // Bars2 is set only here among the goldens; the golden's
                                     // other count is the row's Bars of 5.
                                     r.Bars2 = 13;
                                     r.BarDia = 16;
                                     r.ColA = 0.50f;
                                     r.ColB = 0.30f;
                                 }},
                      GoldenCase{"Three", "threepile.txt", PlotThreePile, 3, 2.49f, 1.38f, 0.30f, 0.90f, 0.80f, 9,
                                 [](PileFootingResult& r) {
                                     r.BarDia = 16;
                                     r.ColA = 0.50f;
                                     r.PileSafeLoad = 30;
                                 }},
                      GoldenCase{"Four", "fourpile.txt", PlotFourPile, 4, 2.40f, 2.30f, 0.30f, 1.80f, 0.80f, 12,
                                 [](PileFootingResult& r) {
                                     r.BarDia = 16;
                                     r.ColB = 0.50f;
                                     r.PileSafeLoad = 30;
                                 }},
                      GoldenCase{"Five", "fivepile.txt", PlotFivePile, 5, 2.60f, 2.50f, 0.35f, 1.30f, 0.90f, 14,
                                 [](PileFootingResult& r) {
                                     r.BarType = kBarRB;
                                     r.BarDia = 12;
                                     r.Cover = 0.05f;
                                     r.PileSafeLoad = 7.5f;
                                 }}),
    [](const ::testing::TestParamInfo<GoldenCase>& i) { return std::string(i.param.name); });

// The grey dashed triangle comes before the solid outline; everything after the triangle
// is solid.
TEST(ThreePileFigure, DashedGreyTriangleFirstThenSolidLines) {
    PileFootingResult r = Designed(3);
    const std::vector<Primitive> prims = Drawn(r, PlotThreePile);
    // This guard needs at least one primitive after the triangle, so the loop checks the solid
    // part too and not just the first three.
    ASSERT_GT(prims.size(), 3u);
    for (std::size_t i = 0; i < prims.size(); ++i) {
        // The first three primitives must be both dashed and dark grey. Every later one must be
        // neither, so a fourth dashed or grey primitive fails as surely as a solid triangle side.
        const bool triangle = i < 3;
        EXPECT_EQ(prims[i].lineStyle == LineStyle::Dashed, triangle) << i;
        EXPECT_EQ(prims[i].colour == Colour(Palette::DarkGrey), triangle) << i;
    }
}

// The section's width-2 lines come in two groups: the column bars with their feet, and the
// cap bars with the dashed bars of the far face (between them the column ties, width 1).
TEST(OnePileFigure, TwoPixelLinesInTheirTwoGroups) {
    // Both variants are walked. 16 bars expect runs {6, 18} and 8 bars expect {6, 10}, since 16
    // bars give three dashed bars and 8 bars give one.
    for (int16_t bars : {8, 16}) {
        const std::vector<Primitive> prims = Drawn(OnePileCap(bars), PlotOnePile);
        std::vector<int> runs;  // lengths of the runs of width-2 primitives
        bool inRun = false;
        for (const Primitive& p : prims) {
            if (p.drawWidth == 2) {
                // A run opens when a width-2 primitive follows one of another width. inRun is
                // updated after every primitive, so widths 1,2,2,1,2 give runs {2, 1}.
                if (!inRun) runs.push_back(0);
                ++runs.back();
            }
            inRun = p.drawWidth == 2;
        }
        // 6 column-bar lines; 6 cap-bar lines and four dashes to each dashed bar.
        EXPECT_EQ(runs, (std::vector<int>{6, 6 + 4 * (bars == 16 ? 3 : 1)})) << bars;
    }
}

// A label's text among the recorded ones at its top-left corner.
bool HasText(const std::vector<Primitive>& prims, const std::string& text, double left, double top) {
    // Text primitives hold their top-left corner in x2 and y2, the same fields RecordedItems
    // reads. The position must match within 0.01 twips and the text exactly.
    for (const Primitive& p : prims)
        if (p.kind == Primitive::Text && p.text == text && std::fabs(p.x2 - left) < 0.01 && std::fabs(p.y2 - top) < 0.01)
            return true;
    return false;
}

// Only white boxes count, and the corners are compared exactly, in the order the row gives them.
bool HasBox(const std::vector<Primitive>& prims, const pilecap::PlanBox& b) {
    for (const Primitive& p : prims)
        if (p.kind == Primitive::Box && p.colour == Colour(Palette::White) && p.x1 == b.x1 && p.y1 == b.y1 &&
            p.x2 == b.x2 && p.y2 == b.y2)
            return true;
    return false;
}

struct ColumnCaseRow {
    const char* name;
    Figure figure;
    int16_t piles;
    float colA, colB;
    std::vector<pilecap::PlanBox> boxes;
    // The label test expects lblCX's text to start 300 twips left of cxCentre with its top at
    // cxTop. It expects lblCY's top 120 twips above cyMiddle, starting at cyLeft.
    double cxCentre, cxTop, cyLeft, cyMiddle;
};

class ColumnCases : public ::testing::TestWithParam<ColumnCaseRow> {};

// The column box (both plans of one pile), lblCX under it showing ColA and lblCY right of
// it showing ColB, by the exact comparison of the stored sides.
TEST_P(ColumnCases, BoxAndColumnLabelsFollowTheComparison) {
    const ColumnCaseRow& c = GetParam();
    PileFootingResult r = Designed(c.piles);
    // A fixed bar count keeps the rows independent of the bar captions.
    r.Bars = 8;
    r.ColA = c.colA;
    r.ColB = c.colB;
    const std::vector<Primitive> prims = Drawn(r, c.figure);
    for (const pilecap::PlanBox& b : c.boxes)
        EXPECT_TRUE(HasBox(prims, b)) << b.x1 << ' ' << b.y1 << ' ' << b.x2 << ' ' << b.y2;
    // Any box narrower than 1000 twips is counted as a column box, so the figure may draw no small
    // box beyond those the row lists.
    int columnBoxes = 0;
    for (const Primitive& p : prims)
        if (p.kind == Primitive::Box && p.x2 - p.x1 < 1000) ++columnBoxes;
    EXPECT_EQ(columnBoxes, static_cast<int>(c.boxes.size()));
    // "0.40" is four characters of 150 twips; "M" is 240 high.
    EXPECT_TRUE(HasText(prims, pilecap::Metres2(c.colA), c.cxCentre - 300, c.cxTop));
    // A top 120 above cyMiddle centres the 240-high text on it. For OneSquare, "0.40" is expected
    // at (8500, 2180), and lblCX at (7870, 2620).
    EXPECT_TRUE(HasText(prims, pilecap::Metres2(c.colB), c.cyLeft, c.cyMiddle - 120));
}

// The smallest float above 0.40, so a side larger by one step must already pick the wide or tall
// box, because the sides are compared exactly.
const float kJustOver = std::nextafter(0.40f, 1.0f);

// One-pile rows list two boxes, one for each plan. A 0.40 side spans 600 twips and a 0.50 side
// 800. In the three-pile rows, the wide case instead narrows the height to 400 and the tall case
// narrows the width to 400.
INSTANTIATE_TEST_SUITE_P(
    Figures, ColumnCases,
    ::testing::Values(
        ColumnCaseRow{"OneSquare", PlotOnePile, 1, 0.40f, 0.40f,
                      {{7850, 2000, 8450, 2600}, {9950, 2000, 10550, 2600}}, 8170, 2620, 8500, 2300},
        ColumnCaseRow{"OneWide", PlotOnePile, 1, 0.50f, 0.40f,
                      {{7750, 2000, 8550, 2600}, {9850, 2000, 10650, 2600}}, 8170, 2650, 8600, 2300},
        ColumnCaseRow{"OneTall", PlotOnePile, 1, 0.40f, 0.50f,
                      {{7840, 1900, 8440, 2700}, {9960, 1900, 10560, 2700}}, 8170, 2750, 8500, 2300},
        ColumnCaseRow{"TwoSquare", PlotTwoPile, 2, 0.40f, 0.40f, {{8900, 2000, 9500, 2600}}, 9200, 2620, 9550, 2300},
        ColumnCaseRow{"TwoWideByAHair", PlotTwoPile, 2, kJustOver, 0.40f, {{8800, 2000, 9600, 2600}}, 9200, 2650, 9650,
                      2300},
        ColumnCaseRow{"TwoTall", PlotTwoPile, 2, 0.40f, 0.50f, {{8900, 1900, 9500, 2700}}, 9200, 2750, 9550, 2300},
        ColumnCaseRow{"ThreeSquare", PlotThreePile, 3, 0.40f, 0.40f, {{8900, 2450, 9500, 3050}}, 9200, 3070, 9550,
                      2750},
        ColumnCaseRow{"ThreeWide", PlotThreePile, 3, 0.50f, 0.40f, {{8900, 2550, 9500, 2950}}, 9200, 2970, 9550, 2750},
        ColumnCaseRow{"ThreeTall", PlotThreePile, 3, 0.40f, 0.50f, {{9000, 2450, 9400, 3050}}, 9200, 3070, 9450, 2750},
        ColumnCaseRow{"FourSquare", PlotFourPile, 4, 0.40f, 0.40f, {{8900, 2000, 9500, 2600}}, 9200, 2620, 9550, 2300},
        ColumnCaseRow{"FourWide", PlotFourPile, 4, 0.50f, 0.40f, {{8800, 2000, 9600, 2600}}, 9200, 2650, 9650, 2300},
        ColumnCaseRow{"FourTallByAHair", PlotFourPile, 4, 0.40f, kJustOver, {{8900, 1900, 9500, 2700}}, 9200, 2750,
                      9550, 2300},
        ColumnCaseRow{"FiveSquare", PlotFivePile, 5, 0.40f, 0.40f, {{8900, 2000, 9500, 2600}}, 9200, 2620, 9550, 2300},
        ColumnCaseRow{"FiveWide", PlotFivePile, 5, 0.50f, 0.40f, {{8800, 2000, 9600, 2600}}, 9200, 2650, 9650, 2300},
        ColumnCaseRow{"FiveTall", PlotFivePile, 5, 0.40f, 0.50f, {{8900, 1900, 9500, 2700}}, 9200, 2750, 9550, 2300}),
    [](const ::testing::TestParamInfo<ColumnCaseRow>& i) { return std::string(i.param.name); });

struct ValueCase {
    const char* name;
    Figure figure;
    int16_t piles;
    void (*set)(PileFootingResult&);
    const char* text;  // a caption the figure shows
};

class ValueTexts : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueTexts, ShowTheirFormats) {
    // Each case gets a fresh surface. The caption must equal one recorded text in full, double
    // spaces included, so a near match fails.
    PileFootingResult r = Designed(GetParam().piles);
    r.Bars = 8;
    GetParam().set(r);
    RecordingSurface s = TwipsSurface();
    GetParam().figure(r, s);
    const std::vector<std::string> texts = s.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), GetParam().text), texts.end()) << ::testing::PrintToString(texts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValueTexts,
    ::testing::Values(
        ValueCase{"SafeLoadWhole", PlotFourPile, 4, [](PileFootingResult& r) { r.PileSafeLoad = 30; },
                  "รับน้ำหนักปลอดภัยไม่น้อยกว่า  30  T/ต้น"},
        ValueCase{"SafeLoadHalf", PlotOnePile, 1, [](PileFootingResult& r) { r.PileSafeLoad = 7.5f; },
                  "รับน้ำหนักปลอดภัยไม่น้อยกว่า  7.5  T/ต้น"},
        ValueCase{"SafeLoadBelowOne", PlotTwoPile, 2, [](PileFootingResult& r) { r.PileSafeLoad = 0.58f; },
                  "รับน้ำหนักปลอดภัยไม่น้อยกว่า  0.58  T/ต้น"},
        ValueCase{"OnePileRoundBars", PlotOnePile, 1,
                  [](PileFootingResult& r) {
                      // With the fixed Bars of 8, this gives the core caption "8-RB 12 mm".
                      r.BarType = kBarRB;
                      r.BarDia = 12;
                  },
                  "เหล็กแกน  8-RB 12 mm"},
        ValueCase{"OnePileOtherKind", PlotOnePile, 1, [](PileFootingResult& r) { r.BarType = 3; },
                  "เหล็กแกน  820 mm"},
        ValueCase{"TwoPileRoundBars", PlotTwoPile, 2,
                  [](PileFootingResult& r) {
                      // BarDia stays at Designed's 20, so the caption reads "13 - RB 20 mm".
                      r.Bars2 = 13;
                      r.BarType = kBarRB;
                  },
                  "13 - RB 20 mm"},
        ValueCase{"TwoPileOtherKind", PlotTwoPile, 2, [](PileFootingResult& r) { r.BarType = 0; }, "820 mm"},
        ValueCase{"ThreePileRoundBars", PlotThreePile, 3, [](PileFootingResult& r) { r.BarType = kBarRB; },
                  "8-RB 20 mm 3 ชั้น แผ่เป็นรูปพัด"},
        ValueCase{"ThreePileHalfSpacing", PlotThreePile, 3, [](PileFootingResult& r) { r.Spacing = 1.35f; }, "0.675"},
        ValueCase{"FourPileOtherKind", PlotFourPile, 4, [](PileFootingResult& r) { r.BarType = 7; }, "820 mm #"},
        ValueCase{"FivePileNoBars", PlotFivePile, 5, [](PileFootingResult& r) { r.Bars = 0; }, "0 - DB 20 mm #"},
        ValueCase{"CoverThreeDecimals", PlotFivePile, 5, [](PileFootingResult& r) { r.Cover = 0.075f; }, "0.075"},
        ValueCase{"LengthTwoDecimals", PlotFourPile, 4, [](PileFootingResult& r) { r.CapLength = 2.4f; }, "2.40"},
        ValueCase{"TypedPileName", PlotThreePile, 3, [](PileFootingResult& r) { r.PileType = "เสาเข็มเจาะ 0.35"; },
                  "เสาเข็มเจาะ 0.35 จำนวน 3 ต้น"}),
    [](const ::testing::TestParamInfo<ValueCase>& i) { return std::string(i.param.name); });

// Layer labels and the hoop's note read the same whatever the cap.
TEST(PileFigures, FixedNotesWhateverTheCap) {
    // The one-pile figure is left out; these notes are checked on the two- to five-pile figures
    // only.
    const std::vector<std::pair<Figure, int16_t>> figures = {
        {PlotTwoPile, 2}, {PlotThreePile, 3}, {PlotFourPile, 4}, {PlotFivePile, 5}};
    for (const auto& [figure, piles] : figures) {
        PileFootingResult r = Designed(piles);
        // With an odd thickness, a note drawn from T would not read "0.10". "0.10" must appear
        // exactly twice and the hoop note once in each figure.
        r.T = 1.234f;
        RecordingSurface s = TwipsSurface();
        figure(r, s);
        const std::vector<std::string> t = s.texts();
        EXPECT_EQ(std::count(t.begin(), t.end(), "0.10"), 2) << piles;
        EXPECT_EQ(std::count(t.begin(), t.end(), "1 - RB 9 mm รัดรอบ"), 1) << piles;
    }
}

}  // namespace
}  // namespace dorvek
