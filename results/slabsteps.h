#pragma once
// The step values behind the step-by-step slab design sheet: not a second slab design,
// but the run's own thickness step taken again at what the run stored.
#include <optional>

#include "model/project.h"
#include "results/zz_stub.h"

namespace dorvek {

// The steps of cast-in-place slab `slab` (within Slabs and SlabResults): the run's
// thickness step (SlabThicknessSteps) at the slab's stored thickness and load and spans,
// its continuity sides read back from the stored case, with the cover, slab bar kind and
// design constants as they are now. Positions in the run's order. Nothing when the stored
// case is none of the sixteen (the last run did not design the slab as cast in place).
// Raises RunError where the step fails: a long span of 0, R or fs j d of 0, a bar kind
// other than RB or DB, a negative load.
std::optional<SlabSteps> ComputeSlabSteps(const Project& p, int slab);

}  // namespace dorvek
