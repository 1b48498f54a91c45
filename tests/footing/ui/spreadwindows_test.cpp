// The spread-footing windows and the footing step through the scripted prompt: each window
// is shown without blocking and a script acts on it as a user would, then the step goes on
// with the code the window closed with.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <deque>
#include <functional>

#include <gtest/gtest.h>

#include "common/scripted_prompt.h"
#include "common/ui/gridview.h"
#include "footing/spread/spreaddesign.h"
#include "footing/ui/footingstep.h"
#include "footing/ui/frmFCapacityG.h"
#include "footing/ui/frmFCapacityG1.h"
#include "footing/ui/frmFootingGOall.h"
#include "tests/footing/spread_frame.h"
#include "tests/support/param_names.h"
#include "tests/support/screenshots.h"

using namespace dorvek;
using dorvek::test::HandWorkedFrame;
using dorvek::test::SpreadFootingFrame;

namespace {

// The windows a step shows, each handled by the next action of the script.
class WindowScript {
public:
    using Action = std::function<void(QDialog&)>;
    // One action per window the step will show, taken from the front. Each action has to close its
    // window, with a button that accepts or rejects it, so that the step can go on.
    std::deque<Action> actions;
    // Filled from metaObject(), so each name carries its namespace, as kParams and kSizing do. A
    // window that found no action left is still recorded here.
    std::vector<std::string> shown;  // class names, in order

    // The returned ShowModal captures this object, so the script must outlive the step call that
    // uses it. Each window is shown without blocking, handed to the next action, and its result()
    // becomes the code the step continues with. When no action is left, a failure is recorded and
    // 0 is returned.
    ShowModal runner() {
        return [this](QDialog& d) {
            shown.push_back(d.metaObject()->className());
            d.show();
            if (actions.empty()) {
                ADD_FAILURE() << "no action for " << shown.back();
                return 0;
            }
            Action a = std::move(actions.front());
            actions.pop_front();
            a(d);
            // A window still visible after its action is reported, but its result is still passed
            // back to the step.
            EXPECT_FALSE(d.isVisible()) << shown.back() << " left open";
            return d.result();
        };
    }
};

// Casts the dialog the step showed to the window class the action expects. A mismatch is recorded
// as a test failure.
template <class W> W& as(QDialog& d) {
    W* w = dynamic_cast<W*>(&d);
    EXPECT_NE(w, nullptr);
    return *w;
}

// Shorthands for the two window classes the footing step shows: the parameters window and the
// sizing window.
frmFCapacityG& params(QDialog& d) { return as<frmFCapacityG>(d); }
frmFCapacityG1& sizing(QDialog& d) { return as<frmFCapacityG1>(d); }

// Converted to std::string so that EXPECT_EQ can compare against plain literals and print the
// difference.
std::string text(QLineEdit* t) { return t->text().toStdString(); }
std::string text(QLabel* t) { return t->text().toStdString(); }

// The combo box entries in list order, so a whole bar-diameter list can be compared at once.
std::vector<std::string> items(QComboBox* c) {
    std::vector<std::string> out;
    for (int i = 0; i < c->count(); ++i) out.push_back(c->itemText(i).toStdString());
    return out;
}

// These are compared against WindowScript::shown, which holds the metaObject class names with
// their namespace.
const std::string kParams = "dorvek::frmFCapacityG", kSizing = "dorvek::frmFCapacityG1";

}  // namespace

// ---- the parameters window ----

TEST(frmFCapacityG, LoadsDefaultsBarsFromTheColumnBarsAndTheColumnLoads) {
    Project p = HandWorkedFrame();
    // The footing settings are reset to their defaults, so the window loads default values rather
    // than ones left from an earlier step.
    p.session().Footing = FootingSettings{};
    // The column bar kind decides which footing bar option is checked, and which diameter list is
    // filled, when the window loads.
    p.change([&](Model& m) { m.Parameters.ColMainType = kBarDB; });
    ScriptedPrompt prompt;
    frmFCapacityG w(p, prompt);
    w.show();
    test::SaveScreenshot(w, "frmFCapacityG");
    EXPECT_EQ(w.windowTitle().toStdString(), "พารามิเตอร์สำหรับออกแบบฐานรากวางบนดิน");
    EXPECT_EQ(text(w.txtqa), "6.00");
    EXPECT_EQ(text(w.txtCover), "0.075");
    EXPECT_EQ(text(w.txtPerGF), "20");
    EXPECT_EQ(text(w.lblPerGF), "20");
    EXPECT_TRUE(w.optFootLongDB->isChecked());
    EXPECT_FALSE(w.optFootLongRB->isChecked());
    EXPECT_EQ(items(w.cboFootLongMin), (std::vector<std::string>{"10", "12", "16", "20", "25", "28"}));
    EXPECT_EQ(w.cboFootShortMin->currentText().toStdString(), "12");
    // The window writes its default 12 mm diameters into the session while it is being built,
    // before anything is clicked.
    EXPECT_EQ(p.session().Footing.FootLongBarDia, 12);
    EXPECT_EQ(p.session().Footing.FootShortBarDia, 12);
    const Grid* g = w.grdGroundFooting->grid();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->rows(), 3);
    EXPECT_EQ(g->text(2, 4), "30.000");
    // Loading the window asks nothing; the prompt records any message that would have been shown.
    EXPECT_TRUE(prompt.asked.empty());
}

TEST(frmFCapacityG, RoundBarsListFromNineAtLoadAndFromSixOnAClick) {
    Project p = HandWorkedFrame();
    p.change([&](Model& m) { m.Parameters.ColMainType = kBarRB; });
    ScriptedPrompt prompt;
    frmFCapacityG w(p, prompt);
    // With round column bars the list starts at 9 mm when the window loads. Index 3 of this list
    // is 19.
    EXPECT_EQ(items(w.cboFootLongMin), (std::vector<std::string>{"9", "12", "15", "19", "25"}));
    w.cboFootLongMin->setCurrentIndex(3);  // 19 mm, shared at once
    EXPECT_EQ(p.session().Footing.FootLongBarDia, 19);
    // Clicking the round-bar option refills the list, now with 6 mm first, and selects 12 again.
    // That 12 overwrites the 19 stored a moment before.
    w.optFootLongRB->click();
    EXPECT_EQ(items(w.cboFootLongMin), (std::vector<std::string>{"6", "9", "12", "15", "19", "25"}));
    EXPECT_EQ(w.cboFootLongMin->currentText().toStdString(), "12");
    EXPECT_EQ(p.session().Footing.FootLongBarDia, 12);
    w.optFootShortDB->click();
    EXPECT_EQ(w.cboFootShortMin->currentText().toStdString(), "12");
    // A column bar kind of neither: no option, no list, and Next refuses.
    p.change([&](Model& m) { m.Parameters.ColMainType = 0; });
    frmFCapacityG none(p, prompt);
    EXPECT_FALSE(none.optFootLongRB->isChecked() || none.optFootLongDB->isChecked());
    EXPECT_EQ(none.cboFootLongMin->count(), 0);
    none.show();
    // With no bar list to choose from, Next shows the bad-input message and the window stays open.
    none.cmdOK->click();
    EXPECT_TRUE(none.isVisible());
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, kMsgBadInput);
}

TEST(frmFCapacityG, RecomputeUsesTheTypedPercentage) {
    Project p = HandWorkedFrame();
    ScriptedPrompt prompt;
    frmFCapacityG w(p, prompt);
    w.show();
    w.txtPerGF->setText(QStringLiteral("30"));
    // cmdWofGF reads the typed percentage, mirrors it in the label, recomputes the grid and stores
    // it as a fraction: 30 is kept as 0.3f.
    w.cmdWofGF->click();
    EXPECT_EQ(text(w.lblPerGF), "30");
    EXPECT_EQ(w.grdGroundFooting->grid()->text(1, 3), "6.600");
    EXPECT_EQ(p.session().Footing.FootingWeightFraction, 0.3f);
    // A percentage of 0 is refused with a critical error. The label keeps 30, the last value that
    // was accepted.
    w.txtPerGF->setText(QStringLiteral("0"));
    w.cmdWofGF->click();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, kMsgBadInput);
    EXPECT_EQ(prompt.asked[0].title, kTitleError);
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    EXPECT_EQ(text(w.lblPerGF), "30");
}

TEST(frmFCapacityG, NextRefusesABadValueStoresNothingAndStays) {
    Project p = HandWorkedFrame();
    ScriptedPrompt prompt;
    frmFCapacityG w(p, prompt);
    w.show();
    const FootingSettings before = p.session().Footing;
    // The bearing 9 is acceptable on its own; the cover -0.05 is not. Comparing the whole settings
    // struct shows that every field is checked before any field is stored.
    w.txtqa->setText(QStringLiteral("9"));
    w.txtCover->setText(QStringLiteral("-0.05"));
    w.cmdOK->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(p.session().Footing, before);  // not even the bearing read before the cover
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, kMsgBadInput);
}

// ---- the sizing window ----

TEST(frmFCapacityG1, SizesGroupsAndOffersGroupedDesign) {
    // Five columns with 0.3 × 0.3 m sections, carrying 28, 6, 15, 8 and 30 t.
    Project p = SpreadFootingFrame({{28, 0.3f, 0.3f}, {6, 0.3f, 0.3f}, {15, 0.3f, 0.3f}, {8, 0.3f, 0.3f}, {30, 0.3f, 0.3f}});
    // Cleared first, so that the check after construction shows the window itself choosing the
    // grouped design and writing that choice to the session.
    p.session().GroupedFootingDesign = false;
    ScriptedPrompt prompt;
    frmFCapacityG1 w(p, prompt);
    w.show();
    test::SaveScreenshot(w, "frmFCapacityG1");
    EXPECT_EQ(w.windowTitle().toStdString(), "เลือกออกแบบฐานรากวางบนดิน ทุกต้น หรือ จัดกลุ่มออกแบบ");
    EXPECT_TRUE(w.optDesign1->isChecked());
    EXPECT_TRUE(p.session().GroupedFootingDesign);
    EXPECT_EQ(w.grdGroundGroup->grid()->text(5, 2), "36.000 *");
    EXPECT_EQ(w.grdGroundAll->grid()->text(1, 4), "2.40");  // 28 t: B0 2.37
    // Each design option writes the session flag as soon as it is clicked, with no need to press
    // Design.
    w.optDesign2->click();
    EXPECT_FALSE(p.session().GroupedFootingDesign);
    w.optDesign1->click();
    EXPECT_TRUE(p.session().GroupedFootingDesign);
}

TEST(frmFCapacityG1, WithoutColumnsHeadersOnlyAndDesignDoesNothing) {
    Project p = SpreadFootingFrame({});
    ScriptedPrompt prompt;
    frmFCapacityG1 w(p, prompt);
    w.show();
    // With no columns, each grid holds only its single header row.
    EXPECT_EQ(w.grdGroundGroup->grid()->rows(), 1);
    EXPECT_EQ(w.grdGroundAll->grid()->rows(), 1);
    // Design with nothing to size does nothing: the window stays open, no message is shown, and no
    // design is committed.
    w.cmdDesign->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_FALSE(p.results().FootingDoneFlag);
    EXPECT_FALSE(p.results().SpreadFootings.exists());
}

// Every check but bearing fails somewhere: the warnings come footing by footing in the
// order of the checks, each under its footing's title, and the design completes.
TEST(frmFCapacityG1, WarningsInOrderWithTheirTitles) {
    // Three footings of 12.5 t under columns of different shapes. The further arguments to
    // SpreadFootingFrame are passed exactly as written.
    Project p = SpreadFootingFrame({{12.5f, 0.3f, 0.3f}, {12.5f, 0.25f, 0.5f}, {12.5f, 0.5f, 0.25f}}, 15, 0.8f, 0.01f);
    ScriptedPrompt prompt;
    frmFCapacityG1 w(p, prompt);
    w.show();
    // Per-column design is chosen, which is why Grouped is false after committing.
    w.optDesign2->click();
    w.cmdDesign->click();
    // Warnings do not stop the design: the window closes with Designed and the design is
    // committed.
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), frmFCapacityG1::Designed);
    const std::pair<const char*, FootingCheck> expected[] = {
        {"ฐานรากหมายเลข 1", FootingCheck::BendingX}, {"ฐานรากหมายเลข 1", FootingCheck::BendingY},
        {"ฐานรากหมายเลข 1", FootingCheck::Punching}, {"ฐานรากหมายเลข 2", FootingCheck::BendingX},
        {"ฐานรากหมายเลข 2", FootingCheck::ShearX},   {"ฐานรากหมายเลข 3", FootingCheck::BendingY},
        {"ฐานรากหมายเลข 3", FootingCheck::ShearY}};
    // The exact count shows that no footing gave a warning beyond these seven, and that the
    // bearing check gave none.
    ASSERT_EQ(prompt.asked.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(prompt.asked[i].title, expected[i].first) << i;
        EXPECT_EQ(prompt.asked[i].text, FootingCheckText(expected[i].second)) << i;
        EXPECT_EQ(prompt.asked[i].icon, MsgIcon::Exclamation) << i;
    }
    EXPECT_TRUE(p.results().FootingDoneFlag);
    EXPECT_FALSE(p.results().SpreadFootings.Grouped);
}

TEST(frmFCapacityG1, DesignErrorShowsTheInputErrorAndKeepsTheWindow) {
    // 28.8 t gives a 2.5 m footing under a column 2.5 m long.
    Project p = SpreadFootingFrame({{28.8f, 0.3f, 2.5f}});
    ScriptedPrompt prompt;
    frmFCapacityG1 w(p, prompt);
    w.show();
    w.optDesign2->click();
    // This error differs from a check warning: it is a critical bad-input message, the window
    // stays open and nothing is committed.
    w.cmdDesign->click();
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, kMsgBadInput);
    EXPECT_EQ(prompt.asked[0].title, kTitleError);
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(p.results().FootingDoneFlag);
    EXPECT_FALSE(p.results().SpreadFootings.exists());
}

// ---- the footing step ----

TEST(SpreadFootingStep, NextThenDesignCommitsTheHandWorkedFrame) {
    Project p = HandWorkedFrame();
    ScriptedPrompt prompt;
    WindowScript script;
    script.actions = {[](QDialog& d) { params(d).cmdOK->click(); },
                      [](QDialog& d) { sizing(d).cmdDesign->click(); }};
    // The script's two actions are still unused here, so the same script serves the call below.
    ShowFootingWindows(p, prompt, nullptr, script.runner());  // kind 0: nothing
    EXPECT_TRUE(script.shown.empty());
    p.session().FootingKind = FootingType::Spread;
    // Next in the parameters window leads to the sizing window. Design there commits and ends the
    // step without any message.
    ShowFootingWindows(p, prompt, nullptr, script.runner());
    EXPECT_EQ(script.shown, (std::vector<std::string>{kParams, kSizing}));
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_TRUE(p.results().FootingDoneFlag);
    // Grouped, because the sizing window selects the grouped design when it opens and the script
    // does not change that.
    EXPECT_TRUE(p.results().SpreadFootings.Grouped);
    EXPECT_EQ(p.results().SpreadFootings.GroundFootingResults[1].nX, 17);
}

TEST(SpreadFootingStep, BackReloadsTheBarsAndKeepsBearingCoverAndPercentage) {
    Project p = HandWorkedFrame();
    p.change([&](Model& m) { m.Parameters.ColMainType = kBarDB; });
    ScriptedPrompt prompt;
    WindowScript script;
    script.actions = {
        [](QDialog& d) {
            frmFCapacityG& w = params(d);
            w.txtqa->setText(QStringLiteral("8"));
            w.txtCover->setText(QStringLiteral("0.1"));
            w.txtPerGF->setText(QStringLiteral("25"));
            w.optFootLongRB->click();
            w.cboFootLongMin->setCurrentIndex(4);  // RB 19
            w.cmdOK->click();
        },
        [&p](QDialog& d) {
            EXPECT_EQ(p.session().Footing.FootLongBarType, kBarRB);
            EXPECT_EQ(p.session().Footing.FootLongBarDia, 19);
            // The sizing uses the 25 % typed, though the grid was never recomputed.
            EXPECT_EQ(sizing(d).sizing().FootLoad[1], 27.5f);
            sizing(d).cmdBack->click();
        },
        [](QDialog& d) {
            // Back reopens the parameters window. Bearing, cover and percentage keep the values
            // typed (formatted as "8.00" and "0.100"), while the bar option and list are reloaded
            // from the deformed column bars.
            frmFCapacityG& w = params(d);
            EXPECT_EQ(text(w.txtqa), "8.00");
            EXPECT_EQ(text(w.txtCover), "0.100");
            EXPECT_EQ(text(w.txtPerGF), "25");
            EXPECT_TRUE(w.optFootLongDB->isChecked());
            EXPECT_EQ(w.cboFootLongMin->currentText().toStdString(), "12");
            // Exit ends the step without designing anything, so FootingDoneFlag stays false.
            w.cmdExit->click();
        }};
    RunSpreadFootingStep(p, prompt, nullptr, script.runner());
    EXPECT_EQ(script.shown, (std::vector<std::string>{kParams, kSizing, kParams}));
    EXPECT_EQ(p.session().Footing.FootLongBarDia, 12);  // the reloaded list chose again
    EXPECT_FALSE(p.results().FootingDoneFlag);
}

// Groups of 1.5 to 3.0 m at 1 %: group 2 overloads the soil. Nothing is committed, the
// parameters window comes back, and a design from there at 20 % commits.
TEST(SpreadFootingStep, BearingFailureOnGroupTwoOfFourCommitsNothingAndReopensTheParameters) {
    Project p =
        SpreadFootingFrame({{6.06f, 0.3f, 0.3f}, {23.5f, 0.3f, 0.3f}, {34.2f, 0.3f, 0.3f}, {49.9f, 0.3f, 0.3f}});
    // An earlier design, kept through the failure.
    {
        // This design is made for a different frame and is committed without grouping. It stands
        // for a result the failed design must leave untouched.
        SpreadDesignOutcome earlier = DesignSpreadFootings(HandWorkedFrame(), InitialDesign(HandWorkedFrame()), false);
        CommitSpreadFootings(p, std::move(earlier.Design));
        p.results().FootingDoneFlag = false;  // as the solver leaves it before the footing step
    }
    const SpreadFootingDesign before = p.results().SpreadFootings;
    ScriptedPrompt prompt;
    WindowScript script;
    // A 1 % footing weight under-sizes the groups, so the bearing check fails on group 2.
    script.actions = {[](QDialog& d) {
                          params(d).txtPerGF->setText(QStringLiteral("1"));
                          params(d).cmdOK->click();
                      },
                      [&](QDialog& d) {
                          EXPECT_EQ(sizing(d).sizing().FootingGroupCount, 4);
                          // After the bearing failure, the step keeps the earlier design and its
                          // flag, then reopens the parameters window as the next action sees.
                          sizing(d).cmdDesign->click();
                          EXPECT_EQ(p.results().SpreadFootings, before);
                          EXPECT_FALSE(p.results().FootingDoneFlag);
                      },
                      [](QDialog& d) {
                          // The rejected 1 % is still in the parameters window when it reopens.
                          EXPECT_EQ(text(params(d).txtPerGF), "1");
                          params(d).txtPerGF->setText(QStringLiteral("20"));
                          params(d).cmdOK->click();
                      },
                      [](QDialog& d) { sizing(d).cmdDesign->click(); }};
    RunSpreadFootingStep(p, prompt, nullptr, script.runner());
    EXPECT_EQ(script.shown, (std::vector<std::string>{kParams, kSizing, kParams, kSizing}));
    // Only the first message is pinned, since the 20 % design may add warnings of its own after
    // the bearing failure.
    ASSERT_GE(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].title, "ฐานรากหมายเลข 2");
    EXPECT_EQ(prompt.asked[0].text, "หน่วยแรงแบกทานที่เกิดขึ้นมากกว่าค่าที่ยอมให้\r\nกรุณากลับไปเปลี่ยนค่าประมาณน้ำหนักฐานราก");
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(p.results().FootingDoneFlag);
    // Four columns: the design from this frame has replaced the earlier hand-worked one.
    EXPECT_EQ(p.results().SpreadFootings.ColumnCount, 4);
    EXPECT_TRUE(p.results().SpreadFootings.Grouped);
}

TEST(SpreadFootingStep, ExitInEitherWindowKeepsTheEarlierDesign) {
    Project p = HandWorkedFrame();
    SpreadDesignOutcome earlier = DesignSpreadFootings(p, InitialDesign(p), true);
    CommitSpreadFootings(p, std::move(earlier.Design));
    p.results().FootingDoneFlag = false;
    const SpreadFootingDesign before = p.results().SpreadFootings;
    ScriptedPrompt prompt;
    WindowScript script;
    // Exit in the parameters window ends the step before the sizing window is ever shown.
    script.actions = {[](QDialog& d) { params(d).cmdExit->click(); }};
    RunSpreadFootingStep(p, prompt, nullptr, script.runner());
    // The second run reuses the same script, so `shown` gathers the windows of both runs. Choosing
    // per-column design and then exiting commits nothing.
    script.actions = {[](QDialog& d) { params(d).cmdOK->click(); },
                      [](QDialog& d) {
                          sizing(d).optDesign2->click();
                          sizing(d).cmdExit->click();
                      }};
    RunSpreadFootingStep(p, prompt, nullptr, script.runner());
    EXPECT_EQ(script.shown, (std::vector<std::string>{kParams, kParams, kSizing}));
    EXPECT_EQ(p.results().SpreadFootings, before);
    EXPECT_FALSE(p.results().FootingDoneFlag);
    EXPECT_TRUE(prompt.asked.empty());
}

// ---- the results table ----

TEST(frmFootingGOall, RefusesWithoutADesign) {
    const Project p = HandWorkedFrame();
    ScriptedPrompt prompt;
    bool shown = false;
    // The callback stands in for showing the table window. It must not run when no design has been
    // committed.
    ShowSpreadFootingTable(p, prompt, nullptr, [&](QDialog&) { shown = true; });
    EXPECT_FALSE(shown);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "กรุณาคำนวณก่อนครับ");
    EXPECT_EQ(prompt.asked[0].title, "เกิดข้อผิดพลาด");
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
}

// The parameter is the grouped flag passed to DesignSpreadFootings.
class FootingTable : public ::testing::TestWithParam<bool> {};
TEST_P(FootingTable, ShowsTheCommittedDesign) {
    Project p = HandWorkedFrame();
    SpreadDesignOutcome o = DesignSpreadFootings(p, InitialDesign(p), GetParam());
    CommitSpreadFootings(p, std::move(o.Design));
    ScriptedPrompt prompt;
    bool shown = false;
    ShowSpreadFootingTable(p, prompt, nullptr, [&](QDialog& d) {
        shown = true;
        auto& w = as<frmFootingGOall>(d);
        w.show();
        test::SaveScreenshot(w, GetParam() ? "frmFootingGOall_grouped" : "frmFootingGOall_every");
        EXPECT_EQ(w.windowTitle().toStdString(), "ผลลัพธ์ฐานรากวางบนดิน");
        EXPECT_EQ(w.cmdExit->text().toStdString(), "&ออก");
        EXPECT_EQ(w.grdFG->grid()->text(1, 0), "F1");
        // Row 2 is labelled F1 when both columns share a grouped footing, and F2 when each column
        // gets its own.
        EXPECT_EQ(w.grdFG->grid()->text(2, 0), GetParam() ? "F1" : "F2");
        w.cmdExit->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(prompt.asked.empty());
}
// boolName supplies the test-name suffixes for true and false.
INSTANTIATE_TEST_SUITE_P(BothModes, FootingTable, ::testing::Values(true, false),
                         dorvek::test::boolName("Grouped", "EveryColumn"));
