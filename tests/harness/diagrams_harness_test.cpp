// "BeamDiagrams" of the design harness checked against what the diagrams must show,
// worked out apart from them: at the far end of every part the rebuilt shear and moment
// are the end values the analysis stored, and every moment sample lies on the moment
// curve of an independent three-moment solution (generated lines) or on the closed form
// of a cantilever (the small floor's overhang); on a span, never above its largest
// moment.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "solver/stages.h"
#include "tests/harness/diagrams_section.h"
#include "tests/harness/harness_json.h"
#include "tests/harness/harness_runner.h"
#include "tests/harness/result_json.h"
#include "tests/support/analysis_tables.h"
#include "tests/support/project_builder.h"
#include "tests/support/three_moment.h"

using namespace dorvek;

namespace {

double at(const QJsonArray& a, int i) { return a[i].toDouble(); }

// The scales of one line, from what the analysis stored: its largest shear, and the
// larger of its largest moment and that shear over the whole line (the size of the
// terms a moment is summed from).
struct LineScale {
    double force = 0, moment = 0;
};
LineScale ScaleOf(const QJsonObject& r) {
    LineScale s;
    double length = 0;
    for (const auto& name : {"VLeft", "VRight"})
        for (const auto& v : r[name].toArray()) s.force = std::max(s.force, std::fabs(v.toDouble()));
    for (const auto& v : r["SpanLength"].toArray()) length += v.toDouble();
    s.moment = s.force * length;
    for (const auto& name : {"MLeft", "MRight", "MMax"})
        for (const auto& v : r[name].toArray()) s.moment = std::max(s.moment, std::fabs(v.toDouble()));
    s.force = std::max(s.force, 1e-3);
    s.moment = std::max(s.moment, 1e-3);
    return s;
}

// The far ends of every part of every line against VRight and MRight of its entry.
void ExpectFarEndsOnTheStoredEnds(const QJsonArray& diagrams, const QJsonArray& results,
                                  const std::vector<LineScale>& scales) {
    ASSERT_EQ(diagrams.size(), results.size());
    for (int i = 0; i < diagrams.size(); ++i) {
        const QJsonObject r = results[i].toObject();
        const LineScale scale = scales[static_cast<std::size_t>(i)];
        const QJsonArray parts = diagrams[i].toObject()["Parts"].toArray();
        ASSERT_FALSE(parts.isEmpty()) << "line " << i + 1;
        for (const auto& item : parts) {
            const QJsonObject part = item.toObject();
            const int e = part["Entry"].toInt();
            EXPECT_NEAR(part["FarShear"].toDouble(), at(r["VRight"].toArray(), e), 4e-6 * scale.force)
                << "line " << i + 1 << " entry " << e;
            EXPECT_NEAR(part["FarMoment"].toDouble(), at(r["MRight"].toArray(), e), 1e-6 * scale.moment)
                << "line " << i + 1 << " entry " << e;
        }
    }
}

TEST(BeamDiagramsHarness, TheSmallFloorsPartsEndOnTheStoredEndValues) {
    const std::string base = std::string(DORVEK_SOURCE_DIR) + "/examples/smallfloor";
    const test::HarnessOutput run =
        test::RunDesignHarness("'" + base + ".hcd' '" + base + ".dft' --diagrams");
    ASSERT_EQ(run.status, 0);
    const QJsonObject out = test::ParseHarnessJson(run.text);
    const QJsonArray diagrams = out["BeamDiagrams"].toArray(), results = out["BeamAnalysisResults"].toArray();
    std::vector<LineScale> scales;
    for (const auto& r : results) scales.push_back(ScaleOf(r.toObject()));
    ExpectFarEndsOnTheStoredEnds(diagrams, results, scales);

    // B1 runs 0..8 m on columns with a right overhang to 9.5 m: the overhang holds only its
    // segment load (0.342 t/m) and ends free: 0 at its far end, w a^2 / 2 hogging at the
    // column; the whole line is 351 px over 9.5 m.
    const QJsonArray b1 = diagrams[0].toObject()["Parts"].toArray();
    ASSERT_EQ(b1.size(), 3);
    const QJsonObject overhang = b1[2].toObject();
    EXPECT_EQ(overhang["Kind"].toString(), "RightOverhang");
    const QJsonArray moment = overhang["Moment"].toArray();
    EXPECT_NEAR(moment[0].toArray()[1].toDouble(), -0.342 * 1.5 * 1.5 / 2, 1e-6);
    for (const auto& sample : moment) {
        const double a = sample.toArray()[0].toDouble(), m = sample.toArray()[1].toDouble();
        EXPECT_NEAR(m, -0.342 * (1.5 - a) * (1.5 - a) / 2, 2e-6) << "at " << a;
    }
    // Columns of 1 px: 1.5 m of 351 px over 9.5 m, rounded, is 55 samples after the start.
    EXPECT_EQ(moment.size(), 1 + 55);
}

// Generated lines analysed by the run, their diagrams read through the harness section.
TEST(BeamDiagramsHarness, GeneratedLinesFollowTheThreeMomentSolution) {
    std::mt19937 rng(20251217);
    std::vector<test::GeneratedLine> lines;
    test::ProjectBuilder f;
    for (int i = 0; i < 150; ++i) {
        lines.push_back(test::generate(rng));
        const test::GeneratedLine& g = lines.back();
        f.lineAlongX(g.xs, g.status, g.seg, static_cast<float>(i));
        for (std::size_t k = 0; k < g.xs.size(); ++k) f.pointLoad(f.nodeAt(g.xs[k], static_cast<float>(i)), g.loads[k]);
    }
    Project p = test::ReadyForAnalysis(f.build());
    BeamAnalysis(p, {});
    p.results().ResultsValid = true;

    Writer w;
    std::string error;
    ASSERT_TRUE(DiagramsSection(p, true, {}, w, error)) << error;
    const QJsonArray diagrams = test::ParseHarnessJson("{\"Start\": 0" + w.out + "}")["BeamDiagrams"].toArray();

    const QJsonArray results = test::ParseHarnessJson(ResultsJson(p))["BeamAnalysisResults"].toArray();
    // The scales of the analysis's own check: all the line's load, and that load over the
    // line's length.
    std::vector<test::Reference> refs;
    std::vector<LineScale> scales;
    for (const test::GeneratedLine& g : lines) {
        refs.push_back(test::solve(g));
        const double force = std::max(refs.back().totalLoad, 1e-3);
        scales.push_back({force, force * (double(g.xs.back()) - g.xs.front())});
    }
    ExpectFarEndsOnTheStoredEnds(diagrams, results, scales);

    double worst = 0;
    for (int i = 1; i <= static_cast<int>(lines.size()); ++i) {
        const test::GeneratedLine& g = lines[i - 1];
        const test::Reference& ref = refs[static_cast<std::size_t>(i) - 1];
        const BeamAnalysisResult& r = p.results().BeamAnalysisResults[i];
        const LineScale scale = scales[static_cast<std::size_t>(i) - 1];
        std::vector<int> supports;
        for (std::size_t k = 0; k < g.xs.size(); ++k)
            if (g.status[k] == 1) supports.push_back(static_cast<int>(k));
        // Half a pixel column, m.
        const double halfColumn = 0.5 * (double(g.xs.back()) - g.xs.front()) / 351;
        for (const auto& item : diagrams[i - 1].toObject()["Parts"].toArray()) {
            const QJsonObject part = item.toObject();
            const std::string kind = part["Kind"].toString().toStdString();
            const int e = part["Entry"].toInt();
            // The part's nodes, as positions of the line.
            const int first = kind == "LeftOverhang" ? 0 : supports[static_cast<std::size_t>(e) - 1];
            const int last = kind == "LeftOverhang"    ? supports.front()
                             : kind == "RightOverhang" ? static_cast<int>(g.xs.size()) - 1
                                                       : supports[static_cast<std::size_t>(e)];
            for (const auto& sample : part["Moment"].toArray()) {
                const double a = sample.toArray()[0].toDouble(), m = sample.toArray()[1].toDouble();
                const double expected = kind == "LeftOverhang"    ? ref.leftOverhangAt(a)
                                        : kind == "RightOverhang" ? ref.rightOverhangAt(a)
                                                                  : ref.momentAt(e - 1, a);
                // The columns of a segment are rounded, so its last one may lie up to half a
                // column past its end node, where it still takes the segment's own curve:
                // without that node's load P, and with its own uniform load w1 in place of
                // the next segment's w2. On that curve the moment is M + P d + (w2 - w1) d^2 / 2.
                bool onCurve = std::fabs(m - expected) <= 1e-6 * scale.moment;
                // Past the part's last node the reference continues the loads as they were
                // (and the right overhang's free end takes no further load).
                for (int k = first + 1; k <= last && !onCurve; ++k) {
                    const double d = a - (double(g.xs[k]) - g.xs[first]);
                    if (d <= 0 || d > halfColumn + 1e-6) continue;
                    const bool end = k == last;
                    const double load = end && kind != "RightOverhang" ? 0.0 : g.loads[k];
                    const double next = end ? 0.0 : g.seg[k];
                    const double extended = expected + load * d + (next - g.seg[k - 1]) * d * d / 2;
                    onCurve = std::fabs(m - extended) <= 1e-6 * scale.moment;
                }
                EXPECT_TRUE(onCurve) << "line " << i << " " << kind << " at " << a << ": " << m << " against "
                                     << expected;
                worst = std::max(worst, std::fabs(m - expected) / scale.moment);
                // The samples on the span itself stay below its largest moment; the extended
                // curves past a loaded node or past the right support may pass it.
                const double length = double(g.xs[last]) - g.xs[first];
                if (kind == "Span" && a <= length && std::fabs(m - expected) <= 1e-6 * scale.moment) {
                    EXPECT_LE(m, r.MMax[e] + 1e-6 * scale.moment) << "line " << i << " span " << e << " at " << a;
                }
            }
        }
    }
    std::printf("worst relative moment error of the samples: %.3g\n", worst);
}

}  // namespace
