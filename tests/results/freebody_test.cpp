// The free-body diagram on the design-size band (351 px from x 23): its whole-number
// scales, the arrows and blocks they size, and the dimension lines. Texts are placed
// by the recording surface's metrics: an 8-point line is 32/3 px high, every character
// half as wide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/recording_surface.h"
#include "diagram_fixture.h"
#include "results/beamdiagram.h"
#include "tests/support/drawing_golden.h"

using namespace dorvek;
using test::FixtureLine;

namespace {

constexpr int16_t F = kStatusFree, C = kStatusColumn, K = kStatusCarries;

// What must stand among the primitives: a line, box or text (text: its top-left corner).
struct Drawn {
    Primitive::Kind kind;
    double x1, y1, x2 = 0, y2 = 0;
    const char* text = nullptr;
};

struct FreeBodyCase {
    const char* name;
    FixtureLine line;
    int s, p, u;
    std::vector<Drawn> drawn;
};

// A line of the nodes given whose supports are its columns. Of the results the free-body
// diagram reads only the lengths between the supports (entry 0 the left overhang).
FixtureLine Nodes(std::vector<test::FixtureNode> nodes, std::vector<float> segLoads) {
    FixtureLine l;
    l.nodes = std::move(nodes);
    l.segLoads = std::move(segLoads);
    std::vector<float> supports;
    for (const test::FixtureNode& n : l.nodes)
        if (n.status == C) supports.push_back(n.at);
    l.spanLength.push_back(supports.front() - l.nodes.front().at);
    for (std::size_t k = 0; k + 1 < supports.size(); ++k) l.spanLength.push_back(supports[k + 1] - supports[k]);
    l.spanLength.push_back(l.nodes.back().at - supports.back());
    for (auto* v : {&l.mLeft, &l.mRight, &l.mMax, &l.vLeft, &l.vRight}) v->assign(l.spanLength.size(), 1.0f);
    l.xMax.assign(l.spanLength.size() - 1, 0.5f);
    return l;
}

const FreeBodyCase kCases[] = {
    // 60 / 50 = 1.2: one pixel per tonne, so the 50 t arrow is 50 px long.
    {"LargestPointLoadOf50",
     Nodes({{0, C}, {3, F, 50}, {6, C}}, {1, 1}),
     58, 1, 25,
     {{Primitive::Line, 197, 70, 197, 120},
      {Primitive::Line, 193, 110, 197, 120},
      {Primitive::Line, 201, 110, 197, 120},
      {Primitive::Text, 197, 70 - 10 - 16.0 / 3, 0, 0, "50.000"}}},
    // 60 / 120 = 0.5 rounds to 0: the arrow lies flat on the beam, its value above it.
    {"LargestPointLoadOf120",
     Nodes({{0, C}, {3, F, 120}, {6, C}}, {1, 1}),
     58, 0, 25,
     {{Primitive::Line, 197, 120, 197, 120}, {Primitive::Text, 197, 120 - 10 - 16.0 / 3, 0, 0, "120.000"}}},
    // A carrying node shows an arrow and its value even when it carries nothing.
    {"CarryingNodeWithoutLoad",
     Nodes({{0, C}, {3, K}, {6, C}}, {1, 1}),
     58, 0, 25,
     {{Primitive::Line, 197, 120, 197, 120}, {Primitive::Text, 197, 120 - 10 - 16.0 / 3, 0, 0, "0.000"}}},
    // Its load: the reaction of the line resting there plus its own, 20 + 10 t.
    {"CarryingNodeAddsItsOwnLoad",
     Nodes({{0, C}, {3, K, 10, 20}, {6, C}}, {1, 1}),
     58, 2, 25,
     {{Primitive::Line, 197, 60, 197, 120}, {Primitive::Text, 197, 60 - 10 - 16.0 / 3, 0, 0, "30.000"}}},
    // 351 / 27 = 13 px per m: the node at 20 m sits at 23 + 260.
    {"LineOf27Metres",
     Nodes({{0, C}, {20, F}, {27, C}}, {1, 1}),
     13, 0, 25,
     {{Primitive::Line, 283, 160, 283, 170}, {Primitive::Text, 23 + 130 - 13, 165, 0, 0, "20.00"}}},
    // 351 / 40 = 8.775 rounds to 9: the node at 36 m sits at 23 + 324, the last node at
    // PlotRight = 23 + 351 all the same.
    {"LineOf40Metres",
     Nodes({{0, C}, {36, F}, {40, C}}, {1, 1}),
     9, 0, 25,
     {{Primitive::Line, 347, 160, 347, 170},
      {Primitive::Line, 374, 160, 374, 170},
      {Primitive::Line, 374, 156, 374, 126},
      {Primitive::Text, 347 - 16.0 / 3 + 9, 129, 0, 0, " 2"}}},
    // Below the beam: from 120 down to 120 + 12 x 1, its value in the middle of it.
    {"NegativeSegmentLoad",
     Nodes({{0, C}, {3, F}, {6, C}}, {-1, 2}),
     58, 0, 12,
     {{Primitive::Box, 23, 132, 197, 120},
      {Primitive::Text, 23 + 87 - 16, 120 + 6 - 16.0 / 3, 0, 0, "-1.000"},
      {Primitive::Box, 197, 96, 374, 120}}},
    // The span line starts at the first support, round(78 x 1 + 23), and ends the last
    // span at its own scaled length, short of PlotRight; the overhangs show only on the
    // segment line.
    {"OverhangsAtBothEnds",
     Nodes({{0, F}, {1, C}, {4, C}, {4.5f, F}}, {1, 1, 1}),
     78, 0, 25,
     {{Primitive::Line, 101, 190, 101, 200},
      {Primitive::Line, 101, 195, 335, 195},
      {Primitive::Line, 335, 190, 335, 200},
      {Primitive::Text, 101 + 117 - 10, 195, 0, 0, "3.00"},
      {Primitive::Line, 335, 160, 335, 170},
      {Primitive::Text, 335 + 19 - 10, 165, 0, 0, "0.50"}}},
    // A 1 kg load and a 1 cm line: the scales stop at 32767 and still draw.
    {"TinyLoadAndLength",
     Nodes({{0, C}, {0.005f, F, 0.001f}, {0.01f, C}}, {1, 1}),
     32767, 32767, 25,
     {{Primitive::Line, 23 + 32767 * 0.005, 120 - 32767 * 0.001, 23 + 32767 * 0.005, 120}}},
};

class FreeBody : public ::testing::TestWithParam<FreeBodyCase> {};

TEST_P(FreeBody, ScalesAndWhatTheyPlace) {
    const FreeBodyCase& c = GetParam();
    const Project p = test::DiagramProject({c.line});
    const FreeBodyDiagram d = BuildFreeBody(p, 1, BandOf(468, 644));
    EXPECT_EQ(d.lengthScale, c.s);
    EXPECT_EQ(d.loadScale, c.p);
    EXPECT_EQ(d.blockScale, c.u);

    RecordingSurface s(468, 644);
    RedrawBeamDiagrams(s, p, 1, 468, 644);
    for (const Drawn& want : c.drawn) {
        bool found = false;
        for (const Primitive& q : s.primitives()) {
            if (q.kind != want.kind) continue;
            if (want.kind == Primitive::Text)
                found = q.text == want.text && std::abs(q.x2 - want.x1) < 1e-3 && std::abs(q.y2 - want.y1) < 1e-3;
            else
                found = std::abs(q.x1 - want.x1) < 1e-3 && std::abs(q.y1 - want.y1) < 1e-3 &&
                        std::abs(q.x2 - want.x2) < 1e-3 && std::abs(q.y2 - want.y2) < 1e-3;
            if (found) break;
        }
        EXPECT_TRUE(found) << test::primitiveName(want.kind) << " " << want.x1 << " " << want.y1 << " " << want.x2
                           << " " << want.y2 << (want.text ? std::string(" \"") + want.text + '"' : "");
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, FreeBody, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
