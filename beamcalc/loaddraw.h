#pragma once
// The span loads on the main window's beam drawing (m, y up): uniform loads as outlined
// blocks as high as their intensity in proportion to the largest (1 unit), point loads
// as downward arrows as long as their magnitude in proportion to the largest (2 units),
// each with its value "0.000", and the dimension chains that place them along a span.
// They draw on top of the beam and clear nothing.
#include "beamcalc/drawframe.h"
#include "common/surface.h"

namespace dorvek::beam {

// Every uniform load of the spans in use, blocks and end marks light blue (9), values
// in the current text colour; on the overhangs the starts of the loads dimensioned at
// BeamY - 3. Nothing at all while no uniform load has an intensity above 0.
void PlotUniformLoad(Surface& s, const Varibles& v, const SpanEnds& ends);

// Every non-zero point load of the spans in use, arrows light blue (9), values and the
// dimension chain at BeamY - 4 green (2); the text colour is left green. Nothing at
// all, the text colour untouched, while no point load is above 0.
void PlotPointload(Surface& s, const Varibles& v, const SpanEnds& ends);

}  // namespace dorvek::beam
