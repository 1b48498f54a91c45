#pragma once
// The pile-cap branch of the frame's footing step with the real windows: what the
// footing-step controller runs for footing kind 2.
#include <QWidget>

#include "common/prompt.h"
#include "model/project.h"

namespace dorvek {

// Clears the published pile-cap run, then shows the parameters window and the pile-count
// window modally over `parent`, one at a time, until a design (FootingDoneFlag set, the
// run published) or an exit.
void ShowPileCapWindows(Project& project, Prompt& prompt, QWidget* parent);

}  // namespace dorvek
