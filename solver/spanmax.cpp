#include <algorithm>
#include <cmath>
#include <vector>

#include "common/checked.h"
#include "common/runerror.h"
#include "solver/beamline_geometry.h"
#include "solver/beamsolvers.h"

namespace dorvek {

namespace {

// Samples of one span beyond this many (500 km at one per centimetre) come only from
// broken coordinates; they end the run instead of running on for minutes.
constexpr long long kMaxSamples = 50'000'000;

// Samples computed together: few enough to stay in the processor's cache, many enough
// for packed arithmetic.
constexpr int kBlock = 256;

// Sample k lies k / 100 m from the left support, held as a 32-bit real. The distances of
// the samples of spans up to 655 m are computed once; those of longer spans as they are
// taken.
constexpr long long kKnownDistances = 65536;

const float* KnownDistances() {
    static const std::vector<float> xi = [] {
        std::vector<float> v(static_cast<std::size_t>(kKnownDistances));
        for (long long k = 0; k < kKnownDistances; ++k) v[static_cast<std::size_t>(k)] = toSingle(static_cast<double>(k) / 100.0);
        return v;
    }();
    return xi.data();
}

// A count of centimetres, rounded halves to even.
long long RoundedCount(double centimetres) {
    const double r = roundHalfEven(finite(centimetres));
    if (r < -kMaxSamples || r > kMaxSamples)
        raiseRunError(RunErrorKind::SubscriptOutOfRange, "span too long to sample");
    return static_cast<long long>(r);
}

// m[t] := op(m[t], xi[t]) for t = 0..n-1, the value computed in double and stored as a
// 32-bit real. The samples do not depend on one another, so the same value comes out
// in whatever order; written four at a time so that the compiler can use packed
// arithmetic. Overflow shows as an infinite sample, which the caller looks for.
template <class Op>
void Sweep(float* __restrict m, const float* __restrict xi, int n, Op op) {
    int t = 0;
    for (; t + 4 <= n; t += 4) {
        const float v0 = static_cast<float>(op(double(m[t]), double(xi[t])));
        const float v1 = static_cast<float>(op(double(m[t + 1]), double(xi[t + 1])));
        const float v2 = static_cast<float>(op(double(m[t + 2]), double(xi[t + 2])));
        const float v3 = static_cast<float>(op(double(m[t + 3]), double(xi[t + 3])));
        m[t] = v0;
        m[t + 1] = v1;
        m[t + 2] = v2;
        m[t + 3] = v3;
    }
    for (; t < n; ++t) m[t] = static_cast<float>(op(double(m[t]), double(xi[t])));
}

// One span: per segment k = 1..u the load at its start node, its uniform load, its
// length and the distance from the left support to its end (x[0] = 0), and the range of
// samples it owns.
struct SpanSegments {
    std::vector<float> load, w, a, x;
    std::vector<long long> first, last;
};

// The moments at the samples k0..k0+n-1 (n <= kBlock) into m; returns their distances
// from the left support, m, in `buffer` or in the distances known already. The samples
// lie in the segments jlo..jhi; a sample at
// the end of a segment may lie in the next one too, and then takes that segment's terms
// as well, as the three passes of the rule give them: the end moment and shear; the
// point loads of every segment it lies in; the uniform loads of every segment it lies
// in.
const float* SampleMoments(const SpanSegments& g, double mLeft, double vLeft, long long k0, int n, int jlo,
                           int jhi, float* m, float* buffer) {
    const float* xi = KnownDistances() + k0;
    if (k0 + n > kKnownDistances) {
        for (int t = 0; t < n; ++t) buffer[t] = toSingle(static_cast<double>(k0 + t) / 100.0);
        xi = buffer;
    }
    Sweep(m, xi, n, [&](double, double at) { return mLeft + vLeft * at; });
    // Point loads at the inner nodes left of the sample, nearest the support first.
    for (int j = jlo; j <= jhi; ++j)
        for (int i = 2; i <= j; ++i) {
            const double pl = g.load[i], from = g.x[i - 1];
            Sweep(m, xi, n, [&](double v, double at) { return v - pl * (at - from); });
        }
    // Uniform loads: whole segments to the left, then the part of the current one.
    for (int j = jlo; j <= jhi; ++j) {
        for (int i = 1; i <= j - 1; ++i) {
            const double wi = g.w[i], ai = g.a[i], from = g.x[i - 1];
            Sweep(m, xi, n, [&](double v, double at) { return v - wi * ai * (at - from - ai / 2); });
        }
        const double wj = g.w[j], from = g.x[j - 1];
        Sweep(m, xi, n, [&](double v, double at) {
            const double part = at - from;
            return v - wj * (part * part) / 2;
        });
    }
    return xi;
}

}  // namespace

void FindMatVzero(Project& p, int line) {
    const LineReader ln(p, line);
    BeamAnalysisResult& r = p.Results.BeamAnalysisResults[line];
    const BeamSupports& sup = p.Results.BeamReactions[line];

    SpanSegments g;
    float m[kBlock] = {}, buffer[kBlock] = {};
    int searchFrom = 1;
    for (int s = 1; s <= r.SpanCount; ++s) {
        const auto [left, right] = FindSpan(ln, sup, s, searchFrom);
        const int u = right - left;
        for (auto* v : {&g.load, &g.w, &g.a, &g.x}) v->assign(static_cast<std::size_t>(u) + 1, 0.0f);
        for (int k = 1; k <= u; ++k) {
            const int pos = left + k - 1;
            // The load on the left support is no load of the span.
            g.load[k] = k == 1 ? 0.0f : ln.nodeLoad(pos);
            g.w[k] = ln.segLoad(pos);
            g.a[k] = ln.dist(pos, pos + 1);
            g.x[k] = ln.dist(left, pos + 1);
            // The line runs from its first node towards increasing coordinate.
            if (g.x[k] < g.x[k - 1])
                raiseRunError(RunErrorKind::BadData, "beam line " + std::to_string(line) + " runs backwards");
        }

        // The samples run to the rounded distances; the rounded segment lengths are
        // summed only to refuse a span too long to sample.
        long long size = 0;
        for (int k = 1; k <= u; ++k) size = RoundedCount(100.0 * g.a[k] + double(size));
        g.first.assign(static_cast<std::size_t>(u) + 2, 0);
        g.last.assign(static_cast<std::size_t>(u) + 2, 0);
        for (int j = 1; j <= u; ++j) {
            g.first[j] = RoundedCount(100.0 * g.x[j - 1] + 1);
            g.last[j] = RoundedCount(100.0 * g.x[j]);
            if (g.first[j] <= g.last[j] && g.first[j] < 0)
                raiseRunError(RunErrorKind::SubscriptOutOfRange, "sample before the left support");
        }

        // Every sample once, segment by segment and in order along the span; the first
        // of equal largest samples wins, starting from the end moment at 0.
        const double mLeft = r.MLeft[s];
        const double vLeft = r.VLeft[s];
        float best = r.MLeft[s];
        float bestAt = 0;
        bool finiteSamples = true;
        long long next = 0;  // samples below this were taken already
        for (int j = 1; j <= u; ++j) {
            long long k = std::max(g.first[j], next);
            while (k <= g.last[j]) {
                // The segments after j that sample k lies in too.
                int jhi = j;
                while (jhi < u && g.first[jhi + 1] <= k) ++jhi;
                // A run of samples with the same segments, at most one block.
                long long end = std::min(g.last[j], k + kBlock - 1);
                if (jhi == j && j < u) end = std::min(end, g.first[j + 1] - 1);
                if (jhi > j) end = k;
                const int n = static_cast<int>(end - k + 1);
                const float* xi = SampleMoments(g, mLeft, vLeft, k, n, j, jhi, m, buffer);
                for (int t = 0; t < n; ++t) {
                    finiteSamples = finiteSamples && std::isfinite(m[t]);
                    if (m[t] > best) {
                        best = m[t];
                        bestAt = xi[t];
                    }
                }
                k = end + 1;
            }
            next = std::max(next, g.last[j] + 1);
        }
        // Values beyond the range of 32-bit reals became infinite and stayed so.
        if (!finiteSamples) raiseRunError(RunErrorKind::Overflow, "overflow");
        r.MMax[s] = best;
        r.XMax[s] = bestAt;
        searchFrom = right;
    }
}

}  // namespace dorvek
