// Stages not built yet do nothing, so that the run goes through the ones that exist.
// Each section goes when its stage is built.
#include "solver/stages.h"

namespace dorvek {

// -- design constants and slabs --
void PropertySolve(Project&) {}
void SlabSolve(Project&) {}
// -- end of design constants and slabs --

}  // namespace dorvek
