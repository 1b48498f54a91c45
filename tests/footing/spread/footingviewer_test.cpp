// The detail viewer of the frame's footings without its window.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "common/numtext.h"
#include "common/recording_surface.h"
#include "common/scripted_prompt.h"
#include "footing/drawings/spreadfigures.h"
#include "footing/shared/viewerstepping.h"
#include "footing/sheets/footingsheets.h"
#include "footing/spread/footingviewer.h"
#include "footing/spread/singlefooting.h"
#include "footing/spread/spreaddesign.h"
#include "footing/spread/spreadgrids.h"
#include "footing/spread/spreadparams.h"
#include "plan/spreadplan.h"
#include "solver/constants.h"
#include "tests/footing/spread_frame.h"
#include "tests/support/param_names.h"

using namespace dorvek;

namespace {

// A committed design of `footings` records, record 1 a footing of 2.50 m with a 0.450 m
// thickness and round 12 mm bars along X, deformed 16 mm bars along Y, designed for a
// bearing of 6 t/sq.m with a 0.075 m cover, vcb 3.8143 and vcp 6.971 ksc.
Project ViewedDesign(bool grouped, int groups, int columns) {
    // Every field the viewer reads comes from record 1 of the committed SpreadFootings design. The
    // project's session settings and run constants are left as the frame gives them, so any
    // mismatch with them shows which source a view used.
    Project p = dorvek::test::HandWorkedFrame();
    SpreadFootingDesign& d = p.results().SpreadFootings;
    // Grouped decides what the viewer counts. With grouping it counts FootingGroupCount (3 in the
    // stepping test); without it, ColumnCount (8).
    d.Grouped = grouped;
    d.ColumnCount = static_cast<int16_t>(columns);
    d.FootingGroupCount = static_cast<int16_t>(groups);
    // Both arrays are resized to the column count and only record 1 is filled below. The remaining
    // records keep whatever reset leaves in them.
    d.GroundFootingColumns.reset(columns);
    d.GroundFootingResults.reset(columns);
    GroundFootingResult& r = d.GroundFootingResults[1];
    r.Name = "F1";
    r.B = 2.5f;
    r.T = 0.45f;
    r.C1 = 0.3f;
    r.C2 = 0.4f;
    // These values are picked to show rounding: Q 5.123 shows as "5.12" and MRx 12.3456 shows as
    // "12.346" with three decimals, while Mx 7 shows as "7.000".
    r.Q = 5.123f;
    r.MRx = 12.3456f;
    r.Mx = 7.0f;
    r.nX = 9;
    r.nY = 10;
    r.LongBarType = kBarRB;
    r.LongBarDia = 12;
    r.ShortBarType = kBarDB;
    r.ShortBarDia = 16;
    // The record's own bearing, cover, vcb and vcp differ from the later session and run values
    // the tests set. A view that read those later values would fail the text checks.
    r.AllowableBearing = 6;
    r.Cover = 0.075f;
    r.vcb = 3.8143f;
    r.vcp = 6.971f;
    return p;
}

}  // namespace

// NextFooting wraps from the last footing to the first (3 of 3 gives 1). PreviousFooting stops at
// 1 instead of wrapping. The bare frame has no committed design, so it has no details to show.
TEST(FootingViewer, StepsThroughTheCommittedDesignsFootings) {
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
    // The prompt text carries the footing count. The default is the footing after the current one,
    // wrapping 3 back to 1 the same way NextFooting does.
    EXPECT_EQ(SelectFootingPrompt(3), "จำนวนฐานรากตั้งแต่หมายเลข 1-3");
    EXPECT_EQ(SelectFootingDefault(3, 3), "1");
    EXPECT_EQ(SelectFootingDefault(1, 3), "2");
}

struct SelectCase {
    // answer is the text typed into the select box. footing is the number it should select, or
    // nullopt when the answer is refused.
    const char* answer;
    std::optional<int> footing;
};
class FootingViewerSelect : public ::testing::TestWithParam<SelectCase> {};
TEST_P(FootingViewerSelect, TakesWholeNumbersOneToTheCount) {
    // Streaming the answer into the failure message names the case that broke.
    EXPECT_EQ(ReadSelectedFooting(GetParam().answer, 3), GetParam().footing) << GetParam().answer;
}
// Surrounding spaces and a whole-valued "2.0" are accepted. Refused are: 0 and 4 (outside 1..3),
// 2.5 (a fraction), an empty answer, a word, trailing junk, 1e9 (far above the count) and 1e400
// (beyond the double range). Case names are built from the answer with an "Answer_" prefix.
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
    // The settings and constants of now are not the footing's.
    p.session().Footing.AllowableBearing = 2;
    // The run constants are set to 4.49 and 8.21. The Vcb and Vcp rows must still show the
    // record's 3.8143 and 6.971 rounded to two places, "3.81" and "6.97".
    p.results().Design.vcb = 4.49f;
    p.results().Design.vcp = 8.21f;
    const FootingViewerTexts t = ResultGF(p, 1);
    EXPECT_EQ(t.Caption, "F1");
    // Size writes B on both sides of the "x" because the record holds a single side. T is shown
    // with three decimals, 0.45 as "0.450".
    EXPECT_EQ(t.Size, "2.50 x 2.50");
    EXPECT_EQ(t.T, "0.450");
    EXPECT_EQ(t.Rows.Qa, "6.00");
    EXPECT_EQ(t.Rows.Qp, "5.12");
    EXPECT_EQ(t.Rows.Vcb, "3.81");
    EXPECT_EQ(t.Rows.Vcp, "6.97");
    EXPECT_EQ(t.Rows.X.ResistingMoment, "12.346");
    EXPECT_EQ(t.Rows.X.Moment, "7.000");
    // The result rows write the bar as kind, dash, diameter ("RB-12 mm"). The drawing's notes
    // below use a different form that starts with the count.
    EXPECT_EQ(t.Rows.X.BarText, "RB-12 mm");
    EXPECT_EQ(t.Rows.X.BarCount, "9");
    EXPECT_EQ(t.Rows.Y.BarText, "DB-16 mm");
    EXPECT_EQ(t.Rows.Y.BarCount, "10");
}

TEST(FootingViewer, DrawingClearsToTheWindowsBlueAndReadsTheRecordsBars) {
    Project p = ViewedDesign(true, 1, 1);
    // Later windows' settings do not reach the drawing.
    p.session().Footing.FootingCover = 0.3f;
    p.session().Footing.FootLongBarDia = 25;
    RecordingSurface s(800, 600);
    GraphicGF(s, p, 1);
    const auto clears = s.of(Primitive::Clear);
    ASSERT_EQ(clears.size(), 1u);
    // Exactly one clear is recorded, in RGB 128, 128, 255.
    EXPECT_EQ(clears[0].colour, Colour::fromRgb(128, 128, 255));
    const auto texts = s.texts();
    // Fourteen texts in drawing order. Index 0 is the side B, indices 2 and 3 are the column sides
    // C1 and C2, 4 is the thickness and 5 is the cover. Indices 8 and 9 are the bar notes in the
    // "count - kind dia mm" form.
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
    // Two boxes are drawn. The second one is for the column, which is taller than wide here
    // because C2 (0.4) exceeds C1 (0.3), so its vertical extent is what the test pins.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].y1, 1900);
    EXPECT_EQ(boxes[1].y2, 2700);
}

// ---- a committed design against the settings of later windows ----

namespace {

// The frame's three columns, square, wide and tall, designed with qa 6, cover 0.075 and
// deformed 12 mm bars under the default parameters' vcb and vcp, and committed.
Project CommittedFrame(bool grouped) {
    // Three columns, each given as a triple, feed a real design run instead of hand-filled
    // records. This tests what the design run itself stores with each record.
    Project p = dorvek::test::SpreadFootingFrame({{22, 0.3f, 0.3f}, {25, 0.4f, 0.3f}, {40, 0.3f, 0.4f}});
    // Model edits go through p.change. Deformed column main bars are what the description above
    // ties to the deformed 12 mm footing bars.
    p.change([&](Model& m) { m.Parameters.ColMainType = kBarDB; });
    p.session().GroupedFootingDesign = grouped;
    // The outcome is only checked with EXPECT, so a failed design is still committed. The failure
    // then surfaces in the tests that use this frame.
    SpreadDesignOutcome o = DesignSpreadFootings(p, InitialDesign(p), grouped);
    EXPECT_EQ(o.End, SpreadDesignEnd::Designed);
    CommitSpreadFootings(p, std::move(o.Design));
    return p;
}

// Everything the frame's footing views show of the committed design: each footing's
// result frame and figure, the results table and the plan.
std::vector<std::string> ViewedTexts(const Project& p) {
    // Texts are appended in a fixed order, so two calls on an unchanged project give vectors that
    // compare equal element by element.
    std::vector<std::string> out;
    auto direction = [&](const DirectionTexts& d) {
        // Each direction contributes seven texts, in the same order for X and Y.
        for (const std::string* s : {&d.ShearStress, &d.ResistingMoment, &d.Moment, &d.SteelArea, &d.Perimeter,
                                     &d.BarText, &d.BarCount})
            out.push_back(*s);
    };
    // Footing numbers run from 1 to ViewerFootingCount. A grouped design therefore visits each
    // group and an ungrouped one visits each column.
    for (int n = 1; n <= ViewerFootingCount(p); ++n) {
        const FootingViewerTexts t = ResultGF(p, n);
        for (const std::string* s : {&t.Caption, &t.Size, &t.T, &t.Rows.Qa, &t.Rows.Qp, &t.Rows.Vcp, &t.Rows.Vp,
                                     &t.Rows.Vcb})
            out.push_back(*s);
        direction(t.Rows.X);
        direction(t.Rows.Y);
        RecordingSurface figure(800, 600);
        GraphicGF(figure, p, n);
        for (const std::string& s : figure.texts()) out.push_back(s);
    }
    // The results grid is read row by row, every cell included, so the headers are compared as
    // well as the values.
    const Grid table = FootingResultsGrid(p.results().SpreadFootings);
    for (int r = 0; r < table.rows(); ++r)
        for (int c = 0; c < table.cols(); ++c) out.push_back(table.text(r, c));
    RecordingSurface plan(800, 600);
    // The plan is drawn on its own surface so its texts follow all the footings' texts.
    PlotGroundFooting(p, plan);
    for (const std::string& s : plan.texts()) out.push_back(s);
    return out;
}

// What the one-footing designer's Compute reads from a window just opened, with `cover`
// typed and the footing answered `side` and `depth`.
void DesignerCompute(Project& p, const char* cover, const char* side, const char* depth) {
    const SingleFootingForm f = LoadSingleFooting(p);
    // Every field is copied from the freshly loaded form except the cover, which is replaced with
    // the typed text.
    SingleFootingEntry e{f.Load, f.Bearing, f.ColumnX, f.ColumnY, cover, f.w, f.fcu, f.fyRB, f.fyDB, f.CF, f.SF};
    // Round 16 mm bars both ways are set after loading, overriding whatever the form or session
    // offered.
    e.LongBarType = e.ShortBarType = kBarRB;
    e.LongBarDia = e.ShortBarDia = 16;
    ScriptedPrompt prompt;
    // The scripted prompt answers the boxes in order: the side box first, then the depth box.
    prompt.inputAnswers = {std::string(side), std::string(depth)};
    // The outcome is discarded. Callers check SingleFooting.Designed to learn whether the design
    // passed its checks.
    ComputeSingleFooting(p, e, prompt);
}

struct LaterChange {
    // name labels the case in gtest output through PrintTo and in the generated test name.
    const char* name;
    std::function<void(Project&)> change;
};
void PrintTo(const LaterChange& c, std::ostream* os) { *os << c.name; }

// Each parameter pairs the grouping flag of the committed design with one later change to apply to
// it.
class CommittedFooting : public ::testing::TestWithParam<std::tuple<bool, LaterChange>> {};

}  // namespace

TEST_P(CommittedFooting, ShowsWhatItWasDesignedWith) {
    const auto& [grouped, later] = GetParam();
    Project p = CommittedFrame(grouped);
    // The snapshot is taken before any change. Every view is then compared whole against it
    // afterwards.
    const std::vector<std::string> before = ViewedTexts(p);
    ASSERT_EQ(ResultGF(p, 1).Rows.Qa, "6.00");
    // This ties the shown Vcb to the run constants at commit time, so the "RunWithOtherConcrete"
    // case really does alter a value the view could have read.
    ASSERT_EQ(ResultGF(p, 1).Rows.Vcb, formatFixed(p.results().Design.vcb, 2));
    later.change(p);
    // Any text that moved, in any footing, the table or the plan, fails this one comparison.
    EXPECT_EQ(ViewedTexts(p), before);
}

// Combining both grouping flags with the five changes gives ten cases, named "Grouped_" or
// "Every_" followed by the change's name.
INSTANTIATE_TEST_SUITE_P(
    LaterWindows, CommittedFooting,
    ::testing::Combine(
        ::testing::Bool(),
        ::testing::Values(
            // The parameters window's Next, the step then left by Exit.
            LaterChange{"ParametersNext",
                        [](Project& p) {
                            // Accepting new parameters through the parameters window's path
                            // rewrites the shared settings that a fresh design would use.
                            ASSERT_TRUE(AcceptSpreadParameters(p, {"2", "0.3", "30", kBarRB, kBarRB, 25, 19}));
                        }},
            // A run without footings after the parameters dialog changed fc'.
            LaterChange{"RunWithOtherConcrete",
                        [](Project& p) {
                            // fc' becomes 240 and the run constants are recomputed from it. The
                            // committed records must keep the vcb and vcp they were designed with.
                            p.change([&](Model& m) { m.Parameters.fcu = 240; });
                            ComputeDesignConstants(p.model().Parameters, p.results().Design);
                        }},
            // The one-footing designer opened, 25 mm picked, a design made with a 0.1 m cover.
            LaterChange{"DesignerDesigns",
                        [](Project& p) {
                            // Opening the designer can reset the bar diameters (the designer's
                            // tests show it setting 12 mm for round column bars), so 25 mm is set
                            // after loading.
                            LoadSingleFooting(p);
                            p.session().Footing.FootLongBarDia = p.session().Footing.FootShortBarDia = 25;
                            // A 0.1 m cover with side 1.8 and depth 0.15 passes its checks and
                            // stores a single-footing design beside the frame's.
                            DesignerCompute(p, "0.1", "1.8", "0.15");
                            ASSERT_TRUE(p.session().SingleFooting.Designed);
                        }},
            // A Compute whose footing fails the bending check, with a 0.2 m cover.
            LaterChange{"DesignerCheckFails",
                        [](Project& p) {
                            // Depth 0.10 at side 1.8 fails bending along X, the same as the
                            // designer's square test, so the design ends without Designed.
                            DesignerCompute(p, "0.2", "1.8", "0.10");
                            ASSERT_FALSE(p.session().SingleFooting.Designed);
                        }},
            // Every shared setting changed, as the pile-cap windows and the designers may.
            LaterChange{"EverySetting",
                        [](Project& p) {
                            FootingSettings& s = p.session().Footing;
                            s.AllowableBearing = 1.5f;
                            s.FootingWeightFraction = 0.5f;
                            s.FootingCover = 0.25f;
                            s.FootLongBarType = kBarRB;
                            // A short bar kind of 0 is included as well, so even an unusable
                            // shared value must not reach the committed views.
                            s.FootShortBarType = 0;
                            s.FootLongBarDia = 28;
                            s.FootShortBarDia = 6;
                            s.FootingProject = "other";
                            s.FootingEngineer = "other";
                            s.FootingName = "F9";
                            s.AllowableBearingSingle = 9;
                            s.PileCapCover = 0.2f;
                        }})),
    [](const ::testing::TestParamInfo<std::tuple<bool, LaterChange>>& row) {
        // The generated name has the form "<grouping>_<change>", for example
        // "Grouped_ParametersNext".
        return std::string(std::get<0>(row.param) ? "Grouped_" : "Every_") + std::get<1>(row.param).name;
    });

TEST(CommittedFooting, EachFootingKeepsItsBearingCoverAndAllowableShears) {
    Project p = CommittedFrame(false);
    // The run constants are copied before the records are read. Each record's vcb and vcp must
    // equal the values of the run that designed it.
    const DesignParameters run = p.results().Design;
    for (int n = 1; n <= 3; ++n) {
        const GroundFootingResult& r = p.results().SpreadFootings.GroundFootingResults[n];
        EXPECT_EQ(r.AllowableBearing, 6.0f) << n;
        EXPECT_EQ(r.Cover, 0.075f) << n;
        EXPECT_EQ(r.vcb, run.vcb) << n;
        EXPECT_EQ(r.vcp, run.vcp) << n;
        // Thickness is built as cover plus effective depth. The float comparison allows for the
        // rounding of that sum.
        EXPECT_FLOAT_EQ(r.T, r.Cover + r.D) << n;
    }
}
