#pragma once
// The step values behind the step-by-step slab design sheet: not a second slab design,
// but the run's own thickness step taken again at what the run stored.
#include <optional>

#include "model/project.h"
#include "solver/slabs.h"

namespace dorvek {

// The steps of cast-in-place slab `slab` (within Slabs and SlabResults): the run's span
// and thickness steps (SlabSpan, SlabThicknessSteps) at the slab's stored spans,
// thickness and load, its continuity sides read back from the stored case, with the
// cover, slab bar kind and design constants as they are now. Positions in the run's
// order. Nothing when the stored case is none of the sixteen (the last run did not design
// the slab as cast in place). Raises RunError where a step fails: a long span of 0, an R
// that is not positive, a lever arm fs j d of 0, a bar kind other than RB or DB, a
// negative load.
std::optional<SlabSteps> ComputeSlabSteps(const Project& p, int slab);

}  // namespace dorvek
