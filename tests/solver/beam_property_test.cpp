// Many generated lines (random spans, overhangs, uniform segment loads, point loads at
// inner nodes and on the supports): each line's reactions balance its loads, and its
// support moments and reactions agree with an independent three-moment solution in
// double precision, to within the precision of the 32-bit results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "tests/support/analysis_tables.h"
#include "tests/support/floors.h"
#include "tests/support/three_moment.h"
#include "solver/stages.h"

using namespace dorvek;
using dorvek::test::GeneratedLine;
using dorvek::test::ProjectBuilder;
using dorvek::test::Reference;

namespace {

TEST(BeamProperty, ReactionsBalanceAndMomentsMatchTheThreeMomentEquation) {
    std::mt19937 rng(20240607);
    std::vector<GeneratedLine> lines;
    ProjectBuilder f;
    for (int i = 0; i < 600; ++i) {
        lines.push_back(test::generate(rng));
        const GeneratedLine& g = lines.back();
        const int line = f.lineAlongX(g.xs, g.status, g.seg, static_cast<float>(i));
        for (std::size_t k = 0; k < g.xs.size(); ++k) f.pointLoad(f.nodeAt(g.xs[k], static_cast<float>(i)), g.loads[k]);
        ASSERT_EQ(line, i + 1);
    }
    Project p = test::ReadyForAnalysis(f.build());
    BeamAnalysis(p, {});

    double worstMoment = 0, worstReaction = 0, worstMax = 0;
    for (int i = 1; i <= static_cast<int>(lines.size()); ++i) {
        const GeneratedLine& g = lines[i - 1];
        const Reference ref = test::solve(g);
        const BeamAnalysisResult& r = p.results().BeamAnalysisResults[i];
        const BeamSupports& sup = p.results().BeamReactions[i];
        ASSERT_EQ(sup.SupportCount, static_cast<int>(ref.moments.size()));

        // Scale of the line's forces and moments: all its load, and that load on the
        // whole length of the line.
        const double length = g.xs.back() - g.xs.front();
        const double force = std::max(ref.totalLoad, 1e-3);
        const double moment = force * length;

        double sum = 0;
        for (int k = 1; k <= sup.SupportCount; ++k) sum += sup.Reaction[k];
        EXPECT_NEAR(sum, ref.totalLoad, 2e-6 * force * sup.SupportCount) << "line " << i;

        for (int k = 1; k <= sup.SupportCount; ++k) {
            const double left = k > 1 ? r.MRight[k - 1] : (r.LeftOverhang ? r.MRight[0] : 0.0);
            const double right = k <= r.SpanCount ? r.MLeft[k] : (r.RightOverhang ? r.MLeft[k] : 0.0);
            EXPECT_NEAR(left, ref.moments[k - 1], 1e-6 * moment) << "line " << i << " support " << k;
            EXPECT_NEAR(right, ref.moments[k - 1], 1e-6 * moment) << "line " << i << " support " << k;
            EXPECT_NEAR(sup.Reaction[k], ref.reactions[k - 1], 4e-6 * force) << "line " << i << " support " << k;
            worstMoment = std::max(worstMoment, std::fabs(left - ref.moments[k - 1]) / moment);
            worstReaction = std::max(worstReaction, std::fabs(sup.Reaction[k] - ref.reactions[k - 1]) / force);
        }
        // The span maxima: the largest sample, found at a place where the moment is that
        // large (near-equal samples may fall either way).
        for (int s = 1; s <= r.SpanCount; ++s) {
            EXPECT_NEAR(r.MMax[s], ref.spanMax[s - 1], 1e-6 * moment) << "line " << i << " span " << s;
            EXPECT_NEAR(ref.momentAt(s - 1, r.XMax[s]), ref.spanMax[s - 1], 1e-6 * moment)
                << "line " << i << " span " << s;
            worstMax = std::max(worstMax, std::fabs(r.MMax[s] - ref.spanMax[s - 1]) / moment);
        }
    }
    std::printf("worst relative errors: support moment %.3g, reaction %.3g, span maximum %.3g\n",
                worstMoment, worstReaction, worstMax);
}

}  // namespace
