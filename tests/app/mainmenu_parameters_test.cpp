// The parameters dialog and the design constants display from the main window, opened by
// their menu items and toolbar buttons (the table's rows test their guards).
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "solver/stages.h"
#include "tests/app/mainwindow_fixture.h"
#include "tests/support/dialogs_support.h"

using namespace dorvek;

namespace {

// Each test starts from afterARun, so ResultsValid is true and the test can tell whether a dialog
// cleared it.
class MainWindowParameters : public test::MainWindowTest {
protected:
    // What a run leaves: the constants of the parameters read at start-up.
    void afterARun() {
        // PropertySolve fills the run's constants from the model's parameters. The constants test
        // reads one of them back as the txtfc text, 64.88, so this call must come before any
        // dialog opens.
        PropertySolve(project);
        // The flag is set by hand so that OK, which clears it, and Cancel, which keeps it, give
        // different results.
        project.results().ResultsValid = true;
    }
};

TEST_F(MainWindowParameters, MaterialItemOpensTheDialogWhoseOkClearsTheResults) {
    afterARun();
    QString caption;
    test::onNextDialog([&](QDialog& d) {
        caption = d.windowTitle();
        // The fcu combo box is editable, and the text typed into its line edit is what OK writes
        // to Parameters.fcu.
        test::retype(test::control<QComboBox>(d, "cbofcu")->lineEdit(), QStringLiteral("240"));
        test::click(d, "cmdOK");
    });
    window.menuItem("mnuMaterial", 1)->trigger();
    EXPECT_EQ(caption, QString::fromUtf8("ค่าเริ่มต้น"));
    EXPECT_EQ(project.model().Parameters.fcu, 240);
    EXPECT_FALSE(project.results().ResultsValid);
}

TEST_F(MainWindowParameters, ToolbarButtonOpensTheDialogAndCancelKeepsEverything) {
    afterARun();
    // The whole block is copied so that the comparison after Cancel catches a change in any field,
    // not only in the one edited.
    const ParameterBlock before = project.model().Parameters;
    QString caption;
    test::onNextDialog([&](QDialog& d) {
        caption = d.windowTitle();
        test::retype(test::control(d, "txtSF"), QStringLiteral("0.3"));
        test::click(d, "cmdCancel");
    });
    window.button("MaterialOpt")->trigger();
    EXPECT_EQ(caption, QString::fromUtf8("ค่าเริ่มต้น"));
    EXPECT_EQ(project.model().Parameters, before);
    EXPECT_TRUE(project.results().ResultsValid);
}

TEST_F(MainWindowParameters, ResultItemAndButtonShowTheRunsConstants) {
    afterARun();
    // The same check runs once for the menu item and once for the toolbar button; each pass opens
    // the display anew and closes it with OK.
    for (QAction* entry : {window.menuItem("mnuResult", 1), window.button("Parameter")}) {
        QString caption, fc;
        test::onNextDialog([&](QDialog& d) {
            caption = d.windowTitle();
            fc = test::control(d, "txtfc")->text();
            test::click(d, "cmdOK");
        });
        entry->trigger();
        EXPECT_EQ(caption, QString::fromUtf8("พารามิเตอร์"));
        EXPECT_EQ(fc, QStringLiteral("64.88"));
    }
    // Neither entry point shows a message box or asks a question.
    EXPECT_TRUE(prompt.asked.empty());
}

}  // namespace
