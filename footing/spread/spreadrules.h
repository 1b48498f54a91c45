#pragma once
// The working-stress rules of one spread footing of sides X (along X) and Y (along Y)
// under a column of sides a (along X) and b (along Y): the depth estimates, the checks at
// a chosen depth and the bars of each direction. The frame's square footings (X = Y = B)
// and the one-footing designer call the same rules.
// Every value is kept as a 32-bit real; each expression is worked in double and rounded
// when it is stored. Units: m, t, t/sq.m, t-m, kg (bond shear), ksc, sq.cm, cm, mm (bars).
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "common/checked.h"

namespace dorvek {

// The working-stress constants a footing design uses: the run's design constants, or the
// one-footing designer's own.
struct FootingMaterial {
    float fc = 0, n = 0;
    float fsRB = 0, kRB = 0, jRB = 0, RRB = 0;
    float fsDB = 0, kDB = 0, jDB = 0, RDB = 0;
    float vcb = 0;  // allowable beam shear stress, ksc
    float vcp = 0;  // allowable punching shear stress, ksc
    double fcu = 0; // fc', ksc, for the bond stress
};

// fs, j and R of a bar kind. A kind other than RB or DB raises RunError: a design needs
// to know its bars.
struct BarKindConstants {
    float fs, j, R;
};
BarKindConstants BarConstantsOf(const FootingMaterial& m, uint8_t kind);

struct FootingGeometry {
    float X = 0, Y = 0;  // footing sides, m
    float a = 0, b = 0;  // column sides along X and Y, m
};

// Soil pressure of a load spread over the footing, t/sq.m.
float FootingPressure(const FootingGeometry& g, float load);

// The depths needed for bending, beam shear and punching under the pressure q, with R1
// and R2 the R of the X and the Y bars. A negative discriminant of the punching root, a
// zero side or R raises RunError.
struct DepthEstimates {
    float Mx = 0, My = 0;  // t-m
    float DepthMomentX = 0, DepthMomentY = 0, DepthShearX = 0, DepthShearY = 0, DepthPunching = 0;  // m
    float d0 = 0;  // the largest, a later estimate replacing an earlier one only when larger
};
DepthEstimates EstimateDepths(const FootingGeometry& g, float q, float R1, float R2, float vcb, float vcp);

// The frame's effective depth: d0 rounded up to the next 0.1 m through the "0.0" text of
// d0 + 0.05, so an exact multiple goes up a full step (0.25 gives 0.3, 0.3f gives 0.4).
float RoundUpDepth(float d0);

// Thickness, real weight, design load and soil pressure of a footing of effective depth d
// carrying the column load P.
struct FootingLoad {
    float T = 0;  // m, cover + d
    float W = 0;  // t, concrete at 2.4 t/cu.m
    float Pd = 0; // t, P + W
    float q = 0;  // t/sq.m
};
FootingLoad FootingLoadAtDepth(const FootingGeometry& g, float P, float cover, float d);

// Moments, bond shears and stresses of the footing at depth d under the pressure q.
struct FootingStresses {
    float MRx = 0, Mx = 0, Vx = 0;  // t-m, t-m, kg: bars parallel to X
    float MRy = 0, My = 0, Vy = 0;  // bars parallel to Y
    float vx = 0, vy = 0;           // ksc, beam shear at d from the column faces
    float vp = 0;                   // ksc, punching at d/2 around the column
};
FootingStresses FootingStressesAt(const FootingGeometry& g, float q, float d, float R1, float R2);

// The checks in the order they are made; each fails only when strictly above its limit.
enum class FootingCheck { BendingX, BendingY, ShearX, ShearY, Punching };
std::vector<FootingCheck> FailedChecks(const FootingStresses& s, float vcb, float vcp);
// The warning of a failed check.
const char* FootingCheckText(FootingCheck c);
// The warning of a soil pressure above the allowable bearing.
inline constexpr const char* kMsgBearingExceeded = "หน่วยแรงแบกทานที่เกิดขึ้นมากกว่าค่าที่ยอมให้";

// The bars of one direction: steel for the moment M (t-m), bond for the shear V (kg),
// bar kind and diameter (mm), effective depth d (m).
struct BarDesign {
    float As = 0;  // sq.cm
    float u = 0;   // ksc, allowable bond stress (capped at 11 for RB, 35 for DB)
    float So = 0;  // cm, required sum of bar perimeters
    double n = 0;  // bars: the larger of the counts by area and by perimeter (a whole number)
};
BarDesign DesignBars(const FootingMaterial& m, uint8_t kind, int16_t diaMm, float M, float V, float d);

// Bars to cover `needed` at `perBar` each: the whole part of the quotient plus one, so an
// exact quotient still gets one more bar.
double BarCount(double needed, double perBar);

// Writes what the checks and the bars of a designed footing found into its record (a
// frame footing or the one-footing designer's), with the bars it was designed with; the
// bar counts as the record keeps them (16-bit whole numbers or 32-bit reals).
template <class Record>
void RecordFootingDesign(Record& r, const FootingStresses& st, const BarDesign& bx, const BarDesign& by,
                         uint8_t longType, int16_t longDia, uint8_t shortType, int16_t shortDia) {
    r.Mx = st.Mx;
    r.My = st.My;
    r.BondShearX = st.Vx;
    r.BondShearY = st.Vy;
    r.MRx = st.MRx;
    r.MRy = st.MRy;
    r.ShearStressX = st.vx;
    r.ShearStressY = st.vy;
    r.PunchStress = st.vp;
    r.Asx = bx.As;
    r.Asy = by.As;
    r.ux = bx.u;
    r.uy = by.u;
    r.Sox = bx.So;
    r.Soy = by.So;
    if constexpr (std::is_same_v<decltype(r.nX), int16_t>) {
        r.nX = toInt16(bx.n);
        r.nY = toInt16(by.n);
    } else {
        r.nX = toSingle(bx.n);
        r.nY = toSingle(by.n);
    }
    r.LongBarType = longType;
    r.LongBarDia = longDia;
    r.ShortBarType = shortType;
    r.ShortBarDia = shortDia;
}

}  // namespace dorvek
