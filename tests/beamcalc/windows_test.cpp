// Wexa_Beam's help, grid-style and About windows.
#include <gtest/gtest.h>

#include "beamcalc/helptext.h"
#include "beamcalc/ui/aboutbeam.h"
#include "beamcalc/ui/frmGrid.h"
#include "beamcalc/ui/frmHelp.h"
#include "common/scripted_prompt.h"
#include "tests/support/dialogs_support.h"

using namespace dorvek;
using namespace dorvek::beam;

namespace {

// Builds a QString from a UTF-8 literal, so the expected Thai captions compare against widget text
// as characters.
QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

// Seventeen lines, CR LF between them, none after the last.
const char* const kHelp =
    "Wexa_Beam\r\n"
    "   เป็นซอฟต์แวร์ที่ใช้ในการวิเคราะห์โครงสร้างคาน สามารถตรวจสอบกับคำตอบที่ได้จากการคำนวณด้วยมือ และตรวจสอบการเขียนแผนภาพแรงเฉือนและโมเมนต์ดัดได้เป็นอย่างดี \r\n"
    "   ซอฟต์แวร์นี้ได้รับการออกแบบมาให้ง่ายต่อการปรับเปลี่ยนข้อมูลและง่ายต่อการใช้งาน หวังเป็นอย่างยิ่งว่าจะช่วยพัฒนาแนวคิดและทักษะในการวิเคราะห์โครงสร้าง เพื่อเป็นพื้นฐานที่ดีในการออกแบบโครงสร้างต่อไป\r\n"
    "\r\n"
    "ขีดจำกัด\r\n"
    "   1. จำนวนช่วงคานไม่เกิน 20 ช่วง\r\n"
    "   2. ที่รองรับเป็นแบบยึดหมุน (pin) เท่านั้น\r\n"
    "   3. EI เท่ากันตลอดแนวคาน\r\n"
    "   4. น้ำหนักบรรทุกมี 2 แบบ คือ แบบแผ่สม่ำเสมอ (uniform load) และแบบจุด (point load)\r\n"
    "   5. น้ำหนักบรรทุกแบบแผ่สม่ำเสมอในแต่ละช่วงคาน ไม่เกิน 5 น้ำหนัก \r\n"
    "   6. น้ำหนักบรรทุกแบบจุดในแต่ละช่วงคาน ไม่เกิน 5 น้ำหนัก\r\n"
    "\r\n"
    "ขั้นตอนการใช้งาน\r\n"
    "   การทำงานในรายการต่างๆ ทำได้โดยเลือกคลิกปุ่มที่ทูลบาร์ ซึ่งเมื่อเลื่อนเมาส์ไปตรงกับตำแหน่งของปุ่มใด   จะปรากฏหัวข้อการทำงานของปุ่มนั้น สำหรับขั้นตอนการใช้งาน ทำได้ดังนี้\r\n"
    "   1. คลิกที่ปุ่มสร้างรูปทรงของคาน เพื่อกำหนดรูปทรงของโครงสร้างคาน\r\n"
    "   2. คลิกที่ปุ่มใส่น้ำหนักบรรทุก เพื่อกำหนดน้ำหนักบรรทุกต่างๆ\r\n"
    "   3. คลิกที่ปุ่มวิเคราะห์คาน เพื่อให้โปรแกรมทำการคำนวณ และเมื่อคำนวณเสร็จแล้ว จะแสดงแผนภาพแรงเฉือนและโมเมนต์ดัดพร้อมค่าที่คำนวณได้ และค่าของแรงปฏิกิริยา"
;

}  // namespace

// BeamHelpText must return exactly kHelp: CR LF between lines, the trailing blanks inside some
// lines, and nothing after the last line.
TEST(HelpText, ByteForByte) {
    EXPECT_EQ(BeamHelpText(), kHelp);
}

// Checks the help window's layout and text, then that an edit typed during one opening does not
// carry into the next window built.
TEST(frmHelp, ShowsTheTextAfreshAtEveryOpening) {
    {
        frmHelp d;
        EXPECT_EQ(d.windowTitle(), qs(" ข้อแนะนำ"));
        EXPECT_EQ(d.cmdExit->text(), qs("&ออก"));
        EXPECT_EQ(d.size(), QSize(571, 408));
        EXPECT_EQ(d.txtHelp->geometry(), QRect(8, 8, 553, 361));
        // The text box holds the help with LF line breaks, so the expected text has every CR LF
        // replaced first.
        EXPECT_EQ(d.txtHelp->toPlainText(), QString::fromUtf8(kHelp).replace("\r\n", "\n"));
        test::showDialog(d);
        // This stands in for the user typing into the box before leaving with cmdExit, which hides
        // the dialog.
        d.txtHelp->appendPlainText("typed");
        test::click(d, "cmdExit");
        EXPECT_FALSE(d.isVisible());
    }
    // A second frmHelp, built after the first is destroyed, still shows the original text, not the
    // appended "typed".
    frmHelp again;
    EXPECT_EQ(again.txtHelp->toPlainText(), QString::fromUtf8(kHelp).replace("\r\n", "\n"));
}

TEST(frmHelp, CentresItselfOnTheScreen) {
    frmHelp d;
    test::showDialog(d);
    test::expectCentredOnResize(d);
}

// Each of styles 0 to 2 opens with the matching option checked; style 7 matches no button, so
// every option is unchecked.
TEST(frmGrid, OpensOnTheCurrentStyle) {
    Varibles v;
    EXPECT_EQ(frmGrid(v).windowTitle(), qs("ตารางกริด"));
    const char* captions[] = {"ไม่มี", "จุด", "เส้น"};
    for (uint8_t style : {0, 1, 2, 7}) {
        v.BeamGridStyle = style;
        frmGrid d(v);
        for (uint8_t i = 0; i < 3; ++i) {
            EXPECT_EQ(d.optGrid[i]->text(), qs(captions[i]));
            // For style 7, i == style is false for all three i.
            EXPECT_EQ(d.optGrid[i]->isChecked(), i == style) << int(style);
        }
    }
}

// The close box keeps BeamGridStyle even after another option was clicked; cmdOK stores the
// checked option's style and hides the dialog.
TEST(frmGrid, OkStoresTheChoiceAndTheCloseBoxNothing) {
    Varibles v;
    v.BeamGridStyle = kGridLines;
    {
        frmGrid d(v);
        test::showDialog(d);
        test::click(d, "optGrid0");
        d.close();
    }
    EXPECT_EQ(v.BeamGridStyle, kGridLines);
    for (uint8_t style : {kGridNone, kGridDots, kGridLines}) {
        frmGrid d(v);
        test::showDialog(d);
        // optGrid is indexed by the style constants themselves, so kGridNone, kGridDots and
        // kGridLines are the button indexes.
        d.optGrid[style]->click();
        test::click(d, "cmdOK");
        EXPECT_EQ(v.BeamGridStyle, style);
        EXPECT_FALSE(d.isVisible());
    }
    // A style no button stands for stays as it was.
    v.BeamGridStyle = 7;
    frmGrid d(v);
    // Called without showing the dialog: with style 7 no option is checked, and OK leaves the
    // stored value untouched.
    d.cmdOK_Click();
    EXPECT_EQ(v.BeamGridStyle, 7);
}

// frmAbout takes its labels from BeamAboutLabels and its messages through the prompt; cmdSysInfo
// asks one question with no icon and keeps the dialog open, and Escape hides it.
TEST(BeamAbout, ItsOwnLabelsOnTheSharedBox) {
    ScriptedPrompt prompt;
    frmAbout d(BeamAboutLabels(), prompt);
    test::showDialog(d);
    // The title bar and lblTitle are pinned as two separate strings.
    EXPECT_EQ(d.windowTitle(), "Wexa_Beam version 1.00");
    EXPECT_EQ(test::control<QLabel>(d, "lblTitle")->text(), "Wexa_Beam 1.10");
    EXPECT_TRUE(test::control<QLabel>(d, "lblTitle")->font().bold());
    EXPECT_EQ(test::control<QLabel>(d, "Label1")->text(), "Free Application Software for Beam Analysis");
    EXPECT_EQ(test::control<QLabel>(d, "Label2")->text(), "Disclaimer : ");
    EXPECT_TRUE(test::control<QLabel>(d, "Label2")->font().bold());
    EXPECT_EQ(test::control<QLabel>(d, "lblDisclaimer")->text(),
              "The information produced by this software must be checked by user. The engineer must independently "
              "verify the results for the information that is used.");
    EXPECT_EQ(test::control<QPushButton>(d, "cmdOK")->text(), "OK");
    EXPECT_EQ(test::control<QPushButton>(d, "cmdSysInfo")->text(), "Systen Info..");
    EXPECT_EQ(d.size(), QSize(595, 282));
    // ScriptedPrompt records the message in asked instead of showing it, so its text and icon can
    // be checked.
    test::click(d, "cmdSysInfo");
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::None);
    EXPECT_TRUE(d.isVisible());
    test::key(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
}
