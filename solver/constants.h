#pragma once
// Working-stress design constants from the material parameters.
#include "common/checked.h"
#include "model/records.h"
#include "model/results.h"
#include "solver/materials.h"

namespace dorvek {

// The working-stress rules, each result stored as a 32-bit real; they raise RunError where
// the material makes them undefined (a zero or negative unit weight or fc', and the like).
// fc = CF fc' (ksc).
float AllowableConcreteStress(double fcu, double CF);
// n = Es / Ec with Es = 2040000 ksc and Ec = 4270 w^1.5 sqrt(fc'), w in t/cu.m.
float ModularRatio(double w, double fcu);
// fs = SF fy of one bar kind (ksc); SFc in place of SF gives its stress as column bars.
float AllowableBarStress(double fy, double SF);
// Of one bar kind from its stored fs, n and fc, in this order: k = 1 / (fs / (n fc) + 1),
// j = 1 - k / 3 and R = fc k j / 2 (ksc); each written before the next is worked. fs = 0
// gives k = 1.
void NeutralAxisConstants(double fs, double n, double fc, float& k, float& j, float& R);

// What the constants are worked from: fc' (ksc), the concrete unit weight w (t/cu.m, for
// the modular ratio only), fy of round and of deformed bars (ksc), and the allowable-stress
// factors fc / fc' and fs / fy.
struct WorkingStressMaterial {
    double fcu = 0, w = 0, fyRB = 0, fyDB = 0, CF = 0, SF = 0;
};

// fc, n, fs, k, j, R of round then of deformed bars, vcb and vcp into the members of those
// names of `out` (the run's DesignParameters, a footing designer's own constants), in
// this order, each stored as a 32-bit real before the next reads it. Raises RunError on a
// zero or negative unit weight or fc', a zero CF and the like; the members computed
// before the fault keep their values.
template <class Constants>
void ComputeWorkingStressConstants(const WorkingStressMaterial& in, Constants& out) {
    out.fc = AllowableConcreteStress(in.fcu, in.CF);
    out.n = ModularRatio(in.w, in.fcu);
    out.fsRB = AllowableBarStress(in.fyRB, in.SF);
    NeutralAxisConstants(out.fsRB, out.n, out.fc, out.kRB, out.jRB, out.RRB);
    out.fsDB = AllowableBarStress(in.fyDB, in.SF);
    NeutralAxisConstants(out.fsDB, out.n, out.fc, out.kDB, out.jDB, out.RDB);
    out.vcb = toSingle(AllowableBeamShearStress(in.fcu));
    out.vcp = toSingle(AllowablePunchingShearStress(in.fcu));
}

// The run's constants: the working-stress constants of the parameters, then the
// allowable stresses of column bars. Raises RunError as ComputeWorkingStressConstants.
void ComputeDesignConstants(const ParameterBlock& in, DesignParameters& out);

}  // namespace dorvek
