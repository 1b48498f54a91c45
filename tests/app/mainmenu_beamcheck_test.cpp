// The beam-crossing status editor from the main window: modeless from the menu and the
// toolbar, one at a time, refilled when the focus comes back to it from the main window;
// its assistant hands over to the beam check view, which highlights its line on the
// plan, and the view's close button hands back to the editor, modally.
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <gtest/gtest.h>

#include "common/ui/qtsurface.h"
#include "editors/nodestatus.h"
#include "editors/ui/frmBeamDataCheck.h"
#include "editors/ui/frmNodeStatus.h"
#include "tests/app/mainwindow_fixture.h"
#include "tests/support/dialogs_support.h"
#include "tests/support/floors.h"
#include "tests/support/screenshots.h"

using namespace dorvek;
using namespace dorvek::test;

namespace {

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

void focusMovesTo(QWindow* w) { QMetaObject::invokeMethod(qGuiApp, "focusWindowChanged", Q_ARG(QWindow*, w)); }

class StatusEditorFromTheMainWindow : public MainWindowTest {
protected:
    void SetUp() override {
        window.show();
        QApplication::processEvents();
        project = dorvek::test::SmallFloor();
        window.ShowPlanView(PlanViewKind::All);
    }
    QList<frmNodeStatus*> editors() const { return window.findChildren<frmNodeStatus*>(); }
    // The colour of the plan at (x, y) m.
    QColor planAt(double x, double y) {
        return window.canvas->surface().image().pixelColor(window.canvas->surface().toDevice(x, y).toPoint());
    }
};

}  // namespace

TEST_F(StatusEditorFromTheMainWindow, MenuAndButtonShowOneModelessEditor) {
    window.menuItem(QStringLiteral("BeamChoice"), 3)->trigger();
    window.button(QStringLiteral("BeamStatus"))->trigger();
    ASSERT_EQ(editors().size(), 1);
    frmNodeStatus* w = editors().front();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), q("สถานะของจุดตัดคาน"));
    // The main window stays usable meanwhile.
    const int redraws = window.redrawCount();
    window.ZoomIn();
    EXPECT_GT(window.redrawCount(), redraws);
    QPointer<frmNodeStatus> gone(w);
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    window.button(QStringLiteral("BeamStatus"))->trigger();
    EXPECT_EQ(editors().size(), 1);
}

// An edit elsewhere (say, by the column-node editor) goes through the change door, and
// the grid shows NodeRecords as they are then at once, keeping the current cell; coming
// back from a message box or from the main window keeps the cell where the user was
// typing.
TEST_F(StatusEditorFromTheMainWindow, RefilledWhenTheFocusComesBackFromTheMainWindow) {
    window.runCommand(CommandId::BeamStatus);
    frmNodeStatus* w = editors().front();
    w->editor().MoveTo(4, 1);
    project.change([&](Model& m) { m.NodeRecords[4].Status = kNodeCrossingRests; });
    EXPECT_EQ(w->editor().grid().text(4, 1), "2");
    EXPECT_EQ(w->editor().grid().row(), 4);
    QDialog box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    focusMovesTo(box.windowHandle());
    focusMovesTo(w->windowHandle());
    EXPECT_EQ(w->editor().grid().row(), 4);
    box.hide();
    focusMovesTo(window.windowHandle());
    focusMovesTo(w->windowHandle());
    EXPECT_EQ(w->editor().grid().text(4, 1), "2");
    EXPECT_EQ(w->editor().grid().row(), 4);
    w->close();
}

TEST_F(StatusEditorFromTheMainWindow, AssistantHandsOverToTheViewAndBack) {
    project.results().ResultsValid = true;
    window.runCommand(CommandId::BeamStatus);
    QPointer<frmNodeStatus> modeless = editors().front();
    QString viewCaption, editorCaption;
    bool viewModal = false, editorModal = false, accepted = false;
    QColor highlighted, other;
    onNextDialog([&](QDialog& view) {
        viewCaption = view.windowTitle();
        viewModal = view.isModal();
        // Line 1 along y = 0 filled light red on the plan, line 2 along y = 5 not.
        highlighted = planAt(5, 0.05);
        other = planAt(5, 5.05);
        test::SaveScreenshot(window, "MainMenu-PlotBeamCheck");
        onNextDialog([&](QDialog& editor) {
            editorCaption = editor.windowTitle();
            editorModal = editor.isModal();
            click(editor, "cmdExit");
            accepted = editor.result() == QDialog::Accepted;
        });
        click(view, "cmdOK");
    });
    click(*modeless, "cmdWizard");
    processEventsFor(50);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(modeless.isNull());
    EXPECT_EQ(viewCaption, q("ตรวจสอบ B1 ขนาดหน้าตัด 0.20 x 0.40 m"));
    EXPECT_TRUE(viewModal);
    EXPECT_EQ(highlighted, QColor(255, 0, 0));
    EXPECT_NE(other, QColor(255, 0, 0));
    EXPECT_EQ(editorCaption, q("สถานะของจุดตัดคาน"));
    EXPECT_TRUE(editorModal);
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_FALSE(project.results().ResultsValid);
    EXPECT_EQ(project.results().BeamLines.count(), 8);
    // The plan is back to its layers once the windows have closed.
    EXPECT_NE(planAt(5, 0.05), QColor(255, 0, 0));
}

// The editor shown again by the view hands over to the view again, any number of times;
// closing the view by its frame ends the round.
TEST_F(StatusEditorFromTheMainWindow, BackAndForthUntilClosedByTheFrame) {
    int views = 0;
    std::function<void(QDialog&)> onView = [&](QDialog& view) {
        ++views;
        if (views < 3) {
            onNextDialog([&](QDialog& editor) {
                onNextDialog(onView);
                click(editor, "cmdWizard");
            });
            click(view, "cmdOK");
        } else {
            view.close();
        }
    };
    onNextDialog(onView);
    window.ShowBeamCheck();
    EXPECT_EQ(views, 3);
    EXPECT_TRUE(window.findChildren<QDialog*>().empty());
}
