#pragma once
// The rules of the beam-shape dialog: reading and checking the span lengths and storing
// a new beam in place of the old one.
#include <string>

#include "beamcalc/beammodel.h"
#include "common/prompt.h"

namespace dorvek::beam {

using SpanLengths = Fixed<double, 0, kLastSpanIndex>;

// The length typed in a box, m: its leading number (0 without one); a number beyond
// the range of numbers reads as infinity, which no check lets through.
double ReadSpanLength(const std::string& text);

// OK of the dialog for n interior spans (1..20) of beam type `beamType` (1..4), with
// lengths[k] for the spans in use. At the first span in use, in index order, whose length
// is refused, its message and false, nothing changed: 4 when the length is not above 0,
// 9 when it is above kMaxSpanLength, 10 when it is below kMinSpanLength.
// Otherwise the previous beam with its loads and results is cleared, the new shape
// stored (spans not in use get length 0), BeamDefined set, and true. The drawing frame
// is the caller's to set up.
bool StoreBeamShape(Varibles& v, int n, int beamType, const SpanLengths& lengths, Prompt& prompt);

}  // namespace dorvek::beam
