#include "solver/run.h"

#include <exception>

#include "common/runerror.h"
#include "solver/soundness.h"

namespace dorvek {

namespace {

void ShowStatus(const RunObserver& o, const char* text) {
    if (o.status) o.status(text);
}
void TickStage(const RunObserver& o, RunStage s) {
    if (o.stageDone) o.stageDone(s);
}

// The beam stage: fresh beam tables, takedown, analysis, design.
void BeamsSolve(Project& p, const RunObserver& o) {
    const int beams = p.model().Heading.BeamCount;
    p.results().BeamLines.reset(beams);
    p.results().BeamAnalysisResults.reset(beams);
    p.results().BeamDesignResults.reset(beams);
    ShowStatus(o, "วิเคราะห์คาน");
    BeamTakedown(p);
    BeamAnalysis(p, o.status ? o.status : StatusFn([](const std::string&) {}));
    ShowStatus(o, "ออกแบบคาน");
    BeamDesign(p);
}

}  // namespace

void RunDesignStages(Project& p, const RunObserver& o) {
    ShowStatus(o, "คำนวณค่าพารามิเตอร์ในการออกแบบ");
    CheckRunInput(p);
    PropertySolve(p);
    ShowStatus(o, "คำนวณเสร็จ");
    ShowStatus(o, "ออกแบบแผ่นพื้น");
    SlabSolve(p);
    TickStage(o, RunStage::Slab);
    ShowStatus(o, "ออกแบบเสร็จ");
    BeamsSolve(p, o);
    TickStage(o, RunStage::Beam);
    ShowStatus(o, "ออกแบบเสร็จ");
    ShowStatus(o, "ออกแบบเสา");
    ColumnSolve(p);
    CheckDesignResults(p);
    TickStage(o, RunStage::Column);
}

namespace {

bool ReplaceResults(Project& p, const RunObserver& o, std::string* error) {
    // A run that fails part way must never leave half-built tables marked valid.
    p.results().ResultsValid = false;
    try {
        RunDesignStages(p, o);
        if (o.footingStep) {
            ShowStatus(o, kStatusFooting);
            p.results().FootingDoneFlag = false;
            o.footingStep();
            // Without designed footings the status keeps its text; the run still ends well.
            if (p.results().FootingDoneFlag) {
                TickStage(o, RunStage::Footing);
                ShowStatus(o, kStatusRunWithFootingsDone);
            }
        } else {
            ShowStatus(o, kStatusRunDone);
        }
    } catch (const std::exception& e) {
        // A RunError from the data, and equally a table too large for memory
        // (std::bad_alloc, std::length_error) or any other fault: the one failure path.
        if (error) *error = e.what();
        return false;
    } catch (...) {
        if (error) *error = "unknown failure";
        return false;
    }
    p.results().ResultsValid = true;
    return true;
}

}  // namespace

bool RunDesign(Project& p, const RunObserver& o, std::string* error) {
    const bool done = ReplaceResults(p, o, error);
    // The results are replaced whatever the end: the windows that show them are told
    // once, when the run is over (a table of a failed run closes, diagrams redraw).
    p.Listeners.notify();
    return done;
}

}  // namespace dorvek
