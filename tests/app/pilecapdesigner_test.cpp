// The one-cap designer from the main window: Footing item 2 and the "PileFooting" button
// open one window for the program run, with no run or project needed first.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "footing/ui/frmFootingPN.h"
#include "tests/app/mainwindow_fixture.h"

using namespace dorvek;

namespace {

using PileCapDesignerCommand = test::MainWindowTest;

// The first handler fills the load and column sides, chooses entry 13 of the type box, designs and
// leaves with cmdExit. The second handler runs when the button opens the window, and finds those
// values shown again with two decimals.
TEST_F(PileCapDesignerCommand, MenuAndButtonOpenTheSameWindowWhichKeepsItsLoadAndSides) {
    std::vector<QDialog*> opened;
    test::onNextDialog([&](QDialog& d) {
        auto& pn = dynamic_cast<frmFootingPN&>(d);
        opened.push_back(&d);
        pn.txtLoad->setText(QStringLiteral("35"));
        pn.txtDimColX->setText(QStringLiteral("0.3"));
        pn.txtDimColY->setText(QStringLiteral("0.4"));
        pn.cboTypePD_Click(13);
        // This is queued before Compute is clicked, so any input that Compute asks for is answered
        // with "2".
        prompt.inputAnswers = {std::string("2")};
        pn.cmdCompute->click();
        EXPECT_TRUE(pn.LastCompute.Designed);
        pn.cmdExit->click();
    });
    window.menuItem(QStringLiteral("mnuFooting"), 2)->trigger();
    test::onNextDialog([&](QDialog& d) {
        auto& pn = dynamic_cast<frmFootingPN&>(d);
        opened.push_back(&d);
        EXPECT_EQ(pn.txtLoad->text().toStdString(), "35.00");
        EXPECT_EQ(pn.txtDimColX->text().toStdString(), "0.30");
        EXPECT_EQ(pn.txtDimColY->text().toStdString(), "0.40");
        pn.cmdExitFPN->click();
    });
    window.button(QStringLiteral("PileFooting"))->trigger();
    // Both handlers ran, and the pointer checks show that the menu and the button reached one
    // window, the one the main window keeps as its designer.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], opened[1]);
    EXPECT_EQ(opened[0], window.pileCapDesigner());
    // Designing in this window leaves the project's run results invalid and raises no message.
    EXPECT_FALSE(project.results().ResultsValid);
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{});
}

}  // namespace
