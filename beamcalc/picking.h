#pragma once
// Picking a span with the mouse in the load modes.
#include <vector>

#include "beamcalc/drawframe.h"

namespace dorvek::beam {

// While the pointer moves: the spans in use whose ends enclose x, in span order, when
// the pointer is on the beam's row (y and BeamY read the same in the format "0");
// empty otherwise. On the end shared by two spans both are under it; the later one is
// picked.
std::vector<int> SpansUnderPointer(const Varibles& v, const SpanEnds& ends, double x, double y);

// A click is on the beam's row when y, taken to the nearest 16-bit whole number (halves
// to the even neighbour), reads as BeamY does in the format "0". A y beyond that range
// is off the row.
bool ClickOnBeamRow(double y, float beamY);

// The span a click at (x, y) opens a load dialog for: the span in use under the pointer
// on the beam's row (the later of two on their common end), whatever was highlighted
// before; -1 beside the beam or off its row.
int SpanUnderClick(const Varibles& v, const SpanEnds& ends, double x, double y);

}  // namespace dorvek::beam
