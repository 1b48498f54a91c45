// The shear and moment diagrams on the recording surface: hand-checked ordinates,
// labels and their weights, the segment colours, the span-maximum marks and the cases
// without a scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "beamcalc/diagrams.h"
#include "beamcalc/drawframe.h"
#include "beamcalc/sampling.h"
#include "beamcalc/solver.h"
#include "common/numtext.h"
#include "common/recording_surface.h"
#include "common/scripted_prompt.h"
#include "tests/beamcalc/beam_builder.h"

using namespace dorvek;
using namespace dorvek::beam;
using namespace dorvek::test;

namespace {

constexpr double kEps = 1e-6;

// On a 4:3 screen: ShearY = -2, MomentY = -9.
void calculate(Varibles& v) {
    ScriptedPrompt prompt;
    ASSERT_EQ(BeamSolution(v, prompt), SolveOutcome::Solved);
    v.Analysed = true;
    SetDrawScale(v, 1024, 768);
}

struct Drawn {
    RecordingSurface s{1024, 768};
    explicit Drawn(const Varibles& v) { s.setWorld(v.DrawXL, v.DrawYT, v.DrawXR, v.DrawYB); }
    std::vector<Primitive> polylines(Colour c) const {
        std::vector<Primitive> out;
        for (const Primitive& p : s.of(Primitive::Polyline))
            if (p.colour == c) out.push_back(p);
        return out;
    }
    std::vector<Primitive> texts(const std::string& t) const {
        std::vector<Primitive> out;
        for (const Primitive& p : s.of(Primitive::Text))
            if (p.text == t) out.push_back(p);
        return out;
    }
    double h() const { return s.textHeight("M"); }
};

void expectPoint(const WorldPoint& p, double x, double y) {
    EXPECT_NEAR(p.x, x, kEps);
    EXPECT_NEAR(p.y, y, kEps);
}

// The labels standing on (x, y) or hanging below it, in weight `bold`.
void expectLabel(const Drawn& d, const std::string& text, double x, double top, bool bold) {
    const std::vector<Primitive> found = d.texts(text);
    ASSERT_EQ(found.size(), 1u) << text;
    EXPECT_NEAR(found[0].x2, x, kEps) << text;
    EXPECT_NEAR(found[0].y2, top, kEps) << text;
    EXPECT_EQ(found[0].font.bold, bold) << text;
}

// One span of 4 m under 1 T/m: end shears +-2 (scale 1), maximum 2 T-m at midspan.
Varibles oneSpanUnderAFullUniformLoad() {
    Varibles v = MakeBeam({4});
    AddUniform(v, 1, 1, 0, 0);
    calculate(v);
    return v;
}

}  // namespace

TEST(ShearDiagram, OneSpanUnderAFullUniformLoadRunsStraightBetweenItsEndValues) {
    const Varibles v = oneSpanUnderAFullUniformLoad();
    Drawn d(v);
    PlotShear(d.s, v);
    ASSERT_EQ(d.s.of(Primitive::Point).size(), 1u);
    expectPoint({d.s.of(Primitive::Point)[0].x1, d.s.of(Primitive::Point)[0].y1}, 0, -2);
    const std::vector<Primitive> curve = d.polylines(Palette::LightMagenta);
    ASSERT_EQ(curve.size(), 1u);
    const std::vector<WorldPoint>& p = curve[0].points;
    ASSERT_EQ(p.size(), 1u + 1u + 400u + 1u);  // pen, left end, samples 1..400, back to the base line
    expectPoint(p[0], 0, -2);
    expectPoint(p[1], 0, 0);
    for (size_t k = 2; k + 1 < p.size(); ++k) EXPECT_NEAR(p[k].y, -2 + (2 - p[k].x), 1e-5) << k;
    expectPoint(p[p.size() - 2], 4, -4);
    expectPoint(p.back(), 4, -2);
    // Both ends labelled, both the extreme magnitude: "2.000" stands on its point,
    // "-2.000" hangs below its own.
    expectLabel(d, "2.000", 0, 0 + d.h(), true);
    expectLabel(d, "-2.000", 4, -4, true);
    EXPECT_EQ(d.s.textColour(), Colour(Palette::Black));
    EXPECT_FALSE(d.s.font().bold);
}

TEST(MomentDiagram, OneSpanUnderAFullUniformLoadMarksItsMaximumAtMidspan) {
    const Varibles v = oneSpanUnderAFullUniformLoad();
    Drawn d(v);
    PlotMoment(d.s, v);
    // Light blue while positive; the last segment runs to exactly 0 at the right
    // support and is black.
    const std::vector<Primitive> blue = d.polylines(Palette::LightBlue);
    const std::vector<Primitive> black = d.polylines(Palette::Black);
    ASSERT_EQ(blue.size(), 1u);
    ASSERT_EQ(black.size(), 1u);
    ASSERT_EQ(blue[0].points.size(), 400u);
    expectPoint(blue[0].points[0], 0, -9);
    expectPoint(blue[0].points[200], 2, -7);  // scale 1: M = 2 at x = 2
    expectPoint(black[0].points[0], 3.99, blue[0].points.back().y);
    expectPoint(black[0].points[1], 4, -9);
    EXPECT_EQ(d.s.of(Primitive::Point)[0].colour, Colour(Palette::Black));

    // No support label; the maximum, bold, and the dimension of its place reading 2.000.
    const std::vector<Primitive> labels = d.texts("2.000");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_NEAR(labels[0].x2, 2, kEps);
    EXPECT_NEAR(labels[0].y2, -7 + d.h(), kEps);
    EXPECT_TRUE(labels[0].font.bold);
    EXPECT_NEAR(labels[1].x2 + d.s.textWidth("2.000") / 2, 1, kEps);
    EXPECT_NEAR(labels[1].y2, -5.5 + d.h(), kEps);
    EXPECT_FALSE(labels[1].font.bold);
    const std::vector<Primitive> dims = d.s.of(Primitive::Line);
    ASSERT_EQ(dims.size(), 3u);
    const double want[3][4] = {{0, -5.8, 0, -5.2}, {0, -5.5, 2, -5.5}, {2, -5.8, 2, -5.2}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(dims[i].x1, want[i][0], kEps);
        EXPECT_NEAR(dims[i].y1, want[i][1], kEps);
        EXPECT_NEAR(dims[i].x2, want[i][2], kEps);
        EXPECT_NEAR(dims[i].y2, want[i][3], kEps);
        EXPECT_EQ(dims[i].colour, Colour(Palette::Black));
    }
    EXPECT_EQ(d.texts("0.000").size(), 0u);
    EXPECT_EQ(d.s.drawWidth(), 1);
}

// Two spans of 4 m under 2 T/m: shears 3, -5 | 5, -3 (scale 0.4), support moment -4
// (scale 0.5), span maxima 2.25 at 1.5 m from the outer supports.
TEST(Diagrams, TwoEqualSpansLabelBothShearsAtTheInnerSupport) {
    Varibles v = MakeBeam({4, 4});
    AddUniform(v, 1, 2, 0, 0);
    AddUniform(v, 2, 2, 0, 0);
    calculate(v);
    Drawn d(v);
    PlotShear(d.s, v);
    expectLabel(d, "3.000", 0, -2 + 0.4 * 3 + d.h(), false);
    expectLabel(d, "-5.000", 4, -2 - 0.4 * 5, true);
    expectLabel(d, "5.000", 4, -2 + 0.4 * 5 + d.h(), true);
    expectLabel(d, "-3.000", 8, -2 - 0.4 * 3, false);

    d.s.reset();
    PlotMoment(d.s, v);
    expectLabel(d, "-4.000", 4, -9 - 2, true);
    // The maximum of each span and its distance from the span's left support.
    const std::vector<Primitive> maxima = d.texts("2.250");
    ASSERT_EQ(maxima.size(), 2u);
    EXPECT_NEAR(maxima[0].x2, 1.5, kEps);
    EXPECT_NEAR(maxima[1].x2, 6.5, kEps);
    EXPECT_NEAR(maxima[0].y2, -9 + 0.5 * 2.25 + d.h(), 1e-5);
    EXPECT_TRUE(maxima[0].font.bold);
    ASSERT_EQ(d.texts("1.500").size(), 1u);
    ASSERT_EQ(d.texts("2.500").size(), 1u);
    EXPECT_NEAR(d.texts("2.500")[0].x2 + d.s.textWidth("2.500") / 2, 4 + 2.5 / 2, kEps);
}

// Both overhangs: the shear starts and ends on its base line at the free ends and
// returns to it at the last interior support; the right overhang's moment curve is
// closed by a vertical line at its support.
TEST(Diagrams, OverhangsStartAndEndOnTheBaseLines) {
    Varibles v = MakeBeam({5, 5, 5}, 1, 1.5f);
    for (int i = 1; i <= 3; ++i) AddUniform(v, i, 2, 0, 0);
    AddPoint(v, 0, 2, 0);
    AddPoint(v, 4, 3, 1.5f);
    calculate(v);
    Drawn d(v);
    PlotShear(d.s, v);
    const std::vector<WorldPoint> p = d.polylines(Palette::LightMagenta).at(0).points;
    expectPoint(p.front(), 0, -2);
    expectPoint(p.back(), 17.5, -2);
    const double s = 2 / std::fabs(v.Vmax);
    size_t atLast = 0;
    for (size_t k = 1; k < p.size(); ++k)
        if (std::fabs(p[k].x - 16) < kEps && std::fabs(p[k].y + 2) < kEps) atLast = k;
    ASSERT_GT(atLast, 0u);
    expectPoint(p[atLast - 1], 16, -2 + s * v.Vend[3][1]);
    expectPoint(p[atLast + 1], 16, -2 + s * v.Vend[4][0]);
    // Labels: the overhangs' support shears, both ends of every span; none at a free end.
    EXPECT_EQ(d.s.of(Primitive::Text).size(), 1u + 6u + 1u);

    d.s.reset();
    PlotMoment(d.s, v);
    const std::vector<Primitive> points = d.s.of(Primitive::Point);
    expectPoint({points.front().x1, points.front().y1}, 0, -9);
    expectPoint({points.back().x1, points.back().y1}, 17.5, -9);
    const Primitive& closing = d.s.primitives().back();
    ASSERT_EQ(closing.kind, Primitive::Line);
    const double m = 2 / std::fabs(v.MnegMin);  // the support moments are the largest here
    EXPECT_NEAR(closing.x1, 16, kEps);
    EXPECT_NEAR(closing.y1, -9 + m * v.Msup[3], 1e-5);
    EXPECT_NEAR(closing.x2, 16, kEps);
    EXPECT_NEAR(closing.y2, -9, kEps);
}

// Results of all zeros (nothing to scale by): both diagrams lie on their base lines,
// every end shear still labelled, and nothing is undefined.
TEST(Diagrams, NoScaleLeavesBothCurvesOnTheirBaseLines) {
    Varibles v = MakeBeam({4, 4}, 1, 1);
    SetDrawScale(v, 1024, 768);
    Drawn d(v);
    PlotShear(d.s, v);
    PlotMoment(d.s, v);
    for (const Primitive& p : d.s.of(Primitive::Polyline))
        for (const WorldPoint& w : p.points) {
            ASSERT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
            EXPECT_TRUE(w.y == -2 || w.y == -9) << w.y;
        }
    EXPECT_EQ(d.texts("0.000").size(), 6u);
    EXPECT_EQ(d.s.of(Primitive::Text).size(), 6u);
}

// One span between two overhangs whose moments differ by less than 0.0005: the
// calculation lays the support line by interpolation, so must the diagram, or no
// sample equals the maximum and its label is lost.
TEST(MomentDiagram, OneSpanKeepsItsMaximumWhenTheSupportMomentsNearlyAgree) {
    Varibles v = MakeBeam({4}, 1, 1);
    AddUniform(v, 1, 2, 0, 0);
    AddPoint(v, 0, 1, 0);
    AddPoint(v, 2, 1.0003f, 1);
    calculate(v);
    ASSERT_EQ(std::fabs(v.Msup[0] - v.Msup[1]) < 0.0005f, true);
    // The level line would miss the maximum: the fault this guards against.
    const std::vector<float> level = SpanMomentSamples(v, 1, v.Msup[0], v.Msup[1], SupportLine::LevelWhenEqual);
    ASSERT_EQ(std::count(level.begin(), level.end(), v.Mmax[1]), 0);

    Drawn d(v);
    PlotMoment(d.s, v);
    const std::vector<Primitive> label = d.texts(formatFixed(v.Mmax[1], 3));
    ASSERT_EQ(label.size(), 1u);
    EXPECT_NEAR(label[0].x2, 1 + v.XMmax[1], 1e-5);
    EXPECT_EQ(d.texts(formatFixed(v.XMmax[1], 3)).size(), 1u);
}

// A flat stretch of samples all equal to the maximum: a beam of one span marks the
// first of them only, a beam of more spans every one.
Varibles twoPointLoadsOnOneSpan() {
    Varibles v = MakeBeam({3});
    AddPoint(v, 1, 2, 1);
    AddPoint(v, 1, 2, 2);
    return v;
}

// The middle span's support line held level (its two moments agree).
Varibles twoPointLoadsInTheMiddleOfThree() {
    Varibles v = MakeBeam({4, 3, 4});
    AddPoint(v, 2, 1, 1);
    AddPoint(v, 2, 1, 2);
    AddUniform(v, 1, 1, 0, 0);
    AddUniform(v, 3, 1, 0, 0);
    return v;
}

struct PlateauCase {
    const char* name;
    Varibles (*build)();
    int span;
    bool firstOnly;
};

class MomentPlateau : public ::testing::TestWithParam<PlateauCase> {};

TEST_P(MomentPlateau, MarksAsManySamplesAsTheRuleSays) {
    const PlateauCase& c = GetParam();
    Varibles v = c.build();
    calculate(v);
    const std::vector<float> m = SpanMoments(v, c.span);
    const long long equal = std::count(m.begin() + 1, m.end(), v.Mmax[c.span]);
    ASSERT_GT(equal, 1);
    Drawn d(v);
    PlotMoment(d.s, v);
    const std::vector<Primitive> marks = d.texts(formatFixed(v.Mmax[c.span], 3));
    const std::vector<Primitive> dims = d.texts(formatFixed(v.XMmax[c.span], 3));
    const long long want = c.firstOnly ? 1 : equal;
    EXPECT_EQ(static_cast<long long>(marks.size()), want);
    EXPECT_EQ(static_cast<long long>(dims.size()), want);
    // The first mark stands at the maximum's own place.
    double x0 = 0;
    for (int i = 1; i < c.span; ++i) x0 += v.Span[i].L;
    EXPECT_NEAR(marks.at(0).x2, x0 + v.XMmax[c.span], 1e-5);
}

INSTANTIATE_TEST_SUITE_P(MomentDiagram, MomentPlateau,
                         ::testing::Values(PlateauCase{"OneSpan", twoPointLoadsOnOneSpan, 1, true},
                                           PlateauCase{"MiddleOfThree", twoPointLoadsInTheMiddleOfThree, 2, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// A span whose largest moment is at its right end gets neither label nor dimension.
TEST(MomentDiagram, AMaximumAtASupportIsNotMarked) {
    Varibles v = MakeBeam({4, 4});
    AddUniform(v, 1, 2, 0, 0);
    calculate(v);
    ASSERT_EQ(v.XMmax[2], 4);
    Drawn d(v);
    PlotMoment(d.s, v);
    // The support label and span 1's maximum with its dimension: one dimension only.
    EXPECT_EQ(d.s.of(Primitive::Line).size(), 3u);
    EXPECT_EQ(d.s.of(Primitive::Text).size(), 3u);
}

// A span of 2.006 m, whose hundred-fold length rounds to 201 samples: the curves of both
// diagrams end on its right support and never run back from beyond it, and its maximum,
// which lies at that support, gets no label of its own over the support's.
TEST(Diagrams, ASpanOffTheSampleGridEndsOnItsSupport) {
    Varibles v = MakeBeam({4, 2.006f, 4});
    AddUniform(v, 1, 1, 0, 0);
    calculate(v);
    ASSERT_GT(v.Msup[2], 0);
    const float end = 4 + 2.006f;  // x of the support, as the beam drawing has it
    Drawn d(v);
    PlotMoment(d.s, v);
    PlotShear(d.s, v);
    for (Colour c : {Palette::LightBlue, Palette::LightRed, Palette::Black, Palette::LightMagenta}) {
        std::vector<WorldPoint> pts;
        for (const Primitive& p : d.polylines(c)) pts.insert(pts.end(), p.points.begin(), p.points.end());
        for (size_t k = 1; k < pts.size(); ++k)
            ASSERT_GE(pts[k].x, pts[k - 1].x - kEps) << "colour " << c << " point " << k;
    }
    // The moment curve reaches the support at its moment.
    const double s = 2 / std::max(std::fabs(v.MnegMin), v.MposMax);
    bool reached = false;
    for (const Primitive& p : d.polylines(Palette::LightBlue))
        for (const WorldPoint& w : p.points) reached = reached || (std::fabs(w.x - end) < kEps && std::fabs(w.y - (-9 + s * v.Msup[2])) < 1e-5);
    EXPECT_TRUE(reached);
    EXPECT_EQ(v.XMmax[2], 2.006f);
    EXPECT_EQ(d.texts(formatFixed(v.Msup[2], 3)).size(), 1u);
}
