// Wexa_Beam's main window driven through its toolbar, the pointer and scripted message
// boxes: start-up, the guards of the commands, New, Calculate, the load modes and the
// span under the pointer, the load dialogs, the grid-style, help and About windows,
// resizing and closing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cmath>
#include <cstdlib>

#include "beamcalc/cursoricons.h"
#include "beamcalc/ui/MainMenu.h"
#include "beamcalc/ui/frmBeam.h"
#include "beamcalc/ui/frmGrid.h"
#include "beamcalc/ui/loaddialog.h"
#include "common/scripted_prompt.h"
#include "common/ui/qtsurface.h"
#include "tests/beamcalc/beam_builder.h"
#include "tests/support/param_names.h"
#include "tests/support/scratch_dir.h"

using namespace dorvek;
using namespace dorvek::beam;
using namespace dorvek::test;

namespace {

// The Thai captions are written as UTF-8 literals and must be converted before they are compared
// with a QString.
QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

class BeamWindow : public ::testing::Test {
protected:
    // The window is built on the fixture's model and prompt, with the scratch folder as its
    // program folder. It is shown and events are processed so that start-up maximising and the
    // first redraw have run before any test body.
    BeamWindow() : window(v, prompt, nullptr, QString::fromStdString(folder.path().string())) {
        window.show();
        QApplication::processEvents();
    }
    ~BeamWindow() override { window.hide(); }

    // Returns false rather than failing when fewer than i + 1 messages were shown. A match needs
    // the text, the numbered title, the critical icon and the lone OK button.
    bool messageWas(size_t i, const std::string& text, int number) const {
        if (i >= prompt.asked.size()) return false;
        const auto& a = prompt.asked[i];
        return a.text == text && a.title == "ข้อผิดพลาดหมายเลข " + std::to_string(number) &&
               a.icon == MsgIcon::Critical && a.buttons == MsgButtons::OK;
    }
    // A mode button counts as pressed when its toolbar action is checked.
    bool pressed(const char* key) const { return window.button(QString::fromLatin1(key))->isChecked(); }

    // Three spans of 5 m between overhangs of 1 and 1.5 m, as the dialog stores them.
    void enterBeam() {
        // Builds spans 0 to 4 ending at 1, 6, 11, 16 and 17.5 m. The grid style already set by the
        // window is kept, so only the beam changes.
        Varibles b = MakeBeam({5, 5, 5}, 1, 1.5f);
        b.BeamGridStyle = v.BeamGridStyle;
        v = b;
        const QSize s = window.screen()->geometry().size();
        // Scales the drawing to the screen, then Form_Activate lets the window pick up the
        // replaced model.
        SetDrawScale(v, s.width(), s.height());
        window.Form_Activate();
    }

    // These members are declared before window, so they are constructed before it and still exist
    // when its constructor receives them.
    dorvek::test::ScratchDir folder;
    Varibles v;
    ScriptedPrompt prompt;
    MainMenu window;
};

}  // namespace

TEST_F(BeamWindow, StartsMaximisedWithTheLineGridAndNoBeam) {
    // With no beam, the frame runs from −3 to 40 and both status panels are empty.
    EXPECT_EQ(window.windowTitle(), qs(" Wexa_Beam version 1.10  : ซอฟต์แวร์สำหรับช่วยวิเคราะห์โครงสร้างคาน"));
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(v.BeamGridStyle, kGridLines);
    EXPECT_FALSE(v.BeamDefined);
    EXPECT_FALSE(v.Analysed);
    EXPECT_TRUE(window.NormalMode());
    EXPECT_TRUE(pressed("NoActive"));
    EXPECT_GE(window.redrawCount(), 1);
    EXPECT_EQ(v.DrawXL, -3);
    EXPECT_EQ(v.DrawXR, 40);
    EXPECT_TRUE(window.stbPanel1->text().isEmpty());
    EXPECT_TRUE(window.stbPanel2->text().isEmpty());
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(BeamWindow, ToolbarKeysAndHints) {
    // "|" stands for the separator between New and the mode buttons.
    EXPECT_EQ(window.toolbarLayout(), (QStringList{"New", "|", "NoActive", "UniformLoad", "PointLoad", "Calculate",
                                                   "Normal", "ZoomIn", "ZoomOut", "Grid", "Help", "About", "Exit"}));
    const std::pair<const char*, const char*> tips[] = {
        {"New", "สร้างรูปทรงของคาน"}, {"NoActive", "สถานะปกติ"},
        {"UniformLoad", "ใส่น้ำหนักบรรทุกแผ่สม่ำเสมอ"}, {"PointLoad", "ใส่น้ำหนักบรรทุกแบบจุด"},
        {"Calculate", "วิเคราะห์คาน"}, {"Normal", "มุมมองปกติ"}, {"ZoomIn", "ซูมเข้า"}, {"ZoomOut", "ซูมออก"},
        {"Grid", "ตารางกริด"}, {"Help", "ข้อแนะนำ"}, {"About", "เกี่ยวกับโปรแกรม"}, {"Exit", "ออกจากโปรแกรม"}};
    // Every key must exist, carry its Thai hint and have an icon.
    for (const auto& [key, tip] : tips) {
        QAction* a = window.button(QString::fromLatin1(key));
        ASSERT_NE(a, nullptr) << key;
        EXPECT_EQ(a->toolTip(), qs(tip)) << key;
        EXPECT_FALSE(a->icon().isNull()) << key;
    }
}

// Before any beam, the load modes and Calculate are refused with message 1; the normal
// mode stays, its button pressed, and nothing is to be drawn as results.
class CommandBeforeAnyBeam : public BeamWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(CommandBeforeAnyBeam, Message1) {
    // The parameter is the toolbar key pressed without a beam.
    window.Toolbar1_ButtonClick(QString::fromLatin1(GetParam()));
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_TRUE(messageWas(0, "คุณครับ ช่วยป้อนข้อมูลของคานก่อนนะครับ", 1));
    EXPECT_TRUE(window.NormalMode());
    EXPECT_TRUE(pressed("NoActive"));
    EXPECT_FALSE(v.Analysed);
}

// textParamName turns the key into the test's name suffix.
INSTANTIATE_TEST_SUITE_P(BeamWindow, CommandBeforeAnyBeam, ::testing::Values("UniformLoad", "PointLoad", "Calculate"),
                         textParamName);

TEST_F(BeamWindow, NewOpensTheBeamShapeDialogAndDrawsTheNewBeam) {
    v.Analysed = true;
    bool seen = false;
    // A zero-delay timer fires inside the modal dialog's event loop, so the dialog is the active
    // modal widget by then. Analysed is already cleared when the dialog shows.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<frmBeam*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        seen = true;
        EXPECT_FALSE(v.Analysed);
        d->cboSpan->setCurrentIndex(2);
        d->cboSpan_Click();
        d->txtL[2]->setText("6");
        d->cmdNext_Click();
    });
    // The redraw count is taken before New, so the increase shows the new beam was drawn.
    const int before = window.redrawCount();
    window.Toolbar1_ButtonClick("New");
    EXPECT_TRUE(seen);
    EXPECT_TRUE(v.BeamDefined);
    EXPECT_EQ(v.NumSpan, 3);
    EXPECT_EQ(v.TotalLength, 14);
    EXPECT_GT(window.redrawCount(), before);
    // The last span's right end equals the 14 m total length.
    EXPECT_EQ(window.spanEnds().XR[3], 14);
    EXPECT_TRUE(window.NormalMode());
}

TEST_F(BeamWindow, NewCancelledKeepsTheBeamButNotItsResults) {
    enterBeam();
    AddUniform(v, 1, 2, 0, 0);
    window.Toolbar1_ButtonClick("Calculate");
    ASSERT_TRUE(v.Analysed);
    // Cancel in the shape dialog keeps the beam and its loads, but the earlier results are
    // dropped.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<frmBeam*>(QApplication::activeModalWidget())) d->cmdCancel_Click();
    });
    window.Toolbar1_ButtonClick("New");
    EXPECT_TRUE(v.BeamDefined);
    EXPECT_EQ(v.NumUload[1], 1);
    EXPECT_FALSE(v.Analysed);
}

TEST_F(BeamWindow, CalculateWithLoadsDrawsResultsUntilALoadModeIsChosen) {
    enterBeam();
    // Each 5 m span carries 2 T/m over its whole length, 3 × 10 = 30 T, plus 2 T at the left free
    // end, so the four reactions must add up to 32.
    for (int i = 1; i <= 3; ++i) AddUniform(v, i, 2, 0, 0);
    AddPoint(v, 0, 2, 0);
    // Starts in a load mode to show that Calculate returns the window to the normal mode.
    window.Toolbar1_ButtonClick("PointLoad");
    const int before = window.redrawCount();
    window.Toolbar1_ButtonClick("Calculate");
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_TRUE(v.Analysed);
    EXPECT_TRUE(window.NormalMode());
    EXPECT_TRUE(pressed("NoActive"));
    EXPECT_GT(window.redrawCount(), before);
    float total = 0;
    for (int i = 1; i <= 4; ++i) total += v.Reaction[i];
    EXPECT_NEAR(total, 32, 1e-4);

    // Choosing a load mode afterwards drops the results.
    window.Toolbar1_ButtonClick("UniformLoad");
    EXPECT_FALSE(v.Analysed);
    EXPECT_TRUE(window.UniformLoadMode());
    EXPECT_TRUE(pressed("UniformLoad"));
}

TEST_F(BeamWindow, CalculateWithoutLoadsShowsMessage3AndDrawsNoResults) {
    enterBeam();
    // A beam without any load is refused with message 3, and nothing is analysed.
    window.Toolbar1_ButtonClick("Calculate");
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_TRUE(messageWas(0, "ช่วยสละเวลาป้อนข้อมูลน้ำหนักก่อนนะครับ", 3));
    EXPECT_FALSE(v.Analysed);
}

TEST_F(BeamWindow, NormalZoomInAndZoomOutDoNothing) {
    enterBeam();
    window.Toolbar1_ButtonClick("PointLoad");
    const int before = window.redrawCount();
    const float xr = v.DrawXR;
    // None of the three view keys redraws, moves the frame or leaves the point-load mode.
    for (const char* key : {"Normal", "ZoomIn", "ZoomOut"}) window.Toolbar1_ButtonClick(QString::fromLatin1(key));
    EXPECT_EQ(window.redrawCount(), before);
    EXPECT_EQ(v.DrawXR, xr);
    EXPECT_TRUE(window.PointLoadMode());
}

TEST_F(BeamWindow, PointerPositionAndHint) {
    enterBeam();
    // The horizontal coordinate is shown to two decimals: 2.345 appears as 2.35.
    window.Form_MouseMove(2.345, 0);
    EXPECT_EQ(window.stbPanel1->text(), qs("พิกัดแนวราบ = 2.35 m"));
    EXPECT_TRUE(window.stbPanel2->text().isEmpty());
    EXPECT_EQ(window.canvas->cursor().shape(), Qt::ArrowCursor);
    window.Toolbar1_ButtonClick("UniformLoad");
    // The hint in the second panel appears only in a load mode.
    window.Form_MouseMove(-1, 0);
    EXPECT_EQ(window.stbPanel1->text(), qs("พิกัดแนวราบ = -1.00 m"));
    EXPECT_EQ(window.stbPanel2->text(), qs("คลิกเมาส์ที่ช่วงคานที่จะใส่น้ำหนักบรรทุก"));
}

TEST_F(BeamWindow, LoadModesTakeTheirPointerFromItsFileBesideTheProgram) {
    enterBeam();
    window.Toolbar1_ButtonClick("PointLoad");
    // The pointer file is looked up again on each move, so writing it afterwards takes effect at
    // the next move.
    window.Form_MouseMove(3, 0);
    // No file: the standard pointer.
    EXPECT_EQ(window.canvas->cursor().shape(), Qt::ArrowCursor);
    ASSERT_TRUE(WriteIcoFile(folder / kPointLoadCursorFile, PointLoadCursor()));
    window.Form_MouseMove(3, 0);
    EXPECT_EQ(window.canvas->cursor().shape(), Qt::BitmapCursor);
    const QImage shape = window.canvas->cursor().pixmap().toImage();
    ASSERT_EQ(shape.size(), QSize(32, 32));
    // The pointer's image must be the icon's own pixels, here at its centre.
    EXPECT_EQ(shape.pixel(16, 16), PointLoadCursor().at(16, 16));
    window.Toolbar1_ButtonClick("NoActive");
    window.Form_MouseMove(3, 0);
    EXPECT_EQ(window.canvas->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BeamWindow, TheSpanUnderThePointerIsPickedAndAClickOnItOpensItsDialog) {
    enterBeam();  // span 0 from 0 to 1, 1 from 1 to 6, 2 to 11, 3 to 16, 4 to 17.5
    std::vector<std::pair<BeamMode, int>> opened;
    window.showLoadDialog = [&](BeamMode m, int span) { opened.emplace_back(m, span); };
    // Picking depends on the vertical distance from the beam's row at BeamY.
    const double row = v.BeamY;

    window.Toolbar1_ButtonClick("UniformLoad");
    // At x = 6, on the support between spans 1 and 2, the span to the right is picked.
    window.Form_MouseMove(6, row + 0.3);  // the support between spans 1 and 2
    EXPECT_EQ(v.SelSpan, 2);
    window.Form_MouseDown(6, row + 0.3);
    window.Form_MouseMove(0.5, row);
    window.Form_MouseDown(0.5, row);
    // Off the beam's row, or beside the beam on it: no dialog.
    window.Form_MouseMove(3, row + 2);
    window.Form_MouseDown(3, row + 2);
    window.Form_MouseMove(30, row);
    window.Form_MouseDown(30, row);
    EXPECT_EQ(v.SelSpan, 0);

    window.Toolbar1_ButtonClick("PointLoad");
    // x = 17 lies in span 4, the right overhang from 16 to 17.5.
    window.Form_MouseMove(17, row - 0.3);
    window.Form_MouseDown(17, row - 0.3);
    // In the normal mode a click on the beam opens nothing, so only three dialogs are recorded.
    window.Toolbar1_ButtonClick("NoActive");
    window.Form_MouseMove(3, row);
    window.Form_MouseDown(3, row);

    EXPECT_EQ(opened, (std::vector<std::pair<BeamMode, int>>{
                          {BeamMode::UniformLoad, 2}, {BeamMode::UniformLoad, 0}, {BeamMode::PointLoad, 4}}));
}

TEST_F(BeamWindow, RestoredWindowKeepsTheScreenProportions) {
    window.showNormal();
    QApplication::processEvents();
    window.resize(500, 300);
    QApplication::processEvents();
    const QSize s = window.screen()->geometry().size();
    // The width follows the screen's aspect ratio from the height, using integer division.
    EXPECT_EQ(window.width(), s.width() * window.height() / s.height());
}

// Start-up maximises the window at once; restoring it gives the size it had before,
// in the screen's proportions, not the smallest a window can be.
TEST_F(BeamWindow, RestoringFromMaximisedGivesBackTheSizeBeforeMaximising) {
    const QSize screen = window.screen()->geometry().size();
    ASSERT_TRUE(window.windowState() & Qt::WindowMaximized);
    // The size to restore was already set when start-up maximised the window.
    const QSize back = window.normalGeometry().size();
    EXPECT_GE(back.width(), screen.width() / 2);
    EXPECT_GE(back.height(), screen.height() / 2);
    window.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(window.size(), back);
    // The restored size keeps the screen's proportions to within one pixel of rounding.
    EXPECT_LE(std::abs(window.width() - screen.width() * window.height() / screen.height()), 1);

    // Resized by the user, maximised and restored again: the size it was given.
    window.resize(640, 400);
    QApplication::processEvents();
    const QSize before = window.size();
    window.showMaximized();
    QApplication::processEvents();
    ASSERT_NE(window.size(), before);
    window.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(window.size(), before);
}

// Spans of 7 km: the frame is some 21 km wide and a metre much less than a pixel; a
// click within 2 pixels of the beam's axis still picks the span under it.
TEST_F(BeamWindow, ALongBeamIsPickedWithinTwoPixelsOfItsAxis) {
    // Span 2 runs from 7000 to 14000 m, so x = 10500 is its middle.
    Varibles b = MakeBeam({7000, 7000, 7000});
    b.BeamGridStyle = v.BeamGridStyle;
    v = b;
    const QSize screen = window.screen()->geometry().size();
    SetDrawScale(v, screen.width(), screen.height());
    window.Form_Activate();
    std::vector<int> opened;
    window.showLoadDialog = [&](BeamMode, int span) { opened.push_back(span); };
    window.Toolbar1_ButtonClick("UniformLoad");
    const ImageSurface& s = window.canvas->surface();
    // Clicks are placed in device pixels around the axis and converted back to world coordinates,
    // because at this scale a metre is less than a pixel.
    const QPointF axis = s.toDevice(10500, v.BeamY);
    ASSERT_LT(std::fabs(s.toDevice(0, v.BeamY + 1).y() - axis.y()), 1);  // a metre is not a pixel here
    auto clickAt = [&](double dy) {
        double x = 0, y = 0;
        ASSERT_TRUE(s.toWorld(QPointF(axis.x(), axis.y() + dy), x, y));
        window.Form_MouseMove(x, y);
        window.Form_MouseDown(x, y);
    };
    // All seven clicks within ±2 pixels pick span 2.
    for (double dy : {-2.0, -1.0, -0.5, 0.0, 0.5, 1.0, 2.0}) clickAt(dy);
    EXPECT_EQ(opened, std::vector<int>(7, 2));
    EXPECT_EQ(v.SelSpan, 2);
    opened.clear();
    // Six pixels off the axis is too far, and no dialog opens.
    for (double dy : {-6.0, 6.0}) clickAt(dy);
    EXPECT_TRUE(opened.empty());
}

TEST_F(BeamWindow, ExitClosesTheWindow) {
    // Exit closes the window once the queued events have run.
    window.Toolbar1_ButtonClick("Exit");
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
}

// The dialog opens for the span under the click, whatever span the pointer outlined
// last; a click beside the beam opens none.
TEST_F(BeamWindow, AClickOpensTheSpanUnderItNotTheOneHighlightedBefore) {
    enterBeam();  // span 1 from 1 to 6, span 3 from 11 to 16
    std::vector<int> opened;
    window.showLoadDialog = [&](BeamMode, int span) { opened.push_back(span); };
    const double row = v.BeamY;
    window.Toolbar1_ButtonClick("PointLoad");
    window.Form_MouseMove(3, row);
    ASSERT_EQ(v.SelSpan, 1);
    // A click with no move before it still picks the span under it: x = 13 is in span 3 (11 to
    // 16).
    window.Form_MouseDown(13, row);
    EXPECT_EQ(v.SelSpan, 3);
    // −2 lies left of the beam's start at 0, and 25 lies beyond its end at 17.5; neither opens a
    // dialog.
    window.Form_MouseDown(-2, row);
    window.Form_MouseDown(25, row);
    EXPECT_EQ(opened, (std::vector<int>{3}));
}

// The real load dialogs, for the span clicked; the window redraws when they close.
TEST_F(BeamWindow, LoadDialogsEditTheClickedSpan) {
    enterBeam();
    const double row = v.BeamY;
    bool seen = false;
    // The timer fires inside the uniform dialog's event loop. It types 1.5 as the load and
    // confirms with OK.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<frmUloadNew*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        seen = true;
        EXPECT_EQ(d->form().span(), 2);
        d->txtP[1]->setText("1.5");
        d->cmdOK_Click();
    });
    window.Toolbar1_ButtonClick("UniformLoad");
    const int before = window.redrawCount();
    // x = 8 lies in span 2 (6 to 11), whose length is 5 m.
    window.Form_MouseDown(8, row);
    EXPECT_TRUE(seen);
    EXPECT_EQ(v.NumUload[2], 1);
    EXPECT_EQ(v.Uload[2][1], MakeUniformLoad(5, 1.5f, 0, 0));
    EXPECT_GT(window.redrawCount(), before);
    // The uniform-load mode stays after the dialog closes.
    EXPECT_TRUE(window.UniformLoadMode());  // the mode stays for the next span

    seen = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<frmPload*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        seen = true;
        EXPECT_EQ(d->form().span(), 4);
        d->cmdCancel_Click();
    });
    // An existing point load on span 4 lets the test see that Cancel removes it.
    AddPoint(v, 4, 1, 1);
    window.Toolbar1_ButtonClick("PointLoad");
    // x = 17 is in span 4, the right overhang.
    window.Form_MouseDown(17, row);
    EXPECT_TRUE(seen);
    EXPECT_EQ(v.NumPload[4], 0);
}

TEST_F(BeamWindow, GridStyleChosenInItsWindowRedrawsTheGridAndKeepsTheMode) {
    enterBeam();
    window.Toolbar1_ButtonClick("PointLoad");
    // The grid dialog opens with the line style checked, as the window started; dots are chosen
    // and confirmed.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<frmGrid*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->optGrid[kGridLines]->isChecked());  // as the window started
        d->optGrid[kGridDots]->setChecked(true);
        d->cmdOK_Click();
    });
    const int before = window.redrawCount();
    window.Toolbar1_ButtonClick("Grid");
    EXPECT_EQ(v.BeamGridStyle, kGridDots);
    EXPECT_GT(window.redrawCount(), before);
    // The grid dialog leaves the point-load mode and its button as they were.
    EXPECT_TRUE(window.PointLoadMode());
    EXPECT_TRUE(pressed("PointLoad"));
}

class HelpAndAbout : public BeamWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(HelpAndAbout, OpenModallyInTheNormalMode) {
    enterBeam();
    window.Toolbar1_ButtonClick("UniformLoad");
    QString caption;
    // Records the modal window's caption, then closes it so that the toolbar call can return.
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        caption = d->windowTitle();
        d->close();
    });
    window.Toolbar1_ButtonClick(QString::fromLatin1(GetParam()));
    // The two captions differ: Help has its own Thai title, and About shows the program's name.
    EXPECT_EQ(caption, std::string(GetParam()) == "Help" ? qs(" ข้อแนะนำ") : qs("Wexa_Beam version 1.00"));
    // Unlike the grid dialog, Help and About return the window to the normal mode.
    EXPECT_TRUE(window.NormalMode());
    EXPECT_TRUE(pressed("NoActive"));
}

INSTANTIATE_TEST_SUITE_P(BeamWindow, HelpAndAbout, ::testing::Values("Help", "About"), textParamName);
