// The solver windows: ticks, status, Start replaced by OK, the single failure path.
#include <QApplication>
#include <new>

#include <gtest/gtest.h>

#include "common/scripted_prompt.h"
#include "model/paramfile.h"
#include "model/project.h"
#include "solver/run.h"
#include "solver/ui/frmSolve.h"

using namespace dorvek;

namespace {

// One beam of 4 m between two columns: the smallest floor a run designs.
Project OneBeamFloor() {
    Project p;
    p.Heading.NodeCount = p.Heading.NodeRecordCount = 2;
    p.Heading.BeamCount = p.Heading.BeamSecTypeCount = p.Heading.ColSecTypeCount = 1;
    AllocateModelTables(p);
    p.Nodes[2].X = 4;
    for (int i = 1; i <= 2; ++i) {
        p.NodeRecords[i].X = p.Nodes[i].X;
        p.NodeRecords[i].Status = kNodeColumn;
        p.NodeRecords[i].ColSecType = 1;
    }
    p.Beams[1].SectionCount = 1;
    p.Beams[1].Node[0] = 1;
    p.Beams[1].Node[1] = 2;
    p.Beams[1].SecType[1] = 1;
    p.BeamSectionTypes[1] = {0.2f, 0.4f, 0.03f, 0.03f};
    p.ColumnSectionTypes[1].SideA = p.ColumnSectionTypes[1].SideB = 0.25f;
    p.ColumnSectionTypes[1].Cover = 0.03f;
    p.Parameters = DefaultParameters();
    return p;
}

}  // namespace

TEST(frmSolve, RunTicksEveryStageAndPutsOKInPlaceOfStart) {
    Project p = OneBeamFloor();
    ScriptedPrompt prompt;
    frmSolve w(p, prompt);
    w.show();
    const QPoint startPos = w.cmdStart->pos();
    w.cmdStart_Click();
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_TRUE(w.chkSlab->isChecked());
    EXPECT_TRUE(w.chkBeam->isChecked());
    EXPECT_TRUE(w.chkColumn->isChecked());
    EXPECT_FALSE(w.cmdStart->isVisible());
    EXPECT_TRUE(w.cmdOK->isVisible());
    EXPECT_EQ(w.cmdOK->pos(), startPos);
    EXPECT_EQ(w.stbSolve->currentMessage().toStdString(), kStatusRunDone);
    EXPECT_TRUE(p.ResultsValid);
}

TEST(frmSolve, FailedRunShowsOneMessageClosesAndLeavesResultsInvalid) {
    Project p = OneBeamFloor();
    p.Beams[1].Node[1] = 7;  // no such node
    p.ResultsValid = true;   // results of an earlier run must not survive a failed one
    ScriptedPrompt prompt;
    frmSolve w(p, prompt);
    w.show();
    w.cmdStart_Click();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, kMsgRunFailed);
    EXPECT_EQ(prompt.asked[0].title, kTitleError);
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_FALSE(p.ResultsValid);
}

struct FootingCase {
    FootingType kind;
    bool designs;          // the footing windows design the footings
    const char* caption;   // of chkFooting
    bool windowsShown;
    bool ticked;
    const char* status;
};

class frmSolveAllFooting : public ::testing::TestWithParam<FootingCase> {};

TEST_P(frmSolveAllFooting, FootingStepEndsTheRunNormallyEitherWay) {
    const FootingCase c = GetParam();
    Project p = OneBeamFloor();
    p.FootingKind = c.kind;
    p.FootingDoneFlag = true;  // cleared just before the footing step
    ScriptedPrompt prompt;
    frmSolveAll w(p, prompt);
    bool shown = false;
    w.setFootingWindows([&] {
        shown = true;
        EXPECT_FALSE(p.FootingDoneFlag);
        if (c.designs) p.FootingDoneFlag = true;
    });
    w.show();
    EXPECT_EQ(w.chkFooting->text().toStdString(), c.caption);
    w.cmdStart_Click();
    EXPECT_EQ(shown, c.windowsShown);
    EXPECT_EQ(w.chkFooting->isChecked(), c.ticked);
    EXPECT_EQ(w.stbSolve->currentMessage().toStdString(), c.status);
    EXPECT_FALSE(w.cmdStart->isVisible());
    EXPECT_TRUE(w.cmdOK->isVisible());
    EXPECT_TRUE(p.ResultsValid);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, frmSolveAllFooting,
    ::testing::Values(
        FootingCase{FootingType::Spread, true, "      ออกแบบฐานรากวางบนดิน", true, true, kStatusRunWithFootingsDone},
        FootingCase{FootingType::PileCap, true, "      ออกแบบฐานรากวางเสาเข็ม", true, true, kStatusRunWithFootingsDone},
        FootingCase{FootingType::Spread, false, "      ออกแบบฐานรากวางบนดิน", true, false, kStatusFooting},
        FootingCase{FootingType::None, true, "", false, false, kStatusFooting}));

TEST(frmSolveAll, AnyExceptionOfTheRunEndsInTheRunsMessageAndTheWindowGoesOn) {
    Project p = OneBeamFloor();
    p.FootingKind = FootingType::Spread;
    ScriptedPrompt prompt;
    frmSolveAll w(p, prompt);
    // The footing windows run out of memory.
    w.setFootingWindows([] { throw std::bad_alloc(); });
    w.show();
    w.cmdStart_Click();
    ASSERT_EQ(prompt.messages(), std::vector<std::string>{kMsgRunFailed});
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_FALSE(p.ResultsValid);
}
