// The beam-crossing status editor and the beam check view as windows, driven by clicks,
// keys and pointer movements with scripted answers, over the example floor.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_prompt.h"
#include "common/ui/qtsurface.h"
#include "common/ui/windowutil.h"
#include "editors/beameditor.h"
#include "editors/nodestatus.h"
#include "editors/ui/frmBeamDataCheck.h"
#include "editors/ui/frmNodeStatus.h"
#include "tests/support/dialogs_support.h"
#include "tests/support/floors.h"
#include "tests/support/screenshots.h"

using namespace dorvek;
using namespace dorvek::test;

namespace {

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// A click on the status cell of node `row`, then the text typed key by key over it.
void typeStatus(frmNodeStatus& w, int row, const QString& text) {
    GridView* g = w.gridView();
    g->scrollTo(g->model()->index(row - 1, 1));
    mouseClick(g->viewport(), g->cellRect(row, 1).center());
    retype(w.entryBox(), text);
}

class StatusEditorWindow : public ::testing::Test {
protected:
    StatusEditorWindow() { p = dorvek::test::SmallFloor(); }
    Project p;
    ScriptedPrompt prompt;
};

}  // namespace

TEST_F(StatusEditorWindow, ControlsWhereTheyStandWithTheHelpPanel) {
    frmNodeStatus w(p, prompt);
    showDialog(w);
    test::SaveScreenshot(w, "frmNodeStatus");
    EXPECT_EQ(w.windowTitle(), q("สถานะของจุดตัดคาน"));
    EXPECT_EQ(w.size(), twipsRect(0, 0, 8205, 6375).size());
    EXPECT_FALSE(w.isModal());
    // The label may grow to its text to the right.
    EXPECT_EQ(control<QLabel>(w, "lblEntry")->pos(), twipsRect(240, 240, 690, 210).topLeft());
    const std::pair<const char*, QRect> placed[] = {
        {"txtNodeStatus", twipsRect(1080, 120, 1335, 315)},
        {"grdNodeStatus", twipsRect(240, 720, 2175, 4695)}, {"lblHint", twipsRect(240, 5640, 2175, 555)},
        {"fmeHelp", twipsRect(2760, 640, 5175, 4695)},     {"cmdWizard", twipsRect(5640, 5760, 975, 375)},
        {"cmdExit", twipsRect(6840, 5760, 975, 375)},
    };
    for (const auto& [name, rect] : placed) EXPECT_EQ(control<QWidget>(w, name)->geometry(), rect) << name;
    EXPECT_EQ(control<QPushButton>(w, "cmdWizard")->text(), q("ตัวช่วย"));
    EXPECT_EQ(control<QPushButton>(w, "cmdExit")->text(), q("&ตกลง"));
    EXPECT_EQ(control<QLabel>(w, "lblHint")->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_EQ(control<QGroupBox>(w, "fmeHelp")->title(), q(" การใส่ค่าตัวเลขสถานะ "));
    EXPECT_EQ(control<QLabel>(w, "lblHelp")->text(),
              q("พิจารณาใส่ค่า 0 หรือ 2 ขึ้นอยู่กับลักษณะการถ่ายน้ำหนักของคาน ดังนี้"));
    const char* frames[] = {" ลักษณะที่ 1", " ลักษณะที่ 2", " ลักษณะที่ 3 "};
    for (int k = 1; k <= 3; ++k) {
        auto* frame = control<QGroupBox>(w, QStringLiteral("fmeCase%1").arg(k).toLatin1().constData());
        EXPECT_EQ(frame->title(), q(frames[k - 1]));
        QStringList texts;
        for (QLabel* l : frame->findChildren<QLabel*>()) texts << l->text();
        const StatusHelpCase& c = kStatusHelpCases[k - 1];
        EXPECT_EQ(texts, (QStringList{q(c.first), q(c.second)}));
    }
    EXPECT_EQ(q(kStatusHelpCases[2].first), q("ถ้าคาน I-J ฝากคาน K-L : สถานะเท่ากับ 0"));
    // One row per node record, the status column current.
    EXPECT_EQ(w.gridView()->model()->rowCount(), 14);
    EXPECT_EQ(w.editor().grid().text(13, 1), "2");
    EXPECT_EQ(w.editor().grid().col(), 1);
}

TEST_F(StatusEditorWindow, ARefusedStatusIsToldOnceAndPutBack) {
    frmNodeStatus w(p, prompt);
    showDialog(w);
    // Node 2 carries no column: 1 is refused, the 0 it had comes back in box and cell.
    typeStatus(w, 2, QStringLiteral("1"));
    EXPECT_EQ(prompt.messages(), (std::vector<std::string>{std::string(kMsgStatusOfBeam) + "2"}));
    EXPECT_EQ(prompt.asked.back().icon, MsgIcon::Critical);
    EXPECT_EQ(w.entryBox()->text(), QStringLiteral("0"));
    EXPECT_EQ(w.editor().grid().text(2, 1), "0");
    EXPECT_EQ(p.model().NodeRecords[2].Status, kNodeCrossing);
    // Then 2 is taken.
    retype(w.entryBox(), QStringLiteral("2"));
    EXPECT_EQ(p.model().NodeRecords[2].Status, kNodeCrossingRests);
    EXPECT_EQ(prompt.messages().size(), 1u);
}

// A column's node stored with a crossing status (from a file): the click changes nothing
// and says nothing; the 2 typed then is refused and the 0 comes back once, without
// asking again.
TEST_F(StatusEditorWindow, RestoringAValueTheGuardRefusesDoesNotLoop) {
    p.change([&](Model& m) { m.NodeRecords[3].Status = kNodeCrossing; });
    frmNodeStatus w(p, prompt);
    showDialog(w);
    typeStatus(w, 3, QStringLiteral("2"));
    const std::string column = std::string(kMsgStatusOfColumn) + "3";
    EXPECT_EQ(prompt.messages(), (std::vector<std::string>{column}));
    EXPECT_EQ(w.entryBox()->text(), QStringLiteral("0"));
    EXPECT_EQ(p.model().NodeRecords[3].Status, kNodeCrossing);
}

TEST_F(StatusEditorWindow, AcceptRefusesALineOnOneSupportThenCloses) {
    frmNodeStatus w(p, prompt);
    showDialog(w);
    p.results().ResultsValid = true;
    // Node 11 no longer a column: girder 5 along x = 8 keeps its column at node 5 alone,
    // carrying girder 2 at its upper end.
    p.change([&](Model& m) { m.NodeRecords[11].ColSecType = 0; });
    typeStatus(w, 11, QStringLiteral("0"));
    ASSERT_EQ(p.model().NodeRecords[11].Status, kNodeCrossing);
    click(w, "cmdExit");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(prompt.messages().back(), std::string(kMsgFewSupports) + "5");
    EXPECT_EQ(prompt.asked.back().title, kTitleError);
    EXPECT_FALSE(p.results().ResultsValid);  // the beam lines were rebuilt all the same
    // The grid shows the model after the rebuild went through the door.
    EXPECT_EQ(w.editor().grid().text(11, 1), "0");

    p.change([&](Model& m) { m.NodeRecords[11].ColSecType = 1; });
    typeStatus(w, 11, QStringLiteral("1"));
    click(w, "cmdExit");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(p.results().BeamLines.count(), 8);
}

TEST_F(StatusEditorWindow, AModelChangeRefillsTheGrid) {
    frmNodeStatus w(p, prompt);
    showDialog(w);
    p.change([&](Model& m) { m.NodeRecords[6].Status = kNodeCrossingRests; });
    EXPECT_EQ(w.editor().grid().text(6, 1), "2");
}

TEST_F(StatusEditorWindow, AssistantClosesWithoutTheCheck) {
    p.change([&](Model& m) { m.NodeRecords[5].Status = kNodeCrossing; });  // would fail the check
    p.change([&](Model& m) { m.NodeRecords[5].ColSecType = 0; });
    p.results().ResultsValid = true;
    frmNodeStatus w(p, prompt);
    int asked = 0;
    QObject::connect(&w, &frmNodeStatus::wizardRequested, [&] { ++asked; });
    showDialog(w);
    click(w, "cmdWizard");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(w.checkViewRequested());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_TRUE(p.results().ResultsValid);
}

// -- the beam check view --

namespace {

class BeamCheckWindow : public ::testing::Test {
protected:
    BeamCheckWindow() {
        p = dorvek::test::SmallFloor();
        p.results().ResultsValid = true;
    }
    // The view shown, drawn for its first line.
    std::unique_ptr<frmBeamDataCheck> open() {
        auto v = std::make_unique<frmBeamDataCheck>(p, prompt, [this](int16_t n) { plotted.push_back(n); });
        if (v->loaded()) showDialog(*v);
        return v;
    }
    // The pointer moved to (x, y) m over the drawing.
    static void moveTo(frmBeamDataCheck& v, double x, double y) {
        const QPointF at = v.canvas()->surface().toDevice(x, y);
        QMouseEvent move(QEvent::MouseMove, at, v.canvas()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(v.canvas(), &move);
    }
    int questions() const {
        int n = 0;
        for (const auto& a : prompt.asked) n += a.buttons == MsgButtons::YesNo;
        return n;
    }
    Project p;
    ScriptedPrompt prompt;
    std::vector<int16_t> plotted;  // lines the main window's plan was drawn for
};

}  // namespace

TEST_F(BeamCheckWindow, OpensOnTheFirstLineOfTheFloor) {
    auto v = open();
    ASSERT_TRUE(v->loaded());
    test::SaveScreenshot(*v, "frmBeamDataCheck");
    EXPECT_EQ(v->windowTitle(), q("ตรวจสอบ B1 ขนาดหน้าตัด 0.20 x 0.40 m"));
    EXPECT_FALSE(p.results().ResultsValid);  // the beam lines were made anew
    EXPECT_EQ(plotted, (std::vector<int16_t>{1}));
    // 9.5 m: 6000 by 4500 twips.
    EXPECT_EQ(v->size(), QSize(400, 300));
    EXPECT_EQ(v->canvas()->geometry(), v->rect());
    EXPECT_EQ(v->lblHint->text(), q("จำนวนฐานรองรับเท่ากับ 3 , ใช้ได้"));
    EXPECT_EQ(v->lblHint->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    const std::pair<const char*, const char*> buttons[] = {
        {"cmdOK", "ออก"}, {"cmdEdit", "แก้ไข"}, {"cmdSelect", "เลือก"}, {"cmdNext", "ถัดไป"}};
    const int lefts[] = {120, 1440, 2880, 4200};
    for (int k = 0; k < 4; ++k) {
        auto* b = control<QPushButton>(*v, buttons[k].first);
        EXPECT_EQ(b->text(), q(buttons[k].second));
        EXPECT_EQ(b->geometry(), twipsRect(lefts[k], 120, 1215, 375));
    }
    const QRect hint = twipsRect(120, 720, 5535, 375);
    EXPECT_EQ(v->lblHint->pos(), hint.topLeft());
    EXPECT_EQ(v->lblHint->width(), hint.width());
    EXPECT_GE(v->lblHint->height(), hint.height());
    // The beam's top edge is at half the height; the cyan beam is drawn across.
    const QImage& img = v->canvas()->surface().image();
    const QPointF mid = v->canvas()->surface().toDevice(4.75, 4.3125 - 0.05);
    EXPECT_EQ(img.pixelColor(mid.toPoint()), QColor(0, 128, 128));
}

TEST_F(BeamCheckWindow, NextRunsThroughTheLinesAndBackToTheFirst) {
    auto v = open();
    v->EditMode = true;
    click(*v, "cmdNext");
    EXPECT_EQ(v->CheckBeamNo, 2);
    EXPECT_FALSE(v->EditMode);
    EXPECT_EQ(v->windowTitle(), q("ตรวจสอบ B2 ขนาดหน้าตัด 0.20 x 0.40 m"));
    for (int k = 3; k <= 8; ++k) click(*v, "cmdNext");
    EXPECT_EQ(v->windowTitle(), q("ตรวจสอบ B8 ขนาดหน้าตัด 0.15 x 0.30 m"));
    // Secondary beam 8 is 5 m long: the smallest window still.
    EXPECT_EQ(v->frame().Length, 5);
    click(*v, "cmdNext");
    EXPECT_EQ(v->CheckBeamNo, 1);
    EXPECT_EQ(plotted, (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 1}));
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(BeamCheckWindow, SelectTakesTheAnswerInsideTheLines) {
    auto v = open();
    prompt.inputAnswers = {"0", "99", "2.5", "abc", std::nullopt, "7"};
    click(*v, "cmdSelect");
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "จำนวนคานตั้งแต่ B1-B8");
    EXPECT_EQ(prompt.asked[0].title, "เลือกแสดง B ");
    EXPECT_EQ(prompt.asked[0].defaultText, "2");  // what Next would show
    EXPECT_EQ(v->CheckBeamNo, 1);
    click(*v, "cmdSelect");
    EXPECT_EQ(v->CheckBeamNo, 8);
    EXPECT_EQ(prompt.asked[1].defaultText, "2");
    click(*v, "cmdSelect");
    EXPECT_EQ(v->CheckBeamNo, 2);
    EXPECT_EQ(prompt.asked[2].defaultText, "1");  // after the last line, the first
    // No number, or Cancel: the message, and line 2 stays.
    for (int k = 0; k < 2; ++k) {
        click(*v, "cmdSelect");
        EXPECT_EQ(prompt.asked.back().text, kMsgBadInput);
        EXPECT_EQ(prompt.asked.back().title, kTitleError);
        EXPECT_EQ(prompt.asked.back().icon, MsgIcon::Critical);
        EXPECT_EQ(v->CheckBeamNo, 2);
    }
    v->EditMode = true;
    click(*v, "cmdSelect");
    EXPECT_EQ(v->CheckBeamNo, 7);
    EXPECT_FALSE(v->EditMode);
    EXPECT_EQ(v->windowTitle(), q("ตรวจสอบ B7 ขนาดหน้าตัด 0.15 x 0.30 m"));
}

// The hint of too few supports, longer than its place, is shown whole in red.
TEST_F(BeamCheckWindow, TheRedHintIsShownWhole) {
    p.change([&](Model& m) {
        m.NodeRecords[11].ColSecType = 0;
        m.NodeRecords[11].Status = kNodeCrossing;
    });
    auto v = open();
    prompt.inputAnswers = {"5"};
    click(*v, "cmdSelect");
    EXPECT_EQ(v->plot().SupportCount, 1);
    EXPECT_EQ(v->lblHint->text(),
              q("จำนวนฐานรองรับเท่ากับ 1 , ต้องเปลี่ยนสถานะของจุดต่อให้เป็นฐานรองรับ อย่างน้อย 2 จุดต่อ"));
    EXPECT_EQ(v->lblHint->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(v->lblHint->wordWrap());
    EXPECT_GE(v->lblHint->height(), v->lblHint->heightForWidth(v->lblHint->width()));
    test::SaveScreenshot(*v, "frmBeamDataCheck-fewsupports");
}

// Line 7 carries line 8 at node 13 (status 2); line 4 carries line 7 at node 12 (status
// 0). In edit mode the hand pointer on either reverses it.
TEST_F(BeamCheckWindow, EditModeAsksOnArrivingAndReversesTheStatus) {
    auto v = open();
    prompt.inputAnswers = {"7"};
    click(*v, "cmdSelect");
    ASSERT_EQ(v->plot().SupportCount, 2);
    const double top = v->frame().BeamTopY();

    // Browsing: the arrow, nothing asked.
    moveTo(*v, 2, top);
    EXPECT_EQ(v->canvas()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(questions(), 0);

    click(*v, "cmdEdit");
    prompt.messageAnswers = {MsgResult::No, MsgResult::Yes};
    moveTo(*v, 2, top);
    EXPECT_EQ(v->canvas()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(prompt.asked.back().text, "เปลี่ยนเป็นฐานรองรับ");
    EXPECT_EQ(prompt.asked.back().title, "B7");
    // Resting on the node, moving a pixel about it: not asked again.
    moveTo(*v, 2.02, top + 0.02);
    moveTo(*v, 1.99, top);
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(p.model().NodeRecords[13].Status, kNodeCrossingRests);  // No
    // Off the node and back: asked again; Yes.
    moveTo(*v, 1, top);
    moveTo(*v, 2, top);
    EXPECT_EQ(questions(), 2);
    EXPECT_EQ(p.model().NodeRecords[13].Status, kNodeCrossing);
    EXPECT_EQ(v->plot().SupportCount, 3);
    EXPECT_EQ(v->lblHint->text(), q("จำนวนฐานรองรับเท่ากับ 3 , ใช้ได้"));

    // Line 4, node 12 at 2.5 m: 0 becomes 2.
    prompt.inputAnswers = {"4"};
    click(*v, "cmdSelect");
    EXPECT_FALSE(v->EditMode);
    moveTo(*v, 2.5, v->frame().BeamTopY());
    EXPECT_EQ(questions(), 2);  // edit mode is off on the new line
    click(*v, "cmdEdit");
    prompt.messageAnswers = {MsgResult::Yes};
    moveTo(*v, 2.5, v->frame().BeamTopY());
    EXPECT_EQ(questions(), 3);
    EXPECT_EQ(p.model().NodeRecords[12].Status, kNodeCrossingRests);
}

// On a 40 m line one decimal of a metre is about two pixels: the pointer still finds a
// node three pixels away.
TEST_F(BeamCheckWindow, ALongLineStaysEditable) {
    p.change([&](Model& m) { for (int n : {1, 2, 3, 4, 5, 6}) m.Nodes[n].X *= 4.0f; });  // girder 1: 0, 8, ..., 38 m
    p.change([&](Model& m) { for (int n : {7, 8, 9, 10, 11, 12, 13, 14}) m.Nodes[n].X *= 4.0f; });
    auto v = open();
    ASSERT_TRUE(v->loaded());
    EXPECT_EQ(v->frame().WidthTwips, 12000);
    EXPECT_EQ(v->size(), QSize(800, 600));
    click(*v, "cmdEdit");
    const QPointF node = v->canvas()->surface().toDevice(8, v->frame().BeamTopY());
    double x = 0, y = 0;
    ASSERT_TRUE(v->canvas()->surface().toWorld(node + QPointF(3, -3), x, y));
    moveTo(*v, x, y);
    EXPECT_EQ(questions(), 1);
    ASSERT_TRUE(v->canvas()->surface().toWorld(node + QPointF(8, 0), x, y));
    moveTo(*v, x, y);
    EXPECT_EQ(questions(), 1);
}

TEST_F(BeamCheckWindow, CloseButtonHandsBackToTheEditorTheFrameDoesNot) {
    auto v = open();
    click(*v, "cmdOK");
    EXPECT_FALSE(v->isVisible());
    EXPECT_TRUE(v->editorRequested());
    auto w = open();
    w->close();
    EXPECT_FALSE(w->editorRequested());
}

TEST_F(BeamCheckWindow, NothingToShowHandsBackToTheEditor) {
    p.change([&](Model& m) { m.Heading.BeamCount = 0; });
    p.results().ResultsValid = true;  // the window is to leave them
    auto none = open();
    EXPECT_FALSE(none->loaded());
    EXPECT_TRUE(none->editorRequested());
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_TRUE(p.results().ResultsValid);

    p.change([&](Model& m) {
        m.Heading.BeamCount = 8;
        m.Beams[4].Node[1] = 15;  // beyond the 14 nodes
    });
    p.results().ResultsValid = true;
    auto broken = open();
    EXPECT_FALSE(broken->loaded());
    EXPECT_TRUE(broken->editorRequested());
    EXPECT_EQ(prompt.messages(), (std::vector<std::string>{std::string(kMsgBeamNodeNumber) + "4"}));
    EXPECT_TRUE(p.results().ResultsValid);
    EXPECT_TRUE(plotted.empty());
}
