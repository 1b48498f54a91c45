// Generated beams of 1 to 20 spans with overhangs and partial uniform and point loads,
// against the independent double-precision calculation of beam_reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "beamcalc/drawframe.h"
#include "beamcalc/sampling.h"
#include "beamcalc/solver.h"
#include "common/scripted_prompt.h"
#include "tests/beamcalc/beam_reference.h"

using namespace dorvek;
using namespace dorvek::beam;
using namespace dorvek::test;

namespace {

struct Generated {
    Varibles v;
    RefBeam ref;
};

class BeamGenerator {
public:
    explicit BeamGenerator(unsigned seed) : rng_(seed) {}

    Generated next() {
        Generated g;
        Varibles& v = g.v;
        const int n = std::uniform_int_distribution<int>(1, kMaxSpans)(rng_);
        v.NumSpan = static_cast<int16_t>(n);
        v.BeamType = static_cast<uint8_t>(std::uniform_int_distribution<int>(1, 4)(rng_));
        v.BeamDefined = true;
        g.ref.spans.resize(n + 2);
        for (int i = 0; i <= n + 1; ++i) {
            const bool overhang = i == 0 || i == n + 1;
            if ((i == 0 && !HasLeftOverhang(v)) || (i == n + 1 && !HasRightOverhang(v))) continue;
            const float L = length(overhang ? 0.3 : 0.5, overhang ? 4 : 12);
            v.Span[i].L = L;
            g.ref.spans[i].L = L;
            addUniformLoads(v, g.ref.spans[i], i);
            addPointLoads(v, g.ref.spans[i], i, i == 0 ? Side::FreeLeft : i == n + 1 ? Side::FreeRight : Side::Interior);
        }
        // At least one load on an interior span.
        if (v.NumPload[1] == 0) {
            v.NumPload[1] = 1;
            v.Pload[1][1] = PloadData{5, v.Span[1].L / 2};
            g.ref.spans[1].point.push_back({5, static_cast<double>(v.Span[1].L / 2)});
        }
        return g;
    }

private:
    enum class Side { FreeLeft, Interior, FreeRight };

    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    // Lengths and positions: often on an odd multiple of 0.125 m, halfway between two
    // samples; otherwise anywhere.
    float length(double lo, double hi) {
        if (chance(0.4)) return static_cast<float>(0.125 * (2 * std::floor(uniform(lo, hi) * 4) + 1));
        return static_cast<float>(uniform(lo, hi));
    }
    float position(double lo, double hi) {
        if (hi - lo > 0.25 && chance(0.4)) {
            const double k = std::floor(uniform(lo * 4, hi * 4 - 0.5));
            return static_cast<float>(std::clamp(0.125 * (2 * k + 1), lo, hi));
        }
        return static_cast<float>(uniform(lo, hi));
    }

    void addUniformLoads(Varibles& v, RefSpan& ref, int i) {
        const float L = v.Span[i].L;
        const int count = std::uniform_int_distribution<int>(0, kLoadSlots)(rng_);
        float a = 0;
        for (int j = 1; j <= count; ++j) {
            a = std::max(a, position(0, L));
            const float end = position(a, L);
            const float c = static_cast<float>(static_cast<double>(L) - end);
            const float w = static_cast<float>(uniform(0.1, 5));
            v.Uload[i][j] = MakeUniformLoad(L, w, a, c);
            ref.uniform.push_back({w, a, static_cast<double>(L) - a - c});
        }
        v.NumUload[i] = static_cast<int16_t>(count);
    }

    void addPointLoads(Varibles& v, RefSpan& ref, int i, Side side) {
        const float L = v.Span[i].L;
        const int count = std::uniform_int_distribution<int>(0, kLoadSlots)(rng_);
        std::vector<float> ds;
        for (int j = 0; j < count; ++j) ds.push_back(position(0, L));
        if (side == Side::FreeLeft && chance(0.3) && !ds.empty()) ds[0] = 0;
        if (side == Side::FreeRight && chance(0.3) && !ds.empty()) ds[0] = L;
        std::sort(ds.begin(), ds.end());
        ds.erase(std::unique(ds.begin(), ds.end()), ds.end());
        int j = 0;
        for (float d : ds) {
            if ((d <= 0 && side != Side::FreeLeft) || (d >= L && side != Side::FreeRight)) continue;
            const float p = static_cast<float>(uniform(0.1, 10));
            v.Pload[i][++j] = PloadData{p, d};
            ref.point.push_back({p, d});
        }
        v.NumPload[i] = static_cast<int16_t>(j);
    }

    std::mt19937 rng_;
};

// A moment scale of the beam: the largest (span load x span length), T-m.
double momentScale(const RefBeam& b) {
    double s = 0;
    for (const RefSpan& sp : b.spans) s = std::max(s, sp.total() * sp.L);
    return s;
}

// How far a sample may stand from the moment curve: float32 precision of the scale, a
// point load's jump of slope over the half sample spacing between a load and the
// sample it falls on, a uniform load's curvature over the same distance, and, on a
// beam of several spans, the level support line of end moments within 0.0005.
double sampleTolerance(const RefSpan& s, double scale, bool levelLine) {
    double t = 2e-5 * scale + (levelLine ? 5e-4 : 0);
    for (const RefPoint& p : s.point) t += p.p * 0.0051;
    for (const RefUniform& u : s.uniform) t += u.w * 1.3e-5;
    return t;
}

}  // namespace

TEST(GeneratedBeams, BalanceAndAgreeWithAnIndependentCalculation) {
    BeamGenerator gen(20240514);
    for (int run = 0; run < 400; ++run) {
        Generated g = gen.next();
        Varibles& v = g.v;
        const int n = v.NumSpan;
        SCOPED_TRACE("beam " + std::to_string(run) + ", " + std::to_string(n) + " spans, type " +
                     std::to_string(v.BeamType));
        ScriptedPrompt prompt;
        ASSERT_EQ(BeamSolution(v, prompt), SolveOutcome::Solved);
        const RefResult ref = SolveReference(g.ref);
        const double scale = momentScale(g.ref);

        // The reactions balance the loads: vertical forces and moments about the
        // beam's left end.
        FindTotalLength(v);
        const SpanEnds ends = FindXref(v);
        double load = 0, loadMoment = 0, react = 0, reactMoment = 0;
        for (int i = v.FirstSpan; i <= v.LastSpan; ++i) {
            const RefSpan& s = g.ref.spans[i];
            const double x0 = ends.XL[i];
            for (const RefUniform& u : s.uniform) {
                load += u.w * u.b;
                loadMoment += u.w * u.b * (x0 + u.a + u.b / 2);
            }
            for (const RefPoint& p : s.point) {
                load += p.p;
                loadMoment += p.p * (x0 + p.d);
            }
        }
        for (int i = 1; i <= n + 1; ++i) {
            const double x = i <= n ? ends.XL[i] : ends.XR[n];
            react += v.Reaction[i];
            reactMoment += v.Reaction[i] * x;
        }
        EXPECT_NEAR(react, load, 1e-5 * load);
        EXPECT_NEAR(reactMoment, loadMoment, 1e-5 * load * v.TotalLength);

        // Support moments and reactions as the independent calculation has them.
        for (int i = 0; i <= n; ++i) EXPECT_NEAR(v.Msup[i], ref.Msup[i], 1e-5 * scale) << "Msup " << i;
        for (int i = 1; i <= n + 1; ++i) EXPECT_NEAR(v.Reaction[i], ref.Reaction[i], 1e-5 * load) << "R " << i;

        // Every sample of every span lies on the moment and shear curves, and the span
        // maximum is the largest of them.
        for (int i = 1; i <= n; ++i) {
            const RefSpan& s = g.ref.spans[i];
            const SampleGrid grid = SamplesOf(v.Span[i].L);
            const std::vector<float> m = SpanMoments(v, i);
            const std::vector<float> sh = SpanShearSamples(v, i, v.Vend[i][0]);
            const double tol = sampleTolerance(s, scale, n > 1);
            double best = -1e300;
            for (size_t k = 0; k < m.size(); ++k) {
                const double x = grid.position(static_cast<int32_t>(k));
                const double exact =
                    SimpleSpanMoment(s, x) + ref.Msup[i - 1] * (1 - x / s.L) + ref.Msup[i] * x / s.L;
                best = std::max(best, exact);
                ASSERT_NEAR(m[k], exact, tol) << "span " << i << " sample " << k;
                // Shear: a sample within half a spacing of a point load may stand on
                // either side of it.
                double shearTol = 2e-5 * load + 0.0051 * [&] {
                    double w = 0;
                    for (const RefUniform& u : s.uniform) w += u.w;
                    return w;
                }();
                for (const RefPoint& p : s.point)
                    if (std::fabs(x - p.d) <= 0.0051) shearTol += p.p;
                const double exactShear = SimpleSpanShear(s, x) + (ref.Msup[i] - ref.Msup[i - 1]) / s.L;
                ASSERT_NEAR(sh[k], exactShear, shearTol) << "span " << i << " shear sample " << k;
            }
            EXPECT_NEAR(v.Mmax[i], best, tol) << "Mmax " << i;
            EXPECT_NEAR(v.Vend[i][0], ref.Vleft[i], 1e-5 * load) << "Vend " << i;
        }
        for (int i : {0, n + 1}) {
            if (i == 0 ? !HasLeftOverhang(v) : !HasRightOverhang(v)) continue;
            const RefSpan& s = g.ref.spans[i];
            const SampleGrid grid = SamplesOf(v.Span[i].L);
            const std::vector<float> m = OverhangMomentSamples(v, i);
            const double tol = sampleTolerance(s, scale, false);
            for (size_t k = 0; k < m.size(); ++k)
                ASSERT_NEAR(m[k], OverhangMoment(s, grid.position(static_cast<int32_t>(k)), i != 0), tol)
                    << "overhang " << i << " sample " << k;
        }
    }
}

// ---- Beams up to the longest span the program takes ----

namespace {

// A beam given span by span to both the program and the independent calculation.
struct LongBeam {
    Varibles v;
    RefBeam ref;
};

struct SpanLoadsGiven {
    float L;
    std::vector<std::array<float, 3>> uniform;  // w, a, c
    std::vector<std::array<float, 2>> point;    // P, d
};

LongBeam makeLongBeam(const std::vector<SpanLoadsGiven>& interior, const SpanLoadsGiven* left,
                      const SpanLoadsGiven* right) {
    LongBeam b;
    Varibles& v = b.v;
    const int n = static_cast<int>(interior.size());
    v.NumSpan = static_cast<int16_t>(n);
    v.BeamType = left ? (right ? kBothOverhangs : kLeftOverhang) : (right ? kRightOverhang : kNoOverhang);
    v.BeamDefined = true;
    b.ref.spans.resize(n + 2);
    auto put = [&](int i, const SpanLoadsGiven& s) {
        v.Span[i].L = s.L;
        b.ref.spans[i].L = s.L;
        for (const auto& [w, a, c] : s.uniform) {
            v.Uload[i][++v.NumUload[i]] = MakeUniformLoad(s.L, w, a, c);
            b.ref.spans[i].uniform.push_back({w, a, static_cast<double>(s.L) - a - c});
        }
        for (const auto& [p, d] : s.point) {
            v.Pload[i][++v.NumPload[i]] = PloadData{p, d};
            b.ref.spans[i].point.push_back({p, d});
        }
    };
    if (left) put(0, *left);
    for (int i = 1; i <= n; ++i) put(i, interior[static_cast<size_t>(i - 1)]);
    if (right) put(n + 1, *right);
    return b;
}

// The largest moment of a span by the independent calculation, looked for at every
// centimetre-free place that matters: a fine mesh, both ends and every point load.
double referenceSpanMax(const RefSpan& s, double ma, double mb) {
    auto at = [&](double x) { return SimpleSpanMoment(s, x) + ma * (1 - x / s.L) + mb * x / s.L; };
    double best = at(0);
    for (int k = 1; k <= 4000; ++k) best = std::max(best, at(s.L * k / 4000));
    for (const RefPoint& p : s.point) best = std::max(best, at(p.d));
    return best;
}

struct LongBeamCase {
    const char* name;
    LongBeam (*build)();
};

SpanLoadsGiven fullLoad(float L, float w) { return {L, {{w, 0, 0}}, {}}; }

LongBeam twoSpansOfSevenKilometres() { return makeLongBeam({fullLoad(7000, 1), fullLoad(7000, 1)}, nullptr, nullptr); }

LongBeam twentySpansOfTenKilometresWithOverhangs() {
    std::vector<SpanLoadsGiven> spans;
    for (int i = 0; i < kMaxSpans; ++i) spans.push_back(fullLoad(10000, 1 + 0.25f * (i % 3)));
    const SpanLoadsGiven left{10000, {{2, 0, 0}}, {{50, 0}}};
    const SpanLoadsGiven right{9999.99f, {{1, 100, 5000}}, {{30, 9999.99f}}};
    return makeLongBeam(spans, &left, &right);
}

// A load on the last metre of a 7 km span, next to its support: the load terms of its
// two ends nearly cancel.
LongBeam loadNextToTheSupportOfALongSpan() {
    return makeLongBeam({{7000, {{5, 6999, 0}}, {}}, {7000, {}, {{3, 0.5f}}}, {7000, {{1, 0, 6999}}, {}}}, nullptr,
                        nullptr);
}

// The shortest span between the longest ones.
LongBeam oneSampleBetweenTenKilometres() {
    return makeLongBeam({fullLoad(10000, 1), {0.01f, {}, {{4, 0.005f}}}, {10000, {{2, 2500, 2500}}, {{7, 1234.5f}}},
                         {3, {{1, 0, 0}}, {}}, fullLoad(9999.99f, 0.5f)},
                        nullptr, nullptr);
}

LongBeam alternatingLongSpansWithPartialLoads() {
    std::vector<SpanLoadsGiven> spans;
    for (int i = 0; i < 19; ++i) {
        const float L = i % 2 ? 8000.f : 6000.f;
        spans.push_back({L, {{1.5f, L / 8, L / 3}, {0.7f, L / 2, 0}}, {{10, L / 7}, {20, L * 0.9f}}});
    }
    const SpanLoadsGiven left{4000, {{1, 1000, 1000}}, {}};
    return makeLongBeam(spans, &left, nullptr);
}

class LongBeamAccuracy : public ::testing::TestWithParam<LongBeamCase> {};

}  // namespace

// Every beam the program takes is solved to 1e-4 of its largest moment.
TEST_P(LongBeamAccuracy, SupportAndSpanMomentsWithinATenThousandthOfTheLargest) {
    LongBeam b = GetParam().build();
    Varibles& v = b.v;
    const int n = v.NumSpan;
    ScriptedPrompt prompt;
    ASSERT_EQ(BeamSolution(v, prompt), SolveOutcome::Solved);
    const RefResult ref = SolveReference(b.ref);
    std::vector<double> refMax(static_cast<size_t>(n) + 1, 0);
    double largest = 0, load = 0;
    for (int i = 0; i <= n; ++i) largest = std::max(largest, std::fabs(ref.Msup[i]));
    for (int i = 1; i <= n; ++i) {
        refMax[i] = referenceSpanMax(b.ref.spans[i], ref.Msup[i - 1], ref.Msup[i]);
        largest = std::max(largest, std::fabs(refMax[i]));
    }
    for (const RefSpan& s : b.ref.spans) load += s.total();
    for (int i = 0; i <= n; ++i) EXPECT_NEAR(v.Msup[i], ref.Msup[i], 1e-4 * largest) << "Msup " << i;
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(v.Mmax[i], refMax[i], 1e-4 * largest) << "Mmax " << i;
    // The supports of a span of 0.01 m between long ones carry reactions of 1e8 t of
    // opposite sign: stored as floats they hold 7 digits, so their sum balances the
    // load to the float step of the largest reaction.
    double largestReaction = 0;
    for (int i = 1; i <= n + 1; ++i) largestReaction = std::max(largestReaction, std::fabs(ref.Reaction[i]));
    const double rTol = 1e-4 * load + 2e-7 * (n + 1) * largestReaction;
    for (int i = 1; i <= n + 1; ++i) EXPECT_NEAR(v.Reaction[i], ref.Reaction[i], rTol) << "R " << i;
    double react = 0;
    for (int i = 1; i <= n + 1; ++i) react += v.Reaction[i];
    EXPECT_NEAR(react, load, rTol);
}

INSTANTIATE_TEST_SUITE_P(
    GeneratedBeams, LongBeamAccuracy,
    ::testing::Values(LongBeamCase{"TwoSpansOfSevenKilometres", twoSpansOfSevenKilometres},
                      LongBeamCase{"TwentySpansOfTenKilometresWithOverhangs", twentySpansOfTenKilometresWithOverhangs},
                      LongBeamCase{"LoadNextToTheSupportOfALongSpan", loadNextToTheSupportOfALongSpan},
                      LongBeamCase{"OneSampleBetweenTenKilometres", oneSampleBetweenTenKilometres},
                      LongBeamCase{"AlternatingLongSpansWithPartialLoads", alternatingLongSpansWithPartialLoads}),
    [](const auto& row) { return std::string(row.param.name); });
