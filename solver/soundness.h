#pragma once
// What a design run checks before its first stage and after its last, so that it never
// reports success with unsound numbers: the parameters and sections it takes, and the
// steel areas, spacings and ratios it leaves.
#include "model/project.h"

namespace dorvek {

// Before the design constants: the unit weight of concrete, fc', fy of the round bars
// (the stirrups take them) and of the deformed bars where a member takes them, the
// factors CF, SF and SFc and the slab bar diameter above 0; the slab cover at or above
// 0; the continuity percentage in 0..100; the section of every beam line sound
// (CheckBeamSection) and the sides of every column node's section above 0. Reals must
// be finite. Raises BadData naming the first that is not so.
void CheckRunInput(const Project& p);

// After the last stage: every steel area of the slabs, beams and columns finite and at
// or above 0; every bar, stirrup and tie spacing and every steel ratio finite and above
// 0. Entries a design leaves empty (a precast slab, an overhang a line does not have, a
// bar size of the other kind) are not looked at. Raises BadData naming the first that
// is not so.
void CheckDesignResults(const Project& p);

}  // namespace dorvek
