// The small floor designed on piles from the solver-with-footings window, as a user does it:
// Start, the parameters window's Next, the pile-count window's design; the footing step ticks.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QStatusBar>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "common/scripted_prompt.h"
#include "footing/ui/frmFCapacityP.h"
#include "footing/ui/frmFCapacityP1.h"
#include "footing/ui/pilecapstep.h"
#include "model/paramfile.h"
#include "model/projectfiles.h"
#include "solver/run.h"
#include "solver/ui/frmSolve.h"
#include "tests/app/app_test_util.h"

namespace dorvek {
namespace {

TEST(PileStepOfTheSmallFloor, DesignedFromTheSolverWindow) {
    Project p;
    ProjectFileNames names;
    // Both fixture files must load, or the asserts stop the test before any window is built.
    ASSERT_TRUE(OpenProject(p, std::string(DORVEK_TEST_DATA) + "/smallfloor.hcd", names));
    ASSERT_TRUE(ReadParameterFile(std::string(DORVEK_TEST_DATA) + "/smallfloor.dft", p.Parameters));
    // The footing kind is set before the window is built, so the run chooses the pile-cap step.
    p.FootingKind = FootingType::PileCap;
    ScriptedPrompt prompt;
    frmSolveAll solve(p, prompt);
    // The solver window calls this at its footing step; it opens the pile-cap windows with the
    // same prompt and the solver window as parent.
    solve.setFootingWindows([&] { ShowPileCapWindows(p, prompt, &solve); });
    solve.show();

    std::vector<std::string> seen;
    // The handlers are nested: the count handler is registered inside the parameters handler,
    // before CmdOK is clicked, because that click opens the count dialog at once.
    test::onNextDialog([&](QDialog& params) {
        seen.push_back("parameters");
        test::onNextDialog([&](QDialog& count) {
            seen.push_back("count");
            static_cast<frmFCapacityP1&>(count).cmdDesign->click();
        });
        static_cast<frmFCapacityP&>(params).CmdOK->click();
    });
    // Start runs through both dialogs before it returns, so every check below sees the finished
    // run.
    solve.cmdStart_Click();

    EXPECT_EQ(seen, (std::vector<std::string>{"parameters", "count"}));
    // An empty record shows the run never stopped to ask the user anything.
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_TRUE(p.FootingDoneFlag);
    EXPECT_TRUE(p.ResultsValid);
    ASSERT_TRUE(solve.chkFooting);
    EXPECT_TRUE(solve.chkFooting->isChecked());
    EXPECT_EQ(solve.stbSolve->currentMessage().toStdString(), kStatusRunWithFootingsDone);
    ASSERT_TRUE(p.PileCaps.exists());
    EXPECT_EQ(p.PileCaps.PileGroupCount, 2);
    // PileFootingResults is indexed from 1, so this is the first cap's design load, matched within
    // 1e-4.
    EXPECT_NEAR(p.PileCaps.PileFootingResults[1].DesignLoad, 9.656726, 1e-4);
}

}  // namespace
}  // namespace dorvek
