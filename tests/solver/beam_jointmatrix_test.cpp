// The in-place inversion of the joint matrix skips the updates that cannot change a
// stored value; its results must be those of the full Gauss-Jordan sweep, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "common/runerror.h"
#include "solver/jointmatrix.h"

using namespace dorvek;

namespace {

// The full sweep over every row and column, each value computed in double and stored
// as a 32-bit real.
void fullSweep(std::vector<float>& k, int n) {
    auto at = [&](int r, int c) -> float& { return k[static_cast<std::size_t>(r) * n + c]; };
    for (int j = 0; j < n; ++j) at(j, j) = static_cast<float>(double(at(j, j)) + 1.0);
    for (int p = 0; p < n; ++p) {
        const float d = static_cast<float>(double(at(p, p)) - 1.0);
        for (int q = 0; q < n; ++q) at(p, q) = static_cast<float>(double(at(p, q)) / d);
        for (int r = 0; r < n; ++r) {
            if (r == p) continue;
            const double f = at(r, p);
            for (int q = 0; q < n; ++q) at(r, q) = static_cast<float>(double(at(r, q)) - f * double(at(p, q)));
        }
    }
    for (int j = 0; j < n; ++j) at(j, j) = static_cast<float>(double(at(j, j)) - 1.0);
}

// The joint matrix of spans of the given lengths: 4/L on the diagonal from each span
// at the joint, 2/L beside it.
std::vector<float> jointMatrix(const std::vector<float>& spans) {
    const int n = static_cast<int>(spans.size()) + 1;
    std::vector<float> k(static_cast<std::size_t>(n) * n, 0.0f);
    for (int i = 0; i + 1 < n; ++i) {
        const float t = static_cast<float>(2.0 / spans[i]);
        const float near = static_cast<float>(double(t) + t);
        k[static_cast<std::size_t>(i) * n + i] = static_cast<float>(double(k[static_cast<std::size_t>(i) * n + i]) + near);
        k[static_cast<std::size_t>(i + 1) * n + i + 1] = near;
        k[static_cast<std::size_t>(i) * n + i + 1] = t;
        k[static_cast<std::size_t>(i + 1) * n + i] = t;
    }
    return k;
}

bool sameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

TEST(JointMatrix, SameBitsAsTheFullSweep) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> length(0.5f, 12.0f);
    for (int trial = 0; trial < 300; ++trial) {
        const int spans = 2 + trial % 40;
        std::vector<float> l(spans);
        for (float& x : l) x = length(rng);
        std::vector<float> fast = jointMatrix(l), full = fast;
        InvertJointMatrix(fast, spans + 1);
        fullSweep(full, spans + 1);
        ASSERT_TRUE(sameBits(fast, full)) << "trial " << trial;
    }
}

// Spans of negative length (nodes running backwards) give negative pivots, where the
// skipped updates could matter: the sweep then goes over everything.
TEST(JointMatrix, NegativePivotsSameBitsAsTheFullSweep) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> length(0.5f, 12.0f);
    int inverted = 0;
    for (int trial = 0; trial < 100; ++trial) {
        std::vector<float> l(2 + trial % 10);
        for (float& x : l) x = (rng() % 3 == 0 ? -1.0f : 1.0f) * length(rng);
        std::vector<float> fast = jointMatrix(l), full = fast;
        const int n = static_cast<int>(l.size()) + 1;
        bool fastFailed = false, fullFailed = false;
        try {
            InvertJointMatrix(fast, n);
        } catch (const RunError&) {
            fastFailed = true;
        }
        fullSweep(full, n);
        for (float v : full) fullFailed |= !std::isfinite(v);
        ASSERT_EQ(fastFailed, fullFailed) << "trial " << trial;
        if (!fastFailed) {
            ASSERT_TRUE(sameBits(fast, full)) << "trial " << trial;
            ++inverted;
        }
    }
    EXPECT_GT(inverted, 50);
}

TEST(JointMatrix, InverseOfTwoEqualSpans) {
    // Spans of 4 m: [[1, .5, 0], [.5, 2, .5], [0, .5, 1]].
    std::vector<float> k = jointMatrix({4, 4});
    InvertJointMatrix(k, 3);
    // Cofactors over the determinant 1.5.
    const double expected[9] = {7.0 / 6, -1.0 / 3, 1.0 / 6, -1.0 / 3, 2.0 / 3, -1.0 / 3, 1.0 / 6, -1.0 / 3, 7.0 / 6};
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(k[i], expected[i], 1e-6) << i;
}

TEST(JointMatrix, ZeroPivotFailsTheRun) {
    std::vector<float> k(4, 0.0f);
    try {
        InvertJointMatrix(k, 2);
        FAIL();
    } catch (const RunError& e) {
        EXPECT_EQ(e.kind(), RunErrorKind::DivisionByZero);
    }
}

}  // namespace
