// Span maxima: the largest moment of every span sampled each centimetre, and its
// distance from the span's own left support.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "tests/support/analysis_tables.h"
#include "tests/support/floors.h"
#include "common/checked.h"
#include "solver/beamsolvers.h"
#include "solver/stages.h"

using namespace dorvek;
using dorvek::test::ProjectBuilder;

namespace {

TEST(SpanMax, UniformLoadPeaksAtMidspan) {
    ProjectBuilder f;
    const int line = f.lineAlongX({0, 5}, {1, 1}, {2});
    Project p = test::ReadyForAnalysis(f.build());
    BeamAnalysis(p, {});
    // M = 5x - x^2: 6.25 t-m at 2.5 m.
    EXPECT_NEAR(p.results().BeamAnalysisResults[line].MMax[1], 6.25, 1e-5);
    EXPECT_FLOAT_EQ(p.results().BeamAnalysisResults[line].XMax[1], 2.5f);
}

TEST(SpanMax, PointLoadPeaksAtItsNode) {
    ProjectBuilder f;
    const int line = f.lineAlongX({0, 2, 6}, {1, 0, 1}, {0, 0});
    Project p = test::ReadyForAnalysis(f.build());
    p.change([&](Model& m) { m.NodeRecords[p.results().BeamLines[line].NodeNo[2]].PointLoad = 2; });
    BeamAnalysis(p, {});
    // 4/3 * 2 = 2.667 t-m at the node, the last sample of the first segment; the
    // moments after it fall.
    EXPECT_NEAR(p.results().BeamAnalysisResults[line].MMax[1], 8.0 / 3, 1e-5);
    EXPECT_FLOAT_EQ(p.results().BeamAnalysisResults[line].XMax[1], 2.0f);
}

// A span hogging throughout, at a constant moment: the first of the equal largest
// samples is the left-end value itself.
TEST(SpanMax, HoggingSpanKeepsTheFirstOfEqualSamples) {
    ProjectBuilder f;
    const int line = f.lineAlongX({0, 2, 3, 5}, {0, 1, 1, 0}, {0, 0, 0});
    Project p = test::ReadyForAnalysis(f.build());
    const BeamLine& bl = p.results().BeamLines[line];
    p.change([&](Model& m) {
        m.NodeRecords[bl.NodeNo[1]].PointLoad = 10;
        m.NodeRecords[bl.NodeNo[4]].PointLoad = 10;
    });
    BeamAnalysis(p, {});
    const BeamAnalysisResult& r = p.results().BeamAnalysisResults[line];
    EXPECT_FLOAT_EQ(r.MLeft[1], -20.0f);
    EXPECT_FLOAT_EQ(r.MMax[1], -20.0f);
    EXPECT_FLOAT_EQ(r.XMax[1], 0.0f);
    // The overhangs have no maximum of their own.
    EXPECT_EQ(r.MMax[0], 0.0f);
    EXPECT_EQ(r.MMax[2], 0.0f);
}

// Loads on the two supports of a span (a column's point load, a reaction carried into
// a node) change neither the maximum nor its place.
TEST(SpanMax, LoadsOnSupportsChangeNothing) {
    ProjectBuilder f;
    const int line = f.lineAlongX({0, 5}, {1, 1}, {2});
    Project p = test::ReadyForAnalysis(f.build());
    BeamLine& bl = p.results().BeamLines[line];
    p.change([&](Model& m) {
        m.NodeRecords[bl.NodeNo[1]].PointLoad = 4;
        m.NodeRecords[bl.NodeNo[2]].PointLoad = 6;
    });
    bl.NodeLoad[1] = 4;
    bl.NodeLoad[2] = 6;
    BeamAnalysis(p, {});
    EXPECT_NEAR(p.results().BeamAnalysisResults[line].MMax[1], 6.25, 1e-5);
    EXPECT_FLOAT_EQ(p.results().BeamAnalysisResults[line].XMax[1], 2.5f);
}

// Two 4 m spans under 1 t/m: the second span starts at -2 t-m with 2.5 t and peaks
// at 2.5 m from its own left support.
TEST(SpanMax, SecondSpanMeasuredFromItsOwnSupport) {
    ProjectBuilder f;
    const int line = f.lineAlongX({0, 4, 8}, {1, 1, 1}, {1, 1});
    Project p = test::ReadyForAnalysis(f.build());
    BeamAnalysis(p, {});
    const BeamAnalysisResult& r = p.results().BeamAnalysisResults[line];
    EXPECT_NEAR(r.MMax[1], 1.125, 1e-5);
    EXPECT_FLOAT_EQ(r.XMax[1], 1.5f);
    EXPECT_NEAR(r.MMax[2], 1.125, 1e-5);
    EXPECT_FLOAT_EQ(r.XMax[2], 2.5f);
}

// A line along Y measures along Y.
TEST(SpanMax, LineAlongY) {
    ProjectBuilder f;
    const int line = f.line({f.nodeAt(3, 1), f.nodeAt(3, 6)}, {1, 1}, {2});
    Project p = test::ReadyForAnalysis(f.build());
    ASSERT_TRUE(p.results().BeamLines[line].Vertical);
    BeamAnalysis(p, {});
    EXPECT_NEAR(p.results().BeamAnalysisResults[line].MMax[1], 6.25, 1e-5);
    EXPECT_FLOAT_EQ(p.results().BeamAnalysisResults[line].XMax[1], 2.5f);
}

// A line running along neither axis has no distances to measure.
TEST(SpanMax, SlantingLineFailsTheRun) {
    ProjectBuilder f;
    f.line({f.nodeAt(0, 0), f.nodeAt(4, 3)}, {1, 1}, {1});
    Project p = test::ReadyForAnalysis(f.build());
    try {
        BeamAnalysis(p, {});
        FAIL();
    } catch (const RunError& e) {
        EXPECT_EQ(e.kind(), RunErrorKind::BadData);
    }
}

// The search written plainly, sample table and three passes as the rule gives them,
// every value stored as a 32-bit real at once.
std::vector<std::pair<float, float>> plainSpanMaxima(const Project& p, int line) {
    const BeamLine& bl = p.results().BeamLines[line];
    const BeamAnalysisResult& r = p.results().BeamAnalysisResults[line];
    const BeamSupports& sup = p.results().BeamReactions[line];
    auto c = [&](int pos) { return bl.Coords[pos].X; };
    auto round = [](double v) { return static_cast<long long>(roundHalfEven(v)); };
    std::vector<std::pair<float, float>> out;
    int from = 1;
    for (int s = 1; s <= r.SpanCount; ++s) {
        int left = from;
        while (bl.NodeNo[left] != sup.SupportNode[s]) ++left;
        int right = left + 1;
        while (bl.NodeNo[right] != sup.SupportNode[s + 1]) ++right;
        const int u = right - left;
        std::vector<float> pl(u + 1), w(u + 1), a(u + 1), x(u + 1);
        for (int k = 1; k <= u; ++k) {
            const int m = left + k - 1;
            pl[k] = k == 1 ? 0.0f : toSingle(double(bl.NodeLoad[m]) + p.model().NodeRecords[bl.NodeNo[m]].PointLoad);
            w[k] = bl.SegLoad[m];
            a[k] = toSingle(double(c(m + 1)) - c(m));
            x[k] = toSingle(double(c(m + 1)) - c(left));
        }
        long long n = 0;
        for (int k = 1; k <= u; ++k) n = round(100.0 * a[k] + double(n));
        for (int j = 1; j <= u; ++j) n = std::max(n, round(100.0 * x[j]));
        std::vector<float> m(static_cast<std::size_t>(n) + 1, 0.0f);
        const double ml = r.MLeft[s], vl = r.VLeft[s];
        m[0] = r.MLeft[s];
        auto xi = [](long long k) { return toSingle(static_cast<double>(k) / 100.0); };
        for (int j = 1; j <= u; ++j)
            for (long long k = round(100.0 * x[j - 1] + 1); k <= round(100.0 * x[j]); ++k)
                m[k] = toSingle(ml + vl * xi(k));
        for (int j = 1; j <= u; ++j)
            for (long long k = round(100.0 * x[j - 1] + 1); k <= round(100.0 * x[j]); ++k)
                for (int i = 2; i <= j; ++i) m[k] = toSingle(m[k] - double(pl[i]) * (double(xi(k)) - x[i - 1]));
        for (int j = 1; j <= u; ++j)
            for (long long k = round(100.0 * x[j - 1] + 1); k <= round(100.0 * x[j]); ++k) {
                for (int i = 1; i <= j - 1; ++i)
                    m[k] = toSingle(m[k] - double(w[i]) * a[i] * (double(xi(k)) - x[i - 1] - double(a[i]) / 2));
                const double part = double(xi(k)) - x[j - 1];
                m[k] = toSingle(m[k] - double(w[j]) * (part * part) / 2);
            }
        float best = m[0], at = 0;
        for (int j = 1; j <= u; ++j)
            for (long long k = round(100.0 * x[j - 1] + 1); k <= round(100.0 * x[j]); ++k)
                if (m[k] > best) {
                    best = m[k];
                    at = xi(k);
                }
        out.emplace_back(best, at);
        from = right;
    }
    return out;
}

// Lines on a grid of 1/8 m, where a node may sit at a half centimetre from its span's
// support (0.375 m is 37.5 cm) and two segments then share a sample; some segments have
// no length (two nodes at one position), and a sample may then lie in three segments.
TEST(SpanMax, SameBitsAsThePlainSearch) {
    std::mt19937 rng(5);
    ProjectBuilder f;
    for (int i = 0; i < 300; ++i) {
        const float y = static_cast<float>(i);
        std::vector<int> nodes{f.node(0, y)};
        std::vector<int16_t> status{static_cast<int16_t>(rng() % 2)};
        const int count = 3 + static_cast<int>(rng() % 10);
        float x = 0;
        bool lastStill = false;
        for (int k = 1; k < count; ++k) {
            // No length only between two steps that have one, and never at a support.
            const bool still = k > 1 && k < count - 1 && !lastStill && rng() % 6 == 0;
            x += still ? 0.0f : static_cast<float>(1 + rng() % 40) / 8.0f;
            nodes.push_back(f.node(x, y));
            status.push_back(!still && rng() % 3 == 0 ? 1 : 0);
            lastStill = still;
        }
        status[1] = 1;
        status.back() = 1;
        std::vector<float> seg;
        for (int k = 1; k < count; ++k) seg.push_back(static_cast<float>(rng() % 300) / 100.0f);
        for (int n : nodes) f.pointLoad(n, static_cast<float>(rng() % 500) / 100.0f);
        f.line(nodes, status, seg);
    }
    Project p = test::ReadyForAnalysis(f.build());
    BeamAnalysis(p, {});
    for (int line = 1; line <= p.model().Heading.BeamCount; ++line) {
        const auto plain = plainSpanMaxima(p, line);
        const BeamAnalysisResult& r = p.results().BeamAnalysisResults[line];
        for (int s = 1; s <= r.SpanCount; ++s) {
            ASSERT_EQ(std::bit_cast<uint32_t>(r.MMax[s]), std::bit_cast<uint32_t>(plain[s - 1].first))
                << "line " << line << " span " << s;
            ASSERT_EQ(std::bit_cast<uint32_t>(r.XMax[s]), std::bit_cast<uint32_t>(plain[s - 1].second))
                << "line " << line << " span " << s;
        }
    }
}

}  // namespace
