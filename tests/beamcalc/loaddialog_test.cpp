// The load dialogs as windows: their captions and controls, rows following the combo
// box, typing written through, OK held open by a failed check, and what Cancel, the
// title bar and Esc leave in the model.
#include <gtest/gtest.h>

#include "beamcalc/ui/loaddialog.h"
#include "common/scripted_prompt.h"
#include "tests/beamcalc/beam_builder.h"
#include "tests/support/dialogs_support.h"

using namespace dorvek;
using namespace dorvek::beam;
using namespace dorvek::test;

namespace {

QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

class LoadDialogs : public ::testing::Test {
protected:
    Varibles v = MakeBeam({6, 6}, 2, 3);
    ScriptedPrompt prompt;
};

std::vector<QString> shown(const std::array<QLineEdit*, kMaxLoadRows + 1>& boxes) {
    std::vector<QString> out;
    for (int n = 1; n <= kMaxLoadRows; ++n)
        if (!boxes[n]->isHidden()) out.push_back(boxes[n]->text());
    return out;
}

}  // namespace

TEST_F(LoadDialogs, CaptionsAndControls) {
    frmUloadNew u(v, 1, prompt);
    EXPECT_EQ(u.windowTitle(), qs("น้ำหนักบรรทุกแผ่ (U#, หน่วย T/m) , ระยะต่างๆ หน่วย m"));
    frmPload p(v, 1, prompt);
    EXPECT_EQ(p.windowTitle(), qs(" น้ำหนักบรรทุกกระทำเป็นจุด (หน่วยของ P คือ ตัน และหน่วยของ d คือ เมตร) "));
    for (LoadDialog* d : {static_cast<LoadDialog*>(&u), static_cast<LoadDialog*>(&p)}) {
        EXPECT_EQ(d->Label1->text(), qs("จำนวนน้ำหนักบรรทุก"));
        EXPECT_EQ(d->cmdOK->text(), qs("&ตกลง"));
        EXPECT_EQ(d->cmdCancel->text(), qs("&ยกเลิก"));
        ASSERT_EQ(d->cboPL->count(), 5);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(d->cboPL->itemText(i), QString::number(i + 1));
        // Cancel on the left of the frame, OK on the right.
        EXPECT_LT(d->cmdCancel->x(), d->cmdOK->x());
        EXPECT_TRUE(d->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    }
}

TEST_F(LoadDialogs, RowsFollowTheComboBoxWithinTheWindow) {
    AddUniform(v, 1, 2, 1, 1);
    AddUniform(v, 1, 3, 2, 0);
    frmUloadNew d(v, 1, prompt);
    EXPECT_EQ(d.cboPL->currentText(), "2");
    EXPECT_EQ(shown(d.txtP), (std::vector<QString>{"2.000", "3.000"}));
    EXPECT_EQ(shown(d.txtA), (std::vector<QString>{"1.000", "2.000"}));
    d.cboPL->setCurrentIndex(4);
    d.cboPL_Click();
    EXPECT_EQ(shown(d.txtC).size(), 5u);
    // Every box of the fifth row lies inside the window, above the buttons' frame.
    for (QLineEdit* box : {d.txtP[5], d.txtA[5], d.txtC[5]}) {
        EXPECT_TRUE(d.rect().contains(box->geometry())) << box->objectName().toStdString();
        EXPECT_LT(box->geometry().bottom(), d.fraButtons->y());
    }
    EXPECT_EQ(v.NumUload[1], 2);  // the count waits for OK
}

TEST_F(LoadDialogs, TypingGoesIntoTheModelAtOnce) {
    frmPload d(v, 2, prompt);
    test::showDialog(d);
    test::retype(d.txtD[1], "4.25");
    test::retype(d.txtP[1], "7");
    EXPECT_EQ(v.Pload[2][1].D, 4.25f);
    EXPECT_EQ(v.Pload[2][1].P, 7.0f);
    EXPECT_EQ(v.NumPload[2], 0);
}

TEST_F(LoadDialogs, OkStaysOpenWhileARowFailsThenCommits) {
    frmUloadNew d(v, 1, prompt);
    test::showDialog(d);
    test::retype(d.txtA[1], "5");
    test::retype(d.txtC[1], "2");  // 5 + 2 is beyond the 6 m span
    test::click(d, "cmdOK");
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].title, "ข้อผิดพลาดหมายเลข 7");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(v.NumUload[1], 0);
    test::retype(d.txtC[1], "0.5");
    test::click(d, "cmdOK");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(v.NumUload[1], 1);
    EXPECT_EQ(v.Uload[1][1], MakeUniformLoad(6, 0.5f, 5, 0.5f));
}

TEST_F(LoadDialogs, CancelRemovesTheSpansLoads) {
    AddPoint(v, 1, 2, 1);
    AddPoint(v, 1, 2, 2);
    AddPoint(v, 1, 2, 3);
    frmPload d(v, 1, prompt);
    test::showDialog(d);
    test::click(d, "cmdCancel");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(v.NumPload[1], 0);
    EXPECT_EQ(v.Pload[1][1], PloadData{});
}

// The title bar's close box and Esc put back the loads and count of the opening.
class LoadDialogClosed : public LoadDialogs, public ::testing::WithParamInterface<bool> {};

TEST_P(LoadDialogClosed, PutsBackWhatTheSpanHad) {
    AddUniform(v, 2, 1.23456f, 0.5f, 0.25f);
    const Varibles before = v;
    frmUloadNew d(v, 2, prompt);
    test::showDialog(d);
    d.cboPL->setCurrentIndex(2);
    d.cboPL_Click();
    test::retype(d.txtP[1], "-4");
    if (GetParam())
        d.close();
    else
        test::key(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(v.Uload[2], before.Uload[2]);
    EXPECT_EQ(v.NumUload[2], 1);
    EXPECT_TRUE(prompt.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(LoadDialogs, LoadDialogClosed, ::testing::Values(true, false),
                         [](const auto& row) { return std::string(row.param ? "TitleBar" : "Escape"); });

// The uniform-load boxes select their text when the focus arrives; the point-load
// boxes at every click, and not when the focus arrives by key.
TEST_F(LoadDialogs, WhereTheTextIsSelected) {
    frmUloadNew u(v, 1, prompt);
    test::showDialog(u);
    u.txtA[1]->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(u.txtA[1]->selectedText(), "0.000");

    frmPload p(v, 1, prompt);
    test::showDialog(p);
    p.txtD[1]->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(p.txtD[1]->selectedText().isEmpty());
    for (int i = 0; i < 2; ++i) {
        test::mouseClick(p.txtD[1], QPoint(3, 3));
        QApplication::processEvents();
        EXPECT_EQ(p.txtD[1]->selectedText(), "3.000") << i;
        p.txtD[1]->deselect();
    }
}
