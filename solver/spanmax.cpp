#include <algorithm>
#include <vector>

#include "common/checked.h"
#include "common/runerror.h"
#include "solver/beamline_geometry.h"
#include "solver/beamsolvers.h"

namespace dorvek {

namespace {

// Samples of one span beyond this many (500 km at one per centimetre) come only from
// broken coordinates; they end the run instead of exhausting memory.
constexpr long long kMaxSamples = 50'000'000;

// A count of centimetres, rounded halves to even.
long long roundedCount(double centimetres) {
    const double r = roundHalfEven(finite(centimetres));
    if (r < -kMaxSamples || r > kMaxSamples)
        raise(RunErrorKind::SubscriptOutOfRange, "span too long to sample");
    return static_cast<long long>(r);
}

}  // namespace

void FindMatVzero(Project& p, int line) {
    const LineReader ln(p, line);
    BeamAnalysisResult& r = p.Results.BeamAnalysisResults[line];
    const BeamSupports& sup = p.Results.BeamReactions[line];

    // Per segment of the span (1..u): load at its start node, uniform load, length and
    // the distance from the left support to its end (x[0] = 0).
    std::vector<float> load, w, a, x;
    std::vector<long long> first, last;  // sample range of each segment
    std::vector<float> m;                // one sample per centimetre

    int searchFrom = 1;
    for (int s = 1; s <= r.SpanCount; ++s) {
        const int left = ln.findForward(searchFrom, sup.SupportNode[s]);
        const int right = ln.findForward(left + 1, sup.SupportNode[s + 1]);
        const int u = right - left;
        load.assign(u + 1, 0.0f);
        w.assign(u + 1, 0.0f);
        a.assign(u + 1, 0.0f);
        x.assign(u + 1, 0.0f);
        for (int k = 1; k <= u; ++k) {
            const int pos = left + k - 1;
            // The load on the left support is no load of the span.
            load[k] = k == 1 ? 0.0f : ln.nodeLoad(pos);
            w[k] = ln.segLoad(pos);
            a[k] = ln.dist(pos, pos + 1);
            x[k] = ln.dist(left, pos + 1);
        }

        // The sample table holds the rounded segment lengths and every sample taken
        // below, which runs to the rounded distances and may reach further.
        long long size = 0;
        for (int k = 1; k <= u; ++k) size = roundedCount(100.0 * a[k] + double(size));
        first.assign(u + 1, 0);
        last.assign(u + 1, 0);
        for (int j = 1; j <= u; ++j) {
            first[j] = roundedCount(100.0 * x[j - 1] + 1);
            last[j] = roundedCount(100.0 * x[j]);
            if (first[j] <= last[j]) {
                if (first[j] < 0)
                    raise(RunErrorKind::SubscriptOutOfRange, "sample before the left support");
                size = std::max(size, last[j]);
            }
        }
        if (size < 0) size = 0;
        m.assign(static_cast<std::size_t>(size) + 1, 0.0f);

        const double mLeft = r.MLeft[s];
        const double vLeft = r.VLeft[s];
        auto xi = [](long long k) { return f32(static_cast<double>(k) / 100.0); };
        m[0] = r.MLeft[s];
        // End moment and end shear.
        for (int j = 1; j <= u; ++j)
            for (long long k = first[j]; k <= last[j]; ++k) m[k] = f32(mLeft + vLeft * xi(k));
        // Point loads at the inner nodes left of the sample.
        for (int j = 1; j <= u; ++j)
            for (long long k = first[j]; k <= last[j]; ++k) {
                const double at = xi(k);
                for (int i = 2; i <= j; ++i) m[k] = f32(m[k] - double(load[i]) * (at - x[i - 1]));
            }
        // Uniform loads: whole segments to the left, then the part of the current one.
        for (int j = 1; j <= u; ++j)
            for (long long k = first[j]; k <= last[j]; ++k) {
                const double at = xi(k);
                for (int i = 1; i <= j - 1; ++i)
                    m[k] = f32(m[k] - double(w[i]) * a[i] * (at - x[i - 1] - double(a[i]) / 2));
                const double part = at - x[j - 1];
                m[k] = f32(m[k] - double(w[j]) * (part * part) / 2);
            }

        // The first of equal largest samples wins.
        float best = m[0];
        float bestAt = 0;
        for (int j = 1; j <= u; ++j)
            for (long long k = first[j]; k <= last[j]; ++k)
                if (m[k] > best) {
                    best = m[k];
                    bestAt = xi(k);
                }
        r.MMax[s] = best;
        r.XMax[s] = bestAt;
        searchFrom = right;
    }
}

}  // namespace dorvek
