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
void InvertJointMatrix(std::vector<float>& k, int n) {
    auto at = [&](int row, int col) -> float& { return k[static_cast<std::size_t>(row) * n + col]; };
    for (int j = 0; j < n; ++j) at(j, j) = f32(double(at(j, j)) + 1.0);
    bool dense = false;
    for (int p = 0; p < n; ++p) {
        const float d = f32(double(at(p, p)) - 1.0);
        if (d == 0.0f) raise(RunErrorKind::DivisionByZero, "division by zero");
        if (!(d > 0.0f)) dense = true;
        const int reach = dense ? n : std::min(p + 2, n);
        float* const pivotRow = &at(p, 0);
        for (int q = 0; q < reach; ++q) pivotRow[q] = static_cast<float>(double(pivotRow[q]) / d);
        for (int r = 0; r < reach; ++r) {
            if (r == p) continue;
            float* const row = &at(r, 0);
            const double f = row[p];
            for (int q = 0; q < reach; ++q)
                row[q] = static_cast<float>(double(row[q]) - f * double(pivotRow[q]));
        }
    }
    // An entry that overflowed stays infinite or NaN through every later step (pivots
    // are checked as they are taken), so one look at the end finds it.
    for (const float v : k)
        if (!std::isfinite(v)) raise(RunErrorKind::Overflow, "overflow");
    for (int j = 0; j < n; ++j) at(j, j) = f32(double(at(j, j)) - 1.0);
}

}  // namespace dorvek
