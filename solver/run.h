#pragma once
// One design run, free of windows: the solver windows and the test harness call it.
#include <functional>
#include <string>

#include "model/project.h"
#include "solver/stages.h"

namespace dorvek {

enum class RunStage { Slab, Beam, Column };

struct RunObserver {
    StatusFn status;                           // each status text replaces the previous one
    std::function<void(RunStage)> stageDone;   // a stage finished: tick its box
};

// Stages from the design constants to the column design, with their status texts.
// Raises RunError from whichever stage fails; the tables keep what the stages wrote.
void RunDesignStages(Project& p, const RunObserver& observer);

// The whole run of the solver window without footings: clears ResultsValid, runs the
// stages, shows the final status text and sets ResultsValid. Returns false when a stage
// raised RunError (ResultsValid stays false; `error`, when given, receives the reason).
bool RunDesign(Project& p, const RunObserver& observer, std::string* error = nullptr);

inline constexpr const char* kStatusRunDone = "ออกแบบพื้น คาน และเสา เสร็จ";

}  // namespace dorvek
