// The small floor of examples/ designed on piles from Process item 5: the run with footings
// on piles opens the parameters and pile-count windows in turn, Design publishes the caps
// and the solver window ticks its footing step; New takes the caps away.
// DORVEK_FOOTING_SHOTS=<folder> saves the windows as PNGs to look at.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QStatusBar>
#include <string>
#include <vector>

#include "footing/ui/frmFCapacityP.h"
#include "footing/ui/frmFCapacityP1.h"
#include "solver/run.h"
#include "solver/ui/frmSolve.h"
#include "tests/app/smallfloor_window.h"

using namespace dorvek;

namespace {

using SmallFloorPileCaps = test::SmallFloorWindow;

TEST_F(SmallFloorPileCaps, FromProcessItemFiveTheFootingStepIsTicked) {
    std::vector<std::string> seen;
    test::onNextDialog([&](QDialog& d) {
        auto& solve = dynamic_cast<frmSolveAll&>(d);
        test::onNextDialog([&](QDialog& params) {
            seen.push_back("parameters");
            test::Shot(params, "smallfloor_frmFCapacityP");
            test::onNextDialog([&](QDialog& count) {
                seen.push_back("count");
                test::Shot(count, "smallfloor_frmFCapacityP1");
                dynamic_cast<frmFCapacityP1&>(count).cmdDesign->click();
            });
            dynamic_cast<frmFCapacityP&>(params).CmdOK->click();
        });
        solve.cmdStart_Click();
        EXPECT_TRUE(solve.chkFooting->isChecked());
        EXPECT_EQ(solve.stbSolve->currentMessage().toStdString(), kStatusRunWithFootingsDone);
        test::Shot(solve, "smallfloor_frmSolveAll_piles");
        solve.cmdOK_Click();
    });
    window.menuItem(QStringLiteral("mnuProcess"), 5)->trigger();
    test::processEventsFor(20);

    EXPECT_EQ(seen, (std::vector<std::string>{"parameters", "count"}));
    EXPECT_EQ(project.FootingKind, FootingType::PileCap);
    EXPECT_TRUE(project.ResultsValid);
    EXPECT_TRUE(project.FootingDoneFlag);
    ASSERT_TRUE(project.PileCaps.exists());
    EXPECT_TRUE(project.PileCaps.Grouped);
    EXPECT_EQ(project.PileCaps.ColumnCount, 6);
    // Row 1 (7.5 t piles) at 20 %: two groups, the four lighter columns on two piles.
    EXPECT_EQ(project.PileCaps.PileGroupCount, 2);
    EXPECT_EQ(project.PileCaps.PileFootingResults[1].PileCount, 2);
    EXPECT_EQ(project.PileCaps.PileFootingResults[2].PileCount, 3);
    EXPECT_TRUE(prompt.messages().empty());

    prompt.messageAnswers = {MsgResult::No};
    ASSERT_TRUE(window.New_Project());
    EXPECT_FALSE(project.FootingDoneFlag);
    EXPECT_FALSE(project.PileCaps.exists());
}

}  // namespace
