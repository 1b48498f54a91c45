// A layer that fails shows its message once per redraw: closing the message box hands
// the focus back to the main window, and that must not start the redraw again.
#include <QDialog>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/MainMenu.h"
#include "common/scripted_prompt.h"
#include "tests/support/window_util.h"

using namespace dorvek;

namespace {

void focusMovesTo(QWindow* w) {
    QMetaObject::invokeMethod(qGuiApp, "focusWindowChanged", Q_ARG(QWindow*, w));
}

// Message boxes as on a desktop: modal while open, and once closed the window system
// gives the focus back to the main window a moment later.
class DesktopPrompt : public ScriptedPrompt {
public:
    DesktopPrompt() { box_.setWindowModality(Qt::ApplicationModal); }
    QWidget* main = nullptr;
    MsgResult message(const std::string& text, const std::string& title, MsgIcon icon,
                      MsgButtons buttons) override {
        box_.show();
        focusMovesTo(box_.windowHandle());
        box_.hide();
        QTimer::singleShot(0, main, [this] { focusMovesTo(main->windowHandle()); });
        return ScriptedPrompt::message(text, title, icon, buttons);
    }

private:
    QDialog box_;
};

class DesktopWindow : public ::testing::Test {
protected:
    DesktopWindow() : window(project, prompt, nullptr, qpath(folder)) {
        prompt.main = &window;
        window.show();
        test::processEventsFor(20);
    }
    ~DesktopWindow() override { window.hide(); }

    test::ProgramFolder folder;
    Project project;
    DesktopPrompt prompt;
    MainMenu window;
};

}  // namespace

TEST_F(DesktopWindow, ClosingAGuardMessageBringsNoFurtherRedraw) {
    const int before = window.redrawCount();
    window.button("GrReaction")->trigger();  // message, then the whole plan
    test::processEventsFor(50);
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{kMsgRunFirst});
    EXPECT_EQ(window.redrawCount(), before + 1);
}

namespace {

class FailingLayer : public ::testing::Test {
protected:
    FailingLayer() : window(project, prompt, nullptr, qpath(folder)) {
        prompt.main = &window;
        project.change([&](Model& m) { m.Slabs[1].NodeI = 999; });  // a node the model does not have
        window.show();
        test::processEventsFor(20);
    }
    ~FailingLayer() override { window.hide(); }

    test::ProgramFolder folder;
    Project project;
    DesktopPrompt prompt;
    MainMenu window;
};

}  // namespace

TEST_F(FailingLayer, MessageOncePerViewCommand) {
    const int before = window.redrawCount();
    window.ShowPlanView(PlanViewKind::Slabs);
    ASSERT_EQ(prompt.messages().size(), 1u) << "the slab layer must refuse the missing node at once";
    test::processEventsFor(100);
    EXPECT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    EXPECT_EQ(window.redrawCount(), before + 1);
}

TEST_F(FailingLayer, MessageOnceWhenAModelessWindowHandsTheFocusBack) {
    window.ShowPlanView(PlanViewKind::Slabs);
    ASSERT_EQ(prompt.messages().size(), 1u) << "the slab layer must refuse the missing node at once";
    test::processEventsFor(50);
    QWidget modeless;
    modeless.show();
    focusMovesTo(modeless.windowHandle());
    focusMovesTo(window.windowHandle());  // redraws: the layer fails again, once
    test::processEventsFor(100);
    EXPECT_EQ(prompt.messages().size(), 2u);
}
