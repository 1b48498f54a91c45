/*
 * Computes support moments, reactions and end shears of a continuous beam in double precision.
 * SolveReference takes the two outer support moments from statics of the overhangs. It then writes
 * one slope-continuity equation per interior support, with right sides from integrate over
 * SimpleSpanMoment, and solves them with solveDense. Each span's simple reactions from
 * leftReaction are corrected by the gradient of its end moments, and overhang loads go wholly to
 * the outer supports.
 */
#include "tests/beamcalc/beam_reference.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace dorvek::test {

// Sums w times loaded length, then the point loads; 2 T/m over 5 m with a 3 t point load gives 13
// t.
double RefSpan::total() const {
    double t = 0;
    for (const RefUniform& u : uniform) t += u.w * u.b;
    for (const RefPoint& p : point) t += p.p;
    return t;
}

namespace {

// Upward force at the left support of the simply supported span.
double leftReaction(const RefSpan& s) {
    double m = 0;  // moment of the loads about the right support
    // A uniform load acts at the middle of its loaded stretch, so its arm is L minus that
    // midpoint; for L = 5 and 2 T/m over the whole span, m = 10 x 2.5 = 25 and the reaction is 5.
    for (const RefUniform& u : s.uniform) m += u.w * u.b * (s.L - (u.a + u.b / 2));
    for (const RefPoint& p : s.point) m += p.p * (s.L - p.d);
    return m / s.L;
}

// Integral of f over [x0, x1], split at every load boundary; 3-point Gauss-Legendre is
// exact on each piece, where the integrands are polynomials of degree 3 at most.
template <class F>
double integrate(const RefSpan& s, F f) {
    // Pieces end at every load boundary because the moment has a kink at each point load and
    // changes degree where a uniform load starts or stops; loads reaching past the span are
    // clamped, and repeated cuts give empty pieces that h <= 0 skips.
    std::vector<double> cuts{0, s.L};
    for (const RefUniform& u : s.uniform) cuts.insert(cuts.end(), {u.a, u.a + u.b});
    for (const RefPoint& p : s.point) cuts.push_back(p.d);
    for (double& c : cuts) c = std::clamp(c, 0.0, s.L);
    std::sort(cuts.begin(), cuts.end());
    const double g = std::sqrt(0.6);
    double sum = 0;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double h = (cuts[i + 1] - cuts[i]) / 2, c = (cuts[i + 1] + cuts[i]) / 2;
        if (h <= 0) continue;
        sum += h * (5 * f(c - g * h) + 8 * f(c) + 5 * f(c + g * h)) / 9;
    }
    return sum;
}

// Gaussian elimination with rows swapped to the largest pivot, then back substitution; a and b are
// taken by value, so the caller's system stays unchanged. Only an exactly zero pivot throws.
std::vector<double> solveDense(std::vector<std::vector<double>> a, std::vector<double> b) {
    const size_t m = b.size();
    for (size_t col = 0; col < m; ++col) {
        size_t piv = col;
        for (size_t r = col + 1; r < m; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[piv][col])) piv = r;
        std::swap(a[col], a[piv]);
        std::swap(b[col], b[piv]);
        if (a[col][col] == 0) throw std::runtime_error("singular");
        for (size_t r = col + 1; r < m; ++r) {
            const double f = a[r][col] / a[col][col];
            for (size_t k = col; k < m; ++k) a[r][k] -= f * a[col][k];
            b[r] -= f * b[col];
        }
    }
    std::vector<double> x(m);
    for (size_t i = m; i-- > 0;) {
        double s = b[i];
        for (size_t k = i + 1; k < m; ++k) s -= a[i][k] * x[k];
        x[i] = s / a[i][i];
    }
    return x;
}

}  // namespace

double SimpleSpanMoment(const RefSpan& s, double x) {
    double m = leftReaction(s) * x;
    for (const RefUniform& u : s.uniform) {
        // len is the part of the load left of x, acting at its own midpoint; a point load exactly
        // at x is not yet counted.
        const double len = std::clamp(x - u.a, 0.0, u.b);
        m -= u.w * len * (x - u.a - len / 2);
    }
    for (const RefPoint& p : s.point)
        if (x > p.d) m -= p.p * (x - p.d);
    return m;
}

double SimpleSpanShear(const RefSpan& s, double x) {
    double v = leftReaction(s);
    for (const RefUniform& u : s.uniform) v -= u.w * std::clamp(x - u.a, 0.0, u.b);
    for (const RefPoint& p : s.point)
        if (x > p.d) v -= p.p;
    return v;
}

double OverhangMoment(const RefSpan& s, double x, bool fromRight) {
    // Loads between the free end and x, at distances from the free end.
    double m = 0;
    for (const RefUniform& u : s.uniform) {
        // For the right overhang each load is mirrored so distances run from the free end: a load
        // starting at a with length b starts at L - a - b.
        const double start = fromRight ? s.L - u.a - u.b : u.a;
        const double len = std::clamp(x - start, 0.0, u.b);
        m -= u.w * len * (x - start - len / 2);
    }
    for (const RefPoint& p : s.point) {
        const double d = fromRight ? s.L - p.d : p.d;
        if (x > d) m -= p.p * (x - d);
    }
    return m;
}

RefResult SolveReference(const RefBeam& beam) {
    const int n = beam.n();
    const auto& sp = beam.spans;
    RefResult r;
    r.Msup.assign(n + 1, 0.0);
    // An outer support moment is the overhang's moment at its full length, or 0 without an
    // overhang.
    r.Msup[0] = sp[0].L > 0 ? OverhangMoment(sp[0], sp[0].L, false) : 0;
    r.Msup[n] = sp[n + 1].L > 0 ? OverhangMoment(sp[n + 1], sp[n + 1].L, true) : 0;

    // Slope continuity at support j between spans j and j + 1, with EI = 1:
    // M(j-1) Lj / 6 + M(j) (Lj + Lj+1) / 3 + M(j+1) Lj+1 / 6
    //   = -(1/Lj) int x M0j dx - (1/Lj+1) int (L - x) M0j+1 dx.
    const int m = n - 1;
    if (m > 0) {
        std::vector<std::vector<double>> a(m, std::vector<double>(m, 0.0));
        std::vector<double> rhs(m, 0.0);
        for (int j = 1; j <= n - 1; ++j) {
            const RefSpan& left = sp[j];
            const RefSpan& right = sp[j + 1];
            double b = -integrate(left, [&](double x) { return x * SimpleSpanMoment(left, x); }) / left.L -
                       integrate(right, [&](double x) { return (right.L - x) * SimpleSpanMoment(right, x); }) / right.L;
            // Neighbours outside the unknowns are the known outer moments, so their terms move to
            // the right side. Two 5 m spans under 2 T/m give (10/3) M1 = -2 x 10.417, so M1 =
            // -6.25 = -wL^2/8.
            a[j - 1][j - 1] = (left.L + right.L) / 3;
            if (j > 1) a[j - 1][j - 2] = left.L / 6;
            else b -= r.Msup[0] * left.L / 6;
            if (j < n - 1) a[j - 1][j] = right.L / 6;
            else b -= r.Msup[n] * right.L / 6;
            rhs[j - 1] = b;
        }
        const std::vector<double> x = solveDense(a, rhs);
        for (int j = 1; j <= m; ++j) r.Msup[j] = x[j - 1];
    }

    r.Reaction.assign(n + 2, 0.0);
    r.Vleft.assign(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        const double ra = leftReaction(sp[i]);
        const double rb = sp[i].total() - ra;
        // End moments shift the simple reactions by their gradient: in that example span 1 gets dm
        // = -1.25, so Vleft is 3.75 and the middle support collects 6.25 from each span, 12.5 in
        // all.
        const double dm = (r.Msup[i] - r.Msup[i - 1]) / sp[i].L;
        r.Vleft[i] = ra + dm;
        r.Reaction[i] += ra + dm;
        r.Reaction[i + 1] += rb - dm;
    }
    // An overhang hangs from one support, so all its load goes there.
    r.Reaction[1] += sp[0].total();
    r.Reaction[n + 1] += sp[n + 1].total();
    return r;
}

}  // namespace dorvek::test
