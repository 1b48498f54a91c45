#include "solver/run.h"

#include "common/runerror.h"

namespace dorvek {

namespace {

void say(const RunObserver& o, const char* text) {
    if (o.status) o.status(text);
}
void done(const RunObserver& o, RunStage s) {
    if (o.stageDone) o.stageDone(s);
}

// The beam stage: fresh beam tables, takedown, analysis, design.
void BeamsSolve(Project& p, const RunObserver& o) {
    const int beams = p.Heading.BeamCount;
    p.Results.BeamLines.reset(beams);
    p.Results.BeamAnalysisResults.reset(beams);
    p.Results.BeamDesignResults.reset(beams);
    say(o, "วิเคราะห์คาน");
    BeamTakedown(p);
    BeamAnalysis(p, o.status ? o.status : StatusFn([](const std::string&) {}));
    say(o, "ออกแบบคาน");
    BeamDesign(p);
}

}  // namespace

void RunDesignStages(Project& p, const RunObserver& o) {
    say(o, "คำนวณค่าพารามิเตอร์ในการออกแบบ");
    PropertySolve(p);
    say(o, "คำนวณเสร็จ");
    say(o, "ออกแบบแผ่นพื้น");
    SlabSolve(p);
    done(o, RunStage::Slab);
    say(o, "ออกแบบเสร็จ");
    BeamsSolve(p, o);
    done(o, RunStage::Beam);
    say(o, "ออกแบบเสร็จ");
    say(o, "ออกแบบเสา");
    ColumnSolve(p);
    done(o, RunStage::Column);
}

bool RunDesign(Project& p, const RunObserver& o, std::string* error) {
    // A run that fails part way must never leave half-built tables marked valid.
    p.ResultsValid = false;
    try {
        RunDesignStages(p, o);
        if (o.footingStep) {
            say(o, kStatusFooting);
            p.FootingDoneFlag = false;
            o.footingStep();
            // Without designed footings the status keeps its text; the run still ends well.
            if (p.FootingDoneFlag) {
                done(o, RunStage::Footing);
                say(o, kStatusRunWithFootingsDone);
            }
        } else {
            say(o, kStatusRunDone);
        }
    } catch (const RunError& e) {
        if (error) *error = e.what();
        return false;
    }
    p.ResultsValid = true;
    return true;
}

}  // namespace dorvek
