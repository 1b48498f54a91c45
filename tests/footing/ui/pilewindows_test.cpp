// The pile-cap parameters and pile-count windows, driven as a user would.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "common/scripted_prompt.h"
#include "common/ui/gridview.h"
#include "footing/pile/pilechain.h"
#include "footing/pile/pilerun.h"
#include "footing/ui/frmFCapacityP.h"
#include "footing/ui/frmFCapacityP1.h"
#include "footing/ui/footingstep.h"
#include "tests/support/next_dialog.h"
#include "model/paramfile.h"
#include "solver/constants.h"

namespace dorvek {
namespace {

// Returns the text as std::string so EXPECT_EQ compares it with plain literals.
std::string S(const QString& s) { return s.toStdString(); }

// Two columns of 10 and 20 t at nodes 1 and 2 on 0.30 m sections, deformed column bars.
Project TwoColumns() {
    Project p;
    // Defaults for the parameters, two nodes, and one 0.30 x 0.30 m section that both nodes use,
    // all set inside one model change.
    p.change([](Model& m) {
        m.Parameters = DefaultParameters();
        m.NodeRecords.reset(2);
        m.ColumnSectionTypes.reset(1);
        m.ColumnSectionTypes[1].SideA = m.ColumnSectionTypes[1].SideB = 0.3f;
        m.NodeRecords[1].ColSecType = m.NodeRecords[2].ColSecType = 1;
    });
    // Design constants are computed from the parameters after the change, so the results match the
    // model just set.
    ComputeDesignConstants(p.model().Parameters, p.results().Design);
    p.results().ColumnCount = 2;
    p.results().ColumnLoads.reset(2);
    // Column i stands at node i and carries 10 × i t, which gives 10 t and 20 t.
    for (int i = 1; i <= 2; ++i) p.results().ColumnLoads[i] = {static_cast<int16_t>(i), 10.0f * i};
    return p;
}

// The parameters window over the two columns.
class ParametersWindow : public ::testing::Test {
protected:
    Project p = TwoColumns();
    ScriptedPrompt prompt;
    std::unique_ptr<frmFCapacityP> window;
    frmFCapacityP& open() {
        window = std::make_unique<frmFCapacityP>(p, prompt);
        window->show();
        return *window;
    }
};

// The pile-count window over the counts of a stored pile choice.
class CountWindow : public ::testing::Test {
protected:
    Project p = TwoColumns();
    ScriptedPrompt prompt;
    PileCountTables counts;
    std::unique_ptr<frmFCapacityP1> window;
    // Writes a full stored pile choice into the session, as if the parameters window had accepted
    // it. Name, safe load and size come from the caller; the cover is 0.075, the cap weight 20 %
    // and the bars DB 16.
    void choosePile(const char* name, float safe, float size) {
        p.session().Footing.PileTypeName = name;
        p.session().Footing.PileSafeLoad = safe;
        p.session().Footing.PileSize = size;
        p.session().Footing.PileCapCover = 0.075f;
        p.session().Footing.PileCapWeightFraction = 0.2f;
        p.session().Footing.FootLongBarType = kBarDB;
        p.session().Footing.FootLongBarDia = 16;
    }
    frmFCapacityP1& open() {
        // The counts are computed from the session when the window opens, so choosePile must run
        // before open().
        counts = CountPiles(p);
        window = std::make_unique<frmFCapacityP1>(p, prompt, counts);
        window->show();
        return *window;
    }
};

TEST_F(ParametersWindow, FirstOpeningInAProcess) {
    frmFCapacityP& w = open();
    // On a first opening the window picks catalogue row 1, the I-18 at 7.50 t, out of 53 rows, and
    // writes that index into the session.
    EXPECT_EQ(p.session().Footing.PileTypeIndex, 1);
    EXPECT_EQ(S(w.cboTypePD->currentText()), "I-18 (0.18 x 0.18 x 12.00 m)");
    EXPECT_EQ(w.cboTypePD->count(), 53);
    EXPECT_EQ(S(w.lblSectionP->text()), "0.18");
    EXPECT_EQ(S(w.txtCapacityP->text()), "7.50");
    EXPECT_EQ(S(w.txtCover->text()), "0.075");
    EXPECT_EQ(S(w.txtPerPF->text()), "20");
    EXPECT_EQ(S(w.lblPerPF->text()), "20");
    EXPECT_TRUE(w.optFootLongDB->isChecked());
    EXPECT_FALSE(w.optFootLongRB->isChecked());
    EXPECT_EQ(S(w.cboFootLongMin->currentText()), "12");
    EXPECT_TRUE(w.fmePileMN->isHidden());
    // Row 1 is column 1: 10 t load, plus a 20 % cap-weight estimate of 2 t, gives 12 t.
    EXPECT_EQ(w.loadGrid.text(1, 2), "10.000");
    EXPECT_EQ(w.loadGrid.text(1, 3), "2.000");
    EXPECT_EQ(w.loadGrid.text(1, 4), "12.000");
    EXPECT_EQ(w.grdGroundFooting->grid(), &w.loadGrid);
}

TEST_F(ParametersWindow, NextStoresThePercentTypedWithoutRecomputing) {
    frmFCapacityP& w = open();
    w.txtPerPF->setText(QStringLiteral("25"));
    w.CmdOK->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(p.session().Footing.PileCapWeightFraction, 0.25f);
    // Next stores the percent without recomputing, so the table still shows the earlier estimate.
    EXPECT_EQ(w.loadGrid.text(1, 3), "2.000");  // the table still shows the 20 % estimate
    // Next also stores every other value shown, including the 12 mm bar the list showed by
    // default.
    EXPECT_EQ(p.session().Footing.PileTypeName, "I-18 (0.18 x 0.18 x 12.00 m)");
    EXPECT_FLOAT_EQ(p.session().Footing.PileSafeLoad, 7.5f);
    EXPECT_FLOAT_EQ(p.session().Footing.PileSize, 0.18f);
    EXPECT_FLOAT_EQ(p.session().Footing.PileCapCover, 0.075f);
    EXPECT_EQ(p.session().Footing.FootLongBarType, kBarDB);
    EXPECT_EQ(p.session().Footing.FootLongBarDia, 12);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST(frmFCapacityP, NextRefusesWithoutStoringAnything) {
    struct Case {
        const char* what;
        std::function<void(frmFCapacityP&)> edit;
    };
    // Each case is one bad edit. 40000 is past 32767, the largest signed 16-bit value. A cover or
    // safe load of 0 is refused, and so is the empty typed-pile frame.
    const std::vector<Case> cases = {
        {"percent abc", [](frmFCapacityP& w) { w.txtPerPF->setText(QStringLiteral("abc")); }},
        {"percent beyond 16 bits", [](frmFCapacityP& w) { w.txtPerPF->setText(QStringLiteral("40000")); }},
        {"cover 0", [](frmFCapacityP& w) { w.txtCover->setText(QStringLiteral("0")); }},
        {"safe load 0", [](frmFCapacityP& w) { w.txtCapacityP->setText(QStringLiteral("0")); }},
        {"a fresh typed pile", [](frmFCapacityP& w) { w.cmdManual->click(); }},
    };
    for (const Case& c : cases) {
        Project p = TwoColumns();
        ScriptedPrompt prompt;
        frmFCapacityP w(p, prompt);
        w.show();
        // Row 14 is picked and a 0.1 m cover typed first, so a Next that stored anything would
        // change the pile name.
        w.cboTypePD_Click(13);  // row 14
        w.txtCover->setText(QStringLiteral("0.1"));
        const FootingSettings before = p.session().Footing;
        c.edit(w);
        // The settings are taken after the edit, because an edit such as pressing the typed-pile
        // button may write to the session itself. Next must add nothing beyond that.
        const FootingSettings shown = p.session().Footing;
        w.CmdOK->click();
        EXPECT_EQ(p.session().Footing, shown) << c.what;
        EXPECT_EQ(p.session().Footing.PileTypeName, before.PileTypeName) << c.what;
        // Exactly one bad-input message, shown as a critical error, and the window stays open for
        // a correction.
        EXPECT_EQ(prompt.messages(), std::vector<std::string>{kMsgBadInput}) << c.what;
        EXPECT_EQ(prompt.asked.at(0).title, kTitleError);
        EXPECT_EQ(prompt.asked.at(0).icon, MsgIcon::Critical);
        EXPECT_TRUE(w.isVisible()) << c.what;
    }
}

TEST_F(ParametersWindow, NoColumnBarKindLeavesBothOptionsClearAndNextRefuses) {
    // A column bar kind of 0 matches neither RB nor DB, so neither option is checked and the size
    // list stays empty.
    p.change([&](Model& m) { m.Parameters.ColMainType = 0; });
    frmFCapacityP& w = open();
    EXPECT_FALSE(w.optFootLongRB->isChecked());
    EXPECT_FALSE(w.optFootLongDB->isChecked());
    EXPECT_EQ(w.cboFootLongMin->count(), 0);
    w.CmdOK->click();
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{kMsgBadInput});
    // An empty pile name shows that the refused Next stored nothing.
    EXPECT_EQ(p.session().Footing.PileTypeName, "");
    // Choosing a kind fills its list with 12 shown; Next then passes.
    w.optFootLongRB->click();
    EXPECT_EQ(w.cboFootLongMin->count(), 5);
    EXPECT_EQ(S(w.cboFootLongMin->currentText()), "12");
    w.cboFootLongMin->setCurrentIndex(3);
    w.CmdOK->click();
    EXPECT_EQ(p.session().Footing.FootLongBarType, kBarRB);
    EXPECT_EQ(p.session().Footing.FootLongBarDia, 19);
}

TEST_F(ParametersWindow, TheSafeLoadBoxTakesTheCatalogueOnlyAtLoadingAndOnAPick) {
    frmFCapacityP& w = open();
    w.txtCapacityP->setText(QStringLiteral("9.25"));
    // Activating the window again does not reload the catalogue's safe load over the typed 9.25.
    w.Form_Activate();
    w.txtPerPF->setText(QStringLiteral("30"));
    w.cmdWofPF->click();  // recompute: the table and label change, the edit stays
    EXPECT_EQ(S(w.txtCapacityP->text()), "9.25");
    EXPECT_EQ(S(w.lblPerPF->text()), "30");
    // The recompute uses the new 30 %: 30 % of column 1's 10 t gives 3.000. It also stores the
    // fraction 0.3.
    EXPECT_EQ(w.loadGrid.text(1, 3), "3.000");
    EXPECT_FLOAT_EQ(p.session().Footing.PileCapWeightFraction, 0.3f);
    // Picking row 14 replaces the typed value with that row's 37.00 t and 0.30 m.
    w.cboTypePD_Click(13);  // another row replaces the edit
    EXPECT_EQ(S(w.txtCapacityP->text()), "37.00");
    EXPECT_EQ(S(w.lblSectionP->text()), "0.30");
    // A value typed after the pick is what Next stores, together with the row's name.
    w.txtCapacityP->setText(QStringLiteral("35"));
    w.CmdOK->click();
    EXPECT_FLOAT_EQ(p.session().Footing.PileSafeLoad, 35.0f);
    EXPECT_EQ(p.session().Footing.PileTypeName, "I-30 (0.30 x 0.30 x 21.00 m)");
}

TEST_F(ParametersWindow, RecomputeRefusesAPercentNotAboveZero) {
    frmFCapacityP& w = open();
    w.txtPerPF->setText(QStringLiteral("0"));
    // A 0 % refuses with one message and leaves both the stored 0.2 and the label's 20 as they
    // were.
    w.cmdWofPF->click();
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{kMsgBadInput});
    EXPECT_FLOAT_EQ(p.session().Footing.PileCapWeightFraction, 0.2f);
    EXPECT_EQ(S(w.lblPerPF->text()), "20");
}

TEST_F(ParametersWindow, TheTypedPileFramePrefillsTheStoredChoice) {
    // A stored typed pile: the typed-pile frame is filled from these values when its button is
    // pressed.
    p.session().Footing.PileTypeName = "P-25";
    p.session().Footing.PileSize = 0.25f;
    p.session().Footing.PileSafeLoad = 18;
    frmFCapacityP& w = open();
    // The button sets PileManualEntry at once, hides the catalogue frame and shows the typed one
    // at (16, 8).
    w.cmdManual->click();
    EXPECT_TRUE(p.session().Footing.PileManualEntry);
    EXPECT_TRUE(w.fmePileDB->isHidden());
    EXPECT_FALSE(w.fmePileMN->isHidden());
    EXPECT_EQ(w.fmePileMN->pos(), QPoint(16, 8));
    EXPECT_EQ(S(w.txtPileType->text()), "P-25");
    EXPECT_EQ(S(w.txtSection->text()), "0.25");
    EXPECT_EQ(S(w.txtCapacity->text()), "18.00");
    // The edited safe load is stored, and the typed name is kept.
    w.txtCapacity->setText(QStringLiteral("20"));
    w.CmdOK->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(p.session().Footing.PileSafeLoad, 20.0f);
    EXPECT_EQ(p.session().Footing.PileTypeName, "P-25");
}

TEST_F(ParametersWindow, NoColumnsShowTheHeaderOnly) {
    p.results().ColumnCount = 0;
    p.results().ColumnLoads.reset(0);
    frmFCapacityP& w = open();
    // With no columns the load table keeps only its header row.
    EXPECT_EQ(w.loadGrid.rows(), 1);
}

TEST_F(CountWindow, OpensGroupedAndDesignsTheCaps) {
    choosePile("I-30 (0.30 x 0.30 x 21.00 m)", 37, 0.3f);
    // The session is stored ungrouped, but the count window opens grouped and writes grouped back
    // to the session.
    p.session().GroupedFootingDesign = false;
    frmFCapacityP1& w = open();
    EXPECT_TRUE(w.optDesign1->isChecked());
    EXPECT_TRUE(p.session().GroupedFootingDesign);
    // Row 2 is the 20 t column: 20 t + 20 % = 24 t.
    EXPECT_EQ(w.groupGrid.text(2, 2), "24.000 *");
    EXPECT_EQ(w.allGrid.text(2, 3), "1");
    // Each option writes the design mode to the session as soon as it is clicked.
    w.optDesign2->click();
    EXPECT_FALSE(p.session().GroupedFootingDesign);
    w.optDesign1->click();
    EXPECT_TRUE(p.session().GroupedFootingDesign);
    // Design publishes a grouped run, names the caps from F1, and uses the 16 mm bar from
    // choosePile. No prompt is asked.
    w.cmdDesign->click();
    EXPECT_EQ(w.outcome(), PileCapWindows::CountOutcome::Designed);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(p.results().FootingDoneFlag);
    ASSERT_TRUE(p.results().PileCaps.exists());
    EXPECT_TRUE(p.results().PileCaps.Grouped);
    EXPECT_EQ(p.results().PileCaps.PileFootingResults[1].Name, "F1");
    EXPECT_EQ(p.results().PileCaps.PileFootingResults[1].BarDia, 16);
    EXPECT_TRUE(prompt.asked.empty());
}

// Enter, from whichever box has the focus, presses the window's default button: Next in
// the parameters window, Design in the pile-count window.
void pressEnter(QWidget* focus) {
    // Only the press is sent, with no release, and that is enough to trigger the default button.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(focus, &press);
}

TEST_F(ParametersWindow, EnterPressesNext) {
    frmFCapacityP& w = open();
    w.txtPerPF->setText(QStringLiteral("25"));
    // Enter from the percent box accepts the window as Next does and stores 25 %.
    pressEnter(w.txtPerPF);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(p.session().Footing.PileCapWeightFraction, 0.25f);
}

TEST_F(CountWindow, EnterPressesDesign) {
    choosePile("I-30 (0.30 x 0.30 x 21.00 m)", 37, 0.3f);
    frmFCapacityP1& w = open();
    // Focus on a radio button still sends Enter to Design.
    pressEnter(w.optDesign2);
    EXPECT_EQ(w.outcome(), PileCapWindows::CountOutcome::Designed);
    EXPECT_TRUE(p.results().FootingDoneFlag);
}

TEST_F(CountWindow, AFailedRunKeepsTheWindowOpen) {
    // A 2.0 m column side is longer than any cap these loads need, so F1 fails with the
    // column-not-held text.
    p.change([&](Model& m) { m.ColumnSectionTypes[1].SideA = 2.0f; });  // longer than any cap here
    choosePile("P", 10, 0.2f);
    frmFCapacityP1& w = open();
    w.cmdDesign->click();
    // After the failure nothing is published, and the window stays open so the user can go Back.
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{PileCapFailureText("F1", kPileCapColumnNotHeld)});
    EXPECT_FALSE(p.results().FootingDoneFlag);
    EXPECT_FALSE(p.results().PileCaps.exists());
    w.cmdBack->click();
    EXPECT_EQ(w.outcome(), PileCapWindows::CountOutcome::Back);
}

TEST_F(CountWindow, NoColumnsNoDesign) {
    p.results().ColumnCount = 0;
    p.results().ColumnLoads.reset(0);
    p.session().Footing.PileSafeLoad = 10;
    // With no columns both grids keep only their headers and Design is disabled, so Exit is the
    // only way out.
    frmFCapacityP1& w = open();
    EXPECT_EQ(w.allGrid.rows(), 1);
    EXPECT_EQ(w.groupGrid.rows(), 1);
    EXPECT_FALSE(w.cmdDesign->isEnabled());
    w.cmdExit->click();
    EXPECT_EQ(w.outcome(), PileCapWindows::CountOutcome::Exit);
}

// The real windows one after another: Next, more than five piles, Next, Back, Exit.
TEST(PileCapWindowsChain, OneWindowAtATime) {
    Project p = TwoColumns();
    p.results().ColumnLoads[2].Load = 40;  // 48 t on 7.5 t piles: 7 piles
    ScriptedPrompt prompt;
    std::vector<std::string> seen;
    // Each window, when it shows, is answered by the next step; each step readies the next.
    const auto parameters = [&](QDialog& d) { seen.push_back("parameters"); return static_cast<frmFCapacityP*>(&d); };
    // Each handler registers the next one before clicking, so it is in place whichever way the
    // click leads to the next window.
    test::onNextDialog([&](QDialog& d) {
        test::onNextDialog([&](QDialog& d2) {
            test::onNextDialog([&](QDialog& d3) {
                seen.push_back("count");
                // The third parameters window is cancelled, which ends the step.
                test::onNextDialog([&](QDialog& d4) { parameters(d4)->cmdCancel->click(); });
                // Back in the count window returns to the parameters window.
                static_cast<frmFCapacityP1*>(&d3)->cmdBack->click();
            });
            frmFCapacityP* w = parameters(d2);
            // The second parameters window picks row 14 (37 t piles), and Next leads to the count
            // window.
            w->cboTypePD_Click(13);  // 37 t piles
            w->CmdOK->click();
        });
        // The first Next uses row 1's 7.5 t piles, which need more than five piles. The result is
        // one message and the parameters window again.
        parameters(d)->CmdOK->click();  // row 1: too many piles
    });
    RunPileCapFootingStep(p, prompt, nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"parameters", "parameters", "count", "parameters"}));
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{kMsgTooManyPiles});
    // The step ended on Cancel, so nothing was designed or published.
    EXPECT_FALSE(p.results().FootingDoneFlag);
    EXPECT_FALSE(p.results().PileCaps.exists());
}

}  // namespace
}  // namespace dorvek
