/*
 * Works out the working-stress rules of a spread footing: the pressure of a load on the plan area,
 * five depth estimates whose largest is d0, the weight and pressure at a chosen depth, the
 * stresses there for the allowables to be checked against, and the bar count of one direction. The
 * functions connect through their values: FootingLoadAtDepth gives the q that FootingStressesAt
 * takes, and its moments and bond shears have the units of the M and V that DesignBars takes.
 */
#include "footing/spread/spreadrules.h"

#include <cmath>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"
#include "model/records.h"
#include "solver/materials.h"

namespace dorvek {

namespace {

const double kPi = 4.0 * std::atan(1.0);

// Moment at the face of the column of the cantilever `arm` of a strip `width` wide, t-m.
double faceMoment(double arm, double q, double width) { return arm * arm * (q * width) / 8.0; }

}  // namespace

BarKindConstants BarConstantsOf(const FootingMaterial& m, uint8_t kind) {
    if (kind == kBarRB) return {m.fsRB, m.jRB, m.RRB};
    if (kind == kBarDB) return {m.fsDB, m.jDB, m.RDB};
    raiseRunError(RunErrorKind::BadData, "footing bars of no known kind");
}

float FootingPressure(const FootingGeometry& g, float load) {
    return toSingle(cdiv(load, static_cast<double>(g.X) * g.Y));
}

DepthEstimates EstimateDepths(const FootingGeometry& g, float q, float R1, float R2, float vcb, float vcp) {
    // q is in t/sq.m; dividing by 10 gives ksc (1 t/sq.m is 0.1 kg/sq.cm), the unit of vcb and
    // vcp.
    const double X = g.X, Y = g.Y, a = g.a, b = g.b, qk = q / 10.0;  // qk in ksc
    DepthEstimates e;
    e.Mx = toSingle(faceMoment(X - a, q, Y));
    // Inverse of MRx in FootingStressesAt: d in cm is √(M·1000 / (R·Y)), and /100 gives m; M = 10
    // t-m, R = 10, Y = 1 gives 31.6 cm, so 0.316 m.
    e.DepthMomentX = toSingle(csqrt(cdiv(e.Mx * 1000.0, static_cast<double>(R1) * Y)) / 100.0);
    e.My = toSingle(faceMoment(Y - b, q, X));
    e.DepthMomentY = toSingle(csqrt(cdiv(e.My * 1000.0, static_cast<double>(R2) * X)) / 100.0);
    // Solves vx = vcb of FootingStressesAt for d: ((X−a) − 2d)·qk = 2d·vcb gives d = (X−a)·qk /
    // (2(qk + vcb)).
    e.DepthShearX = toSingle(cdiv((X - a) * qk, (qk + vcb) * 2.0));
    e.DepthShearY = toSingle(cdiv((Y - b) * qk, (qk + vcb) * 2.0));
    // Punching at d/2 around the column: A d² + B d + C = 0, its positive root.
    const double A = 4.0 * vcp + qk;
    const double B = (2.0 * vcp + qk) * (a + b);
    const double C = (a * b - X * Y) * qk;
    e.DepthPunching = toSingle(cdiv(-B + csqrt(B * B - 4.0 * A * C), 2.0 * A));
    e.d0 = e.DepthMomentX;
    for (float d : {e.DepthMomentY, e.DepthShearX, e.DepthShearY, e.DepthPunching})
        if (e.d0 < d) e.d0 = d;
    return e;
}

float RoundUpDepth(float d0) { return toSingle(readBackFixed(static_cast<double>(d0) + 0.05, 1)); }

FootingLoad FootingLoadAtDepth(const FootingGeometry& g, float P, float cover, float d) {
    FootingLoad l;
    // The pressure is taken on Pd, the column load plus the weight of this footing at thickness
    // cover + d, not on the estimated fraction used in sizing.
    l.T = toSingle(static_cast<double>(cover) + d);
    l.W = toSingle(ConcreteSelfWeight(g.X, g.Y) * l.T);
    l.Pd = toSingle(static_cast<double>(l.W) + P);
    l.q = FootingPressure(g, l.Pd);
    return l;
}

FootingStresses FootingStressesAt(const FootingGeometry& g, float q, float d, float R1, float R2) {
    const double X = g.X, Y = g.Y, a = g.a, b = g.b, qk = q / 10.0, dd = d;
    const double dcm = 100.0 * dd;
    FootingStresses s;
    // R·b·d² with b = Y m (100·Y cm) and d in cm gives kg-cm, and /1000 after the 100 cancels
    // gives t-m; d = 0.4, R1 = 10, Y = 2 gives 1600·20/1000 = 32 t-m.
    s.MRx = toSingle(dcm * dcm * (static_cast<double>(R1) * Y) / 1000.0);
    // faceMoment is given the whole X − a: its /8 is the cantilever (X−a)/2 squared, halved.
    s.Mx = toSingle(faceMoment(X - a, q, Y));
    // The cantilever beyond each face is (X−a)/2 long, so Vx is its area times q in kg; X−a = 1.6,
    // Y = 2, q = 10 gives 16000 kg.
    s.Vx = toSingle((X - a) * (Y * q) * 1000.0 / 2.0);
    s.MRy = toSingle(dcm * dcm * (static_cast<double>(R2) * X) / 1000.0);
    s.My = toSingle(faceMoment(Y - b, q, X));
    s.Vy = toSingle((Y - b) * (X * q) * 1000.0 / 2.0);
    // Beam shear at d from each face: the load of the strip (X−a)/2 − d long over a section d
    // deep, the width cancelling; when d exceeds (X−a)/2 the value is negative and the check
    // passes.
    s.vx = toSingle(cdiv(((X - a) - 2.0 * dd) * qk, 2.0 * dd));
    s.vy = toSingle(cdiv(((Y - b) - 2.0 * dd) * qk, 2.0 * dd));
    // The perimeter at d/2 around the column, 2(a + d) + 2(b + d).
    const double b0 = 2.0 * (a + b) + 4.0 * dd;
    s.vp = toSingle(cdiv((X * Y - (a + dd) * (b + dd)) * qk, dd * b0));
    return s;
}

std::vector<FootingCheck> FailedChecks(const FootingStresses& s, float vcb, float vcp) {
    std::vector<FootingCheck> failed;
    if (s.Mx > s.MRx) failed.push_back(FootingCheck::BendingX);
    if (s.My > s.MRy) failed.push_back(FootingCheck::BendingY);
    if (s.vx > vcb) failed.push_back(FootingCheck::ShearX);
    if (s.vy > vcb) failed.push_back(FootingCheck::ShearY);
    if (s.vp > vcp) failed.push_back(FootingCheck::Punching);
    return failed;
}

const char* FootingCheckText(FootingCheck c) {
    switch (c) {
        case FootingCheck::BendingX: return "โมเมนต์ดัดด้านขนานแกน X ที่หน้าตัดวิกฤตมากกว่าค่าที่ยอมให้";
        case FootingCheck::BendingY: return "โมเมนต์ดัดด้านขนานแกน Y ที่หน้าตัดวิกฤตมากกว่าค่าที่ยอมให้";
        case FootingCheck::ShearX: return "หน่วยแรงเฉือนแบบคานด้านขนานแกน X ที่หน้าตัดวิกฤตมากกว่าค่าที่ยอมให้";
        case FootingCheck::ShearY: return "หน่วยแรงเฉือนแบบคานด้านขนานแกน Y ที่หน้าตัดวิกฤตมากกว่าค่าที่ยอมให้";
        case FootingCheck::Punching: return "หน่วยแรงเฉือนแบบเจาะทะลุที่หน้าตัดวิกฤตมากกว่าค่าที่ยอมให้";
    }
    // Reached only for a value outside the five enumerators.
    return "";
}

BarDesign DesignBars(const FootingMaterial& m, uint8_t kind, int16_t diaMm, float M, float V, float d) {
    // Taken first, so an unknown kind raises before the bond factor below treats every non-RB kind
    // as DB.
    const BarKindConstants k = BarConstantsOf(m, kind);
    // Bond stress allowed by the bar kind, with its cap.
    const double bondFactor = kind == kBarRB ? 1.615 : 3.23;
    const float bondCap = kind == kBarRB ? 11.0f : 35.0f;
    // The allowable bond is factor·√fc′ / db with db in cm, then capped; DB 16 with fc′ = 240
    // gives 3.23·15.49/1.6 ≈ 31.3 ksc, under the cap of 35.
    const double dbCm = diaMm / 10.0;
    BarDesign r;
    // M·1000 in kg-m over fs (ksc)·j·d (m) gives sq.cm.
    r.As = toSingle(cdiv(M * 1000.0, static_cast<double>(k.fs) * k.j * d));
    r.u = toSingle(cdiv(bondFactor * csqrt(m.fcu), dbCm));
    if (r.u > bondCap) r.u = bondCap;
    // d·100 puts the depth in cm, so V in kg over u·j·d gives the perimeter sum in cm.
    r.So = toSingle(cdiv(V, static_cast<double>(r.u) * k.j * d * 100.0));
    // The area of one bar is π·db²/4 sq.cm and its perimeter π·dia/10 cm; As = 10 sq.cm with DB 16
    // (2.01 sq.cm each) gives floor(4.97) + 1 = 5 bars by area.
    const double byArea = BarCount(r.As, dbCm * dbCm * kPi / 4.0);
    const double byPerimeter = BarCount(r.So, diaMm * kPi / 10.0);
    r.n = byArea > byPerimeter ? byArea : byPerimeter;
    return r;
}

// A need of zero still gives one bar.
double BarCount(double needed, double perBar) { return std::floor(cdiv(needed, perBar)) + 1.0; }

}  // namespace dorvek
