#pragma once
// One design run, free of windows: the solver windows and the test harness call it.
#include <functional>
#include <string>

#include "model/project.h"
#include "solver/stages.h"

namespace dorvek {

enum class RunStage { Slab, Beam, Column, Footing };

struct RunObserver {
    StatusFn status;                           // each status text replaces the previous one
    std::function<void(RunStage)> stageDone;   // a stage finished: tick its box
    // The footing step of a run with footings: shows the footing windows of the chosen
    // kind and returns when they have closed (they set FootingDoneFlag when they design).
    // Empty for a run without footings.
    std::function<void()> footingStep;
};

// Stages from the design constants to the column design, with their status texts,
// between the checks of the input the run takes and of the results it leaves
// (solver/soundness.h). Raises RunError from whichever stage or check fails; the tables
// keep what the stages wrote.
void RunDesignStages(Project& p, const RunObserver& observer);

// The whole run of a solver window: clears ResultsValid, runs the stages, then the
// footing step when the observer has one, shows the final status text and sets
// ResultsValid. Lets no exception escape: whatever a stage, the footing step or the
// observer throws (a RunError, std::bad_alloc, anything) ends the run with false,
// ResultsValid false and `error`, when given, holding the reason. Either way the
// project's listeners are told once, at the end.
bool RunDesign(Project& p, const RunObserver& observer, std::string* error = nullptr);

inline constexpr const char* kStatusRunDone = "ออกแบบพื้น คาน และเสา เสร็จ";
inline constexpr const char* kStatusFooting = "ออกแบบฐานราก";
inline constexpr const char* kStatusRunWithFootingsDone = "ออกแบบพื้น คาน เสา และฐานราก เสร็จ";

}  // namespace dorvek
