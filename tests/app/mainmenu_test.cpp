// The main window driven through scripted message boxes and file dialogs: start-up,
// guards, plan views, New, Open, Save, parameter files, zoom and pan, resizing, the
// pointer, closing, and when the plan is redrawn.
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTimer>
#include <functional>
#include <new>
#include <memory>

#include "app/MainMenu.h"
#include "common/codepage.h"
#include "common/numtext.h"
#include "common/scripted_prompt.h"
#include "common/ui/qtsurface.h"
#include "model/paramfile.h"
#include "tests/app/mainwindow_fixture.h"
#include "tests/support/dialogs_support.h"

using namespace dorvek;

namespace {

using test::ProgramFolder;
using test::ScratchDir;

// Builds a whole view window so that EXPECT_EQ can compare all four edges at once; the arguments
// are left, right, bottom, top, in metres.
WindowEdges edges(float xl, float xr, float yb, float yt) {
    WindowEdges w;
    w.XL = xl;
    w.XR = xr;
    w.YB = yb;
    w.YT = yt;
    return w;
}

// Differs from the defaults in fcu, fyDB and a reserved field, so a file round trip that drops or
// zeroes any of them fails the comparison.
ParameterBlock sampleParameters() {
    ParameterBlock p = DefaultParameters();
    p.fcu = 240;
    p.fyDB = 4000;
    p.Reserved2 = 0xCD;
    return p;
}

// Uses MainWindowTest's window, project, scripted prompt, files folder and helpers such as
// editModel, modelEdited, caption and messageWas.
class MainWindow : public test::MainWindowTest {};

}  // namespace

// ---- Start-up ----

TEST_F(MainWindow, StartUp) {
    // No file has been opened or saved yet, so the caption names none. Later tests compare against
    // this same text to show that a failed or cancelled action left the caption alone.
    EXPECT_EQ(caption(), QString::fromUtf8("DORVEK-RC เวอร์ชัน 0.9"));
    EXPECT_EQ(project.model().Heading.NodeCount, 50);
    EXPECT_EQ(project.model().Nodes.count(), 50);
    EXPECT_FALSE(project.results().ResultsValid);
    EXPECT_EQ(project.model().Parameters, DefaultParameters());  // read from Default.dft
    // The default view window is 24 m across (-6 to 18) and 18 m up (-4 to 14); the scroll bars
    // below are set from it.
    EXPECT_EQ(window.view().ViewWindow, edges(-6, 18, -4, 14));
    EXPECT_EQ(window.view().GridStyle, kGridLines);
    EXPECT_EQ(window.view().PlanView, PlanViewKind::None);
    EXPECT_EQ(window.hsbMain->minimum(), -6);
    EXPECT_EQ(window.hsbMain->maximum(), 18);
    // The horizontal bar spans the window's x edges, and its value is their midpoint, (-6 + 18) /
    // 2 = 6.
    EXPECT_EQ(window.hsbMain->value(), 6);
    // High y at the top of the vertical bar: 14 at the top, -4 at the bottom, at 5.
    EXPECT_EQ(-window.vsbMain->minimum(), 14);
    EXPECT_EQ(-window.vsbMain->maximum(), -4);
    // The vertical value is stored negated: -5 stands for the midpoint (-4 + 14) / 2 = 5.
    EXPECT_EQ(-window.vsbMain->value(), 5);
    EXPECT_TRUE(prompt.asked.empty());
    // Building the window draws nothing. The first redraw comes with the first show, as the next
    // test checks.
    EXPECT_EQ(window.redrawCount(), 0);
    EXPECT_EQ(window.planViewGroup->checkedAction(), nullptr);
}

TEST(MainWindowStartUp, MissingDefaultParametersAreReported) {
    ScratchDir empty;
    Project project;
    ScriptedPrompt prompt;
    MainMenu window(project, prompt, nullptr, qpath(empty));
    // The file error is reported from the constructor itself, before any show. The parameters stay
    // value-initialised instead of falling back to DefaultParameters.
    ASSERT_EQ(prompt.messages(), std::vector<std::string>{kMsgFileError});
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    EXPECT_EQ(project.model().Parameters, ParameterBlock{});
    // A missing default file is only reported; nothing writes one in its place.
    EXPECT_FALSE(std::filesystem::exists(empty / "Default.dft"));  // never created
}

// Redraws are counted apart from paints. Repainting the canvas or the window, and letting events
// run, must reuse the drawn picture.
TEST_F(MainWindow, FirstShowRedrawsOnceAndPaintingNeverRedraws) {
    window.show();
    EXPECT_EQ(window.redrawCount(), 1);
    window.canvas->repaint();
    window.repaint();
    test::processEventsFor(50);
    window.canvas->repaint();
    EXPECT_EQ(window.redrawCount(), 1);
}

// ---- The dialogs of the Input, View and Help menus ----

TEST_F(MainWindow, ModelSizeDialogShowsTheWholePlanWhenAccepted) {
    // The slab view is chosen first, so accepting the dialog can be seen to switch the view to
    // All.
    window.button("GrSlabs")->trigger();
    const int before = window.redrawCount();
    QString caption;
    test::onNextDialog([&](QDialog& d) {
        caption = d.windowTitle();
        test::click(d, "cmdOK");
    });
    // The key "Control Data", with its space, is the toolbar's name for the model-size dialog.
    window.button("Control Data")->trigger();
    EXPECT_EQ(caption, QString::fromUtf8("ข้อมูลควบคุม"));
    EXPECT_EQ(window.view().PlanView, PlanViewKind::All);
    EXPECT_EQ(window.planViewGroup->checkedAction(), window.button("GrOverall"));
    // Accepting switches the view and redraws exactly once, after the dialog has closed.
    EXPECT_EQ(window.redrawCount(), before + 1);  // redrawn once the dialog has closed
}

TEST_F(MainWindow, GridDialogChangesTheGridOfTheNextRedraw) {
    test::onNextDialog([](QDialog& d) {
        // optGrid0 is the dot style, as the kGridDots check below confirms.
        test::control<QAbstractButton>(d, "optGrid0")->setChecked(true);
        test::click(d, "cmdOK");
    });
    window.menuItem("mnuView", 2)->trigger();
    EXPECT_EQ(window.view().GridStyle, kGridDots);
    // The window was never shown, so the only redraw counted is the one this dialog causes.
    EXPECT_EQ(window.redrawCount(), 1);
    // The canvas now holds dots in dark red, not grid lines in light grey.
    const QImage& img = window.canvas->surface().image();
    // Every pixel is scanned: at least one must be the dots' colour, and none may be the grid
    // lines' colour.
    bool dot = false, greyLine = false;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            dot = dot || img.pixelColor(x, y) == QColor(128, 0, 0);
            greyLine = greyLine || img.pixelColor(x, y) == QColor(192, 192, 192);
        }
    EXPECT_TRUE(dot);
    EXPECT_FALSE(greyLine);
}

TEST_F(MainWindow, FrameDialogSetsTheViewAndNormalWindows) {
    test::onNextDialog([](QDialog& d) { test::click(d, "cmdOK"); });
    window.menuItem("mnuView", 1)->trigger();
    // OK with the frame unchanged keeps the display frame at the default. The normal window
    // derived from it is 2 m taller, -5 to 15, with x unchanged.
    EXPECT_EQ(window.view().DisplayFrame, edges(-6, 18, -4, 14));
    EXPECT_EQ(window.view().ViewWindow, edges(-6, 18, -5, 15));
    // After a zoom, ShowNormalView returns to that derived window, not to the start-up one.
    window.ZoomIn();
    window.ShowNormalView();
    EXPECT_EQ(window.view().ViewWindow, edges(-6, 18, -5, 15));
}

TEST_F(MainWindow, HeadingAndAboutDialogsOpenModally) {
    QStringList captions;
    test::onNextDialog([&](QDialog& d) { captions << d.windowTitle(); });
    window.menuItem("mnuInput", 1)->trigger();
    test::onNextDialog([&](QDialog& d) { captions << d.windowTitle(); });
    window.menuItem("mnuHelp", 1)->trigger();
    // Split on '|', the two captions are compared in the order the dialogs were opened: heading,
    // then about.
    EXPECT_EQ(captions, QString::fromUtf8("ส่วนหัว|เกี่ยวกับโปรแกรม DORVEK-RC").split('|'));
    // Each modal dialog redraws once after it closes, two in all.
    EXPECT_EQ(window.redrawCount(), 2);
}

// ---- Zoom and pan ----

TEST_F(MainWindow, ZoomSequencesThroughMenuToolbarAndKeys) {
    // mnuView item 5 zooms in. Each step moves both x edges 1 m inward, the bottom 1 m up and the
    // top 0.5 m down: -6, 18, -4, 14 becomes -5, 17, -3, 13.5.
    window.menuItem("mnuView", 5)->trigger();
    EXPECT_EQ(window.view().ViewWindow, edges(-5, 17, -3, 13.5f));
    window.button("ZoomIn")->trigger();
    EXPECT_EQ(window.view().ViewWindow, edges(-4, 16, -2, 13));
    // Nine more steps make eleven in all: x runs from -6 + 11 = 5 to 18 - 11 = 7, and y from -4 +
    // 11 = 7 to 14 - 5.5 = 8.5.
    for (int i = 0; i < 9; ++i) window.ZoomIn();
    EXPECT_EQ(window.view().ViewWindow, edges(5, 7, 7, 8.5f));
    const int before = window.redrawCount();
    window.ZoomIn();  // the twelfth step is refused but still redraws
    // The refused step leaves the window exactly as it was after eleven steps.
    EXPECT_EQ(window.view().ViewWindow, edges(5, 7, 7, 8.5f));
    EXPECT_EQ(window.redrawCount(), before + 1);

    window.button("Normal")->trigger();
    EXPECT_EQ(window.view().ViewWindow, edges(-6, 18, -4, 14));
    // mnuView item 6 and the ZoomOut button are two zoom-out steps from the normal view. Each step
    // mirrors a zoom-in: x 1 m outward on each side, the bottom 1 m down and the top 0.5 m up,
    // giving -8, 20, -6, 15.
    window.menuItem("mnuView", 6)->trigger();
    window.button("ZoomOut")->trigger();
    EXPECT_EQ(window.view().ViewWindow, edges(-8, 20, -6, 15));
    // mnuView item 4 is the normal view again.
    window.menuItem("mnuView", 4)->trigger();
    EXPECT_EQ(window.view().ViewWindow, edges(-6, 18, -4, 14));
}

TEST_F(MainWindow, ScrollBarsPanOneMetrePerChange) {
    // Moving the thumb from 6 to 7 shifts the window 1 m to the right, to -5 .. 19.
    window.hsbMain->setValue(7);
    EXPECT_EQ(window.view().ViewWindow, edges(-5, 19, -4, 14));
    // A jump from 7 to 15 still moves the window only 1 m: each change of value is one step, in
    // the direction of the change.
    window.hsbMain->setValue(15);
    EXPECT_EQ(window.view().ViewWindow, edges(-4, 20, -4, 14));
    window.hsbMain->setValue(14);
    EXPECT_EQ(window.view().ViewWindow, edges(-5, 19, -4, 14));
    // Moving the vertical thumb up shows higher y.
    window.vsbMain->setValue(window.vsbMain->value() - 1);
    EXPECT_EQ(window.view().ViewWindow, edges(-5, 19, -3, 15));
    window.vsbMain->setValue(window.vsbMain->value() + 3);
    EXPECT_EQ(window.view().ViewWindow, edges(-5, 19, -4, 14));
    // Five changes of value, five redraws; nothing else drew, since the window was never shown.
    EXPECT_EQ(window.redrawCount(), 5);
    // The normal view keeps the bars where they are.
    window.ShowNormalView();
    // The window is back at -6 .. 18, but the horizontal bar stays at 14.
    EXPECT_EQ(window.hsbMain->value(), 14);
}

// ---- Resizing ----

TEST_F(MainWindow, NormalWindowKeepsFourByThree) {
    window.show();
    window.resize(900, 400);
    test::processEventsFor(50);
    const QRect outer = window.frameGeometry();
    // The outer frame, title bar and borders included, keeps width = 4/3 × height to within a
    // pixel, although 900 × 400 was asked for.
    EXPECT_NEAR(outer.width(), outer.height() * 4.0 / 3.0, 1.0);
}

TEST_F(MainWindow, PlanIsDrawnToScaleWhateverTheCanvasShape) {
    // A 698 × 500 window gives a canvas whose shape is not 24:18, yet metres must come out the
    // same length across and up.
    window.resize(698, 500);
    window.show();
    test::processEventsFor(20);
    for (int step = 0; step < 2; ++step) {
        PainterSurface& s = window.canvas->surface();
        const QPointF o = s.toDevice(0, 0), x1 = s.toDevice(1, 0), y1 = s.toDevice(0, 1);
        EXPECT_NEAR(x1.x() - o.x(), o.y() - y1.y(), 1e-6) << "pixels per metre across and up";
        // The window's edges across and at the bottom stay those of the view window.
        EXPECT_NEAR(s.toDevice(-6, -4).x(), 0, 1e-6);
        EXPECT_NEAR(s.toDevice(18, -4).x(), window.canvas->width(), 1e-6);
        EXPECT_NEAR(s.toDevice(-6, -4).y(), window.canvas->height(), 1e-6);
        window.resize(900, 500);  // the normal window turns 4:3 again, the canvas does not
        test::processEventsFor(50);
    }
}

TEST_F(MainWindow, AChangeOfCanvasSizeRedrawsThePlan) {
    window.resize(700, 500);
    window.show();
    test::processEventsFor(20);
    const int before = window.redrawCount();
    // Maximising changes the canvas size, which must bring at least one redraw.
    window.showMaximized();
    test::processEventsFor(50);
    EXPECT_GT(window.redrawCount(), before);
    // The picture fills the canvas: the grid reaches its far corner.
    const QImage& img = window.canvas->surface().image();
    // The image has the canvas's new size, so the picture was drawn again at that size and not
    // stretched.
    EXPECT_EQ(img.size(), window.canvas->size());
    bool gridNearCorner = false;
    // The search looks along the row 30 px above the bottom, in its last 60 px, for the grid
    // lines' grey.
    for (int x = img.width() - 60; x < img.width(); ++x)
        gridNearCorner = gridNearCorner || img.pixelColor(x, img.height() - 30) == QColor(192, 192, 192);
    EXPECT_TRUE(gridNearCorner);
    // Events that leave the canvas size alone draw nothing more.
    const int settled = window.redrawCount();
    // A second showMaximized leaves the canvas size as it was.
    window.showMaximized();
    test::processEventsFor(50);
    EXPECT_EQ(window.redrawCount(), settled);
}

// ---- Pointer ----

TEST_F(MainWindow, StatusBarShowsThePointerInMetres) {
    // Form_MouseMove takes plan coordinates in metres. The status bar shows each to one decimal,
    // so -1.0 and not -1.
    window.Form_MouseMove(2.5, -1.0);
    EXPECT_EQ(window.stbPanel1->text(), QString::fromUtf8("พิกัดแกน X = 2.5 m  พิกัดแกน Y = -1.0 m"));
}

TEST_F(MainWindow, PointerOverTheCanvasMapsToTheShownWindow) {
    window.show();
    // The shown window is activated before the pointer moves.
    window.Form_Activate();
    const QSize s = window.canvas->size();
    // Three quarters across and half way down the canvas: 24 m across, and up as many
    // metres as the canvas's proportions give.
    const QPointF at(s.width() * 0.75, s.height() * 0.5);
    QMouseEvent move(QEvent::MouseMove, at, window.canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(window.canvas, &move);
    // At 24 m over the canvas width, three quarters across is -6 + 18 = 12 m. The same scale
    // upward puts half the height at -4 + 12 × height / width metres.
    const double y = -4 + 12.0 * s.height() / s.width();
    EXPECT_EQ(window.stbPanel1->text(), QString::fromUtf8("พิกัดแกน X = 12.0 m  พิกัดแกน Y = ") +
                                            QString::fromStdString(formatFixed(y, 1)) + QStringLiteral(" m"));
}

TEST_F(MainWindow, HandCursorOnlyWhilePickingSlabs) {
    window.Form_MouseMove(0, 0);
    EXPECT_EQ(window.canvas->cursor().shape(), Qt::ArrowCursor);
    // The pick-mode flag is set by hand, and the cursor is read only after the next pointer move.
    window.view().SlabPickMode = true;
    window.Form_MouseMove(0, 0);
    EXPECT_EQ(window.canvas->cursor().shape(), Qt::BitmapCursor);
    // A bitmap cursor draws its own pixmap; a null one would show nothing.
    EXPECT_FALSE(window.canvas->cursor().pixmap().isNull());
    window.view().SlabPickMode = false;
    window.Form_MouseMove(0, 0);
    EXPECT_EQ(window.canvas->cursor().shape(), Qt::ArrowCursor);
}

// ---- Redraw on activation ----

TEST_F(MainWindow, FocusBackFromAProgramWindowRedraws) {
    window.show();
    QWidget other;  // a modeless window of the program
    other.show();
    const int before = window.redrawCount();
    // Calling QGuiApplication's focusWindowChanged signal directly plays the window system's part:
    // the focus goes to another modeless window, then back.
    QMetaObject::invokeMethod(qGuiApp, "focusWindowChanged", Q_ARG(QWindow*, other.windowHandle()));
    QMetaObject::invokeMethod(qGuiApp, "focusWindowChanged", Q_ARG(QWindow*, window.windowHandle()));
    EXPECT_EQ(window.redrawCount(), before + 1);
    // Focus that merely stays or comes back again redraws no more.
    QMetaObject::invokeMethod(qGuiApp, "focusWindowChanged", Q_ARG(QWindow*, window.windowHandle()));
    EXPECT_EQ(window.redrawCount(), before + 1);
}

TEST_F(MainWindow, FocusBackFromAModalBoxDoesNotRedraw) {
    window.show();
    QDialog box;  // message boxes, input boxes, file dialogs and dialogs are modal
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    const int before = window.redrawCount();
    // The focus passes to the modal box and returns once the box hides. That return must not
    // redraw, or closing any message box would bring a redraw of its own.
    QMetaObject::invokeMethod(qGuiApp, "focusWindowChanged", Q_ARG(QWindow*, box.windowHandle()));
    box.hide();
    QMetaObject::invokeMethod(qGuiApp, "focusWindowChanged", Q_ARG(QWindow*, window.windowHandle()));
    EXPECT_EQ(window.redrawCount(), before);
}

// ---- New ----

TEST_F(MainWindow, NewAsksFirst) {
    // editModel marks the model as changed, so New has something to ask about.
    editModel();
    prompt.messageAnswers = {MsgResult::Cancel};
    EXPECT_FALSE(window.New_Project());
    ASSERT_EQ(prompt.asked.size(), 1u);
    // The question has Yes, No and Cancel. Cancel stops New: it returns false, the edit stays and
    // nothing is redrawn.
    EXPECT_TRUE(messageWas(0, "บันทึกแฟ้มข้อมูลเก่า?", "สร้างแฟ้มใหม่", MsgIcon::None, MsgButtons::YesNoCancel));
    EXPECT_TRUE(modelEdited());
    EXPECT_EQ(window.redrawCount(), 0);
}

TEST_F(MainWindow, NewWithNoResetsTheModelAndKeepsTheFileName) {
    editModel();
    project.results().ResultsValid = true;
    // FootingKind lives in the session and outlasts New. FootingDoneFlag lives in the results and
    // is cleared with them.
    project.session().FootingKind = FootingType::PileCap;
    project.results().FootingDoneFlag = true;
    prompt.messageAnswers = {MsgResult::No};
    EXPECT_TRUE(window.New_Project());
    EXPECT_FALSE(modelEdited());
    EXPECT_EQ(project.model().Heading.NodeCount, 50);
    EXPECT_FALSE(project.results().ResultsValid);
    EXPECT_EQ(project.session().FootingKind, FootingType::PileCap);
    EXPECT_FALSE(project.results().FootingDoneFlag);  // the footings belonged to the old project
    // New shows the whole plan, checks the GrOverall button and redraws once.
    EXPECT_EQ(window.view().PlanView, PlanViewKind::All);
    EXPECT_EQ(window.planViewGroup->checkedAction(), window.button("GrOverall"));
    EXPECT_EQ(caption(), QString::fromUtf8("DORVEK-RC เวอร์ชัน 0.9"));
    EXPECT_EQ(window.redrawCount(), 1);
}

TEST_F(MainWindow, NewWithYesGoesOnOnlyWhenTheSaveSucceeded) {
    editModel();
    // Cancelled save dialog: nothing changes.
    prompt.messageAnswers = {MsgResult::Yes};
    EXPECT_FALSE(window.New_Project());
    EXPECT_TRUE(modelEdited());
    // Failed save (no such folder): the message, and nothing changes.
    prompt.messageAnswers = {MsgResult::Yes};
    // The folder does not exist, so writing fails.
    prompt.fileAnswers = {files / "missing/floor.hcd"};
    EXPECT_FALSE(window.New_Project());
    EXPECT_TRUE(modelEdited());
    EXPECT_EQ(prompt.messages().back(), kMsgFileError);
    EXPECT_EQ(caption(), QString::fromUtf8("DORVEK-RC เวอร์ชัน 0.9"));
    // Successful save: saved, then reset.
    prompt.messageAnswers = {MsgResult::Yes};
    prompt.fileAnswers = {files / "floor.hcd"};
    EXPECT_TRUE(window.New_Project());
    EXPECT_FALSE(modelEdited());
    // The save writes the whole set of files; floor.nod sits beside floor.hcd.
    EXPECT_TRUE(std::filesystem::exists(files / "floor.nod"));
    // The caption now names the saved heading file, and New, once it goes on, leaves it so.
    EXPECT_EQ(caption(), QString::fromStdString(std::string("DORVEK-RC version 0.9 : [") + (files / "floor.hcd") + "]"));
}

// ---- Save and Open ----

TEST_F(MainWindow, SaveThenOpenRestoresTheModel) {
    editModel();
    project.results().ResultsValid = true;
    prompt.fileAnswers = {files / "floor1"};  // typed without the extension
    ASSERT_TRUE(window.Save_File());
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].kind, ScriptedPrompt::Asked::File);
    EXPECT_TRUE(prompt.asked[0].save);
    // Filters are written as "description|pattern".
    EXPECT_EQ(prompt.asked[0].text, "Data File (*.hcd)|*.hcd");
    // No file has been chosen yet, so the dialog offers none.
    EXPECT_EQ(prompt.asked[0].initial, "");
    EXPECT_TRUE(project.results().ResultsValid);  // saving leaves the results alone
    EXPECT_EQ(window.fileNames().HcdFileName, files / "floor1.hcd");
    EXPECT_EQ(caption(), QString::fromStdString(std::string("DORVEK-RC version 0.9 : [") + (files / "floor1.hcd") + "]"));
    // Copied before New, so the reopened model can be compared with what was saved.
    const Project saved = project;

    prompt.messageAnswers = {MsgResult::No};
    window.New_Project();
    ASSERT_FALSE(modelEdited());

    prompt.fileAnswers = {files / "floor1.hcd"};
    window.Open_File();
    const auto& open = prompt.asked.back();
    EXPECT_FALSE(open.save);
    EXPECT_EQ(open.text, "Data File (*.hcd)|*.hcd");
    EXPECT_EQ(open.initial, files / "floor1.hcd");  // the heading file of the last set chosen
    // modelEdited is true again right after Open, just as it was before New.
    EXPECT_TRUE(modelEdited());
    EXPECT_EQ(project.model().Heading, saved.model().Heading);
    EXPECT_EQ(project.model().Nodes, saved.model().Nodes);
    // Opening clears the results, even though they were valid when the set was saved.
    EXPECT_FALSE(project.results().ResultsValid);
    EXPECT_EQ(window.view().PlanView, PlanViewKind::All);
    EXPECT_EQ(window.planViewGroup->checkedAction(), window.button("GrOverall"));
}

TEST_F(MainWindow, OpenTheGoldenProject) {
    project.results().ResultsValid = true;
    const std::string path = DORVEK_TEST_DATA "/golden/small.hcd";
    prompt.fileAnswers = {path};
    window.Open_File();
    EXPECT_EQ(project.model().Heading.NodeCount, 4);
    EXPECT_EQ(project.model().Heading.SlabCount, 1);
    EXPECT_EQ(project.model().Nodes[3], (NodeCoord{4.5f, 3.25f}));
    EXPECT_EQ(caption(), QString::fromStdString("DORVEK-RC version 0.9 : [" + path + "]"));
    EXPECT_FALSE(project.results().ResultsValid);
    EXPECT_EQ(window.view().PlanView, PlanViewKind::All);
    // The opened plan is drawn once.
    EXPECT_EQ(window.redrawCount(), 1);
    // The set's odd beam lines may make a layer complain; the file itself read fine.
    for (const std::string& m : prompt.messages()) EXPECT_NE(m, kMsgFileError);
    // Every result command now asks for a run first.
    const size_t shown = prompt.messages().size();
    // With the results cleared, mnuResult item 3 stops at the run-first message.
    window.menuItem("mnuResult", 3)->trigger();
    ASSERT_EQ(prompt.messages().size(), shown + 1);
    EXPECT_EQ(prompt.messages().back(), kMsgRunFirst);
}

TEST_F(MainWindow, OpenCancelledOrFailedChangesNothing) {
    editModel();
    project.results().ResultsValid = true;
    // No file answer is scripted, so the open dialog returns nothing.
    window.Open_File();  // cancelled
    EXPECT_TRUE(modelEdited());
    EXPECT_TRUE(prompt.messages().empty());
    // The file does not exist: the error is shown once, and the model, the results flag and the
    // caption are all kept. Nothing is redrawn.
    prompt.fileAnswers = {files / "nothing-here.hcd"};
    window.Open_File();
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{kMsgFileError});
    EXPECT_TRUE(modelEdited());
    EXPECT_TRUE(project.results().ResultsValid);
    EXPECT_EQ(caption(), QString::fromUtf8("DORVEK-RC เวอร์ชัน 0.9"));
    EXPECT_EQ(window.redrawCount(), 0);
}

TEST_F(MainWindow, ToolbarFileButtons) {
    prompt.fileAnswers = {files / "a.hcd"};
    window.button("Save")->trigger();
    EXPECT_TRUE(std::filesystem::exists(files / "a.hcd"));
    prompt.messageAnswers = {MsgResult::No};
    window.button("New")->trigger();
    // Even after New, Open offers the heading file saved last.
    window.button("Open")->trigger();  // cancelled
    EXPECT_EQ(prompt.asked.back().initial, files / "a.hcd");
}

TEST_F(MainWindow, OpenThatThrowsShowsItsMessageAndTheProgramGoesOn) {
    // A window told of the new model runs out of memory.
    project.Listeners.add([] { throw std::bad_alloc(); });
    prompt.fileAnswers = {std::string(DORVEK_TEST_DATA "/golden/small.hcd")};
    // The listener throws when the project announces the new model. The window shows the file
    // error and keeps the caption without a file name.
    window.button("Open")->trigger();
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{kMsgFileError});
    EXPECT_EQ(caption(), QString::fromUtf8("DORVEK-RC เวอร์ชัน 0.9"));
}

TEST_F(MainWindow, EachKindOfFileOffersTheLastOneOfItsKind) {
    ASSERT_TRUE(WriteParameterFile(files / "steel.dft", sampleParameters()));
    const std::string set = DORVEK_TEST_DATA "/golden/small.hcd";
    prompt.fileAnswers = {set};
    window.Open_File();
    // The parameter dialogs never offer a project file, nor the project dialogs a
    // parameter file.
    prompt.fileAnswers = {files / "steel"};
    window.OpenParameterFile();
    // OpenParameterFile asks for the file and then shows three messages (see the parameter tests),
    // so its file question sits four entries from the end. It offers nothing, although a project
    // was just opened.
    EXPECT_EQ(prompt.asked[prompt.asked.size() - 4].initial, "");
    window.Save_File();  // cancelled
    // The project save dialog offers the opened set, not the parameter file.
    EXPECT_EQ(prompt.asked.back().initial, set);
    window.SaveParameterFile();  // cancelled
    // The parameter save offers steel.dft, with the extension that OpenParameterFile added to the
    // name chosen as steel.
    EXPECT_EQ(prompt.asked.back().initial, files / "steel.dft");
    window.Open_File();  // cancelled
    EXPECT_EQ(prompt.asked.back().initial, set);
    // A set chosen without its extension is offered by its heading file.
    prompt.fileAnswers = {files / "floor"};
    window.Save_File();
    window.Open_File();  // cancelled
    EXPECT_EQ(prompt.asked.back().initial, files / "floor.hcd");
}

// ---- Parameter files ----

TEST_F(MainWindow, SaveParametersAddsTheExtensionOnce) {
    project.change([&](Model& m) { m.Parameters = sampleParameters(); });
    prompt.fileAnswers = {files / "steel"};
    // mnuMaterial item 3 saves the parameters; a name given without .dft gets it added.
    window.menuItem("mnuMaterial", 3)->trigger();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "Default Data (*.dft)|*.dft");
    EXPECT_TRUE(prompt.asked[0].save);
    EXPECT_EQ(window.DftFileName(), files / "steel.dft");
    ParameterBlock back;
    ASSERT_TRUE(ReadParameterFile(files / "steel.dft", back));
    EXPECT_EQ(back, sampleParameters());

    // A name that already ends in .dft is kept as it is, not given a second extension.
    prompt.fileAnswers = {files / "steel.dft"};
    window.menuItem("mnuMaterial", 3)->trigger();
    EXPECT_EQ(window.DftFileName(), files / "steel.dft");
    EXPECT_FALSE(std::filesystem::exists(files / "steel.dft.dft"));
}

TEST_F(MainWindow, OpenParametersShowsThreePathsLoadsAndClearsResults) {
    ASSERT_TRUE(WriteParameterFile(files / "steel.dft", sampleParameters()));
    project.results().ResultsValid = true;
    prompt.fileAnswers = {files / "steel.dft"};
    window.menuItem("mnuMaterial", 4)->trigger();
    // One file question and three messages: the path as chosen, the path without its extension,
    // and the path with it again.
    ASSERT_EQ(prompt.asked.size(), 4u);
    EXPECT_EQ(prompt.asked[0].text, "Default Data  (*.dft)|*.dft");
    EXPECT_FALSE(prompt.asked[0].save);
    EXPECT_TRUE(messageWas(1, (files / "steel.dft").c_str(), "", MsgIcon::None, MsgButtons::OK));
    EXPECT_TRUE(messageWas(2, (files / "steel").c_str(), "", MsgIcon::None, MsgButtons::OK));
    EXPECT_TRUE(messageWas(3, (files / "steel.dft").c_str(), "", MsgIcon::None, MsgButtons::OK));
    // The loaded block equals sampleParameters whole, the reserved field included.
    EXPECT_EQ(project.model().Parameters, sampleParameters());
    EXPECT_FALSE(project.results().ResultsValid);
}

TEST_F(MainWindow, OpenParametersCancelledOrMissingKeepsThem) {
    project.results().ResultsValid = true;
    window.OpenParameterFile();  // cancelled
    // A cancelled dialog asks once and shows no message.
    EXPECT_EQ(prompt.asked.size(), 1u);
    prompt.fileAnswers = {files / "none.dft"};
    window.OpenParameterFile();
    EXPECT_EQ(prompt.messages().back(), kMsgFileError);
    EXPECT_EQ(project.model().Parameters, DefaultParameters());
    EXPECT_TRUE(project.results().ResultsValid);
    // The failed attempt creates no file.
    EXPECT_FALSE(std::filesystem::exists(files / "none.dft"));
}

// ---- Closing ----

TEST_F(MainWindow, CloseWithCancelKeepsTheWindow) {
    window.show();
    prompt.messageAnswers = {MsgResult::Cancel};
    // close returns false when the question is cancelled, and the window stays visible.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(messageWas(0, "บันทึกแฟ้มข้อมูล?", "ออกจากโปรแกรม", MsgIcon::None, MsgButtons::YesNoCancel));
}

TEST_F(MainWindow, CloseWithYesAndAFailedOrCancelledSaveKeepsTheWindow) {
    window.show();
    prompt.messageAnswers = {MsgResult::Yes};
    // Yes with no file answer scripted cancels the save dialog, so closing stops.
    EXPECT_FALSE(window.close());  // save dialog cancelled
    prompt.messageAnswers = {MsgResult::Yes};
    prompt.fileAnswers = {files / "missing/x.hcd"};
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(prompt.messages().back(), kMsgFileError);
}

TEST_F(MainWindow, CloseWithNoEndsTheProgramWithEveryWindow) {
    window.show();
    QWidget modeless;
    modeless.show();
    prompt.messageAnswers = {MsgResult::No};
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    // Closing the main window with No also hides the other top-level window.
    EXPECT_FALSE(modeless.isVisible());
}

TEST_F(MainWindow, CloseWithYesSavesThenEnds) {
    window.show();
    QWidget modeless;
    modeless.show();
    prompt.messageAnswers = {MsgResult::Yes};
    prompt.fileAnswers = {files / "last.hcd"};
    EXPECT_TRUE(window.close());
    // last.pld is one file of the set written together with last.hcd.
    EXPECT_TRUE(std::filesystem::exists(files / "last.pld"));
    EXPECT_FALSE(modeless.isVisible());
}

TEST_F(MainWindow, ExitItemEndsWithoutAsking) {
    window.show();
    // mnuFile item 7 closes the window without the save question; the prompt records nothing.
    window.menuItem("mnuFile", 7)->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(prompt.asked.empty());
}
