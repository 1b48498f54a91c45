#pragma once
// The frame's pile-cap design run: one cap per group or per column, built whole in locals
// and published in Project::PileCaps only when it completes.
#include <string>

#include "common/prompt.h"
#include "footing/pile/piledesign.h"
#include "footing/pile/pilecount.h"
#include "model/project.h"

namespace dorvek {

// What the caps are designed with, taken from the shared footing settings when the design
// command runs.
struct PileCapSettings {
    std::string PileTypeName;
    float PileSafeLoad = 0;  // t
    float PileSize = 0;      // m
    float Cover = 0;         // m
    uint8_t BarType = 0;     // 1 RB, 2 DB
    int16_t BarDia = 0;      // mm
};

// The settings as the shared footing settings hold them now.
PileCapSettings PileCapSettingsOf(const FootingSettings& s);

// The column (or governing column) a cap is designed for.
struct PileCapSource {
    int16_t node = 0;
    float columnLoad = 0;  // t
    float estLoad = 0;     // t, column load and the estimated cap weight
    int16_t count = 0;     // piles
    float a = 0, b = 0;    // m, column sides the checks use
    float holdA = 0, holdB = 0;  // m, the column the plan must hold (a group: its largest sides)
};

// A cap whose design failed, with the footing's name and, when a rule of the design
// refused it, the cause (kPileCapColumnNotHeld ...); empty when its arithmetic failed.
class PileCapFailed : public RunError {
public:
    PileCapFailed(std::string name, std::string cause)
        : RunError(RunErrorKind::BadData, "pile cap " + name + " not designed"),
          name_(std::move(name)), cause_(std::move(cause)) {}
    const std::string& name() const { return name_; }
    const std::string& cause() const { return cause_; }

private:
    std::string name_, cause_;
};
// Its message (critical, kTitleError): the input error, then the footing named and the
// cause: "ฐานราก F3 : ...".
std::string PileCapFailureText(const std::string& name, const std::string& cause);
// The message of a failure of the design command: the footing named when a cap failed,
// else the input error alone.
std::string PileCapFailureText(const RunError& e);

// One cap record from a fresh start: its name, column, loads, pile and what it is designed
// with; for a count of 1..5 the design of that count, whose message (a load or bar check
// that stopped it) is shown as it comes. A design that fails raises PileCapFailed with the
// cap's name.
void DesignCapRecord(const std::string& name, const PileCapSource& src, const PileCapSettings& s,
                     const PileCapConstants& k, PileFootingResult& r, Prompt& prompt);

// Everything one run reads.
struct PileCapJob {
    const Project& p;
    const PileCountTables& counts;
    PileCapSettings settings;
    PileCapConstants k;
};

// Column sides (m) of the column at `node`, through its node record and section type.
// Raises RunError for a node or section type outside the tables.
void ColumnSidesAt(const Project& p, int node, float& a, float& b);

// Every-footing design: cap i for column i of the column loads.
void SolveFPAll(const PileCapJob& job, PileCapRun& run, Prompt& prompt);
// Grouped design: cap g for group g, at the governing load with the smallest sides of the
// group's members, its plan holding their largest sides.
void SolveFPGroup(const PileCapJob& job, PileCapRun& run, Prompt& prompt);
// Copies each group's cap onto its member columns, by each column's Group.
void TransferVariables(PileCapRun& run);

// The design command: refuses a column without piles (its message, ColumnWithoutPiles),
// then designs every cap, showing each design's message as it comes. On a failed design it
// shows its message once (PileCapFailureText) and returns false with nothing published;
// otherwise publishes the run, sets FootingDoneFlag and returns true.
bool RunPileCapDesign(Project& p, const PileCountTables& counts, bool grouped,
                      const PileCapSettings& settings, Prompt& prompt);

}  // namespace dorvek
