// Enter presses the default button of every dialog of the main window, from whichever
// box has the focus; after a run it is "ออก".
#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/frmAboutDorvek.h"
#include "app/frmControl.h"
#include "app/frmGrid.h"
#include "app/frmHeading.h"
#include "app/frmScale.h"
#include "common/scripted_prompt.h"
#include "model/paramfile.h"
#include "model/projectfiles.h"
#include "solver/ui/frmSolve.h"
#include "tests/support/dialogs_support.h"

using namespace dorvek;

namespace {

struct Windows {
    Project project;
    ScriptedPrompt prompt;
    PlanViewState view = StartUpViewState();
};

struct EnterCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(Windows&)> make;
};
void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.name; }

// Sends Return to the widget that has the focus, falling back to the dialog itself when nothing
// does, so each case presses Enter from whichever box the dialog starts in.
void pressEnter(QDialog& d) {
    QWidget* target = d.focusWidget() ? d.focusWidget() : &d;
    test::key(target, Qt::Key_Return);
}

class EnterPressesTheDefault : public ::testing::TestWithParam<EnterCase> {};

}  // namespace

// w is declared before dlg, so it is destroyed after the dialog that was built from its members.
TEST_P(EnterPressesTheDefault, AndTheDialogCloses) {
    Windows w;
    // Default data gives every dialog a filled model to open on.
    w.project.change([](Model& m) { SetDefaultData(m); });
    auto dlg = GetParam().make(w);
    test::showDialog(*dlg);
    pressEnter(*dlg);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_FALSE(dlg->isVisible());
    // Enter must accept without any message box; an empty prompt log shows none was asked.
    EXPECT_TRUE(w.prompt.asked.empty());
}

// The last argument turns each case's name into the test-name suffix, so the names must stay
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, EnterPressesTheDefault,
    ::testing::Values(
        EnterCase{"Heading", [](Windows& w) { return std::make_unique<frmHeading>(w.project); }},
        EnterCase{"Control",
                  [](Windows& w) { return std::make_unique<frmControl>(w.project, w.view.PlanView, w.prompt); }},
        EnterCase{"Scale",
                  [](Windows& w) {
                      return std::make_unique<frmScale>(w.view.DisplayFrame, w.view.ViewWindow, w.view.NormalWindow,
                                                        w.prompt);
                  }},
        EnterCase{"Grid", [](Windows& w) { return std::make_unique<frmGrid>(w.view.GridStyle); }},
        EnterCase{"About", [](Windows& w) { return std::make_unique<frmAbout>(DorvekAboutLabels(), w.prompt); }}),
    [](const ::testing::TestParamInfo<EnterCase>& i) { return std::string(i.param.name); });

TEST(EnterInTheSolverWindow, StartsTheRunThenLeaves) {
    Project p;
    ProjectFileNames names;
    // ASSERT stops the test when the example floor cannot be opened, since the run below needs its
    // model.
    ASSERT_TRUE(OpenProject(p, DORVEK_TEST_DATA "/../../examples/smallfloor.hcd", names));
    p.change([&](Model& m) { m.Parameters = DefaultParameters(); });
    ScriptedPrompt prompt;
    frmSolve dlg(p, prompt);
    test::showDialog(dlg);
    pressEnter(dlg);  // เริ่ม
    ASSERT_TRUE(p.results().ResultsValid);
    // The first Enter runs the solver but leaves the window open; only after that has OK become
    // the default, so the second Enter closes it.
    ASSERT_TRUE(dlg.isVisible());
    EXPECT_TRUE(dlg.cmdOK->isDefault());
    pressEnter(dlg);  // ออก
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(prompt.asked.empty());
}
