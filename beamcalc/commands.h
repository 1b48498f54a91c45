#pragma once
// What the toolbar's commands do to the beam's state; the main window adds the buttons,
// the modes and the redraw.
#include "beamcalc/beammodel.h"
#include "common/prompt.h"

namespace dorvek::beam {

// "Calculate": without a beam message 1; with one the calculation. Analysed is set only
// when the calculation ran, so no picture of absent results is drawn. True when there
// are results to draw.
bool Calculate(Varibles& v, Prompt& prompt);

// "UniformLoad", "PointLoad": Analysed cleared (the loads are about to change); without
// a beam message 1 and false.
bool EnterLoadMode(Varibles& v, Prompt& prompt);

}  // namespace dorvek::beam
