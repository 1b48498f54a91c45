// The solver windows: ticks, status, Start replaced by OK, the single failure path.
#include <QApplication>
#include <new>

#include <gtest/gtest.h>

#include "common/scripted_prompt.h"
#include "model/paramfile.h"
#include "model/project.h"
#include "tests/support/project_builder.h"
#include "tests/support/param_names.h"
#include "solver/run.h"
#include "solver/ui/frmSolve.h"

using namespace dorvek;

namespace {

// One beam of 4 m between two columns: the smallest floor a run designs.
Project OneBeamFloor() {
    test::ProjectBuilder f;
    // Both nodes lie on one horizontal line, with the second at the larger X, which is the order
    // the beam-line stage accepts; the reverse order ends the run with bad data.
    const int a = f.node(0, 0), b = f.node(4, 0);
    f.column(a);
    f.column(b);
    f.beam(a, b);
    f.columnSection({0.25f, 0.25f, 0, 0, 0, 0.03f});
    return f.build();
}

}  // namespace

TEST(frmSolve, RunTicksEveryStageAndPutsOKInPlaceOfStart) {
    Project p = OneBeamFloor();
    ScriptedPrompt prompt;
    frmSolve w(p, prompt);
    w.show();
    // Taken before the click, so the check after the run can show that OK sits exactly where Start
    // was.
    const QPoint startPos = w.cmdStart->pos();
    w.cmdStart_Click();
    // The scripted prompt records every message the window shows, so an empty record means the run
    // finished without one.
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_TRUE(w.chkSlab->isChecked());
    EXPECT_TRUE(w.chkBeam->isChecked());
    EXPECT_TRUE(w.chkColumn->isChecked());
    EXPECT_FALSE(w.cmdStart->isVisible());
    EXPECT_TRUE(w.cmdOK->isVisible());
    EXPECT_EQ(w.cmdOK->pos(), startPos);
    EXPECT_EQ(w.stbSolve->currentMessage().toStdString(), kStatusRunDone);
    EXPECT_TRUE(p.results().ResultsValid);
}

TEST(frmSolve, FailedRunShowsOneMessageClosesAndLeavesResultsInvalid) {
    Project p = OneBeamFloor();
    // The floor has only nodes 1 and 2, so an end node of 7 lies beyond the node count and the
    // beam-line stage stops the run with a bad-data error.
    p.change([&](Model& m) { m.Beams[1].Node[1] = 7; });  // no such node
    p.results().ResultsValid = true;   // results of an earlier run must not survive a failed one
    ScriptedPrompt prompt;
    frmSolve w(p, prompt);
    w.show();
    w.cmdStart_Click();
    // ASSERT rather than EXPECT, so that asked[0] below is read only when exactly one message was
    // recorded.
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, kMsgRunFailed);
    EXPECT_EQ(prompt.asked[0].title, kTitleError);
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_FALSE(p.results().ResultsValid);
}

namespace {

struct FootingCase {
    const char* name;
    FootingType kind;
    bool designs;          // the footing windows design the footings
    const char* caption;   // of chkFooting
    // windowsShown, ticked and status are what the run is expected to leave behind: whether the
    // footing callback ran, the state of chkFooting and the status bar text.
    bool windowsShown;
    bool ticked;
    const char* status;
};

class frmSolveAllFooting : public ::testing::TestWithParam<FootingCase> {};

}  // namespace

TEST_P(frmSolveAllFooting, FootingStepEndsTheRunNormallyEitherWay) {
    const FootingCase c = GetParam();
    Project p = OneBeamFloor();
    p.session().FootingKind = c.kind;
    // Set beforehand, so the check inside the callback proves that the window cleared it, not that
    // it was never set.
    p.results().FootingDoneFlag = true;  // cleared just before the footing step
    ScriptedPrompt prompt;
    frmSolveAll w(p, prompt);
    bool shown = false;
    // The callback marks that it ran, checks that the flag is already cleared, and sets the flag
    // again only when the case designs footings; the tick and the status text then follow the
    // flag.
    w.setFootingWindows([&] {
        shown = true;
        EXPECT_FALSE(p.results().FootingDoneFlag);
        if (c.designs) p.results().FootingDoneFlag = true;
    });
    w.show();
    EXPECT_EQ(w.chkFooting->text().toStdString(), c.caption);
    w.cmdStart_Click();
    EXPECT_EQ(shown, c.windowsShown);
    EXPECT_EQ(w.chkFooting->isChecked(), c.ticked);
    EXPECT_EQ(w.stbSolve->currentMessage().toStdString(), c.status);
    EXPECT_FALSE(w.cmdStart->isVisible());
    EXPECT_TRUE(w.cmdOK->isVisible());
    EXPECT_TRUE(p.results().ResultsValid);
}

// With FootingType::None the callback never runs and the caption is empty; when the windows leave
// the flag unset, the box stays unticked and the status is the plain footing one.
INSTANTIATE_TEST_SUITE_P(
    Kinds, frmSolveAllFooting,
    ::testing::Values(
        FootingCase{"SpreadDesigned", FootingType::Spread, true, "      ออกแบบฐานรากวางบนดิน", true, true,
                    kStatusRunWithFootingsDone},
        FootingCase{"PileCapDesigned", FootingType::PileCap, true, "      ออกแบบฐานรากวางเสาเข็ม", true, true,
                    kStatusRunWithFootingsDone},
        FootingCase{"SpreadNotDesigned", FootingType::Spread, false, "      ออกแบบฐานรากวางบนดิน", true, false,
                    kStatusFooting},
        FootingCase{"NoFooting", FootingType::None, true, "", false, false, kStatusFooting}),
    test::caseName);

TEST(frmSolveAll, AnyExceptionOfTheRunEndsInTheRunsMessageAndTheWindowGoesOn) {
    Project p = OneBeamFloor();
    p.session().FootingKind = FootingType::Spread;
    ScriptedPrompt prompt;
    frmSolveAll w(p, prompt);
    // The footing windows run out of memory.
    w.setFootingWindows([] { throw std::bad_alloc(); });
    w.show();
    w.cmdStart_Click();
    // Comparing with a one-element vector checks both that exactly one message came and what it
    // said, so the bad_alloc thrown from the callback ends as an ordinary run failure.
    ASSERT_EQ(prompt.messages(), std::vector<std::string>{kMsgRunFailed});
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_FALSE(p.results().ResultsValid);
}
