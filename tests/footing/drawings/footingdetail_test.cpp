// The footing detail figure in its three styles, on the recording surface with round
// text metrics (a character 150 twips wide, "M" 240 twips high on screen).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "common/recording_surface.h"
#include "footing/drawings/footingdetail.h"
#include "footing/shared/footingtexts.h"
#include "footing/spread/footingviewer.h"
#include "footing/spread/singlefooting.h"
#include "tests/footing/footing_metrics.h"

using namespace dorvek;
using dorvek::test::FootingTestMetrics;

namespace {

// Arc angles in the screen table are exact multiples of pi; the designer and printed checks below
// expect the rounded decimals instead.
constexpr double kPi = std::numbers::pi;

// Builds a square footing (both sides set to side) under a c1 by c2 column, with fixed thickness,
// cover, bar counts, bar kinds and diameters; tests that need other values change single fields
// afterwards.
FootingDetail Footing(float side, float c1, float c2) {
    FootingDetail f;
    f.SideX = f.SideY = side;
    f.ColumnX = c1;
    f.ColumnY = c2;
    f.Thickness = 0.45f;
    f.Cover = 0.075f;
    f.BarsX = 9;
    f.LongBarType = kBarRB;
    f.LongBarDia = 12;
    f.BarsY = 10;
    f.ShortBarType = kBarDB;
    f.ShortBarDia = 16;
    return f;
}

// Draws one figure in twips with the round test metrics, so label widths and heights come out as
// whole multiples (150 a character, 240 high). The tests index the returned list, so they depend
// on the order in which the drawing emits its primitives.
std::vector<Primitive> Draw(const FootingDetailStyle& style, const FootingDetail& f) {
    RecordingSurface s(1000, 800);
    s.setTextMetrics(FootingTestMetrics);
    s.setPageScale(PageUnit::Twips);
    s.reset();
    DrawFootingDetail(s, style, f);
    return s.take();
}

// Display formats whose dimension format is "0.00", everything else left at its default; with them
// the printed figure shows a 0.5 thickness as "0.50" and a 0.05 cover as "0.05".
DisplayFormats Dim00() {
    DisplayFormats f;
    f.FmtDim = "0.00";
    return f;
}

// Splits the recording into labels (texts true) or everything else, keeping drawing order, so
// figure indices and label indices are counted separately.
std::vector<Primitive> Only(const std::vector<Primitive>& all, bool texts) {
    std::vector<Primitive> out;
    for (const Primitive& p : all)
        if ((p.kind == Primitive::Text) == texts) out.push_back(p);
    return out;
}

// One element of the figure as the viewer draws it on screen.
struct Element {
    Primitive::Kind kind;
    double x1, y1, x2, y2;  // a circle or an arc: centre and radius
    int colour;
    int width;
    // Arc start and end angles in radians; only arcs compare them, so other kinds leave them at 0.
    double start = 0, end = 0;
};

// Short names keep the rows of the element tables readable.
constexpr Primitive::Kind L = Primitive::Line, C = Primitive::Circle, A = Primitive::Arc;

// The 67 elements of the screen figure of a square footing under a square column.
const std::vector<Element> kScreenFigure = {
    {Primitive::Box, 7700, 800, 10700, 3800, 15, 2}, {Primitive::Box, 8900, 2000, 9500, 2600, 15, 2},
    {L, 7700, 5800, 8900, 5800, 15, 2}, {L, 9500, 5800, 10700, 5800, 15, 2},
    {L, 8900, 5800, 8900, 4700, 15, 2}, {L, 9500, 5800, 9500, 4700, 15, 2},
    {L, 8800, 4700, 9150, 4700, 15, 2}, {L, 9590, 4700, 9240, 4700, 15, 2},
    {L, 9200, 4600, 9200, 4800, 15, 2}, {L, 9200, 4600, 9150, 4700, 15, 2},
    {L, 9200, 4800, 9240, 4700, 15, 2}, {L, 7700, 5800, 7700, 6600, 15, 2},
    {L, 10700, 5800, 10700, 6600, 15, 2}, {L, 7700, 6600, 10700, 6600, 15, 2},
    {L, 9000, 6300, 9000, 4700, 15, 1}, {L, 9390, 6300, 9390, 4700, 15, 1},
    {L, 8300, 6300, 9000, 6300, 15, 1}, {L, 9390, 6300, 10110, 6300, 15, 1},
    {L, 7850, 6450, 10560, 6450, 13, 1}, {L, 7850, 6450, 7850, 5950, 13, 1},
    {L, 10560, 6450, 10560, 5950, 13, 1},
    {L, 8950, 4830, 9450, 4830, 15, 1}, {L, 8950, 5180, 9450, 5180, 15, 1}, {L, 8950, 5530, 9450, 5530, 15, 1},
    {L, 8950, 5880, 9450, 5880, 15, 1}, {L, 8950, 6230, 9450, 6230, 15, 1},
    {C, 7880, 5990, 20, 0, 15, 1}, {C, 10520, 5990, 20, 0, 15, 1},
    {C, 7880, 6415, 20, 0, 15, 1}, {C, 10520, 6415, 20, 0, 15, 1}, {C, 8320, 6415, 20, 0, 15, 1},
    {C, 10080, 6415, 20, 0, 15, 1}, {C, 8760, 6415, 20, 0, 15, 1}, {C, 9640, 6415, 20, 0, 15, 1},
    {C, 9200, 6415, 20, 0, 15, 1},
    {A, 7880, 5980, 40, 0, 13, 1, 0, kPi}, {L, 7920, 5980, 7920, 6070, 13, 1},
    {A, 10520, 5980, 40, 0, 13, 1, 0, kPi}, {L, 10480, 5980, 10480, 6070, 13, 1},
    {A, 8300, 6270, 30, 0, 15, 1, kPi / 2, 3 * kPi / 2}, {L, 8300, 6240, 8350, 6240, 15, 1},
    {A, 10110, 6270, 30, 0, 15, 1, 3 * kPi / 2, kPi / 2}, {L, 10110, 6240, 10050, 6240, 15, 1},
    {L, 7700, 6850, 10700, 6850, 15, 1}, {L, 7700, 7100, 10700, 7100, 15, 1},
    {L, 7650, 350, 10750, 350, 15, 1}, {L, 7700, 300, 7700, 680, 15, 1}, {L, 10700, 300, 10700, 680, 15, 1},
    {L, 7300, 750, 7300, 3850, 15, 1}, {L, 7250, 800, 7600, 800, 15, 1}, {L, 7250, 3800, 7600, 3800, 15, 1},
    {L, 6850, 5750, 6850, 6650, 15, 1}, {L, 6800, 5800, 7600, 5800, 15, 1}, {L, 6800, 6600, 7600, 6600, 15, 1},
    {L, 7300, 6450, 7600, 6450, 15, 1}, {L, 7300, 6850, 7600, 6850, 15, 1}, {L, 7300, 7100, 7600, 7100, 15, 1},
    {L, 7350, 6400, 7350, 7150, 15, 1},
    {L, 10300, 6440, 10300, 5445, 14, 1}, {L, 10080, 6390, 10080, 5150, 14, 1},
    {L, 10300, 5445, 11500, 5445, 14, 1}, {L, 10080, 5150, 11500, 5150, 14, 1},
    {L, 10540, 5990, 11500, 5990, 14, 1}, {L, 9600, 6725, 9600, 7550, 14, 1},
    {L, 9600, 7550, 11500, 7550, 14, 1}, {L, 9400, 6975, 9400, 7850, 14, 1},
    {L, 9400, 7850, 11500, 7850, 14, 1},
};

// Compares one drawn primitive with one expected element: kind, both corners, colour and width.
// The colour is stored as a palette index and turned into a Colour before comparing.
void ExpectElement(const Primitive& p, const Element& e, int index) {
    // Failures name the element 1-based, matching the count in the figure tables.
    SCOPED_TRACE(::testing::Message() << "element " << index + 1);
    EXPECT_EQ(p.kind, e.kind);
    EXPECT_DOUBLE_EQ(p.x1, e.x1);
    EXPECT_DOUBLE_EQ(p.y1, e.y1);
    EXPECT_DOUBLE_EQ(p.x2, e.x2);
    // Circles and arcs keep their radius in x2 and leave y2 unused, so y2 is checked only for the
    // other kinds.
    if (e.kind != C && e.kind != A) { EXPECT_DOUBLE_EQ(p.y2, e.y2); }
    if (e.kind == A) {
        EXPECT_DOUBLE_EQ(p.start, e.start);
        EXPECT_DOUBLE_EQ(p.end, e.end);
    }
    EXPECT_EQ(p.colour, Colour(static_cast<Palette>(e.colour)));
    EXPECT_EQ(p.drawWidth, e.width);
}

}  // namespace

// The count is asserted first so that the loop never indexes past either list.
TEST(FootingDetail, ViewerFigureElementByElement) {
    const auto figure = Only(Draw(ViewerDetailStyle(), Footing(2.5f, 0.4f, 0.4f)), false);
    ASSERT_EQ(figure.size(), kScreenFigure.size());
    for (std::size_t i = 0; i < figure.size(); ++i) ExpectElement(figure[i], kScreenFigure[i], static_cast<int>(i));
}

// A 1.8 m footing under a 0.2 m column gives the same coordinates as the 2.5 m viewer footing,
// because the figure does not scale with the sizes; only the arc angles differ, being written as
// decimals.
TEST(FootingDetail, DesignerFigureOfASquareFootingIsTheViewersWithItsOwnArcAngles) {
    const auto figure = Only(Draw(DesignerDetailStyle(false), Footing(1.8f, 0.2f, 0.2f)), false);
    ASSERT_EQ(figure.size(), kScreenFigure.size());
    for (std::size_t i = 0; i < figure.size(); ++i) {
        Element e = kScreenFigure[i];
        if (e.kind == A) {  // 3.14, 1.57 and 4.71 as written
            // Maps each exact angle to its written decimal: a start of 0 stays 0, pi/2 (about
            // 1.571, under 2) becomes 1.57, and 3pi/2 becomes 4.71. An end of pi (about 3.1416,
            // between 3 and 3.2) becomes 3.14, pi/2 becomes 1.57, and 3pi/2 becomes 4.71.
            e.start = e.start == 0 ? 0 : e.start < 2 ? 1.57 : 4.71;
            e.end = e.end > 3 && e.end < 3.2 ? 3.14 : e.end < 2 ? 1.57 : 4.71;
        }
        ExpectElement(figure[i], e, static_cast<int>(i));
    }
}

// The plan box and the section of each style and footing shape.
struct PlanCase {
    const char* name;
    FootingDetailStyle style;
    double L, T, R, B;        // plan box
    double footingTopLeftX;   // element 3 ends at the stub's left face
    double sandY;             // element 45
    // Palette indexes: colourOutline is checked on the plan box, the dots and a foot hook;
    // colourBars on a bar line and the left hook; colourLeaders on the leaders. outlineWidth is
    // checked on the plan box and the footing bottom.
    int colourOutline, colourBars, colourLeaders, outlineWidth;
};

class FootingPlanBox : public ::testing::TestWithParam<PlanCase> {};

// Every style draws the same 67 non-text elements for a 2.0 m footing under a 0.3 m column; only
// their place, colours and widths vary.
TEST_P(FootingPlanBox, BoxSectionColoursAndWidths) {
    const PlanCase& c = GetParam();
    const auto figure = Only(Draw(c.style, Footing(2.0f, 0.3f, 0.3f)), false);
    ASSERT_EQ(figure.size(), 67u);
    EXPECT_EQ(figure[0].kind, Primitive::Box);
    EXPECT_DOUBLE_EQ(figure[0].x1, c.L);
    EXPECT_DOUBLE_EQ(figure[0].y1, c.T);
    EXPECT_DOUBLE_EQ(figure[0].x2, c.R);
    EXPECT_DOUBLE_EQ(figure[0].y2, c.B);
    // Footing top left of the stub, from the plan's left edge, 2000 below the plan.
    EXPECT_DOUBLE_EQ(figure[2].x1, c.L);
    // For the viewer: 3800 + 2000 = 5800, the y of the third element of the screen table.
    EXPECT_DOUBLE_EQ(figure[2].y1, c.B + 2000);
    EXPECT_DOUBLE_EQ(figure[2].x2, c.footingTopLeftX);
    EXPECT_DOUBLE_EQ(figure[44].y1, c.sandY);
    EXPECT_EQ(figure[0].colour, Colour(static_cast<Palette>(c.colourOutline)));
    EXPECT_EQ(figure[0].drawWidth, c.outlineWidth);
    EXPECT_EQ(figure[13].drawWidth, c.outlineWidth);  // the footing bottom
    EXPECT_EQ(figure[14].drawWidth, 1);                // the first column bar
    EXPECT_EQ(figure[18].colour, Colour(static_cast<Palette>(c.colourBars)));
    EXPECT_EQ(figure[26].colour, Colour(static_cast<Palette>(c.colourOutline)));  // a dot
    EXPECT_EQ(figure[35].colour, Colour(static_cast<Palette>(c.colourBars)));     // the left hook
    EXPECT_EQ(figure[39].colour, Colour(static_cast<Palette>(c.colourOutline)));  // a foot hook
    EXPECT_EQ(figure[58].colour, Colour(static_cast<Palette>(c.colourLeaders)));
    EXPECT_EQ(figure[66].colour, Colour(static_cast<Palette>(c.colourLeaders)));
    // The last leader runs 800 right of the plan at 4050 below it.
    EXPECT_DOUBLE_EQ(figure[66].x2, c.R + 800);
    // For the viewer: 10700 + 800 = 11500 and 3800 + 4050 = 7850, the end of the last element of
    // the screen table.
    EXPECT_DOUBLE_EQ(figure[66].y2, c.B + 4050);
}

// The viewer and the square designer style share one plan box; each rectangle variant has its own
// box. The printed styles move the whole figure and use palette index 0 and width 1 for the
// outline.
INSTANTIATE_TEST_SUITE_P(
    Styles, FootingPlanBox,
    ::testing::Values(PlanCase{"Viewer", ViewerDetailStyle(), 7700, 800, 10700, 3800, 8900, 7100, 15, 13, 14, 2},
                      PlanCase{"DesignerSquare", DesignerDetailStyle(false), 7700, 800, 10700, 3800, 8900, 7100, 15,
                               13, 14, 2},
                      PlanCase{"DesignerRectangle", DesignerDetailStyle(true), 7600, 1000, 10800, 3600, 8900, 6900,
                               15, 13, 14, 2},
                      PlanCase{"PrintedSquare", PrintedDetailStyle(false, DisplayFormats{}), 4140, 4760, 7740, 8360,
                               5580, 11660, 0, 13, 10, 1},
                      PlanCase{"PrintedRectangle", PrintedDetailStyle(true, DisplayFormats{}), 3940, 5460, 7940,
                               7660, 5580, 10960, 0, 13, 10, 1}),
    [](const ::testing::TestParamInfo<PlanCase>& i) { return i.param.name; });

// The column box and the column labels by the shape of the column.
struct ColumnCase {
    const char* name;
    FootingDetailStyle style;
    // Column sides passed to Footing, always under a 2.0 m footing.
    float c1, c2;
    double x1, y1, x2, y2;  // the column box
    double cxTop;           // top of the label of C1
    double cyLeft;          // left of the label of C2
};

class FootingColumnBox : public ::testing::TestWithParam<ColumnCase> {};

// A column wider in X than in Y widens the box sideways, and a taller one stretches it downward
// and upward. Equal sides keep the square box. In the viewer, C1's label top sits 20 below a
// square box (2620 against 2600) but 50 below a wide or tall one (2650 against 2600, 2750 against
// 2700).
TEST_P(FootingColumnBox, BoxAndLabelsFollowTheExactComparisonOfTheSides) {
    const ColumnCase& c = GetParam();
    const auto all = Draw(c.style, Footing(2.0f, c.c1, c.c2));
    const auto figure = Only(all, false);
    const auto labels = Only(all, true);
    // Every case draws 14 labels, so indices 2 and 3 are always the C1 and C2 labels.
    ASSERT_EQ(labels.size(), 14u);
    EXPECT_EQ(figure[1].kind, Primitive::Box);
    EXPECT_DOUBLE_EQ(figure[1].x1, c.x1);
    EXPECT_DOUBLE_EQ(figure[1].y1, c.y1);
    EXPECT_DOUBLE_EQ(figure[1].x2, c.x2);
    EXPECT_DOUBLE_EQ(figure[1].y2, c.y2);
    EXPECT_DOUBLE_EQ(labels[2].y2, c.cxTop);
    EXPECT_DOUBLE_EQ(labels[3].x2, c.cyLeft);
    // Both labels are centred on the square column box, whatever the shape.
    const double centreX = (c.style.Layout.ColX1 + c.style.Layout.ColX2) / 2.0;
    EXPECT_DOUBLE_EQ(labels[2].x2, centreX - 300);  // "0.30" or "0.40": 600 wide
    // "M" is 240 high in the window's font and in 16 pt alike.
    const double centreY = (c.style.Layout.ColY1 + c.style.Layout.ColY2) / 2.0;
    // Half of 240 puts the label's middle on the centre line.
    EXPECT_DOUBLE_EQ(labels[3].y2, centreY - 120);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FootingColumnBox,
    ::testing::Values(
        ColumnCase{"ViewerSquare", ViewerDetailStyle(), 0.3f, 0.3f, 8900, 2000, 9500, 2600, 2620, 9550},
        ColumnCase{"ViewerWide", ViewerDetailStyle(), 0.4f, 0.3f, 8800, 2000, 9600, 2600, 2650, 9650},
        ColumnCase{"ViewerTall", ViewerDetailStyle(), 0.3f, 0.4f, 8900, 1900, 9500, 2700, 2750, 9550},
        ColumnCase{"DesignerRectangleWide", DesignerDetailStyle(true), 0.4f, 0.3f, 8800, 2000, 9600, 2600, 2650,
                   9650},
        ColumnCase{"DesignerRectangleTall", DesignerDetailStyle(true), 0.3f, 0.4f, 8900, 1900, 9500, 2700, 2750,
                   9550},
        ColumnCase{"PrintedSquare", PrintedDetailStyle(false, Dim00()),
                   0.3f, 0.3f, 5580, 6200, 6300, 6920, 6940, 6350},
        ColumnCase{"PrintedWide", PrintedDetailStyle(false, Dim00()),
                   0.4f, 0.3f, 5460, 6200, 6420, 6920, 6970, 6470},
        ColumnCase{"PrintedRectangleTall",
                   PrintedDetailStyle(true, Dim00()), 0.3f, 0.4f,
                   5580, 6080, 6300, 7040, 7090, 6350}),
    [](const ::testing::TestParamInfo<ColumnCase>& i) { return i.param.name; });

// Every label of one footing: text, top-left corner, font and colour.
struct LabelExpect {
    std::string text;
    // left and top are the text primitive's x2 and y2; points is its font size.
    double left, top, points;
};

// Checks the count first, then each label's text, top-left corner, size, face and colour, and that
// none is bold or underlined.
void ExpectLabels(const std::vector<Primitive>& labels, const std::vector<LabelExpect>& want, Colour colour,
                  const std::string& face) {
    ASSERT_EQ(labels.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        // A failing label is named by its 1-based place and its text.
        SCOPED_TRACE(::testing::Message() << "label " << i + 1 << " " << want[i].text);
        EXPECT_EQ(labels[i].text, want[i].text);
        EXPECT_DOUBLE_EQ(labels[i].x2, want[i].left);
        EXPECT_DOUBLE_EQ(labels[i].y2, want[i].top);
        EXPECT_EQ(labels[i].font.points, want[i].points);
        EXPECT_EQ(labels[i].font.face, face);
        EXPECT_FALSE(labels[i].font.bold);
        EXPECT_FALSE(labels[i].font.underline);
        EXPECT_EQ(labels[i].colour, colour);
    }
}

// With 150 a character, "2.50" is 600 wide, so 6650 + 600 = 7250, where the dimension ticks begin.
// In the same way, "0.450" ends at 6050 + 750 = 6800 and "0.075" at 6550 + 750 = 7300. Each bar
// note's top is its leader less 240 less 50: 5445 - 290 = 5155.
TEST(FootingDetail, ViewerLabelsEndAtTheirLinesAndStandOnTheirLeaders) {
    const auto labels = Only(Draw(ViewerDetailStyle(), Footing(2.5f, 0.4f, 0.4f)), true);
    // w: 150 a character; h: 240.
    ExpectLabels(labels,
                 {{"2.50", 6650, 2180, 8.25},          {"2.50", 8900, 60, 8.25},
                  {"0.40", 8900, 2620, 8.25},          {"0.40", 9550, 2180, 8.25},
                  {"0.450", 6050, 6080, 8.25},         {"0.075", 6550, 6405, 8.25},
                  {"0.10", 6700, 6605, 8.25},          {"0.10", 6700, 6855, 8.25},
                  {"9 - RB 12 mm", 10400, 5155, 8.25}, {"10 - DB 16 mm", 10400, 4860, 8.25},
                  {"1 - RB 9 mm", 10800, 5700, 8.25},  {" รัดรอบ", 10800, 6000, 8.25},
                  {"คอนกรีตหยาบ", 9700, 7260, 8.25},    {"ทรายหยาบกระทุ้งแน่น", 9700, 7560, 8.25}},
                 Palette::White, "MS Sans Serif");
}

// Side 0 is overwritten at once by a 2.4 by 1.8 rectangle. The first label shows the Y side,
// "1.80", and the second the X side, "2.40".
TEST(FootingDetail, DesignerLabelsOfARectangleWithAWideColumn) {
    FootingDetail f = Footing(0, 0.5f, 0.4f);
    f.SideX = 2.4f;
    f.SideY = 1.8f;
    f.Cover = 0.05f;
    f.BarsX = 8;
    f.LongBarType = kBarDB;
    f.LongBarDia = 16;
    f.BarsY = 10;
    f.ShortBarType = kBarRB;
    f.ShortBarDia = 12;
    const auto labels = Only(Draw(DesignerDetailStyle(true), f), true);
    ExpectLabels(labels,
                 {{"1.80", 6550, 2180, 8.25},          {"2.40", 8900, 260, 8.25},
                  {"0.50", 8900, 2650, 8.25},          {"0.40", 9650, 2180, 8.25},
                  {"0.45", 6100, 5880, 8.25},          {"0.050", 6450, 6205, 8.25},
                  {"0.10", 6600, 6405, 8.25},          {"0.10", 6600, 6655, 8.25},
                  {"8 - DB 16 mm", 10500, 4955, 8.25}, {"10 - RB 12 mm", 10500, 4660, 8.25},
                  {"1 - RB 9 mm", 10900, 5500, 8.25},  {" รัดรอบ", 10900, 5800, 8.25},
                  {"คอนกรีตหยาบ", 9800, 7060, 8.25},    {"ทรายหยาบกระทุ้งแน่น", 9800, 7360, 8.25}},
                 Palette::White, "MS Sans Serif");
}

TEST(FootingDetail, PrintedLabelsInTheirOwnSizesAndOffsets) {
    FootingDetail f = Footing(2.0f, 0.3f, 0.3f);
    f.Thickness = 0.5f;
    f.Cover = 0.05f;
    f.BarsX = 12;
    f.LongBarType = kBarRB;
    f.LongBarDia = 12;
    f.BarsY = 9;
    f.ShortBarType = kBarDB;
    f.ShortBarDia = 16;
    // Dim00 makes the sides, column and thickness print with two decimals and the cover as "0.05".
    const auto labels = Only(Draw(PrintedDetailStyle(false, Dim00()), f), true);
    // h: 240 at 16 pt, 210 at 14 pt, 150 at 10 pt. The sides end at L - 800, cover and
    // layers at L - 400 (L 4140); the notes stand 50 above their leaders.
    ExpectLabels(labels,
                 {{"2.00", 2740, 6440, 16},             {"2.00", 5640, 4020, 16},
                  {"0.30", 5640, 6940, 16},             {"0.30", 6350, 6440, 16},
                  {"0.50", 2740, 10655, 14},            {"0.05", 3140, 11010, 10},
                  {"0.10", 3140, 11210, 10},            {"0.10", 3140, 11460, 10},
                  {"12 - RB 12 mm", 7440, 9845, 14},    {"9 - DB 16 mm", 7440, 9550, 14},
                  {"1 - RB 9 mm", 7840, 10390, 14},     {" รัดรอบ", 7840, 10690, 14},
                  {"คอนกรีตหยาบ", 6740, 11950, 14},      {"ทรายหยาบกระทุ้งแน่น", 6740, 12250, 14}},
                 Palette::Black, "AngsanaUPC");
}

// Elements 49 to 58 are the left-hand dimension and layer lines of the printed figure, all in
// palette index 0 and width 1. The hooks carry the written-out angles.
TEST(FootingDetail, PrintedLeftHandDimensionsAndHooks) {
    const auto figure = Only(Draw(PrintedDetailStyle(false, Dim00()), Footing(2.0f, 0.3f, 0.3f)), false);
    const std::vector<Element> left = {
        {L, 3390, 4710, 3390, 8410, 0, 1},   {L, 3340, 4760, 4040, 4760, 0, 1},
        {L, 3340, 8360, 4040, 8360, 0, 1},   {L, 3390, 10310, 3390, 11210, 0, 1},
        {L, 3340, 10360, 4040, 10360, 0, 1}, {L, 3340, 11160, 4040, 11160, 0, 1},
        {L, 3740, 11010, 4040, 11010, 0, 1}, {L, 3740, 11410, 4040, 11410, 0, 1},
        {L, 3740, 11660, 4040, 11660, 0, 1}, {L, 3790, 10960, 3790, 11710, 0, 1},
    };
    for (std::size_t i = 0; i < left.size(); ++i) ExpectElement(figure[48 + i], left[i], static_cast<int>(48 + i));
    // The left hook takes the bar colour (13), while the two foot hooks below take the printed
    // outline colour (0).
    ExpectElement(figure[35], {A, 4320, 10540, 40, 0, 13, 1, 0, 3.14}, 35);
    ExpectElement(figure[39], {A, 4980, 10830, 30, 0, 0, 1, 1.57, 4.71}, 39);
    ExpectElement(figure[41], {A, 6910, 10830, 30, 0, 0, 1, 4.71, 1.57}, 41);
}

// Two footings that differ in sides, column, thickness and bar counts must give identical geometry
// in each style. The coordinates are compared exactly because they do not come from the sizes at
// all.
TEST(FootingDetail, TheFigureDoesNotFollowTheSizes) {
    FootingDetail big = Footing(3.0f, 0.6f, 0.6f);
    big.Thickness = 0.8f;
    big.BarsX = big.BarsY = 25;
    for (const FootingDetailStyle& style : {ViewerDetailStyle(), DesignerDetailStyle(true), PrintedDetailStyle(false, Dim00())}) {
        const auto small = Only(Draw(style, Footing(1.5f, 0.2f, 0.2f)), false);
        const auto large = Only(Draw(style, big), false);
        ASSERT_EQ(small.size(), large.size());
        for (std::size_t i = 0; i < small.size(); ++i) {
            EXPECT_EQ(small[i].kind, large[i].kind);
            EXPECT_EQ(small[i].x1, large[i].x1);
            EXPECT_EQ(small[i].y1, large[i].y1);
            EXPECT_EQ(small[i].x2, large[i].x2);
            EXPECT_EQ(small[i].y2, large[i].y2);
        }
    }
}

// A note reads "count - kind dia mm" and a bar text reads "kind-dia mm". Any kind other than RB or
// DB (here 0, 3 and 7) gives an empty string.
TEST(FootingDetail, BarNotesAndBarTexts) {
    EXPECT_EQ(FootingBarNote(12, kBarDB, 16), "12 - DB 16 mm");
    EXPECT_EQ(FootingBarNote(9, kBarRB, 12), "9 - RB 12 mm");
    EXPECT_EQ(FootingBarNote(9, 0, 12), "");
    EXPECT_EQ(FootingBarNote(9, 3, 12), "");
    EXPECT_EQ(FootingBarText(kBarRB, 12), "RB-12 mm");
    EXPECT_EQ(FootingBarText(kBarDB, 25), "DB-25 mm");
    EXPECT_EQ(FootingBarText(7, 12), "");
}

// The short bar note is dropped rather than left empty, so 13 labels are drawn. The long bar note
// stays at index 8, and the stirrup note moves up from 10 to 9.
TEST(FootingDetail, ABarKindOtherThanRoundOrDeformedLeavesItsNoteOut) {
    FootingDetail f = Footing(2.0f, 0.3f, 0.3f);
    f.ShortBarType = 5;
    const auto labels = Only(Draw(ViewerDetailStyle(), f), true);
    ASSERT_EQ(labels.size(), 13u);
    EXPECT_EQ(labels[8].text, "9 - RB 12 mm");
    EXPECT_EQ(labels[9].text, "1 - RB 9 mm");
}
