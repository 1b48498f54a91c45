// Stages not built yet do nothing, so that the run goes through the ones that exist.
// Each section goes when its stage is built.
#include "solver/stages.h"

namespace dorvek {

// -- beam analysis, beam design and columns --
void BeamAnalysis(Project&, const StatusFn&) {}
void BeamDesign(Project&) {}
void ColumnSolve(Project&) {}
// -- end of beam analysis, beam design and columns --

}  // namespace dorvek
