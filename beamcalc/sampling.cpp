/*
 * Samples a span's moment and shear every 0.01 m from its loads and support values. SamplesOf
 * fixes N and the positions once per span. Each sampler starts from a base (the support line, the
 * left shear, or zero for an overhang), then adds each uniform load and then each point load over
 * sample ranges split by boundarySample. Every addition is stored back as a float, so the order of
 * loads and passes decides the last bit.
 */
#include "beamcalc/sampling.h"

#include <cmath>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"

namespace dorvek::beam {

namespace {

// The sample on which a load boundary u m from the sampled end falls, kept within
// 0..n + 1 so that a boundary off the span leaves its ranges empty or whole.
int32_t boundarySample(double u, int32_t n) {
    // Example: a boundary at 1.234 m falls on sample 123. A negative or NaN u gives 0 and one past
    // the span gives n + 1, so each loop below runs whole or not at all.
    const double k = roundHalfEven(100.0 * u);
    if (!(k > 0)) return 0;
    if (k > n + 1.0) return n + 1;
    return static_cast<int32_t>(k);
}

// m + term stored as a 32-bit float.
inline void add(float& m, double term) { m = toSingle(m + term); }

}  // namespace

SampleGrid SamplesOf(float L) {
    if (!(L > 0) || L > kMaxSpanLength) raiseRunError(RunErrorKind::BadData, "span length out of range");
    SampleGrid g;
    g.L = L;
    const double hundredL = 100.0 * L;
    const double whole = roundHalfEven(hundredL);
    // L is whole centimetres when the rounded count, divided back and stored as a float, equals L:
    // 2.5 gives 250 and then 2.5 again.
    g.wholeCentimetres = static_cast<float>(whole / 100.0) == L;
    // Otherwise one more sample closes the span: L = 2.504 gives about 250.4, rounded up to N =
    // 251.
    g.N = toInt32(g.wholeCentimetres ? whole : std::ceil(hundredL));
    return g;
}

// With N = 251 for 2.504 m, sample 250 stands at 2.5 and sample 251 at 2.504, so the last step is
// shorter than 0.01 m.
float SampleGrid::position(int32_t k) const { return k < N ? static_cast<float>(k / 100.0) : L; }

double SampleGrid::hundredths(int32_t k) const { return k == N && !wholeCentimetres ? 100.0 * L : k; }

std::vector<float> SpanMomentSamples(const Varibles& v, int i, float Ma, float Mb, SupportLine line) {
    const float L = v.Span[i].L;
    const SampleGrid g = SamplesOf(L);
    const int32_t n = g.N;
    std::vector<float> m(static_cast<size_t>(n) + 1, 0.0f);
    const double hundredL = 100.0 * L;
    // The share of a support moment M taken at sample k: k M / 100 L, all of it at a
    // last sample standing on the far support.
    auto share = [&](int32_t k, double M) { return k == n && !g.wholeCentimetres ? M : k * M / hundredL; };

    // When the two moments agree to three decimals, every sample is laid at Ma exactly instead of
    // on a line rounded in two passes.
    if (line == SupportLine::LevelWhenEqual && formatFixed(std::fabs(static_cast<double>(Ma) - Mb), 3) == "0.000") {
        for (float& s : m) s = Ma;
    } else {
        for (int32_t k = 0; k <= n; ++k) m[k] = toSingle(Ma - share(k, Ma));
        for (int32_t k = 0; k <= n; ++k) add(m[k], share(k, Mb));
    }

    for (int j = 1; j <= v.NumUload[i]; ++j) {
        const UloadData& u = v.Uload[i][j];
        const double w = u.W, a = u.A, c = u.C;
        const float b = LoadedLength(L, u);
        // These are the simple-span reactions of w over length b, a from the left and c from the
        // right: L = 4, a = c = 1, b = 2, w = 3 gives ra = rb = 3.
        const float ra = toSingle((2 * c + b) * (w * b) / (2.0 * L));
        const float rb = toSingle((2 * a + b) * (w * b) / (2.0 * L));
        const int32_t kA = boundarySample(a, n), kE = boundarySample(a + b, n);
        // Sample 0 is skipped because x ra is zero there; each load adds onto what the support
        // line and earlier loads left.
        for (int32_t k = 1; k < kA && k <= n; ++k) add(m[k], g.position(k) * static_cast<double>(ra));
        for (int32_t k = kA; k < kE && k <= n; ++k) {
            const double x = g.position(k);
            m[k] = toSingle((x * ra + m[k]) - (x - a) * (x - a) * w / 2);
        }
        // Past the load the moment comes from the right reaction; at sample N, which stands at L,
        // it adds zero.
        for (int32_t k = kE; k <= n; ++k) add(m[k], (L - static_cast<double>(g.position(k))) * rb);
    }

    for (int j = 1; j <= v.NumPload[i]; ++j) {
        const PloadData& p = v.Pload[i][j];
        const double d = p.D, load = p.P;
        const float ra = toSingle((L - d) * load / L);
        const float rb = toSingle(load * d / L);
        const int32_t kd = boundarySample(d, n);
        for (int32_t k = 1; k < kd && k <= n; ++k) add(m[k], g.position(k) * static_cast<double>(ra));
        for (int32_t k = kd; k <= n; ++k) add(m[k], (L - static_cast<double>(g.position(k))) * rb);
    }
    return m;
}

SupportLine SupportLineFor(int n) { return n == 1 ? SupportLine::Interpolated : SupportLine::LevelWhenEqual; }

std::vector<float> SpanMoments(const Varibles& v, int i) {
    return SpanMomentSamples(v, i, v.Msup[i - 1], v.Msup[i], SupportLineFor(v.NumSpan));
}

std::vector<float> SpanShearSamples(const Varibles& v, int i, float vLeft) {
    const float L = v.Span[i].L;
    const SampleGrid g = SamplesOf(L);
    const int32_t n = g.N;
    std::vector<float> s(static_cast<size_t>(n) + 1, vLeft);

    for (int j = 1; j <= v.NumUload[i]; ++j) {
        const UloadData& u = v.Uload[i][j];
        const double w = u.W, a = u.A;
        const float b = LoadedLength(L, u);
        const int32_t kA = boundarySample(a, n), kE = boundarySample(a + b, n);
        // Shear falls by the load carried so far: w (x - a) inside the load and w b past it.
        // Unlike the moment loops, sample 0 is included.
        for (int32_t k = kA; k < kE && k <= n; ++k) add(s[k], -w * (g.position(k) - a));
        for (int32_t k = kE; k <= n; ++k) add(s[k], -w * b);
    }
    for (int j = 1; j <= v.NumPload[i]; ++j) {
        const PloadData& p = v.Pload[i][j];
        // Past the load, compared in single precision.
        const float at = toSingle(100.0 * p.D);
        // Only samples strictly past the load drop by P: with D = 1.5, sample 150 keeps the shear
        // before the load and sample 151 takes the drop.
        for (int32_t k = 0; k <= n; ++k)
            if (static_cast<float>(g.hundredths(k)) > at) add(s[k], -static_cast<double>(p.P));
    }
    return s;
}

std::vector<float> OverhangMomentSamples(const Varibles& v, int i) {
    const float L = v.Span[i].L;
    const SampleGrid g = SamplesOf(L);
    const int32_t n = g.N;
    // Span 0 is read from its left free end and any other from its right one, so a and d become
    // distances from the free end.
    const bool fromRight = i != 0;
    std::vector<float> sum(static_cast<size_t>(n) + 1, 0.0f);

    for (int j = 1; j <= v.NumUload[i]; ++j) {
        const UloadData& u = v.Uload[i][j];
        // Distance of the load's start from the free end.
        const double w = u.W, a = fromRight ? u.C : u.A;
        const float b = LoadedLength(L, u);
        const int32_t kA = boundarySample(a, n), kE = boundarySample(a + b, n);
        for (int32_t k = kA; k < kE && k <= n; ++k) {
            const double x = g.position(k);
            add(sum[k], w * (x - a) * (x - a) / 2);
        }
        // Past the load, the whole w b acts at its middle, a + b / 2 from the free end.
        for (int32_t k = kE; k <= n; ++k) add(sum[k], w * b * (g.position(k) - a - b / 2.0));
    }
    for (int j = 1; j <= v.NumPload[i]; ++j) {
        const PloadData& p = v.Pload[i][j];
        const float d = fromRight ? toSingle(static_cast<double>(L) - p.D) : p.D;
        const float at = toSingle(100.0 * d);
        for (int32_t k = 0; k <= n; ++k)
            if (static_cast<float>(g.hundredths(k)) > at)
                add(sum[k], static_cast<double>(p.P) * (g.position(k) - static_cast<double>(d)));
    }

    std::vector<float> m(static_cast<size_t>(n) + 1, 0.0f);
    // The sums of load moments about each sample become negative moments; sample 0, at the free
    // end, stays 0.
    for (int32_t k = 1; k <= n; ++k) m[k] = -sum[k];
    return m;
}

SampleMaximum LargestSample(const std::vector<float>& m, float L) {
    SampleMaximum best;
    if (m.empty()) return best;
    const SampleGrid g = SamplesOf(L);
    best.value = m[0];
    for (size_t k = 1; k < m.size(); ++k) {
        // Strictly greater keeps the first of equal maxima, and x stays 0 when sample 0 is the
        // largest.
        if (m[k] > best.value) {
            best.value = m[k];
            best.x = g.position(static_cast<int32_t>(k));
        }
    }
    return best;
}

}  // namespace dorvek::beam
