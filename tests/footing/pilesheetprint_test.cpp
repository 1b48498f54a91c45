/*
 * Prints one pile-cap sheet through PrintPileSheet onto a recording print target and checks the
 * jobs it leaves behind. RunOfCaps builds the run that every test starts from, and Env supplies
 * the date text and window measure the sheet needs. Each printable cap must get its own job, with
 * exactly one page, and that job must end. Any refused number, missing run, stopped design or cap
 * without a drawing must return its status before a job begins. A printer that fails at the end
 * must leave an aborted job, and one that refuses to begin must leave no job.
 */
#include "footing/pilesheetprint.h"

#include <gtest/gtest.h>

#include "common/recording_print_target.h"
#include "tests/footing/pilesheet_fixture.h"

namespace dorvek {
namespace {

using testing::SheetCap;
using Status = PileSheetStatus;

// A published run of every footing with five caps: cap k on k piles (cap 1 with 16 bars),
// and cap 6 whose design stopped at the load check; columns 7 and 8 hold nothing.
Project RunOfCaps() {
    // The tables hold 8 entries but ColumnCount is 6. Entries 7 and 8 therefore exist but lie past
    // the run's columns. Cap 1 gets 16 bars because the refusal cases show 12 bars on one pile
    // have no drawing.
    Project p;
    PileCapRun& run = p.PileCaps;
    run.Grouped = false;
    run.ColumnCount = 6;
    run.PileFootingColumns.reset(8);
    run.PileFootingResults.reset(8);
    for (int k = 1; k <= 5; ++k) run.PileFootingResults[k] = SheetCap(k, 0.3f, 0.3f);
    run.PileFootingResults[1].Bars = 16;
    run.PileFootingResults[6] = SheetCap(2, 0.3f, 0.3f);
    run.PileFootingResults[6].Status = PileCapStatus::LoadCheckFailed;
    return p;
}

// Supplies a date text and the sheet window measure from the fixture.
PileSheetEnv Env() { return {"05-03-2024", testing::SheetWindowMeasure()}; }

TEST(PrintPileSheet, PrintsEachCapOnOnePageOfItsOwnJob) {
    const Project p = RunOfCaps();
    RecordingPrintTarget target;
    // Each call prints one cap, so five calls must leave five separate jobs, each ended with a
    // single page.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(PrintPileSheet(target, p, k, Env()), Status::Printed) << k;
    ASSERT_EQ(target.jobs().size(), 5U);
    for (const auto& job : target.jobs()) {
        EXPECT_EQ(job.state, RecordingPrintTarget::JobState::Ended);
        EXPECT_EQ(job.pages.size(), 1U);
    }
    EXPECT_EQ(target.jobs()[0].name, "แบบรายละเอียดของฐานราก F3");
}

// Numbers outside the run's caps, a run that does not exist, a cap whose design stopped
// and a cap the sheet has no drawing for: refused before a job begins.
struct Refusal {
    const char* name;
    int k;
    Status status;
    void (*change)(Project&);
};

class PileSheetRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(PileSheetRefusals, BeginNoJob) {
    Project p = RunOfCaps();
    // The change is applied to the fresh run before printing. A null change leaves the run as
    // built.
    if (GetParam().change) GetParam().change(p);
    RecordingPrintTarget target;
    EXPECT_EQ(PrintPileSheet(target, p, GetParam().k, Env()), GetParam().status);
    EXPECT_TRUE(target.jobs().empty());
}

// Cap 7 is refused even though the tables reach 8, because it lies past the 6 columns; 9 lies past
// the tables themselves. Cap 3 lies past 2 groups once the run is grouped.
INSTANTIATE_TEST_SUITE_P(
    Cases, PileSheetRefusals,
    ::testing::Values(Refusal{"Zero", 0, Status::NoSuchCap, nullptr},
                      Refusal{"Negative", -1, Status::NoSuchCap, nullptr},
                      Refusal{"PastTheColumns", 7, Status::NoSuchCap, nullptr},
                      Refusal{"PastTheTable", 9, Status::NoSuchCap, nullptr},
                      Refusal{"PastTheGroups", 3, Status::NoSuchCap,
                              [](Project& p) {
                                  p.PileCaps.Grouped = true;
                                  p.PileCaps.PileGroupCount = 2;
                              }},
                      Refusal{"NoRun", 1, Status::NoRun, [](Project& p) { p.PileCaps = PileCapRun{}; }},
                      Refusal{"StoppedDesign", 6, Status::NotDesigned, nullptr},
                      Refusal{"TwelveBars", 1, Status::NoDrawing,
                              [](Project& p) { p.PileCaps.PileFootingResults[1].Bars = 12; }},
                      Refusal{"SixPiles", 2, Status::NoDrawing,
                              [](Project& p) { p.PileCaps.PileFootingResults[2].PileCount = 6; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintPileSheet, APrinterThatFailsLeavesTheJobAborted) {
    const Project p = RunOfCaps();
    RecordingPrintTarget target;
    // With failEnd set, the job begins but its end fails, so it is recorded as aborted and
    // PrinterFailed is returned.
    target.failEnd = true;
    EXPECT_EQ(PrintPileSheet(target, p, 2, Env()), Status::PrinterFailed);
    ASSERT_EQ(target.jobs().size(), 1U);
    EXPECT_EQ(target.jobs()[0].state, RecordingPrintTarget::JobState::Aborted);

    RecordingPrintTarget refusing;
    // With refuseBegin set, the print cannot start, so CannotBegin is returned and no job is
    // recorded.
    refusing.refuseBegin = true;
    EXPECT_EQ(PrintPileSheet(refusing, p, 2, Env()), Status::CannotBegin);
    EXPECT_TRUE(refusing.jobs().empty());
}

}  // namespace
}  // namespace dorvek
