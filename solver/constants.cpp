#include "solver/constants.h"

#include "common/checked.h"
#include "solver/materials.h"
#include "solver/stages.h"

namespace dorvek {

namespace {

// k, j and R of one bar kind from the stored fs, n and fc. fs = 0 (fy 0) gives k = 1.
void NeutralAxisConstants(double fs, double n, double fc, float& k, float& j, float& R) {
    k = toSingle(cdiv(1.0, cdiv(fs, n * fc) + 1.0));
    j = toSingle(1.0 - static_cast<double>(k) / 3.0);
    R = toSingle(fc * 0.5 * k * static_cast<double>(j));
}

}  // namespace

void ComputeDesignConstants(const ParameterBlock& in, DesignParameters& out) {
    const double fcu = in.fcu;  // fc', ksc
    const double w = in.w;      // t/cu.m
    out.fc = toSingle(fcu * in.CF);
    // Es = 2040000 ksc, Ec = 4270 w^1.5 sqrt(fc').
    out.n = toSingle(cdiv(2040000.0, cpow(w, 1.5) * 4270.0 * csqrt(fcu)));

    out.fsRB = toSingle(static_cast<double>(in.fyRB) * in.SF);
    out.fsColRB = toSingle(static_cast<double>(in.fyRB) * in.SFc);
    NeutralAxisConstants(out.fsRB, out.n, out.fc, out.kRB, out.jRB, out.RRB);

    out.fsDB = toSingle(static_cast<double>(in.fyDB) * in.SF);
    out.fsColDB = toSingle(static_cast<double>(in.fyDB) * in.SFc);
    NeutralAxisConstants(out.fsDB, out.n, out.fc, out.kDB, out.jDB, out.RDB);

    out.vcb = toSingle(AllowableBeamShearStress(fcu));
    out.vcp = toSingle(AllowablePunchingShearStress(fcu));
}

void PropertySolve(Project& p) { ComputeDesignConstants(p.Parameters, p.Results.Design); }

}  // namespace dorvek
