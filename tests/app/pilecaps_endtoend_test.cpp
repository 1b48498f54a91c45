// The small floor of examples/ designed on piles from Process item 5: the run with footings
// on piles opens the parameters and pile-count windows in turn, Design publishes the caps
// and the solver window ticks its footing step; New takes the caps away.
// DORVEK_SCREENSHOTS=<folder> saves the windows as PNGs to look at.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <string>
#include <vector>

#include "footing/ui/frmFCapacityP.h"
#include "footing/ui/frmFCapacityP1.h"
#include "footing/ui/frmFootingPO.h"
#include "footing/ui/frmFootingPOall.h"
#include "footing/ui/pileresultpanel.h"
#include "solver/run.h"
#include "solver/ui/frmSolve.h"
#include "tests/app/smallfloor_window.h"
#include "tests/support/screenshots.h"

using namespace dorvek;

namespace {

// Notes any dialog shown while it lives and closes it; it leaves nothing behind to catch
// the dialogs of a later test.
class DialogWatch : public QObject {
public:
    // The filter sits on the application, so it sees the events of every object. The destructor
    // takes it off again, so dialogs are watched only while the watch lives.
    DialogWatch() { qApp->installEventFilter(this); }
    ~DialogWatch() override { qApp->removeEventFilter(this); }
    // Only the Show of a top-level dialog counts. The reject is queued with a zero timer, so it
    // runs on a later turn of the event loop, after the show. Because it is tied to the dialog, it
    // is dropped if the dialog goes first. Returning false lets every event go on as usual.
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* d = qobject_cast<QDialog*>(o);
        if (e->type() == QEvent::Show && d && d->isWindow()) {
            shown = true;
            QTimer::singleShot(0, d, [d] { d->reject(); });
        }
        return false;
    }
    bool shown = false;
};

using SmallFloorPileCaps = test::SmallFloorWindow;

TEST_F(SmallFloorPileCaps, FromProcessItemFiveTheFootingStepIsTicked) {
    std::vector<std::string> seen;
    // Each handler registers the handler for the window it is about to open, and only then presses
    // the button that opens it. This nesting is how the chain of solver, parameters and count
    // windows is answered in order.
    test::onNextDialog([&](QDialog& d) {
        auto& solve = dynamic_cast<frmSolveAll&>(d);
        test::onNextDialog([&](QDialog& params) {
            seen.push_back("parameters");
            test::SaveScreenshot(params, "smallfloor_frmFCapacityP");
            test::onNextDialog([&](QDialog& count) {
                seen.push_back("count");
                test::SaveScreenshot(count, "smallfloor_frmFCapacityP1");
                dynamic_cast<frmFCapacityP1&>(count).cmdDesign->click();
            });
            dynamic_cast<frmFCapacityP&>(params).CmdOK->click();
        });
        // Start opens the parameters window and then the count window in turn. The footing box and
        // the status text are checked once both have closed.
        solve.cmdStart_Click();
        EXPECT_TRUE(solve.chkFooting->isChecked());
        EXPECT_EQ(solve.stbSolve->currentMessage().toStdString(), kStatusRunWithFootingsDone);
        test::SaveScreenshot(solve, "smallfloor_frmSolveAll_piles");
        solve.cmdOK_Click();
    });
    window.menuItem(QStringLiteral("mnuProcess"), 5)->trigger();
    // Queued events are run for a while, so that work posted by the closing windows has finished
    // before the project is checked.
    test::processEventsFor(20);

    EXPECT_EQ(seen, (std::vector<std::string>{"parameters", "count"}));
    EXPECT_EQ(project.session().FootingKind, FootingType::PileCap);
    EXPECT_TRUE(project.results().ResultsValid);
    EXPECT_TRUE(project.results().FootingDoneFlag);
    ASSERT_TRUE(project.results().PileCaps.exists());
    EXPECT_TRUE(project.results().PileCaps.Grouped);
    EXPECT_EQ(project.results().PileCaps.ColumnCount, 6);
    // Row 1 (7.5 t piles) at 20 %: two groups, the four lighter columns on two piles.
    EXPECT_EQ(project.results().PileCaps.PileGroupCount, 2);
    // The two groups are read at indexes 1 and 2, matching PileGroupCount of 2: the first group on
    // two piles, the second on three.
    EXPECT_EQ(project.results().PileCaps.PileFootingResults[1].PileCount, 2);
    EXPECT_EQ(project.results().PileCaps.PileFootingResults[2].PileCount, 3);
    EXPECT_TRUE(prompt.messages().empty());

    // New asks whether to save the old project. The queued No drops it, and afterwards the footing
    // flag and the caps must be gone.
    prompt.messageAnswers = {MsgResult::No};
    ASSERT_TRUE(window.New_Project());
    EXPECT_FALSE(project.results().FootingDoneFlag);
    EXPECT_FALSE(project.results().PileCaps.exists());
}

// The floor with its caps designed through Process item 5, grouped.
class SmallFloorWithCaps : public test::SmallFloorWindow {
protected:
    // The same chain as the test above, without checks, for tests that need designed caps first.
    void designCaps() {
        test::onNextDialog([&](QDialog& d) {
            auto& solve = dynamic_cast<frmSolveAll&>(d);
            test::onNextDialog([&](QDialog& params) {
                test::onNextDialog([&](QDialog& count) { dynamic_cast<frmFCapacityP1&>(count).cmdDesign->click(); });
                dynamic_cast<frmFCapacityP&>(params).CmdOK->click();
            });
            solve.cmdStart_Click();
            solve.cmdOK_Click();
        });
        window.menuItem(QStringLiteral("mnuProcess"), 5)->trigger();
        test::processEventsFor(20);
    }
};

TEST_F(SmallFloorWithCaps, TheCapsInTheViewerTheTableAndOnThePlan) {
    designCaps();
    ASSERT_TRUE(project.results().PileCaps.exists());
    std::vector<std::string> seen;
    test::onNextDialog([&](QDialog& d) {
        auto& viewer = dynamic_cast<frmFootingPO&>(d);
        seen.push_back(viewer.panel->title().toStdString());
        // Two caps to page through, one for each pile group.
        EXPECT_EQ(viewer.FootingTotal, 2);
        test::SaveScreenshot(viewer, "smallfloor_frmFootingPO");
        // Next moves the viewer from F1 to F2, so the panel's title is read on both sides of the
        // click.
        viewer.cmdNext->click();
        seen.push_back(viewer.panel->title().toStdString());
        viewer.cmdExit->click();
    });
    window.menuItem(QStringLiteral("mnuGraphic"), 12)->trigger();
    test::onNextDialog([&](QDialog& d) {
        auto& table = dynamic_cast<frmFootingPOall&>(d);
        // The table's cell at row 6, column 0 is expected to name F2 as well.
        seen.push_back(table.grid.text(6, 0));
        test::SaveScreenshot(table, "smallfloor_frmFootingPOall");
    });
    window.button(QStringLiteral("ResFooting"))->trigger();
    EXPECT_EQ(seen, (std::vector<std::string>{"F1", "F2", "F2"}));

    // View 9 puts the plan on its footing kind.
    showView(9);
    test::SaveScreenshot(window, "smallfloor_pilecap_plan");
    EXPECT_EQ(window.view().PlanView, PlanViewKind::Footing);
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(SmallFloorWithCaps, ResultsWithoutPublishedCapsAskForARunFirst) {
    project.session().FootingKind = FootingType::PileCap;
    // The asked list is cleared so that only the two menu entries' messages are counted.
    project.results().ResultsValid = true;  // a run whose footing step was left without a design
    prompt.asked.clear();
    // The watch records any dialog that opens and rejects it, so the test cannot block. It must
    // see none, because both entries refuse with the run-first error.
    DialogWatch watch;
    window.menuItem(QStringLiteral("mnuGraphic"), 12)->trigger();
    window.menuItem(QStringLiteral("mnuResult"), 6)->trigger();
    // Queued events are run so that a dialog opened late would still reach the watch.
    test::processEventsFor(10);
    EXPECT_FALSE(watch.shown);
    EXPECT_EQ(prompt.messages(), (std::vector<std::string>{kMsgRunFirst, kMsgRunFirst}));
    EXPECT_EQ(prompt.asked[0].title, kTitleError);
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
}

}  // namespace
