#include "footing/pile/piledesign.h"

#include <algorithm>
#include <cmath>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"
#include "solver/materials.h"

namespace dorvek {

namespace {

// Every named quantity is stored as a 32-bit real; a value beyond its range ends the run.
float st(double x) { return toSingle(x); }

const double kSqrt2 = std::sqrt(2.0);
const double kSqrt3 = std::sqrt(3.0);

// v rounded up to the next multiple of 0.5 through its 32-bit fraction.
double HalfUnitsUp(float v) {
    const double whole = std::trunc(static_cast<double>(v));
    const float f = st(v - whole);
    if (f == 0.0f || f == 0.5f) return v;
    return f < 0.5f ? whole + 0.5 : whole + 1.0;
}

// The search stops being a search well before a cap a metre thick per metre of data.
constexpr float kMaxThicknessCm = 1000;

struct Depth {
    float d = 0;  // effective depth, cm
    float t = 0;  // thickness, cm
};

Depth WithCover(float d, float coverM) {
    Depth r{d, st(100.0 * coverM + d)};
    if (r.t > kMaxThicknessCm) raiseRunError(RunErrorKind::Overflow, "pile cap thicker than 1000 cm");
    return r;
}

// A moment, depth or steel area below 0 is no design.
float NotBelowZero(float v) {
    if (v < 0) throw PileCapRefused(kPileCapBelowZero);
    return v;
}

// First estimate from the moment M0 (kg-m) over the width bM (m), never thinner than 15 cm.
// A depth of 0 is a cap all cover: the depth only grows from here.
Depth FirstDepth(float M0, float R, float bM, float coverM) {
    const float d0 = st(csqrt(cdiv(cdiv(NotBelowZero(M0), R), bM)));
    Depth r = WithCover(RoundUpDepth(d0), coverM);
    if (r.t < 15.0f) {
        r.t = 15.0f;
        r.d = st(15.0 - 100.0 * coverM);
    }
    if (!(r.d > 0)) throw PileCapRefused(kPileCapCoverNotHeld);
    return r;
}

Depth NextDepth(const Depth& cur, float coverM) { return WithCover(st(cur.d + 5.0), coverM); }

// The load check of every count: W is the design load found; false when it exceeds Pa.
bool LoadHolds(PileCapWorking& w, float W, float Pa) {
    w.DesignLoad = W;
    if (W > Pa) {
        w.Status = PileCapStatus::LoadCheckFailed;
        return false;
    }
    return true;
}

// Steel, bond and bars once every check passed; Vb is the bond shear (kg).
void Reinforce(PileCapWorking& w, const PileCapConstants& k, float d, double Vb) {
    const float u = BondStress(k.BarType, k.BarDia, k.fcu, d);
    w.AsReq = NotBelowZero(st(cdiv(100.0 * w.M, static_cast<double>(k.fs) * k.j * d)));
    w.PerimReq = NotBelowZero(st(cdiv(Vb, static_cast<double>(u) * k.j * d)));
    w.Bars = std::max(BarCountFor(w.AsReq, k.BarArea), BarCountFor(w.PerimReq, k.BarPerimeter));
    w.Status = PileCapStatus::Designed;
}

// The column a cap stands under must have sides.
void RequireColumn(const PileCapInputs& in) {
    if (!(in.ColA > 0) || !(in.ColB > 0))
        raiseRunError(RunErrorKind::BadData, "column side not above 0");
}

// The sides (m) of the column the plan must hold.
float HeldA(const PileCapInputs& in) { return in.HoldColA > 0 ? in.HoldColA : in.ColA; }
float HeldB(const PileCapInputs& in) { return in.HoldColB > 0 ? in.HoldColB : in.ColB; }

// A rectangular plan L along X by B along Y holds the column centred on it.
void RequireHeldBy(const PileCapInputs& in, float L, float B) {
    if (!(HeldA(in) <= L) || !(HeldB(in) <= B)) throw PileCapRefused(kPileCapColumnNotHeld);
}

// Punching and beam-shear forces (kg) of a square cap at the column side `side`.
double SquarePunchingV(float S, float side, float d, double piles, float Pp) {
    const float x = st(((S - static_cast<double>(side)) * 100.0 - d) / 2.0);
    return PileShareAtSection(x) * piles * Pp * 1000.0;
}
double SquareBeamV(float S, float side, float d, double piles, float Pp) {
    const float x = st((S - static_cast<double>(side)) * 100.0 / 2.0 - d);
    return PileShareAtSection(x) * piles * Pp * 1000.0;
}

// Four and five piles: a square cap of side L, corner piles S apart, n piles in all; the
// four corner piles carry the shears.
PileCapWorking DesignSquareCap(const PileCapInputs& in, int n, float E, float S) {
    RequireColumn(in);
    const PileCapConstants& k = in.k;
    PileCapWorking w;
    const float a = in.ColA, b = in.ColB;
    const float L = st(2.0 * E + S);
    RequireHeldBy(in, L, L);
    w.EdgeDist = E;
    w.Spacing = S;
    w.CapLength = w.CapWidth = L;
    const float cmin = std::min(a, b);
    float Pp = st(in.Pd / static_cast<double>(n));
    const float M0 = st(2.0 * Pp * 1000.0 * (S - static_cast<double>(cmin)) / 2.0);
    Depth dt = FirstDepth(M0, k.R, L, in.Cover);
    for (;; dt = NextDepth(dt, in.Cover)) {
        const float d = dt.d;
        if (!LoadHolds(w, st(in.P + ConcreteSelfWeight(L, L) * dt.t / 100.0), in.Pa)) return w;
        Pp = st(w.DesignLoad / static_cast<double>(n));
        double V = SquarePunchingV(S, a, d, 4, Pp);
        if (a != b) V = std::max(V, SquarePunchingV(S, b, d, 4, Pp));
        const float b0d = st(((a + static_cast<double>(b)) * 100.0 + 2.0 * d) * 2.0 * d);
        w.vp = st(cdiv(st(V), b0d));
        if (w.vp > k.vcp) continue;
        V = SquareBeamV(S, a, d, 2, Pp);
        if (a != b) V = std::max(V, SquareBeamV(S, b, d, 2, Pp));
        w.vb = st(cdiv(st(V), L * 100.0 * d));
        if (w.vb > k.vcb) continue;
        w.M = NotBelowZero(st(2.0 * Pp * 1000.0 * (S - static_cast<double>(cmin)) / 2.0));
        w.Mc = st(static_cast<double>(k.R) * L * d * d);
        if (w.M > w.Mc) continue;
        Reinforce(w, k, d, 2.0 * Pp * 1000.0);
        w.T = st(dt.t / 100.0);
        return w;
    }
}

// The three-pile plan, the pile triangle widened by E on every side with its corners cut
// E beyond the piles, holds the column centred on the triangle's centroid when the
// column's corners stay inside the base and the two slanted sides, each h + E from the
// centroid (h = S / (2 sqrt 3)); the cut corners lie farther out.
void RequireHeldByThreePiles(const PileCapInputs& in, float E, float S) {
    const double reach = S / (2.0 * kSqrt3) + E;
    const double a = HeldA(in), b = HeldB(in);
    if (!(b / 2.0 <= reach) || !((kSqrt3 * a + b) / 4.0 <= reach)) throw PileCapRefused(kPileCapColumnNotHeld);
}

// A length rounded to two decimals as the "0.00" format shows it.
float Round2(double x) { return st(readLeadingNumber(formatFixed(x, 2))); }

}  // namespace

float RoundUpHalfStep(double x) {
    const float v = st(10.0 * finite(x));
    return st(HalfUnitsUp(v) / 10.0);
}

float RoundUpDepth(double dcm) {
    const float v = st(st(finite(dcm)) / 10.0);
    return st(HalfUnitsUp(v) * 10.0);
}

double PileShareAtSection(double xcm) {
    if (xcm < -15.0) return 0.0;
    if (xcm > 15.0) return 1.0;
    return (xcm + 15.0) / 30.0;
}

double ThreePileShare(double xm, double pileSize) {
    const double half = pileSize / 2.0;
    if (xm < -half) return 0.0;
    if (xm > half) return 1.0;
    return cdiv(xm, pileSize) + 0.5;
}

float BondStress(uint8_t barType, int16_t barDiaMm, float fcu, float dcm) {
    const bool deep = dcm >= 30.0f;
    double coef = 0, cap = 0;
    if (barType == kBarRB) {
        coef = deep ? 16.15 : 11.45;
        cap = 11;
    } else if (barType == kBarDB) {
        coef = deep ? 32.3 : 22.9;
        cap = deep ? 35 : 25;
    } else {
        raiseRunError(RunErrorKind::BadData, "no bar kind chosen");
    }
    const float u = st(cdiv(coef * csqrt(fcu), barDiaMm));
    return u > cap ? static_cast<float>(cap) : u;
}

int16_t BarCountFor(double need, double per) {
    return toInt16(std::trunc(cdiv(need, per)) + 1.0);
}

void SetBarGeometry(PileCapConstants& k) {
    k.Pi = 4.0 * std::atan(1.0);
    k.BarDiaCm = st(k.BarDia / 10.0);
    k.BarArea = st(static_cast<double>(k.BarDiaCm) * k.BarDiaCm * k.Pi / 4.0);
    k.BarPerimeter = st(k.BarDiaCm * k.Pi);
}

PileCapConstants SolveParameter(int16_t fcu, const DesignParameters& dp, uint8_t barType,
                                int16_t barDia) {
    PileCapConstants k;
    k.fcu = fcu;
    if (barType == kBarRB) {
        k.fs = dp.fsRB;
        k.j = dp.jRB;
        k.R = dp.RRB;
    } else if (barType == kBarDB) {
        k.fs = dp.fsDB;
        k.j = dp.jDB;
        k.R = dp.RDB;
    }
    k.vcb = dp.vcb;
    k.vcp = dp.vcp;
    k.BarType = barType;
    k.BarDia = barDia;
    SetBarGeometry(k);
    return k;
}

PileCapWorking DesignOnePile(const PileCapInputs& in) {
    RequireColumn(in);
    const PileCapConstants& k = in.k;
    PileCapWorking w;
    const float B0 = st(2.0 * in.PileSize + 0.375);
    const float B = st(readLeadingNumber(formatFixed(B0 + 0.05, 1)));
    RequireHeldBy(in, B, B);
    w.CapLength = w.CapWidth = B;
    w.T = st(2.0 * RoundUpHalfStep(in.PileSize));
    // Concrete above the cover, and room for the three bars of a face between the covers.
    const float gap = st(((B - 2.0 * in.Cover) * 100.0 - 3.0 * k.BarDiaCm) / 2.0);
    if (!(in.Cover < w.T) || gap < 0) throw PileCapRefused(kPileCapCoverNotHeld);
    if (!LoadHolds(w, st(in.P + ConcreteSelfWeight(w.T, B) * B), in.Pa)) return w;
    const float As = st(0.0025 * (100.0 * B) * (100.0 * B));
    if (st(8.0 * k.BarArea) >= As && gap < 45.0f) {
        w.Bars = 8;
    } else if (st(16.0 * k.BarArea) >= As) {
        w.Bars = 16;
    } else {
        w.Status = PileCapStatus::BarsTooSmall;
        return w;
    }
    w.TieText = k.BarDia > 16 ? "2ป-RB 9 mm @ 0.10 m" : "2ป-RB 6 mm @ 0.10 m";
    w.Status = PileCapStatus::Designed;
    return w;
}

PileCapWorking DesignTwopile(const PileCapInputs& in) {
    RequireColumn(in);
    const PileCapConstants& k = in.k;
    PileCapWorking w;
    const float a = in.ColA, b = in.ColB;
    const float widthB = HeldB(in);
    const float E = RoundUpHalfStep(in.PileSize);
    const float S = RoundUpHalfStep(3.0 * in.PileSize);
    const float L = st(2.0 * E + S);
    // The width grows to hold the column; the length is fixed.
    if (!(HeldA(in) <= L)) throw PileCapRefused(kPileCapColumnNotHeld);
    float B = st(2.0 * E);
    w.EdgeDist = E;
    w.Spacing = S;
    w.CapLength = L;
    float Pp = st(in.Pd / 2.0);
    const float M0 = st((S - static_cast<double>(a)) * Pp * 1000.0 / 2.0);
    Depth dt = FirstDepth(M0, k.R, B, in.Cover);
    for (;; dt = NextDepth(dt, in.Cover)) {
        const float d = dt.d;
        const double need = d / 100.0 + widthB + 2.0 * in.Cover;
        if (need > B) B = RoundUpHalfStep(need);
        if (!LoadHolds(w, st(in.P + ConcreteSelfWeight(L, B) * dt.t / 100.0), in.Pa)) return w;
        Pp = st(w.DesignLoad / 2.0);
        float x = st(((S - static_cast<double>(a)) * 100.0 - d) / 2.0);
        float V = st(PileShareAtSection(x) * 2.0 * Pp * 1000.0);
        const float b0d = st(((a + static_cast<double>(b)) * 100.0 + 2.0 * d) * 2.0 * d);
        w.vp = st(cdiv(V, b0d));
        if (w.vp > k.vcp) continue;
        x = st((S - static_cast<double>(a)) * 100.0 / 2.0 - d);
        V = st(PileShareAtSection(x) * Pp * 1000.0);
        w.vb = st(cdiv(V, B * 100.0 * d));
        if (w.vb > k.vcb) continue;
        w.M = NotBelowZero(st((S - static_cast<double>(a)) * Pp * 1000.0 / 2.0));
        w.Mc = st(static_cast<double>(k.R) * B * d * d);
        if (w.M > w.Mc) continue;
        Reinforce(w, k, d, Pp * 1000.0);
        const float As2 = st(0.0025 * (100.0 * L) * dt.t);
        w.Bars2 = BarCountFor(As2, k.BarArea);
        w.CapWidth = B;
        w.T = st(dt.t / 100.0);
        return w;
    }
}

PileCapWorking DesignThreepile(const PileCapInputs& in) {
    RequireColumn(in);
    const PileCapConstants& k = in.k;
    PileCapWorking w;
    const double s = in.PileSize;
    const float b = in.ColB;
    const float E = RoundUpHalfStep(s);
    float S = RoundUpHalfStep(3.0 * s);
    w.EdgeDist = E;
    w.Spacing = S;
    const float D = st(2.0 * csqrt(cdiv(static_cast<double>(in.ColA) * b, k.Pi)));
    float Pp = st(in.Pd / 3.0);
    for (;;) {  // from the first estimate; a wider spacing starts here again
        const float M0 = st(Pp * 1000.0 * (S / kSqrt3 - b / 2.0));
        const float bM = st((2.0 * kSqrt3 * E + S) * (4.0 * kSqrt2 * E + 2.0 * S - kSqrt3 * D) /
                            (6.0 * kSqrt3 * E + 3.0 * S));
        // The column's circle leaves no width to bend.
        if (!(bM > 0)) throw PileCapRefused(kPileCapColumnNotHeld);
        Depth dt = FirstDepth(M0, k.R, bM, in.Cover);
        bool widened = false;
        for (;; dt = NextDepth(dt, in.Cover)) {
            const float d = dt.d;
            const float A = st(2.0 * kSqrt3 * E * E + 3.0 * E * S + kSqrt3 / 4.0 * S * S);
            if (!LoadHolds(w, st(in.P + ConcreteSelfWeight(A, 1) * dt.t / 100.0), in.Pa)) return w;
            Pp = st(w.DesignLoad / 3.0);
            const double least = kSqrt3 * (d / 100.0 + D - 2.0 * E + 2.0 * in.Cover);
            if (S < least) {
                S = RoundUpHalfStep(least);
                w.Spacing = S;
                widened = true;
                break;
            }
            float x = st(S / kSqrt3 - D / 2.0 - d / 200.0);
            float V = st(ThreePileShare(x, s) * 3.0 * Pp * 1000.0);
            w.vp = st(cdiv(V, st(k.Pi * (100.0 * D + d) * d)));
            if (w.vp > k.vcp) continue;
            x = st(S / kSqrt3 - D / 2.0 - d / 100.0);
            V = st(ThreePileShare(x, s) * Pp * 1000.0);
            const float bV =
                st((2.0 * kSqrt3 * E + S) * (2.0 * E + x) / (S * kSqrt3 / 2.0 + 3.0 * E));
            w.vb = st(cdiv(V, bV * 100.0 * d));
            if (w.vb > k.vcb) continue;
            // The circle reaching the piles turns the moment negative.
            if (!(D / 2.0 < S / kSqrt3)) throw PileCapRefused(kPileCapColumnNotHeld);
            w.M = NotBelowZero(st(Pp * 1000.0 * (S / kSqrt3 - D / 2.0)));
            w.Mc = st(static_cast<double>(k.R) * bM * d * d);
            if (w.M > w.Mc) continue;
            RequireHeldByThreePiles(in, E, S);
            Reinforce(w, k, d, Pp * 1000.0);
            w.CapLength = st(S + 2.0 * Round2(2.0 * E / kSqrt3));
            w.CapWidth = st(2.0 * E + Round2(S * kSqrt3 / 2.0));
            w.T = st(dt.t / 100.0);
            return w;
        }
        if (!widened) break;
    }
    return w;
}

PileCapWorking DesignFourpile(const PileCapInputs& in) {
    return DesignSquareCap(in, 4, RoundUpHalfStep(in.PileSize), RoundUpHalfStep(3.0 * in.PileSize));
}

PileCapWorking DesignFivepile(const PileCapInputs& in) {
    const float h = RoundUpHalfStep(st(30.0 * in.PileSize / kSqrt2) / 10.0);
    return DesignSquareCap(in, 5, RoundUpHalfStep(in.PileSize), st(2.0 * h));
}

PileCapWorking DesignPileCap(int n, const PileCapInputs& in) {
    switch (n) {
        case 1: return DesignOnePile(in);
        case 2: return DesignTwopile(in);
        case 3: return DesignThreepile(in);
        case 4: return DesignFourpile(in);
        case 5: return DesignFivepile(in);
        default: return PileCapWorking{};
    }
}

const char* PileCapStatusMessage(PileCapStatus s) {
    switch (s) {
        case PileCapStatus::LoadCheckFailed: return kMsgPileLoadCheck;
        case PileCapStatus::BarsTooSmall: return kMsgPileBarsTooSmall;
        default: return "";
    }
}

}  // namespace dorvek
