#pragma once
// Working-stress design constants from the material parameters.
#include "model/records.h"
#include "model/results.h"

namespace dorvek {

// Computes the fourteen constants into `out` in their order, each stored as a 32-bit
// real before the next reads it. Raises RunError on a zero or negative unit weight or
// fc', a zero CF and the like; the fields computed before the fault keep their values.
void ComputeDesignConstants(const ParameterBlock& in, DesignParameters& out);

}  // namespace dorvek
