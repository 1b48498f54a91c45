#include "beamcalc/solver.h"

#include <cmath>

#include "beamcalc/messages.h"
#include "beamcalc/sampling.h"
#include "common/checked.h"
#include "common/runerror.h"

namespace dorvek::beam {

namespace {

// The three-moment system of the interior supports 1..m, m = n - 1 <= 19, built and
// solved in double: spans of some kilometres put terms of L^4 beside terms of L, which a
// float cannot hold together. Only the support moments are stored as floats.
struct ThreeMoment {
    int m = 0;
    Fixed<Fixed<double, 1, 19>, 1, 19> CoefA;
    Fixed<double, 1, 19> Lo;  // load term of span j from its left end
    Fixed<double, 2, 20> Ro;  // load term of span i from its right end
    Fixed<double, 1, 19> K;   // right-hand sides
};

inline void add(float& s, double term) { s = toSingle(s + term); }

// (2 L^2 - x^2) x^2, the load term of a uniform load edge at x.
double T(double L, double x) { return (2 * L * L - x * x) * x * x; }

// Every result slot; those above n + 1 are 0 already.
void clearResults(Varibles& v) {
    for (int i = 0; i <= kLastSpanIndex; ++i) {
        v.Msup[i] = 0;
        v.Vend[i][0] = 0;
        v.Vend[i][1] = 0;
        v.Mmax[i] = 0;
        v.XMmax[i] = 0;
        v.Reaction[i] = 0;
    }
    v.Rmax = v.Vmax = v.MnegMin = v.MposMax = 0;
}

void Find_a(const Varibles& v, ThreeMoment& t) {
    const int m = t.m;
    for (int j = 1; j <= m; ++j)
        for (int k = 1; k <= m; ++k) t.CoefA[j][k] = 0;
    for (int i = 1; i <= m; ++i) t.CoefA[i][i] = 2 * (static_cast<double>(v.Span[i].L) + v.Span[i + 1].L);
    for (int i = 2; i <= m; ++i) {
        t.CoefA[i][i - 1] = v.Span[i].L;
        t.CoefA[i - 1][i] = v.Span[i].L;
    }
}

// Load term of span i for the support at its right end (from the left end, `Lo`) or at
// its left end (from the right end, `Ro`): the uniform loads, then the point loads.
double loadTerm(const Varibles& v, int i, bool fromRight) {
    const double L = v.Span[i].L;
    double term = 0;
    for (int j = 1; j <= v.NumUload[i]; ++j) {
        const UloadData& u = v.Uload[i][j];
        const double far = fromRight ? u.LMinusA : u.LMinusC, near = fromRight ? u.C : u.A;
        term += u.W * (T(L, far) - T(L, near)) / 4 / L;
    }
    for (int j = 1; j <= v.NumPload[i]; ++j) {
        const double d = fromRight ? L - v.Pload[i][j].D : v.Pload[i][j].D, p = v.Pload[i][j].P;
        term += (L * L - d * d) * (d * p) / L;
    }
    return term;
}

void FindLo(const Varibles& v, ThreeMoment& t) {
    for (int j = 1; j <= t.m; ++j) t.Lo[j] = loadTerm(v, j, false);
}

void FindRo(const Varibles& v, ThreeMoment& t) {
    for (int i = 2; i <= v.NumSpan; ++i) t.Ro[i] = loadTerm(v, i, true);
}

// The cantilever moments of the overhangs at the end supports, Msup(0) and Msup(n).
void EndMoments(Varibles& v) {
    const int n = v.NumSpan;
    v.Msup[0] = 0;
    v.Msup[n] = 0;
    if (HasLeftOverhang(v)) {
        const float L = v.Span[0].L;
        float s = 0;
        for (int j = 1; j <= v.NumUload[0]; ++j) {
            const UloadData& u = v.Uload[0][j];
            const double b = LoadedLength(L, u);
            add(s, u.W * b * (b / 2 + u.C));
        }
        for (int j = 1; j <= v.NumPload[0]; ++j)
            add(s, (static_cast<double>(L) - v.Pload[0][j].D) * v.Pload[0][j].P);
        v.Msup[0] = -s;
    }
    if (HasRightOverhang(v)) {
        const float L = v.Span[n + 1].L;
        float s = 0;
        for (int j = 1; j <= v.NumUload[n + 1]; ++j) {
            const UloadData& u = v.Uload[n + 1][j];
            const double b = LoadedLength(L, u);
            add(s, u.W * b * (b / 2 + u.A));
        }
        for (int j = 1; j <= v.NumPload[n + 1]; ++j)
            add(s, static_cast<double>(v.Pload[n + 1][j].D) * v.Pload[n + 1][j].P);
        v.Msup[n] = -s;
    }
}

void FindK(Varibles& v, ThreeMoment& t) {
    const int n = v.NumSpan, m = t.m;
    for (int i = 1; i <= m; ++i) t.K[i] = -(t.Lo[i] + t.Ro[i + 1]);
    EndMoments(v);
    t.K[1] -= static_cast<double>(v.Span[1].L) * v.Msup[0];
    t.K[m] -= static_cast<double>(v.Span[n].L) * v.Msup[n];
}

// Gauss-Jordan inversion in place without pivoting, then the moments from the inverse.
// The matrix is symmetric and diagonally dominant for positive lengths, so every pivot
// is positive.
void FindMneg(Varibles& v, ThreeMoment& t) {
    const int m = t.m;
    auto& A = t.CoefA;
    for (int j = 1; j <= m; ++j) {
        const double p = A[j][j];
        // Column j of the identity takes the place of the pivot column as it is eliminated.
        A[j][j] = 1;
        for (int k = 1; k <= m; ++k) A[j][k] = cdiv(A[j][k], p);
        for (int l = 1; l <= m; ++l) {
            if (l == j) continue;
            const double q = A[l][j];
            A[l][j] = 0;
            for (int k = 1; k <= m; ++k) A[l][k] -= A[j][k] * q;
        }
    }
    for (int l = 1; l <= m; ++l) {
        double M = 0;
        for (int k = 1; k <= m; ++k) M += A[l][k] * t.K[k];
        v.Msup[l] = toSingle(M);
    }
}

void FindV(Varibles& v) {
    const int n = v.NumSpan;
    for (int i = 1; i <= n; ++i) {
        const double L = v.Span[i].L;
        const double ma = v.Msup[i - 1], mb = v.Msup[i];
        float vl = toSingle((mb - ma) / L);
        float vr = toSingle((ma - mb) / L);
        for (int j = 1; j <= v.NumUload[i]; ++j) {
            const UloadData& u = v.Uload[i][j];
            const double w = u.W, a = u.A, c = u.C, b = LoadedLength(v.Span[i].L, u);
            add(vl, (2 * c + b) * (b * w) / (2 * L));
            add(vr, (2 * a + b) * (w * b) / (2 * L));
        }
        for (int j = 1; j <= v.NumPload[i]; ++j) {
            const double d = v.Pload[i][j].D, p = v.Pload[i][j].P;
            add(vl, (L - d) * p / L);
            add(vr, d * p / L);
        }
        v.Vend[i][0] = vl;
        v.Vend[i][1] = -vr;
    }
    // The overhangs carry their whole load to the end supports.
    auto total = [&](int i) {
        float s = 0;
        for (int j = 1; j <= v.NumUload[i]; ++j)
            add(s, static_cast<double>(v.Uload[i][j].W) * LoadedLength(v.Span[i].L, v.Uload[i][j]));
        for (int j = 1; j <= v.NumPload[i]; ++j) add(s, v.Pload[i][j].P);
        return s;
    };
    if (HasLeftOverhang(v)) v.Vend[0][1] = -total(0);
    if (HasRightOverhang(v)) v.Vend[n + 1][0] = total(n + 1);
}

void FindMvzero(Varibles& v) {
    for (int i = 1; i <= v.NumSpan; ++i) {
        const SampleMaximum best = LargestSample(SpanMoments(v, i), v.Span[i].L);
        v.Mmax[i] = best.value;
        v.XMmax[i] = best.x;
    }
}

void FindR(Varibles& v) {
    for (int i = 1; i <= v.NumSpan + 1; ++i)
        v.Reaction[i] = toSingle(static_cast<double>(v.Vend[i][0]) - v.Vend[i - 1][1]);
}

// One interior span: no unknown moment.
void FindSimpleBeam(Varibles& v) {
    EndMoments(v);
    FindV(v);
    FindMvzero(v);
    FindR(v);
}

void solve(Varibles& v) {
    if (v.NumSpan < 1 || v.NumSpan > kMaxSpans || v.BeamType < kNoOverhang || v.BeamType > kBothOverhangs)
        raiseRunError(RunErrorKind::BadData, "no beam to calculate");
    if (v.NumSpan == 1) {
        FindSimpleBeam(v);
    } else {
        ThreeMoment t;
        t.m = v.NumSpan - 1;
        Find_a(v, t);
        FindLo(v, t);
        FindRo(v, t);
        FindK(v, t);
        FindMneg(v, t);
        FindV(v);
        FindMvzero(v);
        FindR(v);
    }
    FindMaximumValue(v);
}

}  // namespace

bool BeamCarriesLoad(const Varibles& v) {
    SpanRange r;
    if (!SpansInUse(v.BeamType, v.NumSpan, r)) return false;
    for (int i = r.first; i <= r.last; ++i) {
        for (int j = 1; j <= v.NumUload[i]; ++j) {
            const UloadData& u = v.Uload[i][j];
            if (u.W != 0 && LoadedLength(v.Span[i].L, u) != 0) return true;
        }
        for (int j = 1; j <= v.NumPload[i]; ++j)
            if (v.Pload[i][j].P != 0) return true;
    }
    return false;
}

void FindMaximumValue(Varibles& v) {
    const int n = v.NumSpan;
    v.Rmax = 0;
    for (int i = 1; i <= n + 1; ++i)
        if (std::fabs(v.Reaction[i]) > std::fabs(v.Rmax)) v.Rmax = v.Reaction[i];
    v.Vmax = 0;
    for (int side = 0; side <= 1; ++side)
        for (int i = 0; i <= n + 1; ++i)
            if (std::fabs(v.Vend[i][side]) > std::fabs(v.Vmax)) v.Vmax = v.Vend[i][side];
    v.MnegMin = v.Msup[0];
    for (int i = 1; i <= n + 1; ++i)
        if (v.Msup[i] < v.MnegMin) v.MnegMin = v.Msup[i];
    v.MposMax = 0;
    for (int i = 1; i <= n; ++i)
        if (v.Mmax[i] > v.MposMax) v.MposMax = v.Mmax[i];
}

SolveOutcome BeamSolution(Varibles& v, Prompt& prompt) {
    try {
        clearResults(v);
        if (!BeamCarriesLoad(v)) {
            ShowBeamError(prompt, 3, kMsgNoLoad);
            return SolveOutcome::NoLoad;
        }
        solve(v);
        return SolveOutcome::Solved;
    } catch (const RunError&) {
        // Loads so large that a result leaves the float range, or a model that no
        // dialog can produce: no result is kept.
        clearResults(v);
        prompt.message(kMsgRunFailed, kTitleError, MsgIcon::Critical, MsgButtons::OK);
        return SolveOutcome::Failed;
    }
}

}  // namespace dorvek::beam
