#pragma once
// The main window with the small floor of examples/ opened through File, Open, the floor
// filling the window as the display-frame dialog would set it.
#include <gtest/gtest.h>

#include <QAction>
#include <string>

#include "app/MainMenu.h"
#include "common/scripted_prompt.h"
#include "tests/support/window_util.h"

namespace dorvek::test {

class SmallFloorWindow : public ::testing::Test {
protected:
    SmallFloorWindow() : window(project, prompt, nullptr, qpath(folder)) {
        window.resize(1100, 825);
        window.show();
        processEventsFor(20);
        prompt.fileAnswers.push_back(std::string(DORVEK_TEST_DATA) + "/../../examples/smallfloor.hcd");
        window.menuItem(QStringLiteral("mnuFile"), 3)->trigger();
        // The floor (0..9.5 x 0..5 m, chains at y = 6 and x = -1) fills the window, as the
        // display-frame dialog would set it: -2..12 x -2..8.5 by the 4:3 rule.
        WindowEdges frame;
        frame.XL = -2;
        frame.XR = 12;
        frame.YB = -2;
        frame.YT = 8.5f;
        window.view().DisplayFrame = window.view().ViewWindow = window.view().NormalWindow = frame;
        window.Form_Activate();
    }
    ~SmallFloorWindow() override { window.hide(); }

    // Graphic menu item v: plan view v.
    void showView(int v) { window.menuItem(QStringLiteral("mnuGraphic"), v)->trigger(); }

    ProgramFolder folder;
    Project project;
    ScriptedPrompt prompt;
    MainMenu window;
};

}  // namespace dorvek::test
