#pragma once
// The main window's drawing frame in metres (y up): the spans in use, the beam's total
// length, the frame limits with the screen's proportions and the levels of the beam and
// of the two diagrams.
#include "beamcalc/beammodel.h"

namespace dorvek::beam {

// FirstSpan, LastSpan by BeamType (kept for an unknown type) and TotalLength.
void FindTotalLength(Varibles& v);

// The frame for a screen of the given size (any unit, only the proportion counts):
// x from -3 to 40 m, or to TotalLength + 15 for a longer beam.
void SetDrawScale(Varibles& v, double screenWidth, double screenHeight);

// The x of the left and the right end of every span in use, the first starting at 0.
struct SpanEnds {
    Fixed<float, 0, kLastSpanIndex> XL, XR;
};
SpanEnds FindXref(const Varibles& v);

}  // namespace dorvek::beam
