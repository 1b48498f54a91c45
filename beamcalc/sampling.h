#pragma once
// The samples of a span every 0.01 m, shared by the calculation (span maxima) and the
// shear and moment diagrams, so that both see the same numbers to the last bit.
//
// A load boundary at distance u from the sampled end falls on sample [100 u], rounded
// once (halves to the even neighbour); a load acts on the half-open sample ranges
// 1..k-1 / k..N on either side of it, so no sample takes a load twice and none is
// missed. Sample k stands at x = k / 100, rounded to a 32-bit float, and the last one
// on the span's far end (SampleGrid).
#include <cstdint>
#include <vector>

#include "beamcalc/beammodel.h"

namespace dorvek::beam {

// The samples of a span of L m, L in 0..kMaxSpanLength (RunError otherwise): sample k
// stands k / 100 m from the sampled end for k < N and the last one, N, at L itself, so
// that no sample lies past the span's end. N is [100 L] when L is a whole number of
// centimetres (as a float: the float nearest N / 100), else 100 L rounded up.
struct SampleGrid {
    int32_t N = 0;
    float L = 0;
    bool wholeCentimetres = true;

    // Position of sample k, m.
    float position(int32_t k) const;
    // Sample k's distance in hundredths of a metre: k, or 100 L for a last sample off
    // the centimetres.
    double hundredths(int32_t k) const;
};
SampleGrid SamplesOf(float L);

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

// The first largest of the samples of a span of L m and its position: {value, x in m}.
struct SampleMaximum {
    float value = 0;
    float x = 0;
};
SampleMaximum LargestSample(const std::vector<float>& m, float L);

}  // namespace dorvek::beam
