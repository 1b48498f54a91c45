#pragma once
// The calculation of the beam: support moments by the three-moment equations (the
// overhangs entering as known cantilever moments), end shears, span maxima sampled
// every 0.01 m, reactions and the four extremes the drawing highlights. Values are
// stored as 32-bit floats; each expression is evaluated in double.
#include "beamcalc/beammodel.h"
#include "common/prompt.h"

namespace dorvek::beam {

enum class SolveOutcome {
    Solved,   // results written
    NoLoad,   // message 3 shown; results 0
    Failed,   // the numbers broke the calculation (overflow); message shown, results 0
};

// The whole calculation of a defined beam. Clears the results of spans 0..n + 1 first.
SolveOutcome BeamSolution(Varibles& v, Prompt& prompt);

// True when some load that counts acts on a span in use: slots 1..NumUload / NumPload,
// a uniform load with a non-zero intensity over a non-zero length, a non-zero point load.
bool BeamCarriesLoad(const Varibles& v);

// The four extremes from the stored results.
void FindMaximumValue(Varibles& v);

}  // namespace dorvek::beam
