#pragma once
// The rules of concrete and steel that the slab, beam and column designs share: the
// unit weight of reinforced concrete in self weights, the area of a bar with pi taken as
// 22/7, the allowable shear stresses of the concrete and the working-stress constants of
// a bar kind.
#include "model/results.h"

namespace dorvek {

// Unit weight of reinforced concrete in every self weight, t/cu.m. (The parameter w is
// another value: it enters only the modular ratio.)
inline constexpr double kConcreteUnitWeight = 2.4;

// Self weight of a concrete strip `width` m wide and `depth` m deep, t per m of its
// length; a slab's weight per sq.m is that of a strip 1 m wide.
inline double ConcreteSelfWeight(double width, double depth) { return width * kConcreteUnitWeight * depth; }

// Area of one bar of `diameter` mm, sq.cm: (22/7) (d/10)^2 / 4, in double.
inline double BarArea(double diameter) {
    const double cm = diameter / 10.0;
    return 22.0 / 7.0 * (cm * cm) / 4.0;
}

// Allowable shear stress of the concrete of a beam, 0.29 sqrt(fc'), and of a footing
// in punching, 0.53 sqrt(fc'), ksc, for fc' in ksc; in double. The run keeps them as
// 32-bit reals (vcb, vcp); the beam design takes the double, as the stored real differs
// from it in the last bit. A negative fc' raises InvalidCall.
double AllowableBeamShearStress(double fcu);
double AllowablePunchingShearStress(double fcu);

// The working-stress constants of the bars of one kind (Results.Design).
struct BarConstants {
    float k = 0, j = 0, R = 0;  // R in ksc
    float fs = 0;               // allowable stress in flexure, ksc
    float fsColumn = 0;         // allowable stress as column bars, ksc
};

// The constants of bar kind 1 (round bars) or 2 (deformed bars). Any other kind raises
// BadData naming `member` (the slab, beam or column bars it was chosen for).
BarConstants BarConstantsOfKind(const DesignParameters& d, int barKind, const char* member);

}  // namespace dorvek
