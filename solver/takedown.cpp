// The load takedown stage of the run: from the plan to loaded, supported beam lines.
#include "solver/stages.h"
#include "solver/takedown.h"

namespace dorvek {

void BeamTakedown(Project& p) {
    FindNodeEachSpan(p);
    TakedownPieces pieces;
    CheckLineLoad(p, pieces);
    FindSlabLoad(p, pieces);
    FindTotalLoad(p, pieces);
    FindNodeStatusEachSpan(p);
    FindDataforBeam(p);
    FindNameandStatusReaction(p);
}

}  // namespace dorvek
