// The detail viewer of the frame's footings without its window.
#include <gtest/gtest.h>

#include "common/recording_surface.h"
#include "footing/footingviewer.h"
#include "footing/spreaddesign.h"
#include "tests/footing/spread_frame.h"
#include "tests/support/param_names.h"

using namespace dorvek;

namespace {

// A committed design of `footings` records, record 1 a footing of 2.50 m with a 0.450 m
// thickness and round 12 mm bars along X, deformed 16 mm bars along Y.
Project ViewedDesign(bool grouped, int groups, int columns) {
    // Starts from the hand-worked frame and overwrites only the footing design, so the plain frame
    // below serves as the case with no details.
    Project p = dorvek::test::HandWorkedFrame();
    SpreadFootingDesign& d = p.SpreadFootings;
    d.Grouped = grouped;
    d.ColumnCount = static_cast<int16_t>(columns);
    d.FootingGroupCount = static_cast<int16_t>(groups);
    d.GroundFootingColumns.reset(columns);
    // Both tables are resized to the column count. Record 1 is the one ResultGF and GraphicGF read
    // with index 1.
    d.GroundFootingResults.reset(columns);
    GroundFootingResult& r = d.GroundFootingResults[1];
    r.Name = "F1";
    r.B = 2.5f;
    r.T = 0.45f;
    r.C1 = 0.3f;
    r.C2 = 0.4f;
    // These values test rounding. Q 5.123 shows as "5.12" and MRx 12.3456 as "12.346", while Mx 7
    // is padded to "7.000".
    r.Q = 5.123f;
    r.MRx = 12.3456f;
    r.Mx = 7.0f;
    r.nX = 9;
    r.nY = 10;
    r.LongBarType = kBarRB;
    r.LongBarDia = 12;
    r.ShortBarType = kBarDB;
    r.ShortBarDia = 16;
    return p;
}

}  // namespace

TEST(FootingViewer, StepsThroughTheCommittedDesignsFootings) {
    // A grouped design steps through its group count and an ungrouped one through its columns.
    // Next wraps from the last footing back to 1, while Previous stops at 1.
    EXPECT_EQ(ViewerFootingCount(ViewedDesign(true, 3, 8)), 3);
    EXPECT_EQ(ViewerFootingCount(ViewedDesign(false, 3, 8)), 8);
    EXPECT_TRUE(HasFootingDetails(ViewedDesign(true, 3, 8)));
    EXPECT_FALSE(HasFootingDetails(dorvek::test::HandWorkedFrame()));
    EXPECT_EQ(NextFooting(3, 3), 1);
    EXPECT_EQ(NextFooting(1, 3), 2);
    EXPECT_EQ(PreviousFooting(1), 1);
    EXPECT_EQ(PreviousFooting(3), 2);
}

TEST(FootingViewer, SelectProposesTheNextFooting) {
    EXPECT_EQ(SelectFootingPrompt(3), "จำนวนฐานรากตั้งแต่หมายเลข 1-3");
    // The default is the next footing after the current one, wrapping like NextFooting: 3 of 3
    // proposes "1".
    EXPECT_EQ(SelectFootingDefault(3, 3), "1");
    EXPECT_EQ(SelectFootingDefault(1, 3), "2");
}

struct SelectCase {
    const char* answer;
    std::optional<int> footing;
};
class FootingViewerSelect : public ::testing::TestWithParam<SelectCase> {};
// Accepted answers are whole values from 1 to the count, with surrounding spaces allowed and "2.0"
// allowed. Fractions, values out of range, trailing text and exponent forms, even very large ones,
// all give nullopt.
TEST_P(FootingViewerSelect, TakesWholeNumbersOneToTheCount) {
    EXPECT_EQ(ReadSelectedFooting(GetParam().answer, 3), GetParam().footing) << GetParam().answer;
}
INSTANTIATE_TEST_SUITE_P(Answers, FootingViewerSelect,
                         ::testing::Values(SelectCase{"1", 1}, SelectCase{"3", 3}, SelectCase{" 2 ", 2},
                                           SelectCase{"2.0", 2}, SelectCase{"0", std::nullopt},
                                           SelectCase{"4", std::nullopt}, SelectCase{"-1", std::nullopt},
                                           SelectCase{"2.5", std::nullopt}, SelectCase{"", std::nullopt},
                                           SelectCase{"two", std::nullopt}, SelectCase{"2x", std::nullopt},
                                           SelectCase{"1e9", std::nullopt}, SelectCase{"1e400", std::nullopt}),
                         dorvek::test::nameFrom(&SelectCase::answer, "Answer_"));

TEST(FootingViewer, ResultTextsOfAFooting) {
    Project p = ViewedDesign(true, 1, 1);
    // A whole allowable bearing of 6 is shown with two decimals as "6.00", and vcb 3.8143 rounds
    // to "3.81".
    p.Footing.AllowableBearing = 6;
    p.Results.Design.vcb = 3.8143f;
    p.Results.Design.vcp = 6.971f;
    const FootingViewerTexts t = ResultGF(p, 1);
    EXPECT_EQ(t.Caption, "F1");
    // Both sides of the size come from the single B, so the footing is shown square.
    EXPECT_EQ(t.Size, "2.50 x 2.50");
    EXPECT_EQ(t.T, "0.450");
    EXPECT_EQ(t.Rows.Qa, "6.00");
    EXPECT_EQ(t.Rows.Qp, "5.12");
    EXPECT_EQ(t.Rows.Vcb, "3.81");
    EXPECT_EQ(t.Rows.Vcp, "6.97");
    EXPECT_EQ(t.Rows.X.ResistingMoment, "12.346");
    EXPECT_EQ(t.Rows.X.Moment, "7.000");
    EXPECT_EQ(t.Rows.X.BarText, "RB-12 mm");
    EXPECT_EQ(t.Rows.X.BarCount, "9");
    EXPECT_EQ(t.Rows.Y.BarText, "DB-16 mm");
    EXPECT_EQ(t.Rows.Y.BarCount, "10");
}

TEST(FootingViewer, DrawingClearsToTheWindowsBlueAndReadsTheRecordsBars) {
    Project p = ViewedDesign(true, 1, 1);
    p.Footing.FootingCover = 0.075f;
    p.Footing.FootLongBarDia = 25;  // a later window's setting does not reach the drawing
    RecordingSurface s(800, 600);
    // The cover and bar texts are expected from the record (12 and 16 mm bars), not from the
    // project-wide FootLongBarDia of 25.
    GraphicGF(s, p, 1);
    const auto clears = s.of(Primitive::Clear);
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0].colour, Colour::fromRgb(128, 128, 255));
    const auto texts = s.texts();
    ASSERT_EQ(texts.size(), 14u);
    EXPECT_EQ(texts[0], "2.50");
    EXPECT_EQ(texts[2], "0.30");
    EXPECT_EQ(texts[3], "0.40");
    EXPECT_EQ(texts[4], "0.450");
    EXPECT_EQ(texts[5], "0.075");
    EXPECT_EQ(texts[8], "9 - RB 12 mm");
    EXPECT_EQ(texts[9], "10 - DB 16 mm");
    // The tall column's box.
    const auto boxes = s.of(Primitive::Box);
    ASSERT_EQ(boxes.size(), 2u);
    // The second box spans 800 twips vertically because C2 (0.40) exceeds C1 (0.30).
    EXPECT_EQ(boxes[1].y1, 1900);
    EXPECT_EQ(boxes[1].y2, 2700);
}
