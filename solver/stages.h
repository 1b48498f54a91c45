#pragma once
// The stages of a design run, in the order the run calls them. Each works on the shared
// project state, reads the tables of the stages before it and rebuilds its own; none
// traps errors: a RunError ends the run.
#include <functional>
#include <string>

#include "model/project.h"

namespace dorvek {

using StatusFn = std::function<void(const std::string&)>;

// PropertySolve: the design constants, the working-stress constants of the concrete
// and of both bar kinds from Parameters into Results.Design.
void PropertySolve(Project& p);
// SlabSolve: the slab design, into Results.SlabResults.
void SlabSolve(Project& p);
// Load takedown to the beam lines: beam-line node chains, wall pieces, slab-edge pieces,
// segment loads, node statuses, spans and overhangs, supports (BeamLines,
// BeamAnalysisResults spans, BeamDesignResults sizes, BeamReactions).
void BeamTakedown(Project& p);
// Analysis of every beam line in load-transfer order; reports a status text per line.
void BeamAnalysis(Project& p, const StatusFn& status);
// Section and stirrup design of every beam line.
void BeamDesign(Project& p);
// ColumnSolve: the column loads (ColumnCount, ColumnLoads), then the column design
// (ColumnResults).
void ColumnSolve(Project& p);

}  // namespace dorvek
