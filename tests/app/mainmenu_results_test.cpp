// The Results commands of the main window on the small floor after a run: the slab, beam
// and column tables, the design sheet from the slab table, and modeless tables that are
// brought to the front instead of opened twice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "common/ui/gridview.h"
#include "results/ui/frmResBeams.h"
#include "results/ui/frmResColumns.h"
#include "results/ui/frmResSlabs.h"
#include "results/ui/frmStepDesign.h"
#include "solver/run.h"
#include "tests/app/smallfloor_window.h"
#include "tests/support/dialogs_support.h"
#include "tests/support/screenshots.h"

namespace dorvek::test {
namespace {

template <class W>
int openWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<W*>(w) && w->isVisible()) ++n;
    return n;
}

class SmallFloorResults : public SmallFloorWindow {
protected:
    SmallFloorResults() { EXPECT_TRUE(RunDesign(project, {})); }
    ~SmallFloorResults() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &window && w->isVisible()) w->close();
        processEventsFor(10);
    }
};

TEST_F(SmallFloorResults, ResultsItemThreeShowsTheSlabTableWhoseSheetOutlivesIt) {
    bool modal = false;
    int rows = 0;
    onNextDialog([&](QDialog& d) {
        auto& table = dynamic_cast<frmResSlabs&>(d);
        modal = table.isModal();
        rows = table.grdResSlabs1->grid()->rows();
        test::SaveScreenshot(table, "smallfloor_frmResSlabs");
        table.cmdStep->click();
        processEventsFor(20);
        test::SaveScreenshot(*window.stepSheet().window(), "smallfloor_frmStepDesign_S1");
    });
    window.menuItem(QStringLiteral("mnuResult"), 3)->trigger();
    EXPECT_TRUE(modal);
    EXPECT_EQ(rows, 7);
    ASSERT_TRUE(window.stepSheet().window());
    EXPECT_TRUE(window.stepSheet().window()->isVisible());
    EXPECT_EQ(window.stepSheet().window()->shown().lines.at(0).text, "แผ่นพื้น S1");
}

// The toolbar's slab and beam tables are modeless; asking again, from the toolbar or the
// Results menu, brings the open one to the front.
TEST_F(SmallFloorResults, AnOpenModelessTableIsRaisedNotOpenedAgain) {
    window.tbrMain_ButtonClick(QStringLiteral("ResSlabs"));
    window.tbrMain_ButtonClick(QStringLiteral("ResBeams"));
    processEventsFor(20);
    EXPECT_EQ(openWindows<frmResSlabs>(), 1);
    EXPECT_EQ(openWindows<frmResBeams>(), 1);
    // A table wrongly shown modal would be caught here and closed.
    bool tableShownModal = false;
    onNextDialog([&](QDialog& d) { tableShownModal = qobject_cast<frmResSlabs*>(&d) || qobject_cast<frmResBeams*>(&d); });
    window.tbrMain_ButtonClick(QStringLiteral("ResSlabs"));
    window.menuItem(QStringLiteral("mnuResult"), 3)->trigger();
    window.menuItem(QStringLiteral("mnuResult"), 4)->trigger();
    processEventsFor(20);
    EXPECT_EQ(openWindows<frmResSlabs>(), 1);
    EXPECT_EQ(openWindows<frmResBeams>(), 1);
    QDialog nextInLine;  // takes the catcher when no table was shown modal
    nextInLine.exec();
    EXPECT_FALSE(tableShownModal);
}

TEST_F(SmallFloorResults, BeamAndColumnTablesOfTheSmallFloor) {
    onNextDialog([&](QDialog& d) {
        auto& beams = dynamic_cast<frmResBeams&>(d);
        EXPECT_EQ(beams.windowTitle().toStdString(), "ผลลัพธ์ของคานหมายเลข 1");
        test::SaveScreenshot(beams, "smallfloor_frmResBeams");
    });
    window.menuItem(QStringLiteral("mnuResult"), 4)->trigger();
    int columns = 0;
    onNextDialog([&](QDialog& d) {
        auto& table = dynamic_cast<frmResColumns&>(d);
        columns = table.grdResColumns1->grid()->rows() - 1;
        test::SaveScreenshot(table, "smallfloor_frmResColumns");
    });
    window.tbrMain_ButtonClick(QStringLiteral("ResColumns"));
    EXPECT_EQ(columns, 6);
}

}  // namespace
}  // namespace dorvek::test
