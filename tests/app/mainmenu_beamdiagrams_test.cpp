// The beam diagram window from the main window: Graphic item 11 and the toolbar key
// "GrSFDBMD" show one modeless window, an open one is brought to the front, and a window
// opened again after closing starts at beam line 1.
#include <gtest/gtest.h>

#include <QApplication>

#include "results/ui/frmBeamAandD.h"
#include "tests/app/mainwindow_fixture.h"
#include "tests/results/diagram_fixture.h"

using namespace dorvek;
using namespace dorvek::test;

namespace {

class MainWindowBeamDiagrams : public MainWindowTest {
protected:
    void SetUp() override {
        project = DiagramProject({HandWorkedSpan(), HandWorkedSpan(), HandWorkedSpan()});
        window.show();
        QApplication::processEvents();
    }
    QList<frmBeamAandD*> open() const {
        QList<frmBeamAandD*> out;
        for (frmBeamAandD* w : window.findChildren<frmBeamAandD*>())
            if (w->isVisible()) out.push_back(w);
        return out;
    }
};

TEST_F(MainWindowBeamDiagrams, MenuAndToolbarShowOneModelessWindow) {
    window.menuItem("mnuGraphic", 11)->trigger();
    QApplication::processEvents();
    ASSERT_EQ(open().size(), 1);
    frmBeamAandD* shown = open().front();
    EXPECT_FALSE(shown->isModal());
    EXPECT_EQ(shown->CurrentBeam(), 1);
    shown->cmdNext->click();

    window.tbrMain_ButtonClick("GrSFDBMD");
    QApplication::processEvents();
    ASSERT_EQ(open().size(), 1);
    EXPECT_EQ(open().front(), shown);
    EXPECT_EQ(shown->CurrentBeam(), 2);  // the same window, still on its line
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(MainWindowBeamDiagrams, OpenedAgainAfterClosingItStartsAtLineOne) {
    window.runCommand(CommandId::BeamDiagrams);
    QApplication::processEvents();
    ASSERT_EQ(open().size(), 1);
    open().front()->cmdNext->click();
    open().front()->cmdExit->click();
    QApplication::processEvents();
    EXPECT_TRUE(open().isEmpty());

    window.runCommand(CommandId::BeamDiagrams);
    QApplication::processEvents();
    ASSERT_EQ(open().size(), 1);
    EXPECT_EQ(open().front()->CurrentBeam(), 1);
}

}  // namespace
