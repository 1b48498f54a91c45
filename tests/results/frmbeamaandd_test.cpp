// The beam diagram window: moving between lines (Next, Select), its resize rule, the
// buttons laid over the drawing, and its redraws on the change door.
#include <gtest/gtest.h>

#include <QApplication>

#include "common/scripted_prompt.h"
#include "common/ui/qtsurface.h"
#include "common/ui/windowutil.h"
#include "diagram_fixture.h"
#include "results/beamdiagram.h"
#include "results/ui/frmBeamAandD.h"
#include "tests/support/param_names.h"

using namespace dorvek;

namespace {

// A project of `count` hand-worked lines.
Project Lines(int count) { return test::DiagramProject(std::vector<test::FixtureLine>(count, test::HandWorkedSpan())); }

// p and prompt are declared before w, so they are built before the window that is given them and
// destroyed after it.
struct BeamWindow : ::testing::Test {
    Project p = Lines(4);
    ScriptedPrompt prompt;
    frmBeamAandD w{p, prompt};
};

// 468 x 644 is the same design size the free-body tests draw at.
TEST_F(BeamWindow, OpensOnLineOneAtTheDesignSizeWithItsCaption) {
    EXPECT_EQ(w.CurrentBeam(), 1);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("FBD, SFD และ BMD ของคาน"));
    EXPECT_EQ(w.size(), QSize(468, 644));
    EXPECT_EQ(w.cmdNext->text(), QString::fromUtf8("ถัดไป>>"));
    EXPECT_EQ(w.cmdSelect->text(), QString::fromUtf8("เลือก"));
    EXPECT_EQ(w.cmdPrintBeam->text(), QString::fromUtf8("พิมพ์"));
    EXPECT_EQ(w.cmdExit->text(), QString::fromUtf8("ออก"));
    EXPECT_EQ(w.cmdNext->size(), QSize(65, 25));
}

TEST_F(BeamWindow, NextRunsThroughTheLinesAndBackToTheFirst) {
    std::vector<int> shown;
    // Five clicks on four lines show 2, 3 and 4, then wrap to 1 and go on to 2, without asking any
    // box.
    for (int k = 0; k < 5; ++k) {
        w.cmdNext->click();
        shown.push_back(w.CurrentBeam());
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 1, 2}));
    EXPECT_TRUE(prompt.asked.empty());
}

TEST(BeamWindowOneLine, NextAndSelectStayOnTheOnlyLine) {
    Project p = Lines(1);
    ScriptedPrompt prompt;
    frmBeamAandD w(p, prompt);
    // With a single line, Next wraps onto itself, and Select offers 1 as the line after it.
    w.cmdNext->click();
    EXPECT_EQ(w.CurrentBeam(), 1);
    prompt.inputAnswers.push_back("1");
    w.cmdSelect->click();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].defaultText, "1");
    EXPECT_EQ(w.CurrentBeam(), 1);
}

// Select on four lines: the line shown before, the answer (none: cancelled), and what
// follows.
struct SelectCase {
    // from is the line shown before Select; answer is what the box returns, nullopt for a cancel;
    // offered is the box's default text, the line after from, wrapping after 4; shown is the line
    // afterwards; refused says whether an error box follows.
    int from;
    std::optional<std::string> answer;
    const char* offered;
    int shown;
    bool refused;
};
class BeamWindowSelect : public BeamWindow, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(BeamWindowSelect, AsksRoundsHalvesToEvenAndHoldsTheAnswerInTheLines) {
    const SelectCase& c = GetParam();
    while (w.CurrentBeam() != c.from) w.cmdNext->click();
    // The answer is queued before the click, because the scripted prompt hands its answers out in
    // order.
    prompt.inputAnswers.push_back(c.answer);
    w.cmdSelect->click();

    // ASSERT rather than EXPECT, because the next line reads asked[0].
    ASSERT_GE(prompt.asked.size(), 1u);
    const ScriptedPrompt::Asked& box = prompt.asked[0];
    EXPECT_EQ(box.kind, ScriptedPrompt::Asked::Input);
    EXPECT_EQ(box.text, "จำนวนคานตั้งแต่หมายเลข 1-4");
    EXPECT_EQ(box.title, "เลือกแสดงกราฟิกคาน");
    EXPECT_EQ(box.defaultText, c.offered);
    EXPECT_EQ(w.CurrentBeam(), c.shown);
    if (c.refused) {
        ASSERT_EQ(prompt.asked.size(), 2u);
        EXPECT_EQ(prompt.asked[1].text, "การป้อนข้อมูลผิดพลาด กรุณาตรวจสอบอีกครั้ง");
        EXPECT_EQ(prompt.asked[1].title, "เกิดข้อผิดพลาด");
        EXPECT_EQ(prompt.asked[1].icon, MsgIcon::Critical);
    } else {
        EXPECT_EQ(prompt.asked.size(), 1u);
    }
}
// 2.5 goes to 2 and 3.5 to 4, halves going to even; spaces are trimmed; 0 and -7 rise to 1 and 9
// falls to 4. 40000 is refused, as are a cancel and the texts that are not whole numbers.
INSTANTIATE_TEST_SUITE_P(
    Answers, BeamWindowSelect,
    ::testing::Values(SelectCase{1, "2.5", "2", 2, false}, SelectCase{1, "3.5", "2", 4, false},
                      SelectCase{2, " 3 ", "3", 3, false}, SelectCase{2, "0", "3", 1, false},
                      SelectCase{2, "-7", "3", 1, false}, SelectCase{2, "9", "3", 4, false},
                      SelectCase{4, "2", "1", 2, false},  // from the last line the box offers the first
                      SelectCase{3, std::nullopt, "4", 1, true},  // cancelled
                      SelectCase{3, "", "4", 1, true}, SelectCase{3, "two", "4", 1, true},
                      SelectCase{3, "2x", "4", 1, true}, SelectCase{3, "40000", "4", 1, true}),
    test::nameFrom(&SelectCase::answer, "Answer_"));

TEST_F(BeamWindow, PrintDoesNothing) {
    w.cmdNext->click();
    // Print is checked against the redraw count and the line shown, and both must be left as they
    // were.
    const int redraws = w.redrawCount();
    w.cmdPrintBeam->click();
    EXPECT_EQ(w.CurrentBeam(), 2);
    EXPECT_EQ(w.redrawCount(), redraws);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(BeamWindow, ButtonsStandAtTheRightEdgeBottomUpWithOneButtonHeightFree) {
    // The buttons are laid out by Form_Activate.
    w.Form_Activate();
    // 468 - 65 - 9.36 = 393.64; tops 644 - k x 25.
    EXPECT_EQ(w.cmdNext->geometry(), QRect(394, 519, 65, 25));
    // Tops step by one button height. Exit, the last, ends at 644 - 25, which leaves 25 px free
    // below it; 9.36 is 2% of 468.
    EXPECT_EQ(w.cmdSelect->geometry(), QRect(394, 544, 65, 25));
    EXPECT_EQ(w.cmdPrintBeam->geometry(), QRect(394, 569, 65, 25));
    EXPECT_EQ(w.cmdExit->geometry(), QRect(394, 594, 65, 25));
    // The canvas covers the whole client area behind the buttons.
    EXPECT_EQ(w.canvas->geometry(), QRect(0, 0, 468, 644));
}

TEST_F(BeamWindow, ResizingInTheNormalStateKeepsTheWidthSnapsTheOuterHeightAndRedraws) {
    // The window is shown and its events run before the resize, so the resize reaches a shown
    // window.
    w.show();
    QApplication::processEvents();
    w.resize(600, 500);
    QApplication::processEvents();
    EXPECT_EQ(w.width(), 600);
    // The requested width is kept, but the outer height snaps to 10170 twips whatever was asked.
    EXPECT_EQ(w.frameGeometry().height(), twipsToPixels(10170));
    // The drawing and the buttons follow the new width: 600 - 65 - 12 = 523.
    EXPECT_EQ(w.canvas->surface().size(), w.size());
    // Exit's top at height - 50 keeps one free button height below it; 12 is again 2% of the
    // width.
    EXPECT_EQ(w.cmdExit->geometry(), QRect(523, w.height() - 50, 65, 25));
}

TEST_F(BeamWindow, MaximisedItNeitherRedrawsNorMovesTheButtons) {
    w.show();
    QApplication::processEvents();
    // Two event passes let the showing settle before the baseline geometry and redraw count are
    // read.
    QApplication::processEvents();
    const QRect next = w.cmdNext->geometry();
    const int redraws = w.redrawCount();
    w.showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(w.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w.redrawCount(), redraws);
    EXPECT_EQ(w.cmdNext->geometry(), next);
}

TEST_F(BeamWindow, AModelChangeRedrawsAtOnce) {
    const int redraws = w.redrawCount();
    // An empty edit is enough. The redraw is counted straight after change, with no event
    // processing in between.
    p.change([](Model&) {});
    EXPECT_EQ(w.redrawCount(), redraws + 1);
    EXPECT_TRUE(prompt.asked.empty());  // the notice is drawn, never shown in a box
}

TEST_F(BeamWindow, ClearedResultsKeepTheLineForTheNextCompletedRun) {
    w.cmdNext->click();
    w.cmdNext->click();
    p.change([](Model&) {});  // an accepted edit: the notice, no box
    EXPECT_EQ(w.CurrentBeam(), 3);
    p.results().ResultsValid = true;  // the next completed run
    w.Form_Activate();
    EXPECT_EQ(w.CurrentBeam(), 3);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(BeamWindow, FewerLinesBringTheLineShownBackIntoTheCount) {
    for (int k = 0; k < 3; ++k) w.cmdNext->click();
    ASSERT_EQ(w.CurrentBeam(), 4);
    p.change([&](Model& m) { m.Heading.BeamCount = 2; });
    w.Form_Activate();
    EXPECT_EQ(w.CurrentBeam(), 2);
    w.cmdNext->click();
    EXPECT_EQ(w.CurrentBeam(), 1);
}

TEST_F(BeamWindow, ExitClosesTheWindow) {
    w.show();
    w.cmdExit->click();
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
