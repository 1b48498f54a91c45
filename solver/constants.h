#pragma once
// Working-stress design constants from the material parameters.
#include "model/records.h"
#include "model/results.h"

namespace dorvek {

// The working-stress rules, each result stored as a 32-bit real; they raise RunError where
// the material makes them undefined (a zero or negative unit weight or fc', and the like).
// fc = CF fc' (ksc).
float AllowableConcreteStress(double fcu, double CF);
// n = Es / Ec with Es = 2040000 ksc and Ec = 4270 w^1.5 sqrt(fc'), w in t/cu.m.
float ModularRatio(double w, double fcu);
// Of one bar kind, in this order: fs = SF fy, k = 1 / (fs / (n fc) + 1), j = 1 - k / 3 and
// R = fc k j / 2 (ksc); each written before the next is worked. fs = 0 gives k = 1.
void BarStressConstants(double fy, double SF, double n, double fc, float& fs, float& k, float& j, float& R);
// Allowable beam shear 0.29 sqrt(fc') and punching shear 0.53 sqrt(fc') (ksc).
float AllowableBeamShear(double fcu);
float AllowablePunchingShear(double fcu);

// Computes the fourteen constants into `out` in their order, each stored as a 32-bit
// real before the next reads it. Raises RunError on a zero or negative unit weight or
// fc', a zero CF and the like; the fields computed before the fault keep their values.
void ComputeDesignConstants(const ParameterBlock& in, DesignParameters& out);

}  // namespace dorvek
