#pragma once
// Working-stress design constants from the material parameters.
#include "common/checked.h"
#include "model/records.h"
#include "model/results.h"
#include "solver/materials.h"

namespace dorvek {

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
    // k, j and R of one bar kind from the stored fs, n and fc. fs = 0 (fy 0) gives k = 1.
    auto barConstants = [&out](double fs, float& k, float& j, float& R) {
        k = toSingle(cdiv(1.0, cdiv(fs, static_cast<double>(out.n) * out.fc) + 1.0));
        j = toSingle(1.0 - static_cast<double>(k) / 3.0);
        R = toSingle(static_cast<double>(out.fc) * 0.5 * k * static_cast<double>(j));
    };
    out.fc = toSingle(in.fcu * in.CF);
    // Es = 2040000 ksc, Ec = 4270 w^1.5 sqrt(fc').
    out.n = toSingle(cdiv(2040000.0, cpow(in.w, 1.5) * 4270.0 * csqrt(in.fcu)));
    out.fsRB = toSingle(in.fyRB * in.SF);
    barConstants(out.fsRB, out.kRB, out.jRB, out.RRB);
    out.fsDB = toSingle(in.fyDB * in.SF);
    barConstants(out.fsDB, out.kDB, out.jDB, out.RDB);
    out.vcb = toSingle(AllowableBeamShearStress(in.fcu));
    out.vcp = toSingle(AllowablePunchingShearStress(in.fcu));
}

// The run's constants: the working-stress constants of the parameters, then the
// allowable stresses of column bars. Raises RunError as ComputeWorkingStressConstants.
void ComputeDesignConstants(const ParameterBlock& in, DesignParameters& out);

}  // namespace dorvek
