#pragma once
// The main window on a scripted prompt, with a program folder holding Default.dft and a
// scratch folder for the files a test writes.
#include <gtest/gtest.h>

#include "app/MainMenu.h"
#include "common/codepage.h"
#include "common/scripted_prompt.h"
#include "tests/support/window_util.h"

namespace dorvek::test {

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() : window(project, prompt, nullptr, qpath(folder)) {}
    ~MainWindowTest() override { window.hide(); }

    bool messageWas(size_t i, const char* text, const char* title, MsgIcon icon, MsgButtons buttons) const {
        if (i >= prompt.asked.size()) return false;
        const auto& a = prompt.asked[i];
        return a.kind == ScriptedPrompt::Asked::Message && a.text == text && a.title == title && a.icon == icon &&
               a.buttons == buttons;
    }
    // Marks the model so that a reset shows.
    void editModel() {
        project.change([&](Model& m) {
            m.Nodes[1] = NodeCoord{3, 4};
            m.Heading.ProjectName = fixedText("edited", kProjectNameLength);
        });
    }
    bool modelEdited() const { return project.model().Nodes[1] == NodeCoord{3, 4}; }
    QString caption() const { return window.windowTitle(); }

    ProgramFolder folder;
    ScratchDir files;
    Project project;
    ScriptedPrompt prompt;
    MainMenu window;
};

}  // namespace dorvek::test
