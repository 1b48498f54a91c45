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
// broken coordinates; they end the run instead of exhausting memory.
constexpr long long kMaxSamples = 50'000'000;

// A count of centimetres, rounded halves to even.
long long RoundedCount(double centimetres) {
    const double r = roundHalfEven(finite(centimetres));
    if (r < -kMaxSamples || r > kMaxSamples)
        raiseRunError(RunErrorKind::SubscriptOutOfRange, "span too long to sample");
    return static_cast<long long>(r);
}

// Sample k of a span := op(sample, k / 100 m) for k = lo..hi, the value computed in
// double and stored as a 32-bit real. The samples do not depend on one another, so the
// same value is computed for each sample in whatever order; written four at a time so
// that the compiler can use packed arithmetic. Overflow shows as an infinite sample,
// which the caller looks for once.
template <class Op>
void Sweep(float* __restrict m, const float* __restrict xi, long long lo, long long hi, Op op) {
    long long k = lo;
    for (; k + 3 <= hi; k += 4) {
        const float v0 = static_cast<float>(op(double(m[k]), double(xi[k])));
        const float v1 = static_cast<float>(op(double(m[k + 1]), double(xi[k + 1])));
        const float v2 = static_cast<float>(op(double(m[k + 2]), double(xi[k + 2])));
        const float v3 = static_cast<float>(op(double(m[k + 3]), double(xi[k + 3])));
        m[k] = v0;
        m[k + 1] = v1;
        m[k + 2] = v2;
        m[k + 3] = v3;
    }
    for (; k <= hi; ++k) m[k] = static_cast<float>(op(double(m[k]), double(xi[k])));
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
    std::vector<float> xis;              // their distances from the left support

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
        for (int k = 1; k <= u; ++k) size = RoundedCount(100.0 * a[k] + double(size));
        first.assign(u + 1, 0);
        last.assign(u + 1, 0);
        for (int j = 1; j <= u; ++j) {
            first[j] = RoundedCount(100.0 * x[j - 1] + 1);
            last[j] = RoundedCount(100.0 * x[j]);
            if (first[j] <= last[j]) {
                if (first[j] < 0)
                    raiseRunError(RunErrorKind::SubscriptOutOfRange, "sample before the left support");
                size = std::max(size, last[j]);
            }
        }
        if (size < 0) size = 0;
        m.assign(static_cast<std::size_t>(size) + 1, 0.0f);

        const double mLeft = r.MLeft[s];
        const double vLeft = r.VLeft[s];
        // Sample points k / 100, m, as stored reals; the same for every span.
        for (std::size_t k = xis.size(); k < m.size(); ++k) xis.push_back(toSingle(static_cast<double>(k) / 100.0));
        float* const mk = m.data();
        const float* const xk = xis.data();
        m[0] = r.MLeft[s];
        // End moment and end shear.
        for (int j = 1; j <= u; ++j)
            Sweep(mk, xk, first[j], last[j], [&](double, double at) { return mLeft + vLeft * at; });
        // Point loads at the inner nodes left of the sample, nearest the support first.
        for (int j = 1; j <= u; ++j)
            for (int i = 2; i <= j; ++i) {
                const double pl = load[i], from = x[i - 1];
                Sweep(mk, xk, first[j], last[j], [&](double v, double at) { return v - pl * (at - from); });
            }
        // Uniform loads: whole segments to the left, then the part of the current one.
        for (int j = 1; j <= u; ++j) {
            for (int i = 1; i <= j - 1; ++i) {
                const double wi = w[i], ai = a[i], from = x[i - 1];
                Sweep(mk, xk, first[j], last[j],
                      [&](double v, double at) { return v - wi * ai * (at - from - ai / 2); });
            }
            const double wj = w[j], from = x[j - 1];
            Sweep(mk, xk, first[j], last[j], [&](double v, double at) {
                const double part = at - from;
                return v - wj * (part * part) / 2;
            });
        }
        // Values beyond the range of 32-bit reals became infinite and stayed so.
        for (const float v : m)
            if (!std::isfinite(v)) raiseRunError(RunErrorKind::Overflow, "overflow");

        // The first of equal largest samples wins.
        float best = m[0];
        float bestAt = 0;
        for (int j = 1; j <= u; ++j)
            for (long long k = first[j]; k <= last[j]; ++k)
                if (m[k] > best) {
                    best = m[k];
                    bestAt = xis[static_cast<std::size_t>(k)];
                }
        r.MMax[s] = best;
        r.XMax[s] = bestAt;
        searchFrom = right;
    }
}

}  // namespace dorvek
