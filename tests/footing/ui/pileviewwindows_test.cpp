// The pile-cap viewer and results table windows over a published run of the frame,
// driven as a user would. DORVEK_SCREENSHOTS=<folder> saves them as PNGs to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "common/scripted_prompt.h"
#include "common/ui/gridview.h"
#include "common/ui/qtsurface.h"
#include "common/ui/windowutil.h"
#include "footing/pile/pilecount.h"
#include "footing/pile/pilerun.h"
#include "footing/ui/frmFootingPO.h"
#include "footing/ui/frmFootingPOall.h"
#include "footing/ui/pileresultpanel.h"
#include "model/paramfile.h"
#include "solver/constants.h"
#include "tests/footing/pile_fixture.h"
#include "tests/support/screenshots.h"

namespace dorvek {
namespace {

// Returns the label text as std::string, so EXPECT_EQ compares it with plain literals and prints
// both sides if the check fails.
std::string S(const QLabel* l) { return l->text().toStdString(); }

// Caps on one, two and three piles, one per column.
Project ThreeCaps() { return test::PileCapFrame(3, test::kI40Piles); }

// Each test gets a fresh three-cap project and prompt. open() builds the window only when it is
// called, so a test can change the session or the run first, and the window reads the changed
// state.
class Viewer : public ::testing::Test {
protected:
    Project p = ThreeCaps();
    ScriptedPrompt prompt;
    std::unique_ptr<frmFootingPO> window;
    // Replaces any window an earlier open() made.
    frmFootingPO& open() {
        window = std::make_unique<frmFootingPO>(p, prompt);
        window->show();
        return *window;
    }
    // The drawing area right of the panel holds nothing but the window's blue.
    bool areaIsBlue() {
        // Uses the same sampling as the figure tests: every third pixel, from just right of 5655
        // twips, must be the window's blue.
        const QImage& img = window->picture->surface().image();
        const QRgb blue = qRgb(128, 128, 255);
        for (int y = 0; y < img.height(); y += 3)
            for (int x = twipsToPixels(5655) + 1; x < img.width(); x += 3)
                if (img.pixel(x, y) != blue) return false;
        return true;
    }
};

TEST_F(Viewer, OpensOnTheFirstCapOfThePublishedRun) {
    // The run's results are indexed from 1, one cap per column, with 1, 2 and 3 piles. The later
    // checks depend on this layout.
    ASSERT_EQ(p.results().PileCaps.PileFootingResults[1].PileCount, 1);
    ASSERT_EQ(p.results().PileCaps.PileFootingResults[2].PileCount, 2);
    ASSERT_EQ(p.results().PileCaps.PileFootingResults[3].PileCount, 3);
    frmFootingPO& w = open();
    test::SaveScreenshot(w, "frmFootingPO_onepile");
    EXPECT_EQ(w.windowTitle().toStdString(), "แบบรายละเอียดของฐานรากวางบนเสาเข็ม");
    EXPECT_EQ(w.CurrentFooting, 1);
    EXPECT_EQ(w.FootingTotal, 3);
    PilePanel& panel = *w.panel;
    EXPECT_EQ(panel.title().toStdString(), "F1");
    // One pile of 0.40 m: side 2 x 0.40 + 0.375 + 0.05 to 0.1 m, thickness twice the size.
    EXPECT_EQ(S(panel.lblSize), "1.20 x 1.20");
    EXPECT_EQ(S(panel.lblT), "0.800");
    EXPECT_EQ(S(panel.lblTypeP), "I-40 (0.40 x 0.40 x 21.00 m)");
    EXPECT_EQ(S(panel.lblNoP), "1");
    EXPECT_EQ(S(panel.lblAvai), "52.765");  // 50 + 2.4 x 0.8 x 1.2 x 1.2
    EXPECT_EQ(S(panel.lblAllow), "70.000");
    EXPECT_FALSE(panel.fmeOnePile->isHidden());
    EXPECT_TRUE(panel.fmeNotOnePile->isHidden());
    // 8 bars of 20 mm hold 25.1 sq.cm, less than 0.25 % of 120 x 120 cm: 16 bars.
    EXPECT_EQ(S(panel.lblSteel1), "16 - DB 20 mm");
    EXPECT_EQ(S(panel.lblStirrup), "2ป-RB 9 mm @ 0.10 m");
    EXPECT_EQ(w.Figure, PileFigure::OnePile16Bars);
    // Print is off while the window shows the first cap.
    EXPECT_FALSE(w.cmdPrint->isEnabled());
}

TEST_F(Viewer, TwoPilesShowTheCrackControlRowThreePilesDoNot) {
    frmFootingPO& w = open();
    // Next moves from F1 to F2, the two-pile cap that has the extra crack-control row.
    w.cmdNext->click();
    test::SaveScreenshot(w, "frmFootingPO_twopile");
    PilePanel& panel = *w.panel;
    EXPECT_EQ(panel.title().toStdString(), "F2");
    EXPECT_TRUE(panel.fmeOnePile->isHidden());
    EXPECT_FALSE(panel.fmeNotOnePile->isHidden());
    EXPECT_FALSE(panel.lblFor2Pile->isHidden());
    EXPECT_FALSE(panel.lblTempSteel->isHidden());
    const PileFootingResult& r = p.results().PileCaps.PileFootingResults[2];
    // The expected bar counts are taken from the run's own Bars2 and Bars, so only the "DB 20 mm"
    // part is fixed by the test.
    EXPECT_EQ(S(panel.lblTempSteel), std::to_string(r.Bars2) + " - DB 20 mm");
    EXPECT_EQ(S(panel.lblSteel), std::to_string(r.Bars) + " - DB 20 mm");
    EXPECT_EQ(S(panel.lblVcp), "6.97");
    EXPECT_EQ(S(panel.lblVcb), "3.81");
    EXPECT_EQ(w.Figure, PileFigure::TwoPile);
    // The same panel object shows the next cap, so the rows shown for two piles must be hidden
    // again for three.
    w.cmdNext->click();
    EXPECT_EQ(panel.title().toStdString(), "F3");
    EXPECT_FALSE(panel.fmeNotOnePile->isHidden());
    EXPECT_TRUE(panel.lblFor2Pile->isHidden());
    EXPECT_TRUE(panel.lblTempSteel->isHidden());
}

// Back on the first cap stays there, while Next on the last wraps around: Back 1 → 1, Next twice →
// 3, Next → 1.
TEST_F(Viewer, NextWrapsBackStopsAtTheFirst) {
    frmFootingPO& w = open();
    w.cmdBack->click();
    EXPECT_EQ(w.CurrentFooting, 1);
    w.cmdNext->click();
    w.cmdNext->click();
    EXPECT_EQ(w.CurrentFooting, 3);
    w.cmdNext->click();
    EXPECT_EQ(w.CurrentFooting, 1);
    EXPECT_EQ(w.panel->title().toStdString(), "F1");
}

TEST_F(Viewer, SelectAsksForTheNextCapAndKeepsTheCapOnAnAnswerThatNamesNone) {
    frmFootingPO& w = open();
    w.cmdNext->click();
    // While on cap 2, the answer 3 is queued. The prompt offers the cap after the current one as
    // its default, which is also 3.
    prompt.inputAnswers = {std::string("3")};
    w.cmdSelect->click();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "จำนวนฐานรากตั้งแต่หมายเลข 1-3");
    EXPECT_EQ(prompt.asked[0].title, "เลือกแสดงฐานรากที่");
    EXPECT_EQ(prompt.asked[0].defaultText, "3");
    EXPECT_EQ(w.CurrentFooting, 3);
    EXPECT_EQ(w.panel->title().toStdString(), "F3");
    // These are answers that name no cap in 1 to 3: a cancel (no value), empty text, a word, 0,
    // and 4 past the total. Each leaves cap 3 shown.
    for (std::optional<std::string> answer :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("drei"),
          std::optional<std::string>("0"), std::optional<std::string>("4")}) {
        prompt.inputAnswers = {answer};
        w.cmdSelect->click();
        EXPECT_EQ(w.CurrentFooting, 3);
    }
    EXPECT_EQ(prompt.asked.back().defaultText, "1");  // on the last cap it offers the first
    // Refused answers post no message at all.
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(Viewer, TwelveCapsNameTheLastInThePrompt) {
    // Only the run's count and arrays grow to 12. The prompt's range then shows 12, and since the
    // window opens on cap 1 it offers cap 2 as the default.
    PileCapRun& run = p.results().PileCaps;
    run.ColumnCount = 12;
    run.PileFootingColumns.resize(12);
    run.PileFootingResults.resize(12);
    frmFootingPO& w = open();
    w.cmdSelect->click();
    EXPECT_EQ(prompt.asked.back().text, "จำนวนฐานรากตั้งแต่หมายเลข 1-12");
    EXPECT_EQ(prompt.asked.back().defaultText, "2");
}

TEST_F(Viewer, ACapNotDesignedShowsItsMessageInRedAndNoFigure) {
    frmFootingPO& w = open();
    w.cmdNext->click();
    // A label the figure before left on the area.
    Surface& area = w.picture->surface();
    area.setTextColour(Palette::White);
    area.textAt(8000, 1000, "lblB 1.20 m");
    ASSERT_FALSE(areaIsBlue());
    PileFootingResult& r = p.results().PileCaps.PileFootingResults[3];
    // Cap 3 is marked failed after the run and before the viewer steps to it, so the panel and
    // figure follow the status at the moment the cap is shown.
    r.Status = PileCapStatus::LoadCheckFailed;
    w.cmdNext->click();
    test::SaveScreenshot(w, "frmFootingPO_failed");
    PilePanel& panel = *w.panel;
    EXPECT_TRUE(panel.fmeOnePile->isHidden());
    EXPECT_TRUE(panel.fmeNotOnePile->isHidden());
    EXPECT_FALSE(panel.lblStopped->isHidden());
    EXPECT_EQ(S(panel.lblStopped), "น้ำหนักที่กระทำกับฐานรากจริง มากกว่าน้ำหนักที่ประเมินไว้");
    EXPECT_EQ(S(panel.lblSize), "-");
    EXPECT_EQ(S(panel.lblT), "-");
    EXPECT_EQ(w.Figure, PileFigure::None);
    // Nothing of the figure before stays over the empty area.
    EXPECT_TRUE(areaIsBlue());
    // Next wraps to F1, a designed cap, and the failure label must hide again.
    w.cmdNext->click();
    EXPECT_TRUE(panel.lblStopped->isHidden());
}

TEST_F(Viewer, BarTextsKeepTheBarsTheCapWasDesignedWith) {
    // The shared bar kind and size are changed before the window opens. The panel still shows DB
    // 20, the bars the cap was designed with.
    p.session().Footing.FootLongBarType = kBarRB;
    p.session().Footing.FootLongBarDia = 9;
    frmFootingPO& w = open();
    EXPECT_EQ(S(w.panel->lblSteel1), "16 - DB 20 mm");
}

TEST(ViewerGroups, FourGroupsOverElevenColumns) {
    // Runs once grouped and once not. The expected total is the run's group count 4 when grouped
    // and its 11 columns otherwise.
    for (bool grouped : {true, false}) {
        Project p;
        PileCapRun& run = p.results().PileCaps;
        run.Grouped = grouped;
        run.ColumnCount = 11;
        run.PileGroupCount = 4;
        run.PileFootingColumns.reset(11);
        run.PileFootingResults.reset(11);
        // No design runs here, so the names F1 to F11 are set by hand. The panel titles are read
        // from them.
        for (int i = 1; i <= 11; ++i) run.PileFootingResults[i].Name = "F" + std::to_string(i);
        // The shared mode and column count no longer those of the run.
        p.session().GroupedFootingDesign = !grouped;
        p.results().ColumnCount = 2;
        ScriptedPrompt prompt;
        frmFootingPO w(p, prompt);
        w.show();
        const int total = grouped ? 4 : 11;
        EXPECT_EQ(w.FootingTotal, total);
        // Checks each title in turn. The Next after the last cap wraps to 1, which the check after
        // the loop confirms.
        for (int k = 1; k <= total; ++k) {
            EXPECT_EQ(w.panel->title().toStdString(), "F" + std::to_string(k));
            w.cmdNext->click();
        }
        EXPECT_EQ(w.CurrentFooting, 1);
    }
}

TEST(PileCapTableWindow, ListsEveryColumnOfThePublishedRunOnce) {
    Project p = ThreeCaps();
    frmFootingPOall w(p);
    w.show();
    test::SaveScreenshot(w, "frmFootingPOall");
    EXPECT_EQ(w.windowTitle().toStdString(), "ผลลัพธ์ฐานรากวางบนเสาเข็ม");
    EXPECT_EQ(w.grdFP->grid(), &w.grid);
    // The table holds a header row plus one row per cap of the run, so three caps give 4 rows and
    // F3 is row 3.
    ASSERT_EQ(w.grid.rows(), 4);
    // The table writes its size with a capital X, while the panel uses a lower-case x.
    EXPECT_EQ(w.grid.text(1, 7), "1.20 X 1.20");
    EXPECT_EQ(w.grid.text(3, 0), "F3");
    EXPECT_EQ(w.grid.text(3, 6), "3");
    // Exit closes the table as accepted.
    w.cmdExit->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST(PileCapCommands, NothingPublishedRunFirst) {
    Project p;
    ScriptedPrompt prompt;
    bool shown = false;
    // The callbacks stand in for showing the dialog. With nothing published, neither is called,
    // and each command asks for a run first with one critical error.
    ShowPileCapDetails(p, prompt, nullptr, [&](QDialog&) { shown = true; });
    ShowPileCapTable(p, prompt, nullptr, [&](QDialog&) { shown = true; });
    EXPECT_FALSE(shown);
    ASSERT_EQ(prompt.asked.size(), 2u);
    for (const auto& a : prompt.asked) {
        EXPECT_EQ(a.text, "กรุณาคำนวณก่อนครับ");
        EXPECT_EQ(a.title, "เกิดข้อผิดพลาด");
        EXPECT_EQ(a.icon, MsgIcon::Critical);
    }
    // Once a run is published, the details command shows a frmFootingPO, checked by its dynamic
    // type, and asks nothing.
    p = ThreeCaps();
    prompt.asked.clear();
    ShowPileCapDetails(p, prompt, nullptr, [&](QDialog& d) { shown = dynamic_cast<frmFootingPO*>(&d) != nullptr; });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(prompt.asked.empty());
}

}  // namespace
}  // namespace dorvek
