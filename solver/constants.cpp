/*
 * Works out a run's working-stress design constants from its material parameters. PropertySolve
 * passes the model's parameters to ComputeDesignConstants, which fills DesignParameters through
 * the shared template and then adds the column bar stresses.
 */
#include "solver/constants.h"

#include "common/checked.h"
#include "solver/materials.h"
#include "solver/stages.h"

namespace dorvek {

float AllowableConcreteStress(double fcu, double CF) { return toSingle(fcu * CF); }

float ModularRatio(double w, double fcu) { return toSingle(cdiv(2040000.0, cpow(w, 1.5) * 4270.0 * csqrt(fcu))); }

float AllowableBarStress(double fy, double SF) { return toSingle(fy * SF); }

void NeutralAxisConstants(double fs, double n, double fc, float& k, float& j, float& R) {
    // k = 1 / (1 + fs / (n fc)). Example: fs 1200, n 10, fc 90 gives k about 0.4286, j about
    // 0.857, R about 16.5.
    k = toSingle(cdiv(1.0, cdiv(fs, n * fc) + 1.0));
    j = toSingle(1.0 - static_cast<double>(k) / 3.0);
    R = toSingle(fc * 0.5 * k * static_cast<double>(j));
}

void ComputeDesignConstants(const ParameterBlock& in, DesignParameters& out) {
    WorkingStressMaterial m;
    m.fcu = in.fcu;  // fc', ksc
    m.w = in.w;
    m.fyRB = in.fyRB;
    m.fyDB = in.fyDB;
    m.CF = in.CF;
    m.SF = in.SF;
    ComputeWorkingStressConstants(m, out);
    // Column bars take their own factor SFc, not SF.
    out.fsColRB = AllowableBarStress(in.fyRB, in.SFc);
    out.fsColDB = AllowableBarStress(in.fyDB, in.SFc);
}

void PropertySolve(Project& p) { ComputeDesignConstants(p.model().Parameters, p.results().Design); }

}  // namespace dorvek
