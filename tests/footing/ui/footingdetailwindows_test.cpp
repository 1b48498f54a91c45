// The footing detail viewer and the one-footing designer as windows, through the
// scripted prompt. DORVEK_SCREENSHOTS names a folder for pictures of them.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "common/numtext.h"
#include "common/recording_print_target.h"
#include "common/scripted_prompt.h"
#include "common/ui/qtsurface.h"
#include "common/ui/tabcontrol.h"
#include "tests/support/drawing_golden.h"
#include "footing/spread/spreaddesign.h"
#include "footing/ui/footingstep.h"
#include "footing/ui/frmFCapacityG.h"
#include "footing/ui/frmFCapacityG1.h"
#include "footing/ui/frmFootingGN.h"
#include "footing/ui/frmFootingGO.h"
#include "model/paramfile.h"
#include "tests/footing/spread_frame.h"
#include "tests/support/screenshots.h"

using namespace dorvek;
using dorvek::test::SpreadFootingFrame;

namespace {

std::string text(const QLineEdit* t) { return t->text().toStdString(); }
std::string text(const QLabel* t) { return t->text().toStdString(); }
std::string text(const QComboBox* c) { return c->currentText().toStdString(); }

// A committed design of the frame: three columns, square, wide and tall, one footing each.
Project DesignedFrame(bool grouped) {
    // The columns are square (0.3 x 0.3), wide (0.4 x 0.3) and tall (0.3 x 0.4), so the viewer has
    // three different plan shapes to draw.
    Project p = SpreadFootingFrame({{22, 0.3f, 0.3f}, {25, 0.4f, 0.3f}, {40, 0.3f, 0.4f}});
    p.session().FootingKind = FootingType::Spread;
    p.session().GroupedFootingDesign = grouped;
    // Only the long bars are switched to RB, so the X row shows RB and the Y row keeps the frame's
    // DB.
    p.session().Footing.FootLongBarType = kBarRB;
    // Sizing, design and commit must run in this order; the viewer reads only the committed
    // SpreadFootings results. The EXPECT inside this helper reports against whichever test calls
    // it.
    const SpreadFootingSizing sizing = InitialDesign(p);
    SpreadDesignOutcome o = DesignSpreadFootings(p, sizing, grouped);
    EXPECT_EQ(o.End, SpreadDesignEnd::Designed);
    CommitSpreadFootings(p, std::move(o.Design));
    return p;
}

QColor PixelAt(frmFootingGO& w, int xTwips, int yTwips) {
    // Positions are given in twips and turned into pixels at 15 twips per pixel.
    return w.picture->surface().image().pixelColor(xTwips / 15, yTwips / 15);
}

}  // namespace

// ---- the viewer ----

TEST(frmFootingGO, RefusesWithoutACommittedDesign) {
    // Results are marked valid, but no footing design has been committed.
    Project p = SpreadFootingFrame({{22, 0.3f, 0.3f}});
    p.results().ResultsValid = true;
    ScriptedPrompt prompt;
    bool shown = false;
    RecordingPrintTarget printer;
    // The callback runs only if the dialog would be shown. Here it must not run, and the only
    // outcome is one critical prompt.
    ShowFootingDetails(p, prompt, printer, "", nullptr, [&](QDialog&) { shown = true; });
    EXPECT_FALSE(shown);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "กรุณาคำนวณก่อนครับ");
    EXPECT_EQ(prompt.asked[0].title, "เกิดข้อผิดพลาด");
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
}

TEST(frmFootingGO, StepsThroughTheFootingsAndDrawsEach) {
    Project p = DesignedFrame(false);
    ScriptedPrompt prompt;
    RecordingPrintTarget printer;
    frmFootingGO w(p, prompt, printer, "");
    w.show();
    EXPECT_EQ(w.windowTitle().toStdString(), "แบบรายละเอียดของฐานรากวางบนดิน");
    EXPECT_EQ(w.FootingCount, 3);
    const GroundFootingResult& f1 = p.results().SpreadFootings.GroundFootingResults[1];
    EXPECT_EQ(w.fmeResult->title().toStdString(), "F1");
    // A square footing shows its one side B twice.
    EXPECT_EQ(text(w.lblSize), formatFixed(f1.B, 2) + " x " + formatFixed(f1.B, 2));
    EXPECT_EQ(text(w.lblT), formatFixed(f1.T, 3));
    EXPECT_EQ(text(w.rows->X->lblTS), "RB-12 mm");
    EXPECT_EQ(text(w.rows->Y->lblTS), "DB-12 mm");
    // The window's blue, and the white plan outline at (7700, 800)-(10700, 3800).
    EXPECT_EQ(PixelAt(w, 6000, 200), QColor(128, 128, 255));
    EXPECT_EQ(PixelAt(w, 9000, 800), QColor(Qt::white));
    test::SaveScreenshot(w, "frmFootingGO-square");
    // Back on the first footing stays at 1 rather than wrapping to the last.
    w.cmdBack->click();
    EXPECT_EQ(w.CurrentFooting, 1);
    w.cmdNext->click();
    EXPECT_EQ(w.CurrentFooting, 2);
    EXPECT_EQ(w.fmeResult->title().toStdString(), "F2");
    test::SaveScreenshot(w, "frmFootingGO-wide");
    w.cmdNext->click();
    test::SaveScreenshot(w, "frmFootingGO-tall");
    EXPECT_EQ(PixelAt(w, 9200, 1900), QColor(Qt::white));  // the tall column's top
    // Next from the third and last footing wraps round to the first.
    w.cmdNext->click();
    EXPECT_EQ(w.CurrentFooting, 1);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST(frmFootingGO, SelectTakesAFootingNumberAndKeepsTheCurrentOneOtherwise) {
    Project p = DesignedFrame(false);
    ScriptedPrompt prompt;
    RecordingPrintTarget printer;
    frmFootingGO w(p, prompt, printer, "");
    w.show();
    // Answers are taken one per prompt in order. The "4" costs two prompts (the question and the
    // error), and the cancel costs one. The two error messages are for "4" and for "2.5".
    prompt.inputAnswers = {std::string("3"), std::string("4"), std::nullopt, std::string("2.5")};
    w.cmdSelect->click();
    EXPECT_EQ(w.CurrentFooting, 3);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "จำนวนฐานรากตั้งแต่หมายเลข 1-3");
    EXPECT_EQ(prompt.asked[0].title, "เลือกแสดงฐานรากที่");
    // The default offered is the footing after the current one. From footing 1 it is 2; from
    // footing 3 it wraps to 1.
    EXPECT_EQ(prompt.asked[0].defaultText, "2");
    w.cmdSelect->click();  // 4 of 3
    EXPECT_EQ(w.CurrentFooting, 3);
    ASSERT_EQ(prompt.asked.size(), 3u);
    EXPECT_EQ(prompt.asked[1].defaultText, "1");
    EXPECT_EQ(prompt.asked[2].text, "การป้อนข้อมูลผิดพลาด กรุณาตรวจสอบอีกครั้ง");
    w.cmdSelect->click();  // cancelled: silently kept
    EXPECT_EQ(prompt.asked.size(), 4u);
    w.cmdSelect->click();  // not a whole number
    EXPECT_EQ(w.CurrentFooting, 3);
    EXPECT_EQ(prompt.messages().size(), 2u);
}

TEST(frmFootingGO, GroupedDesignStepsThroughTheGroups) {
    Project p = DesignedFrame(true);
    ScriptedPrompt prompt;
    RecordingPrintTarget printer;
    frmFootingGO w(p, prompt, printer, "");
    // In a grouped design the viewer steps through groups, so its count follows FootingGroupCount
    // rather than the column count.
    EXPECT_EQ(w.FootingCount, p.results().SpreadFootings.FootingGroupCount);
}

// Every label of the viewer and its picture, footing after footing.
struct ViewerShown {
    std::vector<std::string> labels;
    std::vector<QImage> pictures;
};
// Collects each footing's frame title, every label's text and its picture, moving on with Next, so
// two runs can be compared whole.
ViewerShown ViewerAsShown(Project& p, const std::string& shots) {
    ScriptedPrompt prompt;
    RecordingPrintTarget printer;
    frmFootingGO w(p, prompt, printer, "");
    w.show();
    ViewerShown v;
    for (int n = 1; n <= w.FootingCount; ++n) {
        if (n > 1) w.cmdNext->click();
        v.labels.push_back(w.fmeResult->title().toStdString());
        for (const QLabel* l : w.findChildren<QLabel*>()) v.labels.push_back(text(l));
        // A separate copy is kept because the same surface is redrawn for the next footing.
        v.pictures.push_back(w.picture->surface().image().copy());
        test::SaveScreenshot(w, shots + "-F" + std::to_string(n));
    }
    return v;
}

// The parameters window again with a bearing of 2 and a cover of 0.3, Next, then Exit in
// the sizing window; then the one-footing designer, whose Compute with a 0.2 m cover fails
// its bending check. The viewer shows the committed design as it was made.
TEST(frmFootingGO, ShowsTheDesignAsMadeAfterLaterFootingWindows) {
    Project p = DesignedFrame(false);
    p.results().ResultsValid = true;
    const ViewerShown before = ViewerAsShown(p, "frmFootingGO-before");

    ScriptedPrompt prompt;
    std::vector<std::string> shown;
    // Each dialog is driven as it opens. The parameters window gets a bearing of 2 and a cover of
    // 0.3 and is accepted; the sizing window is left by Exit. The dialog's own result goes back to
    // the step.
    RunSpreadFootingStep(p, prompt, nullptr, [&](QDialog& d) {
        shown.push_back(d.metaObject()->className());
        d.show();
        if (auto* w = dynamic_cast<frmFCapacityG*>(&d)) {
            w->txtqa->setText(QStringLiteral("2"));
            w->txtCover->setText(QStringLiteral("0.3"));
            w->cmdOK->click();
        } else if (auto* s = dynamic_cast<frmFCapacityG1*>(&d)) {
            s->cmdExit->click();
        }
        return d.result();
    });
    // Only these two windows open, the parameters window and then the sizing window.
    EXPECT_EQ(shown, (std::vector<std::string>{"dorvek::frmFCapacityG", "dorvek::frmFCapacityG1"}));
    EXPECT_EQ(p.session().Footing.AllowableBearing, 2.0f);

    {
        RecordingPrintTarget printer;
        // These answers feed the designer's size prompts after Compute.
        prompt.inputAnswers = {std::string("1.8"), std::string("0.10")};
        frmFootingGN designer(p, prompt, printer, "");
        designer.show();
        designer.txtCover->setText(QStringLiteral("0.2"));
        designer.cmdCompute->click();
        // A failed check keeps the result page hidden.
        EXPECT_FALSE(designer.fmeResult->isVisible());
        EXPECT_EQ(prompt.asked.back().title, "เปลี่ยนขนาดฐานราก");
    }
    // The cover the next footing window shows is the last one entered.
    EXPECT_EQ(p.session().Footing.FootingCover, 0.2f);

    const ViewerShown after = ViewerAsShown(p, "frmFootingGO-after");
    // Labels and pictures match the first run exactly, so the later windows' new session settings
    // did not reach the committed design.
    EXPECT_EQ(after.labels, before.labels);
    ASSERT_EQ(after.pictures.size(), before.pictures.size());
    for (std::size_t i = 0; i < before.pictures.size(); ++i) EXPECT_TRUE(after.pictures[i] == before.pictures[i]) << i;
}

// ---- the designer ----

TEST(frmFootingGN, FirstOpening) {
    // A bare project with default parameters and RB main bars; there is no frame and no results.
    Project p;
    p.change([&](Model& m) {
        m.Parameters = DefaultParameters();
        m.Parameters.ColMainType = kBarRB;
    });
    ScriptedPrompt prompt;
    RecordingPrintTarget printer;
    frmFootingGN w(p, prompt, printer, "");
    w.show();
    EXPECT_EQ(w.windowTitle().toStdString(), "ออกแบบฐานรากวางบนดิน แบบทีละต้น");
    EXPECT_EQ(text(w.txtLoad), "10.00");
    EXPECT_EQ(text(w.txtqa), "4.00");
    EXPECT_EQ(text(w.txtDimColX), "0.20");
    EXPECT_EQ(text(w.txtDimColY), "0.20");
    EXPECT_EQ(text(w.txtCover), "0.050");
    // Both bar options start as RB, following ColMainType.
    EXPECT_TRUE(w.optFootSquare->isChecked());
    EXPECT_TRUE(w.optFootLongRB->isChecked());
    EXPECT_TRUE(w.optFootShortRB->isChecked());
    EXPECT_EQ(text(w.cboFootLongMin), "12");
    EXPECT_EQ(text(w.cboFootShortMin), "12");
    EXPECT_EQ(text(w.cbow), "2.323");
    EXPECT_EQ(text(w.cbofcu), "173");
    EXPECT_EQ(text(w.txtfyRB), "2400");
    EXPECT_EQ(text(w.cbofyDB), "3000");
    EXPECT_EQ(text(w.cboCF), "0.375");
    EXPECT_EQ(text(w.txtSF), "0.50");
    EXPECT_EQ(text(w.txtProject), "Project01");
    EXPECT_EQ(text(w.txtEngineer), "Noname");
    EXPECT_EQ(text(w.txtLayer), "F1");
    EXPECT_TRUE(w.fmeMainF->isVisible());
    EXPECT_FALSE(w.fmeResult->isVisible());
    // Saves a picture of each of the four input tabs.
    for (int tab = 0; tab < 4; ++tab) {
        w.SSTab1->setTab(tab);
        test::SaveScreenshot(w, "frmFootingGN-input" + std::to_string(tab + 1));
    }
}

TEST(frmFootingGN, ComputeShowsTheResultPageAndTheDrawing) {
    Project p;
    p.change([&](Model& m) {
        m.Parameters = DefaultParameters();
        m.Parameters.ColMainType = kBarRB;
    });
    ScriptedPrompt prompt;
    // The two answers are taken by prompts that Compute raises, in this order.
    prompt.inputAnswers = {std::string("1.8"), std::string("0.15")};
    RecordingPrintTarget printer;
    {
        frmFootingGN w(p, prompt, printer, "");
        w.show();
        w.cmdCompute->click();
        EXPECT_FALSE(w.fmeMainF->isVisible());
        EXPECT_TRUE(w.fmeResult->isVisible());
        EXPECT_EQ(text(w.lblLx), "1.80");
        EXPECT_EQ(text(w.lblLy), "1.80");
        EXPECT_EQ(text(w.lblT), "0.20");
        EXPECT_EQ(text(w.rows->lblQp), "3.57");
        EXPECT_EQ(text(w.rows->X->lblMc), "4.129");
        EXPECT_EQ(text(w.rows->X->lblTS), "RB-12 mm");
        EXPECT_EQ(text(w.rows->Y->lblAmount), "12");
        const QImage& image = w.picture->surface().image();
        EXPECT_EQ(image.pixelColor(9000 / 15, 800 / 15), QColor(Qt::white));
        test::SaveScreenshot(w, "frmFootingGN-result");
        w.cmdBack->click();
        EXPECT_TRUE(w.fmeMainF->isVisible());
        // Back leaves the drawing on the surface rather than clearing it.
        EXPECT_EQ(image.pixelColor(9000 / 15, 800 / 15), QColor(Qt::white));  // the drawing stays
        // A load for the next opening; the material goes back to its default.
        w.txtLoad->setText(QStringLiteral("25"));
        w.cbofcu->setEditText(QStringLiteral("240"));
        w.txtLayer->setText(QStringLiteral("F12"));
        w.cmdOK->click();
        // Answers are refilled because the first Compute used up both.
        prompt.inputAnswers = {std::string("3.0"), std::string("0.3")};
        w.cmdCompute->click();
        EXPECT_TRUE(w.fmeResult->isVisible());
    }
    EXPECT_EQ(p.session().Footing.FootingName, "F12");
    // The first window is destroyed at the end of the block, so this is a fresh opening from the
    // stored session.
    frmFootingGN again(p, prompt, printer, "");
    EXPECT_EQ(text(again.txtLoad), "25.00");
    EXPECT_EQ(text(again.cbofcu), "173");
    EXPECT_EQ(text(again.txtLayer), "F12");
    EXPECT_FALSE(again.fmeResult->isVisible());
}

TEST(frmFootingGN, AFailedCheckLeavesTheInputPage) {
    Project p;
    // Main bars here are left at the default parameters' type before both RB options are clicked
    // by hand.
    p.change([&](Model& m) { m.Parameters = DefaultParameters(); });
    ScriptedPrompt prompt;
    prompt.inputAnswers = {std::string("1.8"), std::string("0.10")};
    RecordingPrintTarget printer;
    frmFootingGN w(p, prompt, printer, "");
    w.show();
    w.optFootLongRB->click();
    w.optFootShortRB->click();
    // With a 0.10 answer the check fails: one message, the input page kept, and the last prompt
    // being the size-change one.
    w.cmdCompute->click();
    EXPECT_TRUE(w.fmeMainF->isVisible());
    EXPECT_FALSE(w.fmeResult->isVisible());
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.asked.back().title, "เปลี่ยนขนาดฐานราก");
}

// ---- printing ----

TEST(frmFootingGO, PrintGivesAHeadingPagePerFootingInOneJob) {
    // The comment on this line is accurate only as far as the page count is read from
    // FootingGroupCount rather than fixed.
    Project p = DesignedFrame(true);  // two groups or three, of three columns
    ScriptedPrompt prompt;
    RecordingPrintTarget printer;
    frmFootingGO w(p, prompt, printer, "");
    w.cmdPrint->click();
    ASSERT_EQ(printer.jobs().size(), 1u);
    const auto& job = printer.jobs()[0];
    EXPECT_EQ(job.state, RecordingPrintTarget::JobState::Ended);
    ASSERT_EQ(static_cast<int>(job.pages.size()), p.results().SpreadFootings.FootingGroupCount);
    std::vector<std::string> last;
    for (const auto& page : job.pages) {
        std::string footing;
        for (const Primitive& q : page)
            if (q.kind == Primitive::Text && q.text.rfind("ฐานรากที่ : ", 0) == 0) footing = q.text;
        last.push_back(footing);
    }
    // The number is padded with a leading and a trailing space, giving "ฐานรากที่ :  1 ".
    EXPECT_EQ(last.front(), "ฐานรากที่ :  1 ");
    EXPECT_EQ(last.back(), "ฐานรากที่ :  " + std::to_string(job.pages.size()) + " ");
    EXPECT_TRUE(prompt.asked.empty());
}

TEST(frmFootingGN, PrintGivesTheCalculationSheetThenTheDrawingInOneJob) {
    Project p;
    p.change([&](Model& m) {
        m.Parameters = DefaultParameters();
        m.Parameters.ColMainType = kBarRB;
    });
    ScriptedPrompt prompt;
    prompt.inputAnswers = {std::string("1.8"), std::string("0.15")};
    RecordingPrintTarget printer;
    frmFootingGN w(p, prompt, printer, "");
    w.show();
    w.cmdCompute->click();
    w.cmdPrint->click();
    // Printing twice must not change state: two jobs of two pages each, with identical drawing
    // pages.
    w.cmdPrint->click();  // the same two sheets again
    ASSERT_EQ(printer.jobs().size(), 2u);
    for (const auto& job : printer.jobs()) {
        EXPECT_EQ(job.state, RecordingPrintTarget::JobState::Ended);
        ASSERT_EQ(job.pages.size(), 2u);
        bool title = false, drawingTitle = false;
        for (const Primitive& q : job.pages[0]) title = title || q.text == "ฐานราก F1";
        // The drawing page is recognised by an underlined layer name.
        for (const Primitive& q : job.pages[1]) drawingTitle = drawingTitle || (q.text == "F1" && q.font.underline);
        EXPECT_TRUE(title);
        EXPECT_TRUE(drawingTitle);
    }
    EXPECT_EQ(test::describeDrawing(printer.jobs()[0].pages[1]), test::describeDrawing(printer.jobs()[1].pages[1]));
}
