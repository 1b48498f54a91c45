#include "footing/sheets/pilesheetprint.h"

#include <gtest/gtest.h>

#include "common/codepage.h"
#include "common/recording_print_target.h"
#include "common/runerror.h"
#include "tests/footing/sheets/pilesheet_fixture.h"
#include "tests/support/param_names.h"

namespace dorvek {
namespace {

using test::SheetCap;
using Status = PileSheetStatus;

// A published run of every footing with five caps: cap k on k piles (cap 1 with 16 bars),
// and cap 6 whose design stopped at the load check; columns 7 and 8 hold nothing.
Project RunOfCaps() {
    std::vector<PileFootingResult> caps;
    for (int k = 1; k <= 5; ++k) caps.push_back(SheetCap(k, 0.3f, 0.3f));
    caps[0].Bars = 16;
    caps.push_back(SheetCap(2, 0.3f, 0.3f));
    caps.back().Status = PileCapStatus::LoadCheckFailed;
    Project p = test::ProjectWithCaps(caps, 8);
    p.results().PileCaps.ColumnCount = 6;
    return p;
}

PileSheetEnv Env() { return {"05-03-2024", test::SheetWindowMeasure()}; }

TEST(PrintPileSheet, PrintsEachCapOnOnePageOfItsOwnJob) {
    const Project p = RunOfCaps();
    RecordingPrintTarget target;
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
    if (GetParam().change) GetParam().change(p);
    RecordingPrintTarget target;
    EXPECT_EQ(PrintPileSheet(target, p, GetParam().k, Env()), GetParam().status);
    EXPECT_TRUE(target.jobs().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PileSheetRefusals,
    ::testing::Values(Refusal{"Zero", 0, Status::NoSuchCap, nullptr},
                      Refusal{"Negative", -1, Status::NoSuchCap, nullptr},
                      Refusal{"PastTheColumns", 7, Status::NoSuchCap, nullptr},
                      Refusal{"PastTheTable", 9, Status::NoSuchCap, nullptr},
                      Refusal{"PastTheGroups", 3, Status::NoSuchCap,
                              [](Project& p) {
                                  p.results().PileCaps.Grouped = true;
                                  p.results().PileCaps.PileGroupCount = 2;
                              }},
                      Refusal{"NoRun", 1, Status::NoRun, [](Project& p) { p.results().PileCaps = PileCapRun{}; }},
                      Refusal{"StoppedDesign", 6, Status::NotDesigned, nullptr},
                      Refusal{"TwelveBars", 1, Status::NoDrawing,
                              [](Project& p) { p.results().PileCaps.PileFootingResults[1].Bars = 12; }},
                      Refusal{"SixPiles", 2, Status::NoDrawing,
                              [](Project& p) { p.results().PileCaps.PileFootingResults[2].PileCount = 6; }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PrintPileSheet, APrinterThatFailsLeavesTheJobAborted) {
    const Project p = RunOfCaps();
    RecordingPrintTarget target;
    target.failEnd = true;
    EXPECT_EQ(PrintPileSheet(target, p, 2, Env()), Status::PrinterFailed);
    ASSERT_EQ(target.jobs().size(), 1U);
    EXPECT_EQ(target.jobs()[0].state, RecordingPrintTarget::JobState::Aborted);

    RecordingPrintTarget refusing;
    refusing.refuseBegin = true;
    EXPECT_EQ(PrintPileSheet(refusing, p, 2, Env()), Status::CannotBegin);
    EXPECT_TRUE(refusing.jobs().empty());
}

// What the shared patterns and the pile choice hold now does not reach a sheet: every
// number has two decimals, the pile is the one the cap was designed with.
TEST(PrintPileSheet, PrintsTheCapAsDesignedWhateverTheSettingsHold) {
    Project p = RunOfCaps();
    p.session().Formats.FmtDim = "0";  // as the parameters dialog leaves it
    p.session().Formats.FmtSF = "0.0";
    p.session().Footing.PileTypeIndex = 5;
    p.session().Footing.PileTypeName = "S-26 (0.26 x 0.26 x 18.00 m)";
    p.session().Footing.PileSafeLoad = 30;
    p.results().PileCaps.PileFootingResults[3].ColA = p.results().PileCaps.PileFootingResults[3].ColB = 0.3f;
    RecordingPrintTarget target;
    ASSERT_EQ(PrintPileSheet(target, p, 3, Env()), Status::Printed);
    std::vector<std::string> texts;
    for (const Primitive& prim : target.jobs()[0].pages[0])
        if (prim.kind == Primitive::Text) texts.push_back(prim.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"0.20", "0.20", "0.05", "0.10", "0.10", "1 - RB 20 รัดรอบ",
                                               "คอนกรีตหยาบ", "ทรายหยาบกระทุ้งแน่น",
                                               "I-18 (0.18 x 0.18 x 12.00 m) จำนวน 3 ต้น",
                                               "รับน้ำหนักปลอดภัยไม่น้อยกว่า  7.50  T/ต้น", "0.30", "0.30"}));
}

// A failure while the page is drawn (here the windows' measure) abandons the job.
TEST(PrintPileSheet, AFailureOnThePageAbortsTheJob) {
    const Project p = RunOfCaps();
    RecordingPrintTarget target;
    PileSheetEnv env = Env();
    env.window.height = [](const std::string&) -> double { throw RunError(RunErrorKind::InvalidCall, "no font"); };
    EXPECT_EQ(NewGraphicPOPrn(target, p, 1, env), Status::PrinterFailed);
    ASSERT_EQ(target.jobs().size(), 1U);
    EXPECT_EQ(target.jobs()[0].state, RecordingPrintTarget::JobState::Aborted);
}

// ---- The two sheets with a heading ----------------------------------------------------

// A grouped run of four caps named F7 to F10: one pile with 16 bars, two, three and four
// piles, columns wider along X.
Project HeadedRun() {
    std::vector<PileFootingResult> caps;
    for (int k = 1; k <= 4; ++k) {
        caps.push_back(SheetCap(k, 0.40f, 0.30f));
        caps.back().Name = "F" + std::to_string(k + 6);
    }
    caps[0].Bars = 16;
    Project p = test::ProjectWithCaps(caps, 5);
    p.results().PileCaps.Grouped = true;
    p.results().PileCaps.PileGroupCount = 4;
    return p;
}

struct PageCase {
    const char* golden;
    Status (*print)(PrintTarget&, const Project&, int, const PileSheetEnv&);
    int k;
};

class HeadedSheetPages : public ::testing::TestWithParam<PageCase> {};

// The whole page: heading or header block dated 05-03-2024, the drawing, the title.
TEST_P(HeadedSheetPages, PrintTheirPage) {
    const Project p = HeadedRun();
    RecordingPrintTarget target;
    target.setTextMetrics(test::SheetPrinterMetrics);
    ASSERT_EQ(GetParam().print(target, p, GetParam().k, Env()), Status::Printed);
    ASSERT_EQ(target.jobs().size(), 1U);
    ASSERT_EQ(target.jobs()[0].pages.size(), 1U);
    test::ExpectSheetGolden(GetParam().golden, target.jobs()[0].pages[0]);
}

INSTANTIATE_TEST_SUITE_P(Sheets, HeadedSheetPages,
                         ::testing::Values(PageCase{"page_onepile16.txt", NewGraphicPOPrn, 1},
                                           PageCase{"page_heading_threepiles.txt", GraphicPOPrn, 3},
                                           PageCase{"page_heading_fourpiles.txt", GraphicPOPrn, 4}),
                         [](const ::testing::TestParamInfo<PageCase>& i) {
                             const std::string golden = i.param.golden;  // named for its golden file
                             return test::phraseName(golden.substr(0, golden.rfind('.')));
                         });

// Each sheet prints only the caps it has a drawing for.
TEST(HeadedSheets, RefuseCapsWithoutTheirDrawing) {
    Project p = HeadedRun();
    RecordingPrintTarget target;
    for (const int k : {2, 3, 4}) EXPECT_EQ(NewGraphicPOPrn(target, p, k, Env()), Status::NoDrawing) << k;
    for (const int k : {1, 2}) EXPECT_EQ(GraphicPOPrn(target, p, k, Env()), Status::NoDrawing) << k;
    p.results().PileCaps.PileFootingResults[1].Bars = 12;
    EXPECT_EQ(NewGraphicPOPrn(target, p, 1, Env()), Status::NoDrawing);
    EXPECT_EQ(GraphicPOPrn(target, p, 5, Env()), Status::NoSuchCap);  // past the groups
    EXPECT_TRUE(target.jobs().empty());
}

}  // namespace
}  // namespace dorvek
