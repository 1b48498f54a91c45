// The one-cap designer's window driven as a user would. DORVEK_SCREENSHOTS=<folder>
// saves its pages as PNGs to look at.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <vector>

#include "common/scripted_prompt.h"
#include "common/ui/qtsurface.h"
#include "common/ui/tabcontrol.h"
#include "common/ui/windowutil.h"
#include "footing/pile/pilerun.h"
#include "footing/ui/frmFootingPN.h"
#include "footing/ui/pileresultpanel.h"
#include "tests/support/screenshots.h"

namespace dorvek {
namespace {

std::string S(const QLabel* l) { return l->text().toStdString(); }
std::string S(const QLineEdit* t) { return t->text().toStdString(); }
std::string S(const QComboBox* c) { return c->currentText().toStdString(); }

// Returns every entry of the box in order, not just the current one.
std::vector<std::string> items(const QComboBox* c) {
    std::vector<std::string> out;
    for (int i = 0; i < c->count(); ++i) out.push_back(c->itemText(i).toStdString());
    return out;
}

// Each test gets a fresh Project, prompt and window. The destructor hides the window so no test
// leaves it showing.
class Designer : public ::testing::Test {
protected:
    Project p;
    ScriptedPrompt prompt;
    frmFootingPN w{p, prompt};
    ~Designer() override { w.hide(); }
    // An opening as the main window's command makes one.
    void open() {
        // Hiding first means the show that follows runs as a new opening even when the window is
        // already visible.
        w.hide();
        w.show();
    }
    void compute(std::vector<std::optional<std::string>> answers) {
        // Replaces any answers left from an earlier compute; the prompts Compute raises take them
        // in order.
        prompt.inputAnswers.assign(answers.begin(), answers.end());
        w.cmdCompute->click();
    }
    // Samples every third pixel to the right of twips 6375. It reports false at the first pixel
    // that is not the background blue, so true means nothing is drawn there.
    bool areaIsBlue() {
        const QImage& img = w.picture->surface().image();
        for (int y = 0; y < img.height(); y += 3)
            for (int x = twipsToPixels(6375) + 1; x < img.width(); x += 3)
                if (img.pixel(x, y) != qRgb(128, 128, 255)) return false;
        return true;
    }
};

TEST_F(Designer, FirstOpeningInAProcess) {
    open();
    test::SaveScreenshot(w, "frmFootingPN_input");
    EXPECT_EQ(w.windowTitle().toStdString(), "ออกแบบฐานรากวางบนเสาเข็ม");
    EXPECT_FALSE(w.fmeMainF->isHidden());
    EXPECT_TRUE(w.fmeResult->isHidden());
    EXPECT_EQ(w.SSTab1->Tab(), 0);
    EXPECT_EQ(S(w.txtLoad), "20.00");
    EXPECT_EQ(S(w.txtDimColX), "0.20");
    EXPECT_EQ(S(w.txtDimColY), "0.20");
    EXPECT_EQ(S(w.txtCover), "0.075");
    EXPECT_EQ(S(w.cbow), "2.323");
    EXPECT_EQ(items(w.cbow), (std::vector<std::string>{"1.450", "2.323", "2.480"}));
    EXPECT_EQ(S(w.cbofcu), "173");
    EXPECT_EQ(S(w.txtfyRB), "2400");
    EXPECT_EQ(S(w.cbofyDB), "3000");
    EXPECT_EQ(S(w.cboCF), "0.375");
    EXPECT_EQ(S(w.txtSF), "0.5");
    const PileCapMaterial& m = w.material();
    EXPECT_FLOAT_EQ(m.w, 2.323f);
    EXPECT_FLOAT_EQ(m.fcu, 173);
    EXPECT_FLOAT_EQ(m.fyRB, 2400);
    EXPECT_FLOAT_EQ(m.fyDB, 3000);
    EXPECT_FLOAT_EQ(m.CF, 0.375f);
    EXPECT_FLOAT_EQ(m.SF, 0.5f);
    EXPECT_TRUE(w.optFootLongDB->isChecked());
    EXPECT_FALSE(w.optFootLongRB->isChecked());
    EXPECT_EQ(S(w.cboFootLongMin), "12");
    EXPECT_EQ(p.session().Footing.FootLongBarDia, 12);
    // 53 catalogue entries, with the I-18 pile preselected and its section and safe load shown.
    EXPECT_EQ(w.cboTypePD->count(), 53);
    EXPECT_EQ(S(w.cboTypePD), "I-18 (0.18 x 0.18 x 12.00 m)");
    EXPECT_EQ(S(w.lblSectionP), "0.18");
    EXPECT_EQ(S(w.txtCapacityP), "7.50");
    EXPECT_TRUE(w.fmePileMN->isHidden());
    EXPECT_EQ(S(w.txtProject), "Project01");
    EXPECT_EQ(S(w.txtEngineer), "Noname");
    EXPECT_EQ(S(w.txtLayer), "F1");
    EXPECT_TRUE(areaIsBlue());
    for (int tab : {1, 2, 3}) {
        w.SSTab1->setTab(tab);
        test::SaveScreenshot(w, "frmFootingPN_tab" + std::to_string(tab));
    }
}

TEST_F(Designer, DefaultComputationDesignsFivePilesAndBackReturns) {
    open();
    // All three answers are used up, one prompt each. The first prompt's title gives the minimum
    // of 4 and offers 4 as the default. The design ends with five piles.
    compute({std::string("3"), std::string("6"), std::string("5")});
    ASSERT_EQ(prompt.asked.size(), 3u);
    EXPECT_EQ(prompt.asked[0].title, "จำนวนเสาเข็มน้อยสุดเท่ากับ 4");
    EXPECT_EQ(prompt.asked[0].defaultText, "4");
    test::SaveScreenshot(w, "frmFootingPN_result");
    EXPECT_TRUE(w.fmeMainF->isHidden());
    PilePanel& r = *w.fmeResult;
    EXPECT_FALSE(r.isHidden());
    EXPECT_EQ(r.title().toStdString(), "F1");
    EXPECT_EQ(S(r.lblSize), "1.20 x 1.20");
    EXPECT_EQ(S(r.lblT), "0.275");
    EXPECT_EQ(S(r.lblNoP), "5");
    EXPECT_EQ(S(r.lblSteel), "9 - DB 12 mm");
    EXPECT_EQ(S(r.lblVcp), "6.97");
    EXPECT_TRUE(r.lblFor2Pile->isHidden());
    EXPECT_EQ(w.Figure, PileFigure::FivePile);
    // Print stays disabled after a successful compute on this path.
    EXPECT_FALSE(w.cmdPrint->isEnabled());

    w.cmdBack->click();
    EXPECT_FALSE(w.fmeMainF->isHidden());
    EXPECT_TRUE(w.fmeResult->isHidden());
    EXPECT_TRUE(areaIsBlue());
    EXPECT_EQ(S(w.txtLoad), "20.00");  // the inputs as the user left them
}

TEST_F(Designer, OnePileOf16OrOf8Bars) {
    open();
    w.txtLoad->setText(QStringLiteral("2"));
    // A 2 t load on one pile gives the one-pile frame with 16 DB 12 bars and its stirrups.
    compute({std::string("1")});
    PilePanel& r = *w.fmeResult;
    EXPECT_FALSE(r.fmeOnePile->isHidden());
    EXPECT_TRUE(r.fmeNotOnePile->isHidden());
    EXPECT_EQ(S(r.lblSteel1), "16 - DB 12 mm");
    EXPECT_EQ(S(r.lblStirrup), "2ป-RB 6 mm @ 0.10 m");
    EXPECT_EQ(w.Figure, PileFigure::OnePile16Bars);
    w.cmdBack->click();
    w.SSTab1->setTab(2);
    // The index is set and its handler called directly, so the bar size in use becomes the third
    // entry, which gives 8 DB 16 bars.
    w.cboFootLongMin->setCurrentIndex(2);
    w.cboFootLongMin_Click(2);
    compute({std::string("1")});
    EXPECT_EQ(S(r.lblSteel1), "8 - DB 16 mm");
    EXPECT_EQ(w.Figure, PileFigure::OnePile8Bars);
}

TEST_F(Designer, ReopeningKeepsTheLoadAndSidesButNotTheMaterialOrBars) {
    open();
    w.txtLoad->setText(QStringLiteral("35"));
    w.txtDimColX->setText(QStringLiteral("0.3"));
    w.txtDimColY->setText(QStringLiteral("0.4"));
    w.cbofcu->setCurrentIndex(2);  // 210
    // Picks catalogue entry 13 through its handler, so the pile's section and safe load follow the
    // pick.
    w.cboTypePD_Click(13);         // I-30 of 37 t
    w.optFootLongRB->click();
    // Choosing RB swaps the size list to the RB sizes and keeps 12 selected.
    EXPECT_EQ(items(w.cboFootLongMin), (std::vector<std::string>{"9", "12", "15", "19", "25"}));
    EXPECT_EQ(S(w.cboFootLongMin), "12");
    compute({std::string("2")});
    ASSERT_TRUE(w.LastCompute.Designed);
    w.cmdExit->click();  // "&ออก" of the result page closes the window
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);

    open();
    EXPECT_FALSE(w.fmeMainF->isHidden());
    EXPECT_TRUE(w.fmeResult->isHidden());
    // On reopening the load and column sides carry over. fcu goes back to 173 and the bars back to
    // DB 12.
    EXPECT_EQ(S(w.txtLoad), "35.00");
    EXPECT_EQ(S(w.txtDimColX), "0.30");
    EXPECT_EQ(S(w.txtDimColY), "0.40");
    EXPECT_EQ(S(w.cbofcu), "173");
    EXPECT_FLOAT_EQ(w.material().fcu, 173);
    EXPECT_TRUE(w.optFootLongDB->isChecked());
    EXPECT_EQ(S(w.cboFootLongMin), "12");
    EXPECT_TRUE(areaIsBlue());
}

TEST_F(Designer, AStoppedDesignKeepsTheInputPage) {
    open();
    w.txtLoad->setText(QStringLiteral("2"));
    w.optFootLongRB->click();
    // RB 9 mm on a one-pile cap stops the design with the bars-too-small message.
    w.cboFootLongMin->setCurrentIndex(0);
    w.cboFootLongMin_Click(0);  // 9 mm
    compute({std::string("1")});
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{kMsgPileBarsTooSmall});
    EXPECT_FALSE(w.fmeMainF->isHidden());
    EXPECT_TRUE(w.fmeResult->isHidden());
}

// An engineer's session: a cover above the one-pile cap, then a column longer than its
// three-pile cap, each refused naming the cap, the input page kept; the typed values
// corrected, the cap is designed.
TEST_F(Designer, CapsThatCannotHoldTheirColumnOrCoverAreRefusedUntilCorrected) {
    open();
    w.txtLoad->setText(QStringLiteral("2"));
    // A 0.5 m cover on a one-pile cap is refused, and the designer's PileCapResult stays at its
    // default value.
    w.txtCover->setText(QStringLiteral("0.5"));
    compute({std::string("1")});
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{PileCapFailureText("F1", kPileCapCoverNotHeld)});
    EXPECT_FALSE(w.fmeMainF->isHidden());
    EXPECT_TRUE(w.fmeResult->isHidden());
    EXPECT_EQ(w.designer().PileCapResult, PileFootingResult{});

    w.txtLoad->setText(QStringLiteral("20"));
    w.txtCover->setText(QStringLiteral("0.075"));
    // A 3.45 m column on a three-pile cap of 12 t piles is refused as not held; 0.60 m is then
    // accepted.
    w.txtDimColX->setText(QStringLiteral("3.45"));
    w.cboTypePD_Click(1);  // 12 t piles: three of them for 20 t
    // Clearing the asked list makes messages() show only the current compute's prompts.
    prompt.asked.clear();
    compute({std::string("3")});
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{PileCapFailureText("F1", kPileCapColumnNotHeld)});
    EXPECT_FALSE(w.fmeMainF->isHidden());
    test::SaveScreenshot(w, "frmFootingPN_refused");

    w.txtDimColX->setText(QStringLiteral("0.60"));
    prompt.asked.clear();
    compute({std::string("3")});
    EXPECT_TRUE(prompt.messages().empty());
    ASSERT_FALSE(w.fmeResult->isHidden());
    test::SaveScreenshot(w, "frmFootingPN_threepiles");
    EXPECT_EQ(S(w.fmeResult->lblNoP), "3");
    EXPECT_EQ(w.Figure, PileFigure::ThreePile);
}

TEST_F(Designer, AClearedMaterialBoxGetsTheInputMessage) {
    open();
    w.cbow->setEditText(QString());
    // An empty box reads as 0, and "2.4t" reads as 2.4 from its leading number. Only the empty SF
    // box stops Compute, with the bad-input message.
    EXPECT_FLOAT_EQ(w.material().w, 0);
    w.cbow->setEditText(QStringLiteral("2.4t"));
    EXPECT_FLOAT_EQ(w.material().w, 2.4f);
    w.txtSF->setText(QString());
    compute({});
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{kMsgBadInput});
    EXPECT_FALSE(w.fmeMainF->isHidden());
}

TEST_F(Designer, TheTypedPileTakesTheCatalogueFramesPlaceOnThePileTab) {
    open();
    // The manual pile frame takes the catalogue frame's place and geometry on tab 1, and the
    // session records manual entry.
    w.cmdManual->click();
    test::SaveScreenshot(w, "frmFootingPN_typedpile");
    EXPECT_EQ(w.SSTab1->Tab(), 1);
    EXPECT_TRUE(w.fmePileDB->isHidden());
    EXPECT_FALSE(w.fmePileMN->isHidden());
    EXPECT_EQ(w.fmePileMN->geometry(), w.fmePileDB->geometry());
    EXPECT_TRUE(p.session().Footing.PileManualEntry);
    // A fresh process: no pile stored yet.
    EXPECT_EQ(S(w.txtPileType), "");
    EXPECT_EQ(S(w.txtSection), "0.00");
    EXPECT_EQ(S(w.txtCapacity), "0.00");
    w.txtPileType->setText(QStringLiteral("Spun 0.30"));
    w.txtSection->setText(QStringLiteral("0.30"));
    w.txtCapacity->setText(QStringLiteral("25"));
    compute({std::string("2")});
    EXPECT_EQ(S(w.fmeResult->lblTypeP), "Spun 0.30");
    w.cmdBack->click();
    w.cmdDatabase->click();
    EXPECT_FALSE(w.fmePileDB->isHidden());
    EXPECT_FALSE(p.session().Footing.PileManualEntry);
    w.cmdManual->click();
    // Switching to the catalogue and back keeps the pile typed for the last computation.
    EXPECT_EQ(S(w.txtPileType), "Spun 0.30");  // the pile of the last computation
}

TEST_F(Designer, TheSafeLoadBoxTakesTheCatalogueValueOnlyAtLoadingAndOnAPick) {
    open();
    w.txtCapacityP->setText(QStringLiteral("9.00"));
    // A cancelled count ends the computation with no message and leaves the typed safe load
    // untouched.
    compute({std::nullopt});  // a count box cancelled: the computation ends quietly
    EXPECT_TRUE(prompt.messages().empty());
    EXPECT_EQ(S(w.txtCapacityP), "9.00");
    w.cboTypePD_Click(13);
    // Index 13 in the box is stored as PileTypeIndex 14. Only a pick overwrites the safe load box,
    // here with 37.00.
    EXPECT_EQ(p.session().Footing.PileTypeIndex, 14);
    EXPECT_EQ(S(w.lblSectionP), "0.30");
    EXPECT_EQ(S(w.txtCapacityP), "37.00");
}

TEST_F(Designer, OkStoresTheSheetNamesAndTheCapTakesTheStoredName) {
    open();
    w.txtLayer->setText(QStringLiteral("F9"));
    // Before OK the typed layer name is not used; the cap still takes F1. After OK the stored F9
    // is used.
    compute({std::string("4")});
    EXPECT_EQ(w.fmeResult->title().toStdString(), "F1");
    w.cmdBack->click();
    w.cmdOK->click();
    EXPECT_EQ(p.session().Footing.FootingName, "F9");
    compute({std::string("4")});
    EXPECT_EQ(w.fmeResult->title().toStdString(), "F9");
}

}  // namespace
}  // namespace dorvek
