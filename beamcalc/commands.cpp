/*
 * Guards the toolbar commands on a beam being defined and keeps Analysed in step with whether
 * there are results to draw.
 */
#include "beamcalc/commands.h"

#include "beamcalc/messages.h"
#include "beamcalc/solver.h"

namespace dorvek::beam {

namespace {
bool beamNeeded(const Varibles& v, Prompt& prompt) {
    if (v.BeamDefined) return true;
    ShowBeamError(prompt, 1, kMsgNoBeam);
    return false;
}
}  // namespace

bool Calculate(Varibles& v, Prompt& prompt) {
    // Cleared first, so a refused or failed calculation leaves no stale diagrams drawn.
    v.Analysed = false;
    if (!beamNeeded(v, prompt)) return false;
    // Only the Solved outcome counts as having results.
    v.Analysed = BeamSolution(v, prompt) == SolveOutcome::Solved;
    return v.Analysed;
}

bool EnterLoadMode(Varibles& v, Prompt& prompt) {
    v.Analysed = false;
    return beamNeeded(v, prompt);
}

}  // namespace dorvek::beam
