#pragma once
// Generated beam lines (random spans, overhangs, uniform segment loads, point loads at
// inner nodes, at free ends and on the supports) and an independent solution of each in
// double precision: support moments by the three-moment equation, reactions, and the
// moment anywhere along the line by statics.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace dorvek::test {

struct GeneratedLine {
    std::vector<float> xs;          // positions along X
    std::vector<int16_t> status;    // 1 support, 0 free
    std::vector<float> seg;         // t/m
    std::vector<float> loads;       // t at each position
};

inline GeneratedLine generate(std::mt19937& rng) {
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto chance = [&](double p) { return uniform(0, 1) < p; };
    // Positions on a 5 cm grid, as plans are drawn.
    auto grid = [](double x) { return static_cast<float>(std::round(x * 20) / 20); };
    GeneratedLine g;
    double x = 0;
    auto add = [&](double at, int16_t status) {
        g.xs.push_back(grid(at));
        g.status.push_back(status);
    };
    // Inner nodes strictly inside (from, to).
    auto inner = [&](double from, double to, int count) {
        std::vector<double> at;
        for (int i = 0; i < count; ++i) at.push_back(uniform(from + 0.1, to - 0.1));
        std::sort(at.begin(), at.end());
        for (double a : at)
            if (grid(a) > g.xs.back() && grid(a) < grid(to)) add(a, 0);
    };
    if (chance(0.5)) {
        add(0, 0);
        x = uniform(0.3, 2.5);
        inner(0, x, static_cast<int>(rng() % 3));
    }
    add(x, 1);
    const int spans = 1 + static_cast<int>(rng() % 7);
    for (int s = 0; s < spans; ++s) {
        const double next = x + uniform(1.0, 8.0);
        inner(x, next, static_cast<int>(rng() % 4));
        add(next, 1);
        x = next;
    }
    if (chance(0.5)) {
        const double end = x + uniform(0.3, 2.5);
        inner(x, end, static_cast<int>(rng() % 3));
        add(end, 0);
    }
    for (std::size_t k = 0; k + 1 < g.xs.size(); ++k)
        g.seg.push_back(chance(0.2) ? 0.0f : static_cast<float>(uniform(0, 4)));
    for (std::size_t k = 0; k < g.xs.size(); ++k)
        g.loads.push_back(chance(0.4) ? 0.0f : static_cast<float>(uniform(0, 6)));
    return g;
}

// Support moments and reactions of the line by the three-moment equation, in double.
struct Reference {
    std::vector<double> moments;    // at each support, sagging positive
    std::vector<double> reactions;  // upward
    std::vector<double> spanMax;    // largest moment of each span at whole centimetres
    double totalLoad = 0;           // everything off the supports
    // Moment in span i at distance xi from its left support.
    std::function<double(int, double)> momentAt;
    // Moment in the left overhang at distance a from its free end, and in the right
    // overhang at distance a from the last support, by statics from the free end.
    std::function<double(double)> leftOverhangAt, rightOverhangAt;
};

inline Reference solve(const GeneratedLine& g) {
    std::vector<int> sup;
    for (std::size_t k = 0; k < g.xs.size(); ++k)
        if (g.status[k] == 1) sup.push_back(static_cast<int>(k));
    const int ns = static_cast<int>(sup.size());
    const int last = static_cast<int>(g.xs.size()) - 1;
    auto x = [&](int k) { return double(g.xs[k]); };
    auto isSupport = [&](int k) { return g.status[k] == 1; };

    Reference ref;
    for (int k = 0; k <= last; ++k)
        if (!isSupport(k)) ref.totalLoad += g.loads[k];
    for (int k = 0; k < last; ++k) ref.totalLoad += double(g.seg[k]) * (x(k + 1) - x(k));

    // Cantilever moments at the end supports.
    std::vector<double> m(ns, 0.0);
    for (int k = 0; k < sup.front(); ++k) {
        const double s = x(sup.front());
        m.front() -= g.loads[k] * (s - x(k)) + double(g.seg[k]) * (x(k + 1) - x(k)) * (s - (x(k) + x(k + 1)) / 2);
    }
    for (int k = last; k > sup.back(); --k) {
        const double s = x(sup.back());
        m.back() -= g.loads[k] * (x(k) - s) + double(g.seg[k - 1]) * (x(k) - x(k - 1)) * ((x(k) + x(k - 1)) / 2 - s);
    }

    // Load term of span i seen from its far end `far` (a point load P at distance a
    // from it: P a (L^2 - a^2) / L; a uniform load between a1 and a2 integrated).
    auto loadTerm = [&](int i, bool fromLeft) {
        const double l0 = x(sup[i]), l1 = x(sup[i + 1]), len = l1 - l0;
        auto dist = [&](double at) { return fromLeft ? at - l0 : l1 - at; };
        double t = 0;
        for (int k = sup[i] + 1; k < sup[i + 1]; ++k) {
            const double a = dist(x(k));
            t += g.loads[k] * a * (len * len - a * a) / len;
        }
        for (int k = sup[i]; k < sup[i + 1]; ++k) {
            double a1 = dist(x(k)), a2 = dist(x(k + 1));
            if (a1 > a2) std::swap(a1, a2);
            t += g.seg[k] / len * (len * len * (a2 * a2 - a1 * a1) / 2 - (std::pow(a2, 4) - std::pow(a1, 4)) / 4);
        }
        return t;
    };

    // M(j-1) L1 + 2 M(j) (L1 + L2) + M(j+1) L2 = -(left term + right term), j inner;
    // solved by Gaussian elimination of the tridiagonal system.
    const int inner = ns - 2;
    if (inner > 0) {
        std::vector<double> lo(inner), di(inner), up(inner), rhs(inner);
        for (int j = 1; j <= inner; ++j) {
            const double l1 = x(sup[j]) - x(sup[j - 1]), l2 = x(sup[j + 1]) - x(sup[j]);
            lo[j - 1] = l1;
            di[j - 1] = 2 * (l1 + l2);
            up[j - 1] = l2;
            rhs[j - 1] = -(loadTerm(j - 1, true) + loadTerm(j, false));
        }
        rhs.front() -= m.front() * lo.front();
        rhs.back() -= m.back() * up.back();
        for (int j = 1; j < inner; ++j) {
            const double f = lo[j] / di[j - 1];
            di[j] -= f * up[j - 1];
            rhs[j] -= f * rhs[j - 1];
        }
        for (int j = inner - 1; j >= 0; --j)
            m[j + 1] = (rhs[j] - (j + 1 < inner ? up[j] * m[j + 2] : 0)) / di[j];
    }
    ref.moments = m;

    // Reactions from the span shears (simple-beam shears plus the end-moment term)
    // and the overhang loads.
    std::vector<double> r(ns, 0.0);
    std::vector<double> spanShear;
    for (int i = 0; i + 1 < ns; ++i) {
        const double l0 = x(sup[i]), len = x(sup[i + 1]) - l0;
        double left = 0, right = 0;
        for (int k = sup[i] + 1; k < sup[i + 1]; ++k) {
            left += g.loads[k] * (len - (x(k) - l0)) / len;
            right += g.loads[k] * (x(k) - l0) / len;
        }
        for (int k = sup[i]; k < sup[i + 1]; ++k) {
            const double w = g.seg[k] * (x(k + 1) - x(k)), mid = (x(k) + x(k + 1)) / 2 - l0;
            left += w * (len - mid) / len;
            right += w * mid / len;
        }
        const double moment = (m[i + 1] - m[i]) / len;
        r[i] += left + moment;
        r[i + 1] += right - moment;
        spanShear.push_back(left + moment);
    }
    for (int k = 0; k < sup.front(); ++k) r.front() += g.loads[k] + double(g.seg[k]) * (x(k + 1) - x(k));
    for (int k = last; k > sup.back(); --k) r.back() += g.loads[k] + double(g.seg[k - 1]) * (x(k) - x(k - 1));
    ref.reactions = r;

    // Moments along each span by statics from its left support.
    ref.momentAt = [g, sup, m, spanShear](int i, double xi) {
        auto pos = [&](int k) { return double(g.xs[k]); };
        const double l0 = pos(sup[i]);
        double v = m[i] + spanShear[i] * xi;
        for (int k = sup[i] + 1; k < sup[i + 1]; ++k)
            if (pos(k) - l0 < xi) v -= g.loads[k] * (xi - (pos(k) - l0));
        for (int k = sup[i]; k < sup[i + 1]; ++k) {
            const double s0 = pos(k) - l0, s1 = pos(k + 1) - l0;
            if (xi >= s1)
                v -= g.seg[k] * (s1 - s0) * (xi - (s0 + s1) / 2);
            else if (xi > s0)
                v -= g.seg[k] * (xi - s0) * (xi - s0) / 2;
        }
        return v;
    };
    ref.leftOverhangAt = [g, sup](double a) {
        auto pos = [&](int k) { return double(g.xs[k]) - double(g.xs.front()); };
        double v = 0;
        for (int k = 0; k < sup.front(); ++k) {
            if (pos(k) < a) v -= g.loads[k] * (a - pos(k));
            const double s0 = pos(k), s1 = std::min(pos(k + 1), a);
            if (s1 > s0) v -= g.seg[k] * (s1 - s0) * (a - (s0 + s1) / 2);
        }
        return v;
    };
    ref.rightOverhangAt = [g, sup](double a) {
        const double s = double(g.xs[sup.back()]);
        auto pos = [&](int k) { return double(g.xs[k]) - s; };
        double v = 0;
        for (int k = static_cast<int>(g.xs.size()) - 1; k > sup.back(); --k) {
            if (pos(k) > a) v -= g.loads[k] * (pos(k) - a);
            const double s0 = std::max(pos(k - 1), a), s1 = pos(k);
            if (s1 > s0) v -= g.seg[k - 1] * (s1 - s0) * ((s0 + s1) / 2 - a);
        }
        return v;
    };
    for (int i = 0; i + 1 < ns; ++i) {
        const long long samples = std::llround(100 * (x(sup[i + 1]) - x(sup[i])));
        double best = ref.momentAt(i, 0);
        for (long long k = 1; k <= samples; ++k) best = std::max(best, ref.momentAt(i, k / 100.0));
        ref.spanMax.push_back(best);
    }
    return ref;
}

}  // namespace dorvek::test
