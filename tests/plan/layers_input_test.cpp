// Primitives of the node, node-role, point-load, slab and beam layers.
#include <gtest/gtest.h>

#include "plan/layers.h"
#include "tests/plan/layers_support.h"
#include "tests/support/project_builder.h"
#include "tests/support/param_names.h"

using namespace dorvek;
using namespace dorvek::test;
using K = Primitive::Kind;

// Each node draws as a 0.2 m square centred on it, then its label 0.2 m to the right of the node
// and 0.1 m below it. For node 1 at (2, 3) that gives the box (1.9, 2.9)-(2.1, 3.1) and "N1" at
// (2.2, 2.9).
TEST(PlotNodes, SquareAndNumberOfEveryNodeInEightPointText) {
    Project p = test::ProjectBuilder::Plan({{2, 3}, {-1.5f, 0.5f}});
    RecordingSurface s = planSurface();
    // The surface starts at 12 points so that the 8-point check on the label shows the layer sets
    // its own text size.
    s.setFontSize(12);
    ScriptedPrompt prompt;
    PlotNodes(p, s, prompt);
    const auto d = drawn(s);
    // Primitives come in node order, a square followed by its label, so two nodes give four.
    ASSERT_EQ(d.size(), 4u);
    EXPECT_TRUE(samePrimitive(d[0], K::Box, 1.9, 2.9, 2.1, 3.1, Palette::Blue));
    EXPECT_TRUE(sameText(d[1], "N1", 2.2, 2.9, Palette::Blue));
    EXPECT_TRUE(samePrimitive(d[2], K::Box, -1.6, 0.4, -1.4, 0.6, Palette::Blue));
    // For node 2 the label lands at -1.5 + 0.2 = -1.3 and 0.5 - 0.1 = 0.4.
    EXPECT_TRUE(sameText(d[3], "N2", -1.3, 0.4, Palette::Blue));
    EXPECT_EQ(d[1].font.points, 8);
    // An empty prompt record means the layer showed no message or question.
    EXPECT_TRUE(prompt.asked.empty());
}

// One status case: name is the suffix given to caseName for the test name, status is the raw value
// written into the node, and kinds is the expected sequence of primitive kinds.
struct StatusCase {
    const char* name;
    int status;
    std::vector<Primitive::Kind> kinds;
};

class PlotStatusNodesSymbol : public ::testing::TestWithParam<StatusCase> {};

TEST_P(PlotStatusNodesSymbol, SymbolOfTheStatus) {
    Project p = test::ProjectBuilder::Plan({{2, 3}});
    // Node records are indexed from 1. The status is cast to uint8_t, so 255 still fits the field
    // unchanged.
    p.change([&](Model& m) { m.NodeRecords[1].Status = static_cast<uint8_t>(GetParam().status); });
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotStatusNodes(p, s, prompt);
    const auto d = drawn(s);
    // The count check covers the unknown statuses as well; 3 and 255 must draw nothing at all.
    ASSERT_EQ(d.size(), GetParam().kinds.size());
    for (std::size_t i = 0; i < d.size(); ++i) {
        EXPECT_EQ(d[i].kind, GetParam().kinds[i]);
        EXPECT_EQ(d[i].colour, Palette::Blue);
    }
    // Status 2 expects four primitives: the square, then the diagonal from its top-left to its
    // bottom-right corner, then two strokes from the node out to the top-right and bottom-left
    // corners.
    if (GetParam().status == 2) {
        EXPECT_TRUE(samePrimitive(d[0], K::Box, 1.9, 2.9, 2.1, 3.1, Palette::Blue));
        EXPECT_TRUE(samePrimitive(d[1], K::Line, 1.9, 3.1, 2.1, 2.9, Palette::Blue));
        EXPECT_TRUE(samePrimitive(d[2], K::Line, 2, 3, 2.1, 3.1, Palette::Blue));
        EXPECT_TRUE(samePrimitive(d[3], K::Line, 2, 3, 1.9, 2.9, Palette::Blue));
    } else if (!d.empty()) {
        EXPECT_TRUE(samePrimitive(d[0], d[0].kind, 1.9, 2.9, 2.1, 3.1, Palette::Blue));
    }
    EXPECT_TRUE(prompt.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(Statuses, PlotStatusNodesSymbol,
                         ::testing::Values(StatusCase{"Crossing", kNodeCrossing, {K::Box}},
                                           StatusCase{"Column", kNodeColumn, {K::FilledBox}},
                                           StatusCase{"CrossingRests", kNodeCrossingRests,
                                                      {K::Box, K::Line, K::Line, K::Line}},
                                           StatusCase{"Unknown3", 3, {}}, StatusCase{"Unknown255", 255, {}}),
                         caseName);

// Node 1 has no load, node 2 a tiny one and node 3 a load and the column role, so each node
// exercises a different branch of the three passes.
TEST(PlotPointLoads, ThreePassesAndOnlyLoadedNodesLabelled) {
    Project p = test::ProjectBuilder::Plan({{2, 3}, {5, 1}, {1, 1}});
    p.change([&](Model& m) {
        // The label test therefore depends on the stored value being nonzero, not on how it prints
        // at three decimals.
        m.NodeRecords[2].PointLoad = 0.0004f;  // shows as 0.000 but is not zero
        m.NodeRecords[3].PointLoad = 12.5f;
        m.NodeRecords[3].Status = kNodeColumn;
    });
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotPointLoads(p, s, prompt);
    const auto d = drawn(s);
    // Ten primitives: three squares plus two labels in pass 1, three role symbols in pass 2, and
    // two values in pass 3.
    ASSERT_EQ(d.size(), 10u);
    // Pass 1: squares, numbers of loaded nodes.
    EXPECT_TRUE(samePrimitive(d[0], K::Box, 1.9, 2.9, 2.1, 3.1, Palette::Blue));
    EXPECT_TRUE(samePrimitive(d[1], K::Box, 4.9, 0.9, 5.1, 1.1, Palette::Blue));
    EXPECT_TRUE(sameText(d[2], "N2", 5.2, 0.9, Palette::Blue));
    EXPECT_TRUE(samePrimitive(d[3], K::Box, 0.9, 0.9, 1.1, 1.1, Palette::Blue));
    EXPECT_TRUE(sameText(d[4], "N3", 1.2, 0.9, Palette::Blue));
    // Pass 2: role symbols.
    EXPECT_EQ(d[5].kind, K::Box);
    EXPECT_EQ(d[6].kind, K::Box);
    EXPECT_TRUE(samePrimitive(d[7], K::FilledBox, 0.9, 0.9, 1.1, 1.1, Palette::Blue));
    // Pass 3: values right-aligned 0.2 m left of the node.
    EXPECT_TRUE(sameText(d[8], "0.000", 5 - 0.2 - 5 * kCharWidth, 0.9, Palette::LightRed));
    // "12.500" is six characters: 1 - 0.2 - 0.6 = 0.2.
    EXPECT_TRUE(sameText(d[9], "12.500", 1 - 0.2 - 6 * kCharWidth, 0.9, Palette::LightRed));
    EXPECT_TRUE(prompt.asked.empty());
}

// One slab case: kind is the raw slab kind byte, and arrow lists the expected direction-arrow
// segments as x1, y1, x2, y2.
struct SlabKindCase {
    const char* name;
    int kind;
    std::vector<std::array<double, 4>> arrow;  // segments drawn with width 2
};

class PlotSlabsKind : public ::testing::TestWithParam<SlabKindCase> {};

TEST_P(PlotSlabsKind, OutlineArrowNumberAndLoad) {
    // Nodes 1 to 4 form a 4 x 5 m rectangle with its centre at (2, 2.5).
    Project p = test::ProjectBuilder::Plan({{0, 0}, {4, 0}, {4, 5}, {0, 5}}, 1);
    p.change([&](Model& m) {
        // The slab takes corners 1 to 4 in that order. The printed load (0.350) is 0.1 + 0.25, the
        // first two floats; the 0.12 takes no part in any text.
        m.Slabs[1] = SlabRecord{1, 2, 3, 4, 0.1f, 0.25f, 0.12f, static_cast<uint8_t>(GetParam().kind)};
    });
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotSlabs(p, s, prompt);
    const auto d = drawn(s);
    const auto& arrow = GetParam().arrow;
    // Four outline edges, then the arrow segments, then the number and the load text.
    ASSERT_EQ(d.size(), 4 + arrow.size() + 2);
    // The outline follows the corner order 1-2-3-4 and closes back to corner 1, at width 1.
    EXPECT_TRUE(samePrimitive(d[0], K::Line, 0, 0, 4, 0, Palette::LightRed));
    EXPECT_TRUE(samePrimitive(d[1], K::Line, 4, 0, 4, 5, Palette::LightRed));
    EXPECT_TRUE(samePrimitive(d[2], K::Line, 4, 5, 0, 5, Palette::LightRed));
    EXPECT_TRUE(samePrimitive(d[3], K::Line, 0, 5, 0, 0, Palette::LightRed));
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(d[i].drawWidth, 1);
    for (std::size_t i = 0; i < arrow.size(); ++i) {
        const auto& a = arrow[i];
        EXPECT_TRUE(samePrimitive(d[4 + i], K::Line, a[0], a[1], a[2], a[3], Palette::LightRed));
        EXPECT_EQ(d[4 + i].drawWidth, 2);
    }
    // Centre (2, 2.5): the number stands on it, the load hangs from it.
    const std::size_t t = 4 + arrow.size();
    // "S1" is centred by starting one character width (half its two characters) left of the
    // centre, and it sits one text height above the centre.
    EXPECT_TRUE(sameText(d[t], "S1", 2 - kCharWidth, 2.5 + kTextHeight, Palette::LightRed));
    // "(0.350)" has seven characters, so it starts 3.5 widths left of the centre, at 2 - 0.35 =
    // 1.65.
    EXPECT_TRUE(sameText(d[t + 1], "(0.350)", 2 - 3.5 * kCharWidth, 2.5, Palette::LightRed));
    // After the width-2 arrow, the pen must be back to width 1 for later drawing.
    EXPECT_EQ(s.drawWidth(), 1);
}

// A precast arrow is a 1 m shaft through the centre along its axis, plus a 0.1 m head stroke at
// each end. Cast-in-place and unknown kind 3 draw no arrow.
INSTANTIATE_TEST_SUITE_P(Kinds, PlotSlabsKind,
                         ::testing::Values(SlabKindCase{"CastInPlace", kSlabCastInPlace, {}},
                                           SlabKindCase{"PrecastAlongX", kSlabPrecastX,
                                                        {{1.5, 2.5, 2.5, 2.5},
                                                         {1.5, 2.5, 1.6, 2.6},
                                                         {2.5, 2.5, 2.4, 2.4}}},
                                           SlabKindCase{"PrecastAlongY", kSlabPrecastY,
                                                        {{2, 2, 2, 3}, {2, 3, 1.9, 2.9}, {2, 2, 2.1, 2.1}}},
                                           SlabKindCase{"Unknown3", 3, {}}),
                         caseName);

// Slab 1 is valid, but slab 2 names node 5 in a four-node plan. The whole layer then draws
// nothing, not even slab 1, and shows the slab-layer message exactly once.
TEST(PlotSlabs, BadCornerInALaterSlabDrawsNothing) {
    Project p = test::ProjectBuilder::Plan({{0, 0}, {4, 0}, {4, 5}, {0, 5}}, 2);
    p.change([&](Model& m) {
        m.Slabs[1] = SlabRecord{1, 2, 3, 4, 0, 0, 0, 0};
        m.Slabs[2] = SlabRecord{1, 2, 3, 5, 0, 0, 0, 0};
    });
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotSlabs(p, s, prompt);
    EXPECT_TRUE(drawn(s).empty());
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{kMsgPlotSlabs});
}

// Beam 1 runs along y from (0,0) to (0,5), beam 2 is skewed to (3,4), and beam 3 runs along x to
// (4,0). Each band is a box from 0.1 m before the start node to 0.1 m past the end node.
TEST(PlotBeams, BandsThenLabelsByDirection) {
    Project p = test::ProjectBuilder::Plan({{0, 0}, {4, 0}, {0, 5}, {3, 4}}, 0, 3);
    p.change([&](Model& m) {
        m.Beams[1] = test::OneSectionBeam(1, 3, 1);  // along y
        m.Beams[2] = test::OneSectionBeam(1, 4, 1);  // skewed
        m.Beams[3] = test::OneSectionBeam(1, 2, 2);  // along x
    });
    RecordingSurface s = planSurface();
    s.setFontSize(8);
    ScriptedPrompt prompt;
    PlotBeams(p, s, prompt);
    const auto d = drawn(s);
    // Three bands, then three texts: two for the y-beam, none for the skewed one, and one combined
    // text for the x-beam.
    ASSERT_EQ(d.size(), 6u);
    EXPECT_TRUE(samePrimitive(d[0], K::Box, -0.1, -0.1, 0.1, 5.1, Palette::Green));
    EXPECT_TRUE(samePrimitive(d[1], K::Box, -0.1, -0.1, 3.1, 4.1, Palette::Green));
    EXPECT_TRUE(samePrimitive(d[2], K::Box, -0.1, -0.1, 4.1, 0.1, Palette::Green));
    // A y-beam label ends 0.2 m left of the line. "B1" starts at 0 - 0.2 - 0.2 = -0.4, half a text
    // height above the midpoint 2.5.
    EXPECT_TRUE(sameText(d[3], "B1", 0 - 2 * kCharWidth - 0.2, 2.5 + kTextHeight / 2, Palette::Green));
    // "<1>" ends 0.15 m left of the line (starts at -0.45), 0.1 m below the midpoint. The number
    // inside the brackets is the third argument of OneSectionBeam.
    EXPECT_TRUE(sameText(d[4], "<1>", 0 - 3 * kCharWidth - 0.15, 2.5 - 0.1, Palette::Green));
    // "B3<2>" is five characters centred on the midpoint x = 2, so it starts at 1.75, 0.15 m below
    // the line.
    EXPECT_TRUE(sameText(d[5], "B3<2>", 2 - 2.5 * kCharWidth, -0.15, Palette::Green));
    EXPECT_TRUE(prompt.asked.empty());
}

// With two sections the end node is Node[SectionCount] = Node[2] = node 3 at (9, 0), not node 2 at
// (4, 0). The band therefore reaches 9.1.
TEST(PlotBeams, EndNodeIsTheNodeOfTheLastSection) {
    Project p = test::ProjectBuilder::Plan({{0, 0}, {4, 0}, {9, 0}}, 0, 1);
    p.change([&](Model& m) {
        BeamRecord& b = m.Beams[1];
        b.SectionCount = 2;
        b.Node[0] = 1;
        b.Node[1] = 2;
        b.Node[2] = 3;
    });
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotBeams(p, s, prompt);
    EXPECT_TRUE(samePrimitive(drawn(s)[0], K::Box, -0.1, -0.1, 9.1, 0.1, Palette::Green));
}

TEST(PlotBeams, DefaultProjectStacksEveryLineAtTheOrigin) {
    Project p;
    p.change([](Model& m) { SetDefaultData(m); });
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotBeams(p, s, prompt);
    const auto boxes = s.of(K::Box);
    ASSERT_EQ(boxes.size(), 10u);
    for (const auto& b : boxes) EXPECT_TRUE(samePrimitive(b, K::Box, -0.1, -0.1, 0.1, 0.1, Palette::Green));
    const auto texts = s.of(K::Text);
    ASSERT_EQ(texts.size(), 20u);
    EXPECT_TRUE(sameText(texts[0], "B1", -0.2 - 2 * kCharWidth, kTextHeight / 2, Palette::Green));
    EXPECT_TRUE(sameText(texts[1], "<0>", -0.15 - 3 * kCharWidth, -0.1, Palette::Green));
    // Beam 10's label is three characters wide, so it starts 0.3 m further left: -0.2 - 0.3.
    EXPECT_TRUE(sameText(texts[18], "B10", -0.2 - 3 * kCharWidth, kTextHeight / 2, Palette::Green));
    EXPECT_TRUE(prompt.asked.empty());
}

// Node 1 at (4,0) to node 2 at (0,0): the -0.1 start offset and +0.1 end offset are applied in the
// fixed x direction. The box runs from 3.9 to 0.1, short of both nodes, instead of enclosing them.
TEST(PlotBeams, RightToLeftLineFallsShortOfItsNodesAndKeepsTheFontSize) {
    Project p = test::ProjectBuilder::Plan({{4, 0}, {0, 0}}, 0, 1);
    p.change([&](Model& m) { m.Beams[1] = test::OneSectionBeam(1, 2, 3); });
    RecordingSurface s = planSurface();
    s.setFontSize(12);
    ScriptedPrompt prompt;
    PlotBeams(p, s, prompt);
    const auto d = drawn(s);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_TRUE(samePrimitive(d[0], K::Box, 3.9, -0.1, 0.1, 0.1, Palette::Green));
    EXPECT_EQ(d[1].text, "B1<3>");
    // The beam layer keeps the surface's 12-point size, unlike the node layer, which forces 8
    // points.
    EXPECT_EQ(d[1].font.points, 12);
}
