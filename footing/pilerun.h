#pragma once
// The frame's pile-cap design run: one cap per group or per column, built whole in locals
// and published in Project::PileCaps only when it completes.
#include <string>

#include "common/prompt.h"
#include "footing/piledesign.h"
#include "footing/pilecount.h"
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
// group's members (the two-pile width holds the largest side along Y).
void SolveFPGroup(const PileCapJob& job, PileCapRun& run, Prompt& prompt);
// Copies each group's cap onto its member columns, by each column's Group.
void TransferVariables(PileCapRun& run);

// The design command: designs every cap, showing each design's message as it comes. On a
// run-time failure it shows the input error message once and returns false with nothing
// published; otherwise publishes the run, sets FootingDoneFlag and returns true.
bool RunPileCapDesign(Project& p, const PileCountTables& counts, bool grouped,
                      const PileCapSettings& settings, Prompt& prompt);

}  // namespace dorvek
