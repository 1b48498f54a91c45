#include "solver/constants.h"

#include "common/checked.h"
#include "solver/materials.h"
#include "solver/stages.h"

namespace dorvek {

float AllowableConcreteStress(double fcu, double CF) { return toSingle(fcu * CF); }

float ModularRatio(double w, double fcu) { return toSingle(cdiv(2040000.0, cpow(w, 1.5) * 4270.0 * csqrt(fcu))); }

void BarStressConstants(double fy, double SF, double n, double fc, float& fs, float& k, float& j, float& R) {
    fs = toSingle(fy * SF);
    k = toSingle(cdiv(1.0, cdiv(static_cast<double>(fs), n * fc) + 1.0));
    j = toSingle(1.0 - static_cast<double>(k) / 3.0);
    R = toSingle(fc * 0.5 * k * static_cast<double>(j));
}

float AllowableBeamShear(double fcu) { return toSingle(AllowableBeamShearStress(fcu)); }
float AllowablePunchingShear(double fcu) { return toSingle(AllowablePunchingShearStress(fcu)); }

void ComputeDesignConstants(const ParameterBlock& in, DesignParameters& out) {
    const WorkingStressMaterial m{static_cast<double>(in.fcu), in.w,  static_cast<double>(in.fyRB),
                                  static_cast<double>(in.fyDB), in.CF, in.SF};
    ComputeWorkingStressConstants(m, out);
    out.fsColRB = toSingle(static_cast<double>(in.fyRB) * in.SFc);
    out.fsColDB = toSingle(static_cast<double>(in.fyDB) * in.SFc);
}

void PropertySolve(Project& p) { ComputeDesignConstants(p.Parameters, p.Results.Design); }

}  // namespace dorvek
