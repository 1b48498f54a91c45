// The pile-cap viewer and results table without their windows: the panel's texts of one
// cap, the caps it steps through, the table's rows and the figure dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/numtext.h"
#include "common/recording_surface.h"
#include "footing/drawings/pilefigures.h"
#include "footing/pile/piledesign.h"
#include "footing/pile/pilegrids.h"
#include "footing/pile/pileviewer.h"
#include "footing/shared/viewerstepping.h"
#include "tests/footing/pile_fixture.h"
#include "tests/support/param_names.h"

namespace dorvek {
namespace {

// Builds a record marked Designed, with name F1, a fixed pile type, and the given pile count, bar
// count, bar kind and diameter. Every other field stays at its default, so each test sets only
// what it checks. For example, designed(2, 12) gives 12 bars of kBarDB 12 mm.
PileFootingResult designed(int piles, int16_t bars, uint8_t kind = kBarDB, int16_t dia = 12) {
    PileFootingResult r;
    r.Name = "F1";
    r.PileType = "I-18 (0.18 x 0.18 x 12.00 m)";
    r.PileCount = static_cast<int16_t>(piles);
    r.Bars = bars;
    r.BarType = kind;
    r.BarDia = dia;
    r.Status = PileCapStatus::Designed;
    return r;
}

// ResultPF writes the size as "width x length" with two decimals, and the thickness and loads with
// three. Steel1 joins the bar count, kind and diameter, as in "16 - DB 20 mm". A one-pile cap
// selects the OnePile frame and shows neither a stopped message nor crack control.
TEST(PileCapTexts, OnePileShowsItsBarsAndTiesFromTheRecord) {
    PileFootingResult r = designed(1, 16, kBarDB, 20);
    r.CapWidth = r.CapLength = 0.8f;
    r.T = 0.4f;
    r.DesignLoad = 16.144f;
    r.AllowLoad = 7.5f;
    // The stirrup text is expected exactly as the record holds it, so nothing is rebuilt from the
    // bar settings.
    r.TieText = "2ป-RB 9 mm @ 0.10 m";
    const PileCapTexts t = ResultPF(r);
    EXPECT_EQ(t.Caption, "F1");
    EXPECT_EQ(t.Size, "0.80 x 0.80");
    EXPECT_EQ(t.T, "0.400");
    EXPECT_EQ(t.PileType, "I-18 (0.18 x 0.18 x 12.00 m)");
    EXPECT_EQ(t.PileCount, "1");
    EXPECT_EQ(t.DesignLoad, "16.144");
    EXPECT_EQ(t.AllowLoad, "7.500");
    EXPECT_EQ(t.Frame, PileDetailFrame::OnePile);
    EXPECT_EQ(t.Steel1, "16 - DB 20 mm");
    EXPECT_EQ(t.Stirrup, "2ป-RB 9 mm @ 0.10 m");
    EXPECT_TRUE(t.Stopped.empty());
    EXPECT_FALSE(t.CrackControl);
}

// For two or more piles, the shear and moment figures are written with two decimals, rounded:
// 5.126 gives "5.13" and 1.004 gives "1.00". Only a two-pile cap turns on CrackControl, whose
// TempSteel line uses Bars2 with the cap's own bar kind and diameter.
TEST(PileCapTexts, TwoOrMorePilesShowTheChecksWithTheStressesTheyWereDesignedWith) {
    PileFootingResult r = designed(2, 12, kBarRB, 12);
    r.CapWidth = 0.9f;
    r.CapLength = 1.5f;
    r.T = 0.525f;
    r.vcp = 6.971f;
    r.vcb = 3.814f;
    r.vp = 5.126f;
    r.vb = 1.004f;
    // 7000.125 lies exactly halfway between two-decimal values, and the expectation is that it
    // rounds up to "7000.13".
    r.Mc = 7000.125f;
    r.M = 6599.5f;
    r.AsReq = 10.444f;
    r.PerimReq = 7.5f;
    r.Bars2 = 9;
    const PileCapTexts t = ResultPF(r);
    EXPECT_EQ(t.Frame, PileDetailFrame::NotOnePile);
    EXPECT_EQ(t.Size, "0.90 x 1.50");  // the side along Y first
    EXPECT_EQ(t.T, "0.525");
    EXPECT_EQ(t.Vcp, "6.97");
    EXPECT_EQ(t.Vp, "5.13");
    EXPECT_EQ(t.Vcb, "3.81");
    EXPECT_EQ(t.Vb, "1.00");
    EXPECT_EQ(t.Mc, "7000.13");
    EXPECT_EQ(t.M, "6599.50");
    EXPECT_EQ(t.As, "10.44");
    EXPECT_EQ(t.O, "7.50");
    EXPECT_EQ(t.Steel, "12 - RB 12 mm");
    EXPECT_TRUE(t.CrackControl);
    EXPECT_EQ(t.TempSteel, "9 - RB 12 mm");
    // Three, four and five piles still use the NotOnePile frame, but none of them gets crack
    // control or a temperature-steel line.
    for (int piles : {3, 4, 5}) {
        SCOPED_TRACE(piles);
        const PileCapTexts more = ResultPF(designed(piles, 10));
        EXPECT_EQ(more.Frame, PileDetailFrame::NotOnePile);
        EXPECT_FALSE(more.CrackControl);
        EXPECT_TRUE(more.TempSteel.empty());
    }
}

// Bar texts come from the BarType and BarDia stored in the result. Changing the session's footing
// bar settings after the design must leave Steel1 unchanged.
TEST(PileCapTexts, BarTextsStayThoseOfTheDesignWhenTheSettingsChange) {
    Project p;
    p.results().PileCaps.ColumnCount = 1;
    // The tables are indexed from 1, so a size of 1 makes entry [1] the only cap.
    p.results().PileCaps.PileFootingColumns.reset(1);
    p.results().PileCaps.PileFootingResults.reset(1);
    p.results().PileCaps.PileFootingResults[1] = designed(1, 8, kBarDB, 16);
    p.session().Footing.FootLongBarType = kBarDB;
    p.session().Footing.FootLongBarDia = 16;
    const std::string before = ResultPF(PileViewerCap(p, 1)).Steel1;
    p.session().Footing.FootLongBarType = kBarRB;
    p.session().Footing.FootLongBarDia = 25;
    EXPECT_EQ(before, "8 - DB 16 mm");
    EXPECT_EQ(ResultPF(PileViewerCap(p, 1)).Steel1, before);
}

// A cap not designed: the general values its design wrote, "-" for the others, and in
// place of the detail frames the message that stopped it. At its load check a one-pile cap
// has its size and thickness, a four- or five-pile cap its size; two piles have only their
// length and three piles nothing of their plan.
struct StoppedCase {
    // name gives the test its name through test::caseName; the other strings are the expected
    // panel and table texts.
    const char* name;
    PileCapStatus status;
    int piles;
    const char* size;
    const char* thickness;
    const char* load;
    const char* message;
};
class StoppedCap : public ::testing::TestWithParam<StoppedCase> {};
// Every case gives the record the same 0.80 m sides and 0.400 m thickness. The pile count and the
// status therefore decide what is shown, not whether the values are set. A record that is not
// Designed never selects a detail frame.
TEST_P(StoppedCap, ShowsWhatItsDesignWrote) {
    const StoppedCase& c = GetParam();
    PileFootingResult r = designed(c.piles, 0);
    r.Status = c.status;
    r.CapWidth = r.CapLength = 0.8f;
    r.T = 0.4f;
    // The design load of 31.5 t is above the allowed 30 t, as a failed load check would leave it.
    // The NotDesigned case still expects "-" for the load.
    r.DesignLoad = 31.5f;
    r.AllowLoad = 30;
    const PileCapTexts t = ResultPF(r);
    EXPECT_EQ(t.Frame, PileDetailFrame::None);
    EXPECT_EQ(t.Size, c.size);
    EXPECT_EQ(t.T, c.thickness);
    EXPECT_EQ(t.DesignLoad, c.load);
    EXPECT_EQ(t.AllowLoad, "30.000");
    EXPECT_EQ(t.Stopped, c.message);
    // The pile count is shown for every status.
    EXPECT_EQ(t.PileCount, std::to_string(c.piles));
    // The table shows the same.
    PileCapRun run;
    run.ColumnCount = 1;
    run.PileFootingColumns.reset(1);
    run.PileFootingResults.reset(1);
    run.PileFootingResults[1] = r;
    // Row 0 of the grid is the header, so row 1 is the single cap. Column 3 holds the design load,
    // column 7 the plan size and column 8 the thickness.
    const Grid g = PileCapResultsGrid(run);
    EXPECT_EQ(g.text(1, 3), c.load);
    // The table joins the sides with a capital "X", where the panel uses "x".
    EXPECT_EQ(g.text(1, 7), std::string(c.size) == "-" ? "-" : "0.80 X 0.80");
    EXPECT_EQ(g.text(1, 8), c.thickness);
}
// The seven cases cover a load-check stop for each count from one to five, a one-pile bar stop,
// and a never-designed seven-pile cap that shows "-" everywhere and an empty message.
INSTANTIATE_TEST_SUITE_P(
    Statuses, StoppedCap,
    ::testing::Values(StoppedCase{"OnePileLoadCheck", PileCapStatus::LoadCheckFailed, 1, "0.80 x 0.80", "0.400",
                                  "31.500", kMsgPileLoadCheck},
                      StoppedCase{"TwoPilesLoadCheck", PileCapStatus::LoadCheckFailed, 2, "-", "-", "31.500",
                                  kMsgPileLoadCheck},
                      StoppedCase{"ThreePilesLoadCheck", PileCapStatus::LoadCheckFailed, 3, "-", "-", "31.500",
                                  kMsgPileLoadCheck},
                      StoppedCase{"FourPilesLoadCheck", PileCapStatus::LoadCheckFailed, 4, "0.80 x 0.80", "-",
                                  "31.500", kMsgPileLoadCheck},
                      StoppedCase{"FivePilesLoadCheck", PileCapStatus::LoadCheckFailed, 5, "0.80 x 0.80", "-",
                                  "31.500", kMsgPileLoadCheck},
                      StoppedCase{"OnePileBarsTooSmall", PileCapStatus::BarsTooSmall, 1, "0.80 x 0.80", "0.400",
                                  "31.500", kMsgPileBarsTooSmall},
                      StoppedCase{"SevenPilesNotDesigned", PileCapStatus::NotDesigned, 7, "-", "-", "-", ""}),
    test::caseName);

// The rule above is what the designs write: each count stopped at its load check shows
// the size and thickness of its working result that are not 0, and "-" for those that are.
class StoppedDesign : public ::testing::TestWithParam<int> {};
// This case runs the real design so that it stops at the load check, then feeds the sides and
// thickness that design left into ResultPF. A size is expected only when both sides are above 0,
// and a thickness only when T is above 0.
TEST_P(StoppedDesign, ShowsTheSizeAndThicknessItsLoadCheckLeft) {
    const int n = GetParam();
    PileCapInputs in = test::CapOnRow(20, n, 11);
    // CapOnRow would allow piles times the row-11 safe load. Overriding it with 1 t puts it far
    // below Pd = 0.2 × 20 + 20 = 24 t, so every count fails the check.
    in.Pa = 1;
    const PileCapWorking w = DesignPileCap(n, in);
    // The expectations below only make sense for a load-check stop, so any other outcome ends the
    // case here.
    ASSERT_EQ(w.Status, PileCapStatus::LoadCheckFailed);
    PileFootingResult r = designed(n, 0);
    r.Status = w.Status;
    r.CapWidth = w.CapWidth;
    r.CapLength = w.CapLength;
    r.T = w.T;
    const PileCapTexts t = ResultPF(r);
    const bool sized = w.CapWidth > 0 && w.CapLength > 0;
    EXPECT_EQ(t.Size, sized ? formatFixed(w.CapWidth, 2) + " x " + formatFixed(w.CapLength, 2) : std::string("-"));
    EXPECT_EQ(t.T, w.T > 0 ? formatFixed(w.T, 3) : std::string("-"));
}
// Range(1, 6) excludes its end, so the counts tested are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Counts, StoppedDesign, ::testing::Range(1, 6), test::numbered("Piles"));

// NextFooting(current, count) goes from the last cap back to cap 1. PreviousFooting stays at cap 1
// instead of wrapping round to the last.
TEST(PileViewerSteps, NextWrapsBackStopsAtTheFirst) {
    EXPECT_EQ(NextFooting(3, 3), 1);
    EXPECT_EQ(NextFooting(2, 3), 3);
    EXPECT_EQ(PreviousFooting(1), 1);
    EXPECT_EQ(PreviousFooting(3), 2);
}

// The default answer is the next cap, wrapping to "1" after the last, and the prompt names the
// range from 1 to the cap count.
TEST(PileViewerSteps, SelectOffersTheNextCapAndNamesTheLast) {
    EXPECT_EQ(SelectFootingDefault(5, 5), "1");
    EXPECT_EQ(SelectFootingDefault(2, 5), "3");
    EXPECT_EQ(SelectFootingPrompt(12), "จำนวนฐานรากตั้งแต่หมายเลข 1-12");
}

struct AnswerCase {
    const char* answer;
    std::optional<int> cap;
};
class SelectAnswer : public ::testing::TestWithParam<AnswerCase> {};
// ReadSelectedFooting accepts only a whole number from 1 to the count, with surrounding spaces
// allowed. Anything else, including empty, fractional, negative, out-of-range or overflowing text
// such as "1e400", gives nullopt.
TEST_P(SelectAnswer, OnlyAWholeNumberOfACapSelects) {
    EXPECT_EQ(ReadSelectedFooting(GetParam().answer, 5), GetParam().cap);
}
INSTANTIATE_TEST_SUITE_P(Answers, SelectAnswer,
                         ::testing::Values(AnswerCase{"4", 4}, AnswerCase{" 5 ", 5}, AnswerCase{"1", 1},
                                           AnswerCase{"", std::nullopt}, AnswerCase{"abc", std::nullopt},
                                           AnswerCase{"0", std::nullopt}, AnswerCase{"-2", std::nullopt},
                                           AnswerCase{"6", std::nullopt}, AnswerCase{"2.5", std::nullopt},
                                           AnswerCase{"1e400", std::nullopt}),
                         test::nameFrom(&AnswerCase::answer, "Answer_"));

// A run of 11 columns in 4 groups: columns i of group (i + 2) / 3, the group's cap named
// after it.
PileCapRun ElevenColumnsInFourGroups(bool grouped) {
    // Group (i + 2) / 3 gives columns 1–3 group 1, columns 4–6 group 2, columns 7–9 group 3, and
    // columns 10–11 group 4. Column nodes run from 21 to 31.
    PileCapRun run;
    run.Grouped = grouped;
    run.ColumnCount = 11;
    run.PileGroupCount = 4;
    run.PileFootingColumns.reset(11);
    run.PileFootingResults.reset(11);
    for (int i = 1; i <= 11; ++i) {
        PileFootingColumn& c = run.PileFootingColumns[i];
        c.Node = static_cast<int16_t>(20 + i);
        c.Group = static_cast<int16_t>((i + 2) / 3);
        c.Name = "F" + std::to_string(c.Group);
        PileFootingResult& r = run.PileFootingResults[i];
        r.Name = "F" + std::to_string(i);
        // In a grouped run each result's node is 0, so a grouped table row can take its node only
        // from its column record.
        r.Node = grouped ? 0 : c.Node;
    }
    return run;
}

// The viewer counts the run's 4 groups when the run is grouped and its 11 columns when it is not,
// and cap k is result k. The session flag and the results' ColumnCount are deliberately set
// against the run to show that they are not read.
TEST(PileViewerCaps, GroupsOrColumnsOfThePublishedRun) {
    for (bool grouped : {true, false}) {
        Project p;
        p.results().PileCaps = ElevenColumnsInFourGroups(grouped);
        // What the shared flags say now does not matter: the run keeps its own mode.
        p.session().GroupedFootingDesign = !grouped;
        p.results().ColumnCount = 3;
        const int total = grouped ? 4 : 11;
        EXPECT_EQ(PileViewerCapCount(p), total);
        for (int k = 1; k <= total; ++k) EXPECT_EQ(PileViewerCap(p, k).Name, "F" + std::to_string(k));
    }
}

// A fresh project has no run, so there is nothing to show. A grouped run with a group count of 0
// is also reported as having nothing to show.
TEST(PileViewerCaps, NothingPublishedNothingToShow) {
    Project p;
    EXPECT_FALSE(HasPileCapDetails(p));
    p.results().PileCaps = ElevenColumnsInFourGroups(true);
    EXPECT_TRUE(HasPileCapDetails(p));
    p.results().PileCaps.PileGroupCount = 0;
    EXPECT_FALSE(HasPileCapDetails(p));
}

// The grouped table has one row per column plus the header, 12 in all, with 9 columns. Each row
// shows its group's cap, which is result number group, next to its own column's node.
TEST(PileCapTable, GroupedRowsShowTheirGroupsCapEachWithItsOwnNode) {
    PileCapRun run = ElevenColumnsInFourGroups(true);
    PileFootingResult& cap = run.PileFootingResults[2];
    cap = designed(2, 12);
    cap.Name = "F2";
    cap.EstLoad = 24;
    cap.DesignLoad = 25.361f;
    cap.AllowLoad = 30;
    cap.CapWidth = 1.2f;
    cap.CapLength = 2.1f;
    cap.T = 0.6f;
    const Grid g = PileCapResultsGrid(run);
    // These checks come first so that the cell reads below cannot go past the grid.
    ASSERT_EQ(g.rows(), 12);
    ASSERT_EQ(g.cols(), 9);
    const std::vector<std::string> header = {"ฐานราก", "จุดต่อที่", "นน.ออกแบบประเมิน (T)", "นน.ออกแบบจริง (T)",
                                             "นน.ปลอดภัย (T)", "ชนิดเสาเข็ม", "จำนวน (ต้น)", "หน้าตัดฐานราก (m)",
                                             "ความหนา (m)"};
    const int widths[] = {700, 700, 1850, 1500, 1500, 3000, 950, 1500, 1100};
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(g.text(0, c), header[c]);
        EXPECT_EQ(g.colWidth(c), widths[c]);
        EXPECT_EQ(g.alignment(0, c), kAlignCenterBottom);
        EXPECT_EQ(g.alignment(1, c), kAlignCenterCenter);
    }
    // Rows 4 to 6 are the columns of group 2, since (4 + 2) / 3 = (6 + 2) / 3 = 2. They all repeat
    // result 2, but with nodes 24, 25 and 26.
    for (int i = 4; i <= 6; ++i) {
        SCOPED_TRACE(i);
        const std::vector<std::string> row = {"F2", std::to_string(20 + i), "24.000", "25.361", "30.000",
                                              "I-18 (0.18 x 0.18 x 12.00 m)", "2", "1.20 X 2.10", "0.600"};
        for (int c = 0; c < 9; ++c) EXPECT_EQ(g.text(i, c), row[c]);
    }
    // A group whose cap was not designed: its loads and piles, "-" for the rest.
    EXPECT_EQ(g.text(1, 0), "F1");
    EXPECT_EQ(g.text(1, 1), "21");
    EXPECT_EQ(g.text(1, 3), "-");
    EXPECT_EQ(g.text(1, 7), "-");
    EXPECT_EQ(g.text(1, 8), "-");
}

// In an ungrouped run, row i is the cap of column i, with node 20 + i. An empty run gives only the
// header row.
TEST(PileCapTable, EveryFootingRowIsTheCapOfItsColumn) {
    PileCapRun run = ElevenColumnsInFourGroups(false);
    const Grid g = PileCapResultsGrid(run);
    ASSERT_EQ(g.rows(), 12);
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(g.text(i, 0), "F" + std::to_string(i));
        EXPECT_EQ(g.text(i, 1), std::to_string(20 + i));
    }
    // A default-constructed run yields a grid with only the header row.
    EXPECT_EQ(PileCapResultsGrid(PileCapRun{}).rows(), 1);
}

struct FigureCase {
    const char* name;
    int piles;
    int16_t bars;
    PileCapStatus status;
    PileFigure figure;
};
class FigureDispatch : public ::testing::TestWithParam<FigureCase> {};
// GraphicPF returns the figure it chose. The first recorded primitive that is not a World step
// must be the single Clear, in RGB(128, 128, 255). When no figure applies, nothing is drawn after
// that clear.
TEST_P(FigureDispatch, ClearsTheBlueThenDrawsTheFigureOfTheCount) {
    const FigureCase& c = GetParam();
    PileFootingResult r = designed(c.piles, c.bars);
    r.Status = c.status;
    RecordingSurface s;
    s.textAt(100, 100, "the figure before");
    s.reset();
    EXPECT_EQ(GraphicPF(r, s), c.figure);
    // The whole area is cleared before anything is drawn, the labels of the figure before
    // with it: they are texts on the surface.
    const auto& drawn = s.primitives();
    std::size_t first = 0;
    while (first < drawn.size() && drawn[first].kind == Primitive::World) ++first;
    ASSERT_LT(first, drawn.size());
    EXPECT_EQ(drawn[first].kind, Primitive::Clear);
    EXPECT_EQ(drawn[first].colour, Colour::fromRgb(128, 128, 255));
    EXPECT_EQ(s.of(Primitive::Clear).size(), 1u);
    if (c.figure == PileFigure::None) { EXPECT_EQ(drawn.size(), first + 1); }
}
// A one-pile cap draws only with 8 or 16 bars. Two to five piles each have their own figure. Six
// piles, or any status other than Designed, give None after the clear.
INSTANTIATE_TEST_SUITE_P(
    Counts, FigureDispatch,
    ::testing::Values(FigureCase{"OnePile8Bars", 1, 8, PileCapStatus::Designed, PileFigure::OnePile8Bars},
                      FigureCase{"OnePile16Bars", 1, 16, PileCapStatus::Designed, PileFigure::OnePile16Bars},
                      FigureCase{"OnePile12BarsNone", 1, 12, PileCapStatus::Designed, PileFigure::None},
                      FigureCase{"TwoPiles", 2, 12, PileCapStatus::Designed, PileFigure::TwoPile},
                      FigureCase{"ThreePiles", 3, 12, PileCapStatus::Designed, PileFigure::ThreePile},
                      FigureCase{"FourPiles", 4, 12, PileCapStatus::Designed, PileFigure::FourPile},
                      FigureCase{"FivePiles", 5, 12, PileCapStatus::Designed, PileFigure::FivePile},
                      FigureCase{"SixPilesNone", 6, 12, PileCapStatus::Designed, PileFigure::None},
                      FigureCase{"LoadCheckFailedNone", 2, 12, PileCapStatus::LoadCheckFailed, PileFigure::None},
                      FigureCase{"BarsTooSmallNone", 1, 0, PileCapStatus::BarsTooSmall, PileFigure::None}),
    test::caseName);

}  // namespace
}  // namespace dorvek
