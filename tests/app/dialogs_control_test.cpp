// The model-size dialog: counts shown, typed counts read and rounded, the minimum checks
// while typing, the refusals at OK and the table resizing.
#include <ostream>
#include <string>

#include "app/frmControl.h"
#include "common/scripted_prompt.h"
#include "tests/support/dialogs_support.h"
#include "tests/support/param_names.h"

using namespace dorvek;

namespace {

using test::click;
using test::control;
using test::retype;
using test::showDialog;

// The fixture loads the default data, then marks nodes 1..50 with coordinates (i,-i) and point
// load i, and slabs 1..10 with NodeI i. Any surviving record thus shows which index it came from.
// ResultsValid is set so a test can see whether OK clears it, and before keeps a copy for
// comparison.
class ControlDialog : public ::testing::Test {
protected:
    void SetUp() override {
        p.change([](Model& m) { SetDefaultData(m); });
        // Marked records, to see which survive a resize.
        p.change([&](Model& m) {
            for (int i = 1; i <= 50; ++i) {
                m.Nodes[i] = {static_cast<float>(i), static_cast<float>(-i)};
                m.NodeRecords[i].PointLoad = static_cast<float>(i);
            }
            for (int i = 1; i <= 10; ++i) m.Slabs[i].NodeI = static_cast<int16_t>(i);
        });
        p.results().ResultsValid = true;
        before = p;
    }
    Project p, before;
    ScriptedPrompt prompt;
    // Starts at None: an accepted OK sets All, while a refusal or cancel leaves None.
    PlanViewKind PlanView = PlanViewKind::None;
};

}  // namespace

// Even an unchanged OK sets PlanView to All and clears ResultsValid, while every table stays equal
// to the copy.
TEST_F(ControlDialog, ShowsTheCurrentCountsAndOkUnchangedKeepsEveryRecord) {
    frmControl dlg(p, PlanView, prompt);
    showDialog(dlg);
    const char* boxes[] = {"txtNodes", "txtSlabs", "txtBeams", "TxtSecType", "txtSecTypeCol", "txtLineloads"};
    const char* shown[] = {"50", "10", "10", "1", "1", "10"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(control(dlg, boxes[i])->text(), shown[i]) << boxes[i];

    click(dlg, "cmdOK");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(PlanView, PlanViewKind::All);
    EXPECT_FALSE(p.results().ResultsValid);
    EXPECT_EQ(p.model().Heading, before.model().Heading);
    EXPECT_EQ(p.model().Nodes, before.model().Nodes);
    EXPECT_EQ(p.model().Slabs, before.model().Slabs);
    EXPECT_EQ(p.model().NodeRecords, before.model().NodeRecords);
}

// Growing from 50 to 60 keeps records 1..50 and fills 51..60 with default records; both node
// tables and both heading counts follow.
TEST_F(ControlDialog, RaisingTheNodeCountKeepsNodesAndAddsZeroNodes) {
    frmControl dlg(p, PlanView, prompt);
    showDialog(dlg);
    retype(control(dlg, "txtNodes"), "60");
    click(dlg, "cmdOK");
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(p.model().Heading.NodeCount, 60);
    EXPECT_EQ(p.model().Heading.NodeRecordCount, 60);
    ASSERT_EQ(p.model().Nodes.count(), 60);
    ASSERT_EQ(p.model().NodeRecords.count(), 60);
    for (int i = 1; i <= 50; ++i) EXPECT_EQ(p.model().Nodes[i], before.model().Nodes[i]) << i;
    for (int i = 51; i <= 60; ++i) {
        EXPECT_EQ(p.model().Nodes[i], NodeCoord{}) << i;
        EXPECT_EQ(p.model().NodeRecords[i], NodeRecord{}) << i;
    }
    // The last old record keeps its marked load.
    EXPECT_EQ(p.model().NodeRecords[50].PointLoad, 50.0f);
}

// Shrinking keeps the leading records: node 40 still holds its marked coordinates and load 40, and
// slabs 10 to 3 keep slabs 1..3.
TEST_F(ControlDialog, LoweringTheNodeCountDropsNodesAndTheirRecords) {
    frmControl dlg(p, PlanView, prompt);
    showDialog(dlg);
    retype(control(dlg, "txtNodes"), "40");
    retype(control(dlg, "txtSlabs"), "3");
    click(dlg, "cmdOK");
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(p.model().Heading.NodeCount, 40);
    EXPECT_EQ(p.model().Heading.NodeRecordCount, 40);
    EXPECT_EQ(p.model().Nodes.count(), 40);
    EXPECT_EQ(p.model().NodeRecords.count(), 40);
    EXPECT_EQ(p.model().Nodes[40], before.model().Nodes[40]);
    EXPECT_EQ(p.model().NodeRecords[40].PointLoad, 40.0f);
    EXPECT_EQ(p.model().Slabs.count(), 3);
    EXPECT_EQ(p.model().Slabs[3].NodeI, 3);
    // The other tables follow their unchanged counts.
    EXPECT_EQ(p.model().Beams.count(), 10);
    EXPECT_EQ(p.model().LineLoads.count(), 10);
}

// A zero count is accepted without a prompt and leaves no usable record.
TEST_F(ControlDialog, ZeroSlabsAndWallLoadsLeaveOnlySlotZero) {
    frmControl dlg(p, PlanView, prompt);
    showDialog(dlg);
    retype(control(dlg, "txtSlabs"), "0");
    retype(control(dlg, "txtLineloads"), "0");
    click(dlg, "cmdOK");
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(p.model().Slabs.count(), 0);
    EXPECT_EQ(p.model().LineLoads.count(), 0);
}

namespace {

// A count box that must hold at least 1, its message.
struct AtLeastOne {
    const char* box;
    const char* message;
};
// Names the parameter by its box in test output.
void PrintTo(const AtLeastOne& a, std::ostream* os) { *os << a.box; }

class ControlAtLeastOne : public ControlDialog, public ::testing::WithParamInterface<AtLeastOne> {};

}  // namespace

// Emptying a box that needs at least one prompts at once with a critical error and writes "1"
// back. Typing "2" after it gives "12", which OK accepts without a second prompt.
TEST_P(ControlAtLeastOne, ClearingTheBoxSaysSoAtOnceAndPutsOne) {
    frmControl dlg(p, PlanView, prompt);
    showDialog(dlg);
    QLineEdit* box = control(dlg, GetParam().box);
    retype(box, "");
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, GetParam().message);
    EXPECT_EQ(prompt.asked[0].title, kTitleError);
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    EXPECT_EQ(box->text(), "1");

    // Typing on after the correction: "1" then "2" gives 12.
    box->setCursorPosition(1);
    test::typeKeys(box, "2");
    click(dlg, "cmdOK");
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(prompt.asked.size(), 1u);
    const HeadingBlock& h = p.model().Heading;
    // Picks the heading count belonging to the box under test.
    const int16_t count = std::string(GetParam().box) == "txtBeams"     ? h.BeamCount
                          : std::string(GetParam().box) == "TxtSecType" ? h.BeamSecTypeCount
                                                                        : h.ColSecTypeCount;
    EXPECT_EQ(count, 12);
}

INSTANTIATE_TEST_SUITE_P(Boxes, ControlAtLeastOne,
                         ::testing::Values(AtLeastOne{"txtBeams", kMsgTooFewBeams},
                                           AtLeastOne{"TxtSecType", kMsgTooFewBeamSections},
                                           AtLeastOne{"txtSecTypeCol", kMsgTooFewColumnSections}),
                         test::nameFrom(&AtLeastOne::box));

// Nodes, slabs and line loads are not checked while typing: entered() reads "" and "x" as 0 and
// "-4" as -4, with no prompt.
TEST_F(ControlDialog, OtherCountsAcceptAnyValueWhileTyping) {
    frmControl dlg(p, PlanView, prompt);
    showDialog(dlg);
    retype(control(dlg, "txtNodes"), "");
    retype(control(dlg, "txtSlabs"), "-4");
    retype(control(dlg, "txtLineloads"), "x");
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(dlg.entered().Nodes, 0);
    EXPECT_EQ(dlg.entered().Slabs, -4);
    EXPECT_EQ(dlg.entered().LineLoads, 0);
}

namespace {

// Typed text of the slab count and the count it gives.
struct Typed {
    const char* text;
    int16_t count;
};
void PrintTo(const Typed& t, std::ostream* os) { *os << '"' << t.text << '"'; }

class ControlTypedCount : public ControlDialog, public ::testing::WithParamInterface<Typed> {};

}  // namespace

// setText skips the per-key checks, so only the reading at OK is tested.
TEST_P(ControlTypedCount, ReadsTheLeadingNumberRoundedHalvesToEven) {
    frmControl dlg(p, PlanView, prompt);
    showDialog(dlg);
    control(dlg, "txtSlabs")->setText(QString::fromUtf8(GetParam().text));
    click(dlg, "cmdOK");
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(p.model().Heading.SlabCount, GetParam().count);
    EXPECT_EQ(p.model().Slabs.count(), GetParam().count);
}

// Traced cases: "12.5" rounds to 12 and "13.5" to 14 (halves to even); "7 แผ่น" keeps its leading
// 7; "1 2" reads as 12; "&H10" is hex 16; "2.5E1" is 25; "-0.4" rounds to 0. 32767 is the largest
// count accepted.
INSTANTIATE_TEST_SUITE_P(Texts, ControlTypedCount,
                         ::testing::Values(Typed{"12.5", 12}, Typed{"13.5", 14}, Typed{"7 แผ่น", 7},
                                           Typed{"1 2", 12}, Typed{"แผ่น", 0}, Typed{"&H10", 16},
                                           Typed{"2.5E1", 25}, Typed{"32767", 32767}, Typed{"-0.4", 0}),
                         test::nameFrom(&Typed::text, "Typed_"));

// A single node is refused with kMsgTooFewNodes and one message only. The dialog stays open with
// the model, PlanView and ResultsValid untouched, and later corrected values are accepted by the
// same dialog.
TEST_F(ControlDialog, OneNodeIsRefusedAndTheDialogStaysOpen) {
    frmControl dlg(p, PlanView, prompt);
    showDialog(dlg);
    retype(control(dlg, "txtNodes"), "1");
    retype(control(dlg, "txtSlabs"), "-1");  // refused too, but the node count speaks first
    click(dlg, "cmdOK");
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, kMsgTooFewNodes);
    EXPECT_EQ(prompt.asked[0].title, kTitleError);
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(PlanView, PlanViewKind::None);
    EXPECT_TRUE(p.results().ResultsValid);
    EXPECT_EQ(p.model().Heading, before.model().Heading);
    EXPECT_EQ(p.model().Nodes, before.model().Nodes);

    // Corrected, the same dialog is accepted.
    retype(control(dlg, "txtNodes"), "2");
    retype(control(dlg, "txtSlabs"), "1");
    click(dlg, "cmdOK");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(p.model().Heading.NodeCount, 2);
}

namespace {

// A count the tables cannot take, typed into one box.
struct Refused {
    const char* box;
    const char* text;
};
void PrintTo(const Refused& r, std::ostream* os) { *os << r.box << " \"" << r.text << '"'; }

class ControlRefused : public ControlDialog, public ::testing::WithParamInterface<Refused> {};

}  // namespace

// Each refused value gives kMsgBadInput at OK and changes nothing. "32768" is one past the
// accepted 32767. "32767.5" rounds to the even 32768. "-1" and "-5" are negative, and "&H10000" is
// 65536.
TEST_P(ControlRefused, IsRefusedAtOkWithTheBadInputMessage) {
    frmControl dlg(p, PlanView, prompt);
    showDialog(dlg);
    control(dlg, GetParam().box)->setText(QString::fromUtf8(GetParam().text));  // typing does not fail
    click(dlg, "cmdOK");
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, kMsgBadInput);
    EXPECT_EQ(prompt.asked[0].title, kTitleError);
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(PlanView, PlanViewKind::None);
    EXPECT_TRUE(p.results().ResultsValid);
    EXPECT_EQ(p.model().Heading, before.model().Heading);
    EXPECT_EQ(p.model().Nodes, before.model().Nodes);
    EXPECT_EQ(p.model().Slabs, before.model().Slabs);
    EXPECT_EQ(p.model().LineLoads, before.model().LineLoads);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ControlRefused,
    ::testing::Values(Refused{"txtNodes", "32768"}, Refused{"txtNodes", "1e400"},
                      Refused{"txtSlabs", "40000"}, Refused{"txtSlabs", "-1"},
                      Refused{"txtSlabs", "-1e400"}, Refused{"txtBeams", "99999"},
                      Refused{"TxtSecType", "32767.5"}, Refused{"txtSecTypeCol", "1D999"},
                      Refused{"txtLineloads", "-5"}, Refused{"txtLineloads", "&H10000"},
                      Refused{"txtLineloads", "&HFFFFFFFFF"}),
    [](const ::testing::TestParamInfo<Refused>& i) {
        // The test name joins the box name with a name-safe form of the typed text.
        return std::string(i.param.box) + "_" + test::textName(i.param.text);
    });

// Cancel discards a typed count: Rejected, with model, PlanView and ResultsValid as before.
TEST_F(ControlDialog, CancelChangesNothing) {
    frmControl dlg(p, PlanView, prompt);
    showDialog(dlg);
    retype(control(dlg, "txtNodes"), "5");
    click(dlg, "cmdCancel");
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(PlanView, PlanViewKind::None);
    EXPECT_TRUE(p.results().ResultsValid);
    EXPECT_EQ(p.model().Heading, before.model().Heading);
    EXPECT_EQ(p.model().Nodes, before.model().Nodes);
}

TEST_F(ControlDialog, ClickingIntoABoxSelectsItsWholeText) {
    frmControl dlg(p, PlanView, prompt);
    showDialog(dlg);
    QLineEdit* box = control(dlg, "txtSlabs");
    box->setFocus(Qt::MouseFocusReason);
    // The click would place the cursor; the test expects the whole text to end up selected anyway.
    test::mouseClick(box, QPoint(3, box->height() / 2));  // the click places the cursor
    QApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), "10");
}

TEST_F(ControlDialog, CentresItselfOnTheScreen) {
    frmControl dlg(p, PlanView, prompt);
    showDialog(dlg);
    // Checks that the dialog re-centres itself after a resize.
    test::expectCentredOnResize(dlg);
}
