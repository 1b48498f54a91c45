#pragma once
// The samples of a span every 0.01 m, shared by the calculation (span maxima) and the
// shear and moment diagrams, so that both see the same numbers to the last bit.
//
// A load boundary at distance u from the sampled end falls on sample [100 u], rounded
// once (halves to the even neighbour); a load acts on the half-open sample ranges
// 1..k-1 / k..N on either side of it, so no sample takes a load twice and none is
// missed. Sample k stands at x = k / 100, rounded to a 32-bit float.
#include <cstdint>
#include <vector>

#include "beamcalc/beammodel.h"

namespace dorvek::beam {

// N = [100 L] for a span of L m; L must lie in 0..kMaxSpanLength (RunError otherwise).
int32_t SampleCount(float L);

// Position of sample k, m.
float SamplePosition(int32_t k);

// How the line between the two support moments is laid.
enum class SupportLine {
    Interpolated,     // always by the two passes Ma - k Ma / 100L, then + k Mb / 100L
    LevelWhenEqual,   // held at Ma when |Ma - Mb| reads 0.000, else interpolated
};

// Bending moments M(0..N) of interior span i with support moments Ma (left) and Mb
// (right), T-m: the support line plus the simple-span moments of the span's loads.
std::vector<float> SpanMomentSamples(const Varibles& v, int i, float Ma, float Mb, SupportLine line);

// How the calculation lays the support line of a beam of n interior spans: always
// interpolated for one span, held level when the two moments agree for more.
SupportLine SupportLineFor(int n);

// The moments of interior span i from the stored support moments Msup(i - 1) and
// Msup(i), the support line laid as the calculation lays it: the samples from which
// Mmax(i) was taken, to the last bit.
std::vector<float> SpanMoments(const Varibles& v, int i);

// Shear forces V(0..N) of interior span i (or an overhang measured from its left end)
// starting from the left-end shear vLeft, t.
std::vector<float> SpanShearSamples(const Varibles& v, int i, float vLeft);

// Bending moments M(0..N) of an overhang, sample k at k / 100 from its free end, T-m:
// i = 0 the left overhang, i = NumSpan + 1 the right one.
std::vector<float> OverhangMomentSamples(const Varibles& v, int i);

// The first largest sample and its position: {value, x in m}.
struct SampleMaximum {
    float value = 0;
    float x = 0;
};
SampleMaximum LargestSample(const std::vector<float>& m);

}  // namespace dorvek::beam
