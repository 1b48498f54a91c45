// The result windows: what they show when they open, their buttons, and the design sheet
// that outlives the slab table and stays usable while that table is modal.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <map>

#include "common/scripted_prompt.h"
#include "common/ui/gridview.h"
#include "common/ui/qtsurface.h"
#include "common/ui/windowutil.h"
#include "results/ui/frmResBeams.h"
#include "results/ui/frmResColumns.h"
#include "results/ui/frmResSlabs.h"
#include "results/ui/frmStepDesign.h"
#include "tests/results/result_fixtures.h"
#include "tests/support/dialogs_support.h"
#include "tests/support/next_dialog.h"
#include "tests/support/param_names.h"
#include "tests/support/screenshots.h"
#include "tests/support/window_util.h"

namespace dorvek {
namespace {

using test::RowTexts;
using test::SlabResultsProject;
using test::ThreeBeamLines;
using Row = std::vector<std::string>;

std::string text(const QLabel* l) { return l->text().toStdString(); }

// Whether any pixel of the picture is not white.
bool drawnOn(SurfaceCanvas& c) {
    // Reads the canvas's surface image and scans it row by row, returning at the first pixel that
    // is not pure white; an all-white picture, such as one nothing was painted on, gives false.
    const QImage& img = c.surface().image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
}

TEST(frmResSlabs, ShowsTheThreeGridsAndTheKeyAtTheirPlaces) {
    const Project p = SlabResultsProject({kSlabCastInPlace, kSlabPrecastX});
    ScriptedPrompt prompt;
    // p is const, so the design sheet is built on a separate, mutable copy of the same slab
    // results.
    Project model = p;
    StepDesignSheet sheet(model, prompt);
    frmResSlabs w(p, sheet);
    EXPECT_EQ(w.windowTitle().toStdString(), "ผลลัพธ์แผ่นพื้น");
    EXPECT_EQ(w.size(), QSize(689, 620));
    EXPECT_EQ(w.grdResSlabs2->geometry(), twipsRect(240, 2400, 9855, 2055));
    // Grid 2, row 1, column 2 is the fixture's LengthY of 5 m for the cast-in-place slab, printed
    // with three decimals.
    EXPECT_EQ(w.grdResSlabs2->grid()->text(1, 2), "5.500");
    // Slab 2 is precast, so the first grid names its kind in row 2 rather than giving
    // cast-in-place figures.
    EXPECT_EQ(w.grdResSlabs1->grid()->text(2, 1), "พื้นสำเร็จรูป");
    EXPECT_EQ(w.grdResSlabs3->grid()->rows(), 3);
    EXPECT_EQ(w.Image1->size(), QSize(400, 131));
    EXPECT_TRUE(drawnOn(*w.Image1));
    EXPECT_EQ(w.cmdStep->text().toStdString(), "ขั้นตอน...");
    EXPECT_EQ(w.cmdNext->text().toStdString(), "ออก");
    w.show();
    test::SaveScreenshot(w, "frmResSlabs");
    // The button captioned "ออก" (exit) is cmdNext; clicking it hides the window.
    w.cmdNext->click();
    EXPECT_FALSE(w.isVisible());
}

TEST(frmResBeams, OpensOnTheFirstLineAndStepsThroughThem) {
    const Project p = ThreeBeamLines();
    ScriptedPrompt prompt;
    frmResBeams w(p, prompt);
    EXPECT_EQ(w.windowTitle().toStdString(), "ผลลัพธ์ของคานหมายเลข 1");
    EXPECT_EQ(w.Text1->text().toStdString(), "1");
    EXPECT_EQ(text(w.lblBeamType), "คานช่วงเดียว ");
    EXPECT_EQ(text(w.lblBeamMain), "เหล็กเสริมหลักใช้ชนิด RB");
    EXPECT_EQ(w.grdResBeams->grid()->rows(), 4);
    w.cmdNext->click();
    EXPECT_EQ(w.windowTitle().toStdString(), "ผลลัพธ์ของคานหมายเลข 2");
    EXPECT_EQ(w.Text1->text().toStdString(), "2");
    EXPECT_EQ(text(w.lblBeamType), "คานต่อเนื่อง 3 ช่วง ปลายยื่นทั้งสองด้าน");
    EXPECT_EQ(w.grdResBeams->grid()->rows(), 16);
    w.show();
    test::SaveScreenshot(w, "frmResBeams");
    w.cmdNext->click();
    w.cmdNext->click();
    EXPECT_EQ(w.currentBeam(), 1);
    EXPECT_TRUE(prompt.asked.empty());
}

// answer is what the Select box returns, with nullopt for a cancelled box; shown is the line
// expected afterwards; messages are the prompts expected after the question.
struct BeamSelectCase {
    std::optional<std::string> answer;
    int16_t shown;
    std::vector<std::string> messages;
};
class frmResBeamsSelect : public ::testing::TestWithParam<BeamSelectCase> {};
TEST_P(frmResBeamsSelect, AChosenLineOrTheLineShownKept) {
    const Project p = ThreeBeamLines();
    ScriptedPrompt prompt;
    frmResBeams w(p, prompt);
    w.cmdNext->click();  // line 2
    // The queued answer is used by the input box that cmdSelect opens.
    prompt.inputAnswers.push_back(GetParam().answer);
    w.cmdSelect->click();
    const std::string n = std::to_string(GetParam().shown);
    EXPECT_EQ(w.currentBeam(), GetParam().shown);
    EXPECT_EQ(w.Text1->text().toStdString(), n);
    EXPECT_EQ(w.windowTitle().toStdString(), "ผลลัพธ์ของคานหมายเลข " + n);
    EXPECT_EQ(w.grdResBeams->grid()->rows(), GetParam().shown == 2 ? 16 : GetParam().shown == 3 ? 10 : 4);
    EXPECT_EQ(prompt.messages(), GetParam().messages);
}
INSTANTIATE_TEST_SUITE_P(
    Answers, frmResBeamsSelect,
    ::testing::Values(BeamSelectCase{"2.5", 2, {}}, BeamSelectCase{"3", 3, {}}, BeamSelectCase{"1", 1, {}},
                      BeamSelectCase{"3.5", 2, {kMsgBadInput}}, BeamSelectCase{"0", 2, {kMsgBadInput}},
                      BeamSelectCase{"7", 2, {kMsgBadInput}}, BeamSelectCase{"สาม", 2, {kMsgBadInput}},
                      BeamSelectCase{"1e400", 2, {kMsgBadInput}},
                      BeamSelectCase{std::nullopt, 2, {}}, BeamSelectCase{"", 2, {}}),
    test::nameFrom(&BeamSelectCase::answer, "Answer_"));

// A run that failed after the table opened: Next names the new line in the caption and
// the box, says to run first, and keeps the grid of the line shown before.
TEST(frmResBeams, NextWithoutResultsKeepsTheGridAndSaysRunFirst) {
    Project p = ThreeBeamLines();
    ScriptedPrompt prompt;
    frmResBeams w(p, prompt);
    // The results are invalidated only after the window has opened, so the first line's grid is
    // already filled when Next is clicked.
    p.results().ResultsValid = false;
    w.cmdNext->click();
    EXPECT_EQ(w.windowTitle().toStdString(), "ผลลัพธ์ของคานหมายเลข 2");
    EXPECT_EQ(w.Text1->text().toStdString(), "2");
    EXPECT_EQ(w.grdResBeams->grid()->rows(), 4);
    EXPECT_EQ(text(w.lblBeamType), "คานช่วงเดียว ");
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "กรุณาคำนวณก่อนครับ");
    EXPECT_EQ(prompt.asked[0].title, "เกิดข้อผิดพลาด");
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
}

TEST(frmResColumns, SizableAndCentredWithItsTwoGrids) {
    Project p;
    p.change([&](Model& m) { m.Parameters.ColMainType = kBarDB; });
    frmResColumns w(p);
    EXPECT_EQ(w.windowTitle().toStdString(), "ผลลัพธ์เสา");
    // Resizable but not maximizable: the maximize hint is absent from the window flags.
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w.grdResColumns1->grid()->text(0, 6), "DB 16,Pg");
    EXPECT_EQ(w.grdResColumns2->grid()->text(0, 4), "RB 6,M-DB 16");
    EXPECT_EQ(w.grdResColumns2->geometry(), twipsRect(240, 3960, 10695, 2655));
    w.show();
    // Events are processed before and after the resize so that the window manager has placed the
    // frame before it is measured.
    test::processEventsFor(10);
    w.resize(w.width() - 60, w.height() - 30);
    test::processEventsFor(10);
    const QRect screen = w.screen()->geometry();
    const QRect frame = w.frameGeometry();
    // After shrinking by 60 x 30, the frame must be re-centred on the screen. The lower grid keeps
    // its twips rectangle and does not stretch with the window.
    EXPECT_EQ(frame.left(), (screen.width() - frame.width()) / 2);
    EXPECT_EQ(frame.top(), (screen.height() - frame.height()) / 2);
    EXPECT_EQ(w.grdResColumns2->geometry(), twipsRect(240, 3960, 10695, 2655));
}

TEST(frmReaction, ColumnNodeAndLoad) {
    Project p;
    p.results().ColumnCount = 1;
    p.results().ColumnLoads.reset(1);
    p.results().ColumnResults.reset(1);
    // Column 1 stands on node 4 and carries 10.25; the row shows the column number, the node, and
    // the load with three decimals.
    p.results().ColumnLoads[1] = {4, 10.25f};
    p.results().ColumnResults[1].Node = 4;
    frmReaction w(p);
    EXPECT_EQ(w.windowTitle().toStdString(), "แรงปฏิกิริยา");
    EXPECT_EQ(RowTexts(*w.grdColumn->grid(), 1), (Row{"1", "4", "10.250"}));
    EXPECT_EQ(w.cmdExit->text().toStdString(), "ออก");
}

// ---- the design sheet ----

TEST(StepDesignSheet, FirstOpeningShowsSlabOneAndTheSlabShownStaysForTheNext) {
    Project p = SlabResultsProject({kSlabPrecastX, kSlabPrecastY, kSlabPrecastX});
    ScriptedPrompt prompt;
    StepDesignSheet sheet(p, prompt);
    // Before the first show the slab number is 0; showing the sheet moves it to slab 1.
    EXPECT_EQ(sheet.CurrentSlab, 0);
    sheet.show();
    ASSERT_TRUE(sheet.window());
    EXPECT_EQ(sheet.window()->windowTitle().toStdString(), "ขั้นตอนการออกแบบแผ่นพื้น");
    EXPECT_EQ(sheet.CurrentSlab, 1);
    EXPECT_EQ(sheet.window()->shown().lines.at(0).text, "แผ่นพื้น S1");
    sheet.window()->cmdNext->click();
    EXPECT_EQ(sheet.window()->shown().lines.at(0).text, "แผ่นพื้น S2");
    EXPECT_TRUE(drawnOn(*sheet.window()->picSheet));
    sheet.window()->cmdExit->click();
    // Closing schedules the window for deferred deletion; flushing the DeferredDelete events
    // destroys it, after which window() is null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(sheet.window());
    // The slab number lives in the sheet, not in its window, so a new window opens on S2, the slab
    // last shown.
    sheet.show();
    EXPECT_EQ(sheet.window()->shown().lines.at(0).text, "แผ่นพื้น S2");
}

// The model shrinks under the sheet's slab number (New, Open): the next drawing shows the
// last slab there is, reading nothing beyond the tables.
TEST(StepDesignSheet, ANumberPastASmallerModelComesBackIntoIt) {
    Project p = SlabResultsProject({kSlabPrecastX, kSlabPrecastY, kSlabPrecastX, kSlabPrecastY});
    ScriptedPrompt prompt;
    StepDesignSheet sheet(p, prompt);
    sheet.CurrentSlab = 4;
    sheet.show();
    // The project is replaced by one with two slabs while the sheet's number is still 4.
    // Activation clamps the number to 2, the last slab there is.
    p = SlabResultsProject({kSlabPrecastX, kSlabPrecastY});
    sheet.window()->Form_Activate();
    EXPECT_EQ(sheet.CurrentSlab, 2);
    EXPECT_EQ(sheet.window()->shown().lines.at(0).text, "แผ่นพื้น S2");
}
// An open result table shows the results of the last run only while they belong to the
// model: a change through the door closes it.
TEST(ResultTables, AModelChangeClosesAnOpenTable) {
    Project p = ThreeBeamLines();
    ScriptedPrompt prompt;
    frmResBeams beams(p, prompt);
    // The slab table uses a separate project, so a change to p shows that only the beam table,
    // built on p, reacts.
    Project slabsModel = SlabResultsProject({kSlabCastInPlace});
    StepDesignSheet sheet(slabsModel, prompt);
    frmResSlabs slabs(slabsModel, sheet);
    beams.show();
    slabs.show();
    ASSERT_TRUE(p.results().ResultsValid);
    // A listener told while the results still hold changes nothing.
    p.Listeners.notify();
    EXPECT_TRUE(beams.isVisible());
    // Even a change that edits nothing closes the beam table on p. The slab table, whose project
    // is untouched, stays open.
    p.change([](Model&) {});
    EXPECT_FALSE(beams.isVisible());
    EXPECT_TRUE(slabs.isVisible());
    slabsModel.change([](Model&) {});
    EXPECT_FALSE(slabs.isVisible());
    EXPECT_TRUE(prompt.asked.empty());
}

// An edit while the sheet is open clears the results: the sheet says so at once.
TEST(StepDesignSheet, AModelChangeRedrawsTheSheet) {
    Project p = SlabResultsProject({kSlabPrecastX});
    ScriptedPrompt prompt;
    StepDesignSheet sheet(p, prompt);
    sheet.show();
    EXPECT_EQ(sheet.window()->shown().state, SheetState::Shown);
    // The change clears the results; the sheet redraws at once in its run-first state and raises
    // no prompt.
    p.change([](Model&) {});
    EXPECT_EQ(sheet.window()->shown().state, SheetState::RunFirst);
    EXPECT_TRUE(prompt.asked.empty());
}

// Which windows Qt blocks from input, as told to each window by its block events.
class BlockWatch : public QObject {
public:
    // The filter is on the application object, so it sees the block events of every window; the
    // destructor removes it so that no event reaches a destroyed watcher.
    BlockWatch() { qApp->installEventFilter(this); }
    ~BlockWatch() override { qApp->removeEventFilter(this); }
    bool blocked(QWidget* w) const {
        const auto it = blocked_.find(w);
        return it != blocked_.end() && it->second;
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        // Only the latest state of each object is kept; an object that was never told counts as
        // unblocked in blocked().
        if (e->type() == QEvent::WindowBlocked) blocked_[o] = true;
        if (e->type() == QEvent::WindowUnblocked) blocked_[o] = false;
        return false;
    }

private:
    std::map<QObject*, bool> blocked_;
};

// The slab table shown modal over its owner: the sheet it opens takes input, and stays
// open when the table closes.
TEST(StepDesignSheet, UsableWhileTheSlabTableIsModalAndOpenAfterIt) {
    Project p = SlabResultsProject({kSlabPrecastX, kSlabPrecastY});
    ScriptedPrompt prompt;
    StepDesignSheet sheet(p, prompt);
    QWidget owner;
    owner.show();
    BlockWatch watch;
    bool ownerBlocked = false, sheetBlocked = true;
    // The table is modal to its owner, so exec() must block the owner while leaving the sheet it
    // opens free for input.
    frmResSlabs table(p, sheet, &owner);
    table.setWindowModality(Qt::WindowModal);
    // The callback runs once the table's exec() has shown it, from inside the modal loop. Every
    // check and the sheet's Next click happen while the table is modal.
    test::onNextDialog([&](QDialog&) {
        table.cmdStep->click();
        test::processEventsFor(10);
        ownerBlocked = watch.blocked(&owner);
        sheetBlocked = watch.blocked(sheet.window());
        sheet.window()->cmdNext->click();
        test::SaveScreenshot(*sheet.window(), "frmStepDesign_over_modal_table");
    });
    // exec() returns after the callback, which is where the table closes, so the checks below run
    // after the table has gone.
    table.exec();
    EXPECT_TRUE(ownerBlocked);
    EXPECT_FALSE(sheetBlocked);
    ASSERT_TRUE(sheet.window());
    EXPECT_TRUE(sheet.window()->isVisible());
    // The sheet opened on slab 1, and the Next click inside the modal loop moved it to 2.
    EXPECT_EQ(sheet.CurrentSlab, 2);
}

}  // namespace
}  // namespace dorvek
