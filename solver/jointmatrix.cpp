#include "solver/jointmatrix.h"

#include <algorithm>
#include <cmath>

#include "common/runerror.h"
#include "solver/beamline_geometry.h"

namespace dorvek {

// The joint matrix is tridiagonal. While every pivot is positive, before pivot p the
// entries right of column p + 1 in rows up to p + 1, and below row p + 1 in column p,
// are exactly +0, and an update with a +0 factor or a +0 entry leaves a value unchanged
// bit for bit; so those updates are skipped. A pivot that is not positive could bring
// a -0 into play, and from there on every entry is updated.
namespace {

// row[q] -= f * pivot[q] for q < reach, in double, stored as 32-bit reals. Written four
// at a time so that the compiler can use packed arithmetic; each value is computed
// exactly as in the plain loop.
void Eliminate(float* __restrict row, const float* __restrict pivot, double f, int reach) {
    int q = 0;
    for (; q + 4 <= reach; q += 4) {
        const float a0 = static_cast<float>(double(row[q]) - f * double(pivot[q]));
        const float a1 = static_cast<float>(double(row[q + 1]) - f * double(pivot[q + 1]));
        const float a2 = static_cast<float>(double(row[q + 2]) - f * double(pivot[q + 2]));
        const float a3 = static_cast<float>(double(row[q + 3]) - f * double(pivot[q + 3]));
        row[q] = a0;
        row[q + 1] = a1;
        row[q + 2] = a2;
        row[q + 3] = a3;
    }
    for (; q < reach; ++q) row[q] = static_cast<float>(double(row[q]) - f * double(pivot[q]));
}

}  // namespace

void InvertJointMatrix(std::vector<float>& k, int n) {
    auto at = [&](int row, int col) -> float& { return k[static_cast<std::size_t>(row) * n + col]; };
    for (int j = 0; j < n; ++j) at(j, j) = toSingle(double(at(j, j)) + 1.0);
    bool dense = false;
    for (int p = 0; p < n; ++p) {
        const float d = toSingle(double(at(p, p)) - 1.0);
        if (d == 0.0f) raiseRunError(RunErrorKind::DivisionByZero, "division by zero");
        if (!(d > 0.0f)) dense = true;
        const int reach = dense ? n : std::min(p + 2, n);
        float* const pivotRow = &at(p, 0);
        for (int q = 0; q < reach; ++q) pivotRow[q] = static_cast<float>(double(pivotRow[q]) / d);
        for (int r = 0; r < reach; ++r) {
            if (r == p) continue;
            float* const row = &at(r, 0);
            Eliminate(row, pivotRow, row[p], reach);
        }
    }
    // An entry that overflowed stays infinite or NaN through every later step (pivots
    // are checked as they are taken), so one look at the end finds it.
    for (const float v : k)
        if (!std::isfinite(v)) raiseRunError(RunErrorKind::Overflow, "overflow");
    for (int j = 0; j < n; ++j) at(j, j) = toSingle(double(at(j, j)) - 1.0);
}

}  // namespace dorvek
