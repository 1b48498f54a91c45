#include "solver/constants.h"

#include "solver/stages.h"

namespace dorvek {

void ComputeDesignConstants(const ParameterBlock& in, DesignParameters& out) {
    const WorkingStressMaterial m{static_cast<double>(in.fcu), in.w,  static_cast<double>(in.fyRB),
                                  static_cast<double>(in.fyDB), in.CF, in.SF};
    ComputeWorkingStressConstants(m, out);
    out.fsColRB = toSingle(static_cast<double>(in.fyRB) * in.SFc);
    out.fsColDB = toSingle(static_cast<double>(in.fyDB) * in.SFc);
}

void PropertySolve(Project& p) { ComputeDesignConstants(p.Parameters, p.Results.Design); }

}  // namespace dorvek
