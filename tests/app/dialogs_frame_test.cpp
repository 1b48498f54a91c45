// The display-frame dialog: the frame and the plan window it gives, the 4:3 rule,
// and frames the plan cannot show.
#include <ostream>

#include "app/frmScale.h"
#include "common/scripted_prompt.h"
#include "tests/support/dialogs_support.h"
#include "tests/support/param_names.h"

using namespace dorvek;

namespace dorvek {

// Defined inside dorvek so that googletest finds it by argument-dependent lookup and prints failed
// WindowEdges comparisons as ranges instead of raw bytes.
void PrintTo(const WindowEdges& w, std::ostream* os) {
    *os << w.XL << ".." << w.XR << " x " << w.YB << ".." << w.YT;
}
}  // namespace dorvek

namespace {

using test::click;
using test::control;
using test::retype;
using test::showDialog;

// The start-up state of the view.
class FrameDialog : public ::testing::Test {
protected:
    // All three windows start at the same frame; its height 18 is three quarters of its width 24,
    // so -4 + 18 gives the top 14.
    WindowEdges DisplayFrame{-6, 18, -4, 14};
    WindowEdges ViewWindow{-6, 18, -4, 14};
    WindowEdges NormalWindow{-6, 18, -4, 14};
    ScriptedPrompt prompt;
};

}  // namespace

// FourThreeTop adds three quarters of the width to the bottom: for (-5, 17, -3) the width is 22,
// three quarters is 16.5, and -3 + 16.5 = 13.5.
TEST(FourThreeRule, HeightIsThreeQuartersOfTheWidthWhereverTheWindowLies) {
    EXPECT_EQ(FourThreeTop(-6, 18, -4), 14);
    EXPECT_EQ(FourThreeTop(-5, 17, -3), 13.5);  // the first zoom-in step
    EXPECT_EQ(FourThreeTop(-8, 20, -6), 15);    // two zoom-out steps
    EXPECT_EQ(FourThreeTop(10, 34, 6), 24);     // away from the origin
}

// The top label still shows 14 after the right edge becomes 30, so it is not recomputed while
// typing.
TEST_F(FrameDialog, ShowsTheFrameAndKeepsTheTopWhileTyping) {
    frmScale dlg(DisplayFrame, ViewWindow, NormalWindow, prompt);
    showDialog(dlg);
    EXPECT_EQ(control(dlg, "txtXL")->text(), "-6");
    EXPECT_EQ(control(dlg, "txtXR")->text(), "18");
    EXPECT_EQ(control(dlg, "txtYB")->text(), "-4");
    QLabel* top = control<QLabel>(dlg, "lblYT");
    EXPECT_EQ(top->text(), "14");
    retype(control(dlg, "txtXR"), "30");
    EXPECT_EQ(top->text(), "14");
}

// The plan window is the frame with one unit added below and above: bottom -4 becomes -5 and top
// 14 becomes 15.
TEST_F(FrameDialog, UnchangedFrameGivesThePlanWindowOneMetreTallerEachWay) {
    frmScale dlg(DisplayFrame, ViewWindow, NormalWindow, prompt);
    showDialog(dlg);
    click(dlg, "cmdOK");
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(DisplayFrame, (WindowEdges{-6, 18, -4, 14}));
    EXPECT_EQ(ViewWindow, (WindowEdges{-6, 18, -5, 15}));
    EXPECT_EQ(NormalWindow, (WindowEdges{-6, 18, -5, 15}));
}

namespace {

// frame is the DisplayFrame expected after OK, with its top already worked out by the 4:3 rule.
struct FrameCase {
    const char* name;
    const char *left, *right, *bottom;
    WindowEdges frame;
};
void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << '"' << c.left << "\" \"" << c.right << "\" \"" << c.bottom << '"';
}

class FrameAccepted : public FrameDialog, public ::testing::WithParamInterface<FrameCase> {};

}  // namespace

TEST_P(FrameAccepted, SetsTheFrameTheViewAndTheNormalWindow) {
    const FrameCase& c = GetParam();
    frmScale dlg(DisplayFrame, ViewWindow, NormalWindow, prompt);
    showDialog(dlg);
    retype(control(dlg, "txtXL"), QString::fromUtf8(c.left));
    retype(control(dlg, "txtXR"), QString::fromUtf8(c.right));
    retype(control(dlg, "txtYB"), QString::fromUtf8(c.bottom));
    click(dlg, "cmdOK");
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(DisplayFrame, c.frame);
    // The plan window is derived from the expected frame the same way as in the unchanged case:
    // bottom minus one, top plus one.
    const WindowEdges plan{c.frame.XL, c.frame.XR, c.frame.YB - 1, c.frame.YT + 1};
    EXPECT_EQ(ViewWindow, plan);
    EXPECT_EQ(NormalWindow, plan);
}

// Worked tops: width 15.5 from 2.5..18 gives 11.625, and -4 + 11.625 = 7.625; width 12 from
// -20..-8 gives 9, and -30 + 9 = -21; "1 2" is read as 12, so width 16 gives top 12; width 32767
// gives 24575.25, and -32766 + 24575.25 = -8190.75, while the plan window's bottom becomes -32767.
INSTANTIATE_TEST_SUITE_P(
    Frames, FrameAccepted,
    ::testing::Values(
        // Width 25 gives a height of 18.75: the frame keeps 4:3 exactly.
        FrameCase{"FourThreeKept", "-5", "20", "-3", {-5, 20, -3, 15.75f}},
        // Fractions are kept although the note asks for whole numbers.
        FrameCase{"FractionKept", "2.5", "18", "-4", {2.5f, 18, -4, 7.625f}},
        // Away from the origin the height still follows the width.
        FrameCase{"AwayFromTheOrigin", "10", "34", "6", {10, 34, 6, 24}},
        FrameCase{"AwayFromTheOriginBelowAndLeft", "-20", "-8", "-30", {-20, -8, -30, -21}},
        // Leading numbers; a box without one gives 0.
        FrameCase{"LeadingNumbers", "-4 m", "1 2", "ล่าง", {-4, 12, 0, 12}},
        // The largest plan window the grid can count.
        FrameCase{"LargestPlanWindow", "-32767", "0", "-32766", {-32767, 0, -32766, -8190.75f}}),
    test::caseName);

namespace {

struct BadFrame {
    const char* name;
    const char *left, *right, *bottom;
};
void PrintTo(const BadFrame& c, std::ostream* os) {
    *os << '"' << c.left << "\" \"" << c.right << "\" \"" << c.bottom << '"';
}

class FrameRefused : public FrameDialog, public ::testing::WithParamInterface<BadFrame> {};

}  // namespace

// Each refused frame must give exactly one critical error box, leave the dialog open and leave all
// three windows as they started.
TEST_P(FrameRefused, SaysBadInputAndStaysOpenWithNothingChanged) {
    const BadFrame& c = GetParam();
    frmScale dlg(DisplayFrame, ViewWindow, NormalWindow, prompt);
    showDialog(dlg);
    control(dlg, "txtXL")->setText(QString::fromUtf8(c.left));
    control(dlg, "txtXR")->setText(QString::fromUtf8(c.right));
    control(dlg, "txtYB")->setText(QString::fromUtf8(c.bottom));
    click(dlg, "cmdOK");
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, kMsgBadInput);
    EXPECT_EQ(prompt.asked[0].title, kTitleError);
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(DisplayFrame, (WindowEdges{-6, 18, -4, 14}));
    EXPECT_EQ(ViewWindow, (WindowEdges{-6, 18, -4, 14}));
    EXPECT_EQ(NormalWindow, (WindowEdges{-6, 18, -4, 14}));
}

// Empty boxes read as 0 and give zero width; 1e400 is outside the range of a double and 1e39
// outside that of a float; a width of 60000 gives a rise of 45000, which puts the top outside the
// plan.
INSTANTIATE_TEST_SUITE_P(Frames, FrameRefused,
                         ::testing::Values(BadFrame{"NoWidth", "5", "5", "0"},
                                           BadFrame{"RightLeftOfLeft", "8", "-2", "-4"},
                                           BadFrame{"AllZero", "", "", ""},
                                           BadFrame{"BeyondReading", "1e400", "2", "0"},
                                           BadFrame{"BeyondASingle", "-6", "1e39", "0"},
                                           BadFrame{"LeftBeyondThePlan", "-40000", "0", "0"},
                                           BadFrame{"TopBeyondThePlan", "-6", "18", "32767"},
                                           BadFrame{"WidthPutsTheTopBeyond", "-30000", "30000", "0"}),
                         test::caseName);

// The inner block destroys the first dialog before the second is built, so the second can only
// show what OK stored: left 2.5 and the top 7.625, from width 15.5.
TEST_F(FrameDialog, ReopeningShowsTheFrameAsAccepted) {
    {
        frmScale dlg(DisplayFrame, ViewWindow, NormalWindow, prompt);
        showDialog(dlg);
        retype(control(dlg, "txtXL"), "2.5");
        click(dlg, "cmdOK");
    }
    frmScale again(DisplayFrame, ViewWindow, NormalWindow, prompt);
    // The reopened dialog is never shown; its boxes are already filled when it is constructed.
    EXPECT_EQ(control(again, "txtXL")->text(), "2.5");
    EXPECT_EQ(control<QLabel>(again, "lblYT")->text(), "7.625");
}

// Cancel must give Rejected and leave the frame and the view as they were.
TEST_F(FrameDialog, CancelChangesNothing) {
    frmScale dlg(DisplayFrame, ViewWindow, NormalWindow, prompt);
    showDialog(dlg);
    retype(control(dlg, "txtXL"), "-10");
    click(dlg, "cmdCancel");
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(DisplayFrame, (WindowEdges{-6, 18, -4, 14}));
    EXPECT_EQ(ViewWindow, (WindowEdges{-6, 18, -4, 14}));
}

// The click lands near the right end, where it would normally just place the cursor; processing
// events lets the focus handling select the whole text before the check.
TEST_F(FrameDialog, ClickingIntoABoxSelectsItsWholeText) {
    frmScale dlg(DisplayFrame, ViewWindow, NormalWindow, prompt);
    showDialog(dlg);
    QLineEdit* box = control(dlg, "txtYB");
    box->setFocus(Qt::MouseFocusReason);
    test::mouseClick(box, QPoint(box->width() - 4, box->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(box->selectedText(), "-4");
}
