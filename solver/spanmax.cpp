#include <algorithm>
#include <cmath>
#include <vector>

#include "common/checked.h"
#include "common/runerror.h"
#include "solver/beamline_geometry.h"
#include "solver/beamsolvers.h"
#include "solver/spanstatics.h"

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

// The moments at the samples k0..k0+n-1 (n <= kBlock) of a span into m; returns their
// distances from the left support, m, in `buffer` or in the distances known already.
// The samples lie in the segments jlo..jhi: a sample at the end of a segment may lie in
// the next one too, and then takes that segment's terms as well.
const float* SampleMoments(const LinePart& g, double mLeft, double vLeft, long long k0, int n, int jlo, int jhi,
                           float* m, float* buffer) {
    const float* xi = KnownDistances() + k0;
    if (k0 + n > kKnownDistances) {
        for (int t = 0; t < n; ++t) buffer[t] = toSingle(static_cast<double>(k0 + t) / 100.0);
        xi = buffer;
    }
    PartMoments(g, mLeft, vLeft, jlo, jhi, xi, m, n);
    return xi;
}

}  // namespace

void FindMatVzero(Project& p, int line) {
    const LineReader ln(p, line);
    BeamAnalysisResult& r = p.results().BeamAnalysisResults[line];
    const BeamSupports& sup = p.results().BeamReactions[line];

    float m[kBlock] = {}, buffer[kBlock] = {};
    std::vector<long long> first, last;
    int searchFrom = 1;
    for (int s = 1; s <= r.SpanCount; ++s) {
        const SpanPositions at = FindSpan(ln, sup, s, searchFrom);
        const LinePart g = SpanPart(ln, line, s, at);
        const int u = g.segments;

        // The samples run to the rounded distances; the rounded segment lengths are
        // summed only to refuse a span too long to sample.
        long long size = 0;
        for (int k = 1; k <= u; ++k) size = RoundedCount(100.0 * g.segLength[k] + double(size));
        first.assign(static_cast<std::size_t>(u) + 2, 0);
        last.assign(static_cast<std::size_t>(u) + 2, 0);
        for (int j = 1; j <= u; ++j) {
            first[j] = RoundedCount(100.0 * g.endOffset[j - 1] + 1);
            last[j] = RoundedCount(100.0 * g.endOffset[j]);
            if (first[j] <= last[j] && first[j] < 0)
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
            long long k = std::max(first[j], next);
            while (k <= last[j]) {
                // The segments after j that sample k lies in too.
                int jhi = j;
                while (jhi < u && first[jhi + 1] <= k) ++jhi;
                // A run of samples with the same segments, at most one block.
                long long end = std::min(last[j], k + kBlock - 1);
                if (jhi == j && j < u) end = std::min(end, first[j + 1] - 1);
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
            next = std::max(next, last[j] + 1);
        }
        // Values beyond the range of 32-bit reals became infinite and stayed so.
        if (!finiteSamples) raiseRunError(RunErrorKind::Overflow, "overflow");
        r.MMax[s] = best;
        r.XMax[s] = bestAt;
        searchFrom = at.right;
    }
}

}  // namespace dorvek
