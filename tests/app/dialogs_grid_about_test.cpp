// The grid dialog and the About box.
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>

#include "app/frmAboutDorvek.h"
#include "app/frmGrid.h"
#include "common/scripted_prompt.h"
#include "tests/support/dialogs_support.h"

using namespace dorvek;

namespace {

using test::click;
using test::control;
using test::showDialog;

}  // namespace

// Each of the two styles is tried in turn, and exactly one radio button must match it.
TEST(GridDialog, OpensOnTheCurrentStyle) {
    for (uint8_t style : {0, 1}) {
        uint8_t GridStyle = style;
        frmGrid dlg(GridStyle);
        EXPECT_EQ(control<QRadioButton>(dlg, "optGrid0")->isChecked(), style == 0);
        EXPECT_EQ(control<QRadioButton>(dlg, "optGrid1")->isChecked(), style == 1);
    }
}

// The extra 100 pixels leave room for the window icon and the close button beside the bold title.
TEST(GridDialog, WideEnoughForItsTitleOnADesktop) {
    uint8_t GridStyle = 1;
    frmGrid dlg(GridStyle);
    showDialog(dlg);
    QFont bold = dlg.font();
    bold.setBold(true);
    // The title, the window icon and the close button side by side.
    EXPECT_GE(dlg.width(), QFontMetrics(bold).horizontalAdvance(QString::fromUtf8("การแสดงกริด")) + 100);
}

// Each dialog sits in its own block, so it is destroyed before the stored style is checked; the
// second round goes from 1 back to 0.
TEST(GridDialog, OkSetsTheChosenStyle) {
    uint8_t GridStyle = 0;
    {
        frmGrid dlg(GridStyle);
        showDialog(dlg);
        click(dlg, "optGrid1");
        EXPECT_EQ(GridStyle, 0);  // only OK changes it
        click(dlg, "cmdOK");
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    EXPECT_EQ(GridStyle, 1);
    {
        frmGrid dlg(GridStyle);
        showDialog(dlg);
        click(dlg, "optGrid0");
        click(dlg, "cmdOK");
    }
    EXPECT_EQ(GridStyle, 0);
}

// Closing without OK leaves the dialog unaccepted, so the radio choice is dropped.
TEST(GridDialog, ClosingWithoutOkChangesNothing) {
    uint8_t GridStyle = 1;
    frmGrid dlg(GridStyle);
    showDialog(dlg);
    click(dlg, "optGrid0");
    dlg.close();
    EXPECT_EQ(GridStyle, 1);
}

TEST(AboutBox, ShowsTheProgramsLabels) {
    ScriptedPrompt prompt;
    frmAbout dlg(DorvekAboutLabels(), prompt);
    showDialog(dlg);
    EXPECT_EQ(dlg.windowTitle(), "เกี่ยวกับโปรแกรม DORVEK-RC");
    EXPECT_EQ(control<QLabel>(dlg, "lblTitle")->text(), "DORVEK-RC เวอร์ชัน 0.9");
    EXPECT_EQ(control<QLabel>(dlg, "lblVersion")->text(),
              "โปรแกรมคอมพิวเตอร์สำหรับช่วยออกแบบอาคารคอนกรีตเสริมเหล็ก");
    // A null pixmap would mean the program's icon was not found.
    EXPECT_FALSE(control<QLabel>(dlg, "picIcon")->pixmap().isNull());
    // The ampersand marks the mnemonic letter of the button.
    EXPECT_EQ(control<QPushButton>(dlg, "cmdOK")->text(), "&ออก");
    EXPECT_EQ(control<QPushButton>(dlg, "cmdSysInfo")->text(), "&ข้อมูลระบบ...");
    click(dlg, "cmdOK");
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(prompt.asked.empty());
}

// The system-information button only shows a plain message with a single OK button and does not
// close the box.
TEST(AboutBox, SystemInformationSaysItIsUnavailableAndTheBoxStaysOpen) {
    ScriptedPrompt prompt;
    frmAbout dlg(DorvekAboutLabels(), prompt);
    showDialog(dlg);
    click(dlg, "cmdSysInfo");
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::None);
    EXPECT_EQ(prompt.asked[0].buttons, MsgButtons::OK);
    EXPECT_TRUE(dlg.isVisible());
}

// Caption becomes the window title and Title fills lblTitle, so the box is not tied to this
// program's labels.
TEST(AboutBox, TakesAnotherProgramsLabels) {
    ScriptedPrompt prompt;
    AboutLabels labels;
    labels.Caption = QStringLiteral("Wexa_Beam version 1.00");
    labels.Title = QStringLiteral("Wexa_Beam");
    frmAbout dlg(labels, prompt);
    EXPECT_EQ(dlg.windowTitle(), "Wexa_Beam version 1.00");
    EXPECT_EQ(control<QLabel>(dlg, "lblTitle")->text(), "Wexa_Beam");
}

TEST(AboutBox, CentresItselfOnTheScreen) {
    ScriptedPrompt prompt;
    frmAbout dlg(DorvekAboutLabels(), prompt);
    showDialog(dlg);
    test::expectCentredOnResize(dlg);
}
