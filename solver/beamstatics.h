#pragma once
// The statics that both beam solvers take alike: the free overhangs at the ends of a
// line, and the end shears of one span as a simple beam with its end moments. Every
// running sum is a 32-bit real, updated in line order.
#include <cstdint>

#include "model/project.h"
#include "solver/beamline_geometry.h"

namespace dorvek {

// The overhangs of line `r` out to its first support and from its last support (the
// node numbers `firstSupport` and `lastSupport`): for a left overhang VLeft, VRight and
// MRight of entry 0, for a right overhang VLeft, VRight and MLeft of entry
// SpanCount + 1: the shear at the free end, the shear at the support and the (hogging)
// moment at the support. Loads at the support nodes take no part.
void OverhangStatics(const LineReader& ln, BeamAnalysisResult& r, int16_t firstSupport, int16_t lastSupport);

// The end shears of the span from line position `left` to `right` (its supports) of
// length `len`, m, as a simple beam under the point loads at its inner positions and
// the uniform loads of its segments: `left` just right of the left support, `right`
// the share the right support takes (upward positive, before the sign of the shear
// convention), t.
struct SpanShears {
    float left = 0;
    float right = 0;
};
SpanShears SimpleSpanShears(const LineReader& ln, int left, int right, double len);

// VLeft and VRight of entry `span` from the simple-beam shears and the end moments
// MLeft and MRight of the same entry: the moment term (MRight - MLeft) / len.
void SpanEndShears(const SpanShears& simple, double len, BeamAnalysisResult& r, int span);

}  // namespace dorvek
