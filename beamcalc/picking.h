#pragma once
// Picking a span with the mouse in the load modes.
#include <vector>

#include "beamcalc/drawframe.h"

namespace dorvek::beam {

// Half the height, in pixels, of the band about the beam's axis in which the pointer is
// always on the beam's row: the row of a whole metre is thinner than a pixel on a frame
// some kilometres wide.
inline constexpr double kPickHalfBandPixels = 2;

// While the pointer moves: the spans in use whose ends enclose x, in span order, when
// the pointer is on the beam's row (y and BeamY read the same in the format "0", or y
// lies within `halfBand` m of BeamY); empty otherwise. On the end shared by two spans
// both are under it; the later one is picked.
std::vector<int> SpansUnderPointer(const Varibles& v, const SpanEnds& ends, double x, double y, double halfBand = 0);

// A click is on the beam's row when y, taken to the nearest 16-bit whole number (halves
// to the even neighbour), reads as BeamY does in the format "0", or when it lies within
// `halfBand` m of BeamY. A y beyond that range is off the row.
bool ClickOnBeamRow(double y, float beamY, double halfBand = 0);

// The span a click at (x, y) opens a load dialog for: the span in use under the pointer
// on the beam's row (the later of two on their common end), whatever was highlighted
// before; -1 beside the beam or off its row.
int SpanUnderClick(const Varibles& v, const SpanEnds& ends, double x, double y, double halfBand = 0);

}  // namespace dorvek::beam
