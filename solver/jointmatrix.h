#pragma once
// The joint stiffness matrix of a continuous beam line, inverted in place.
#include <vector>

namespace dorvek {

// Inverts a tridiagonal matrix of order n (row-major, 32-bit) in place by Gauss-Jordan
// without pivoting, with the identity laid over the matrix: 1 is added to the diagonal,
// each pivot row is divided by its pivot less 1 and eliminated from every other row in
// increasing order, and 1 is taken off the diagonal again. Every entry is computed in
// double and stored as a 32-bit real. A zero pivot or an overflow raises RunError.
void InvertJointMatrix(std::vector<float>& k, int n);

}  // namespace dorvek
