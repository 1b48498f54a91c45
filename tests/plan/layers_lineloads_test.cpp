// Wall-load bands: ranks and colours by size, placement of the texts, beam outlines.
#include <gtest/gtest.h>

#include <cmath>

#include "plan/layers.h"
#include "tests/plan/layers_support.h"
#include "tests/support/project_builder.h"

using namespace dorvek;
using namespace dorvek::test;
using K = Primitive::Kind;

namespace {

// n horizontal walls, wall i from (0, i) to (4, i), with the given loads.
Project wallsOf(const std::vector<float>& loads) {
    // Builds the plan with no nodes and one line-load row per entry. Node arrays are then resized
    // to two nodes per wall.
    Project p = test::ProjectBuilder::Plan({}, 0, 0, static_cast<int>(loads.size()));
    p.change([&](Model& m) {
        m.Heading.NodeCount = static_cast<int16_t>(2 * loads.size());
        m.Heading.NodeRecordCount = m.Heading.NodeCount;
        m.Nodes.reset(m.Heading.NodeCount);
        m.NodeRecords.reset(m.Heading.NodeCount);
    });
    // Wall i (0-based) uses nodes 2i+1 and 2i+2 at y = i + 1 and carries loads[i] as load row i +
    // 1.
    for (std::size_t i = 0; i < loads.size(); ++i) {
        const auto n = static_cast<int16_t>(2 * i + 1);
        p.change([&](Model& m) {
            m.Nodes[n] = NodeCoord{0, static_cast<float>(i + 1)};
            m.Nodes[n + 1] = NodeCoord{4, static_cast<float>(i + 1)};
            m.LineLoads[static_cast<long long>(i + 1)] = WallLineLoad{n, static_cast<int16_t>(n + 1), loads[i]};
        });
    }
    return p;
}

}  // namespace

// The heaviest load takes rank 1. Colours by rank are band/text: 1 LightGreen/Green, 2
// LightMagenta/Magenta, 3 LightCyan/Cyan, 4 Yellow/DarkYellow, 5 LightGrey/Black, then
// LightRed/Red for ranks 6 and beyond.
TEST(PlotLineLoads, SevenLoadsTakeTheirRankColours) {
    Project p = wallsOf({0.5f, 0.7f, 0.3f, 0.9f, 0.1f, 0.2f, 0.6f});
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotLineLoads(p, s, prompt);
    // Ranks 4, 2, 5, 1, 7, 6, 3: the two lightest share light red and dark red.
    const std::vector<Colour> band{Palette::Yellow,   Palette::LightMagenta, Palette::LightGrey, Palette::LightGreen,
                                   Palette::LightRed, Palette::LightRed,     Palette::LightCyan};
    const std::vector<Colour> text{Palette::DarkYellow, Palette::Magenta, Palette::Black, Palette::Green,
                                   Palette::Red,        Palette::Red,     Palette::Cyan};
    const auto fills = s.of(K::FilledBox);
    const auto texts = s.of(K::Text);
    ASSERT_EQ(fills.size(), 7u);
    ASSERT_EQ(texts.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(fills[i].colour, band[i]) << "load " << i + 1;
        EXPECT_EQ(texts[i].colour, text[i]) << "load " << i + 1;
    }
    EXPECT_TRUE(prompt.asked.empty());
}

// b is the next float above 0.5, so it alone ranks 1. The two equal values tie at rank 2, which
// shows there is no tolerance in the comparison and that ties share a rank.
TEST(PlotLineLoads, RanksCompareTheStoredValuesExactly) {
    const float a = 0.5f;
    const float b = std::nextafter(a, 1.0f);
    Project p = wallsOf({a, b, a});
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotLineLoads(p, s, prompt);
    const auto fills = s.of(K::FilledBox);
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0].colour, Palette::LightMagenta);  // rank 2
    EXPECT_EQ(fills[1].colour, Palette::LightGreen);  // rank 1
    EXPECT_EQ(fills[2].colour, Palette::LightMagenta);
}

// Loads 0.01 to 3.00 rise with the index, so the last row is rank 1 and the first is rank 300.
// Ranks past 255 still draw, and they fall into the light-red band colour.
TEST(PlotLineLoads, MoreThan255DistinctLoadsAreNoFailure) {
    std::vector<float> loads;
    for (int i = 0; i < 300; ++i) loads.push_back(0.01f * static_cast<float>(i + 1));
    Project p = wallsOf(loads);
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotLineLoads(p, s, prompt);
    const auto fills = s.of(K::FilledBox);
    ASSERT_EQ(fills.size(), 300u);
    EXPECT_EQ(fills[299].colour, Palette::LightGreen);  // heaviest
    EXPECT_EQ(fills[298].colour, Palette::LightMagenta);
    EXPECT_EQ(fills[0].colour, Palette::LightRed);    // rank 300
    EXPECT_TRUE(prompt.asked.empty());
}

TEST(PlotLineLoads, HorizontalWallBandHatchAndCentredLabel) {
    // The builder makes four load rows, but only row 4 is filled in here.
    Project p = test::ProjectBuilder::Plan({{0, 2}, {4, 2}}, 0, 0, 4);
    p.change([&](Model& m) { m.LineLoads[4] = WallLineLoad{1, 2, 0.75f}; });
    // Loads 1..3 are empty rows at the origin, lighter than wall 4.
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotLineLoads(p, s, prompt);
    const auto d = drawn(s);
    // Four bands of a fill and a hatched outline make 8 primitives. Then come two texts for each
    // of the three empty rows and one combined text for wall 4: 8 + 6 + 1 = 15.
    ASSERT_EQ(d.size(), 15u);  // four bands of two primitives, then the labels
    // A horizontal band runs from 0.1 m inside the end node to 0.1 m inside the start node, ±0.1 m
    // about the line: x 3.9 to 0.1, y 2.1 to 1.9.
    EXPECT_TRUE(samePrimitive(d[6], K::FilledBox, 3.9, 2.1, 0.1, 1.9, Palette::LightGreen));
    EXPECT_EQ(d[6].drawWidth, 1);
    // Outlined in black, width 2, and hatched in black.
    EXPECT_TRUE(samePrimitive(d[7], K::HatchedBox, 3.9, 2.1, 0.1, 1.9, Palette::Black));
    EXPECT_EQ(d[7].hatch, HatchStyle::DownwardDiagonal);
    EXPECT_EQ(d[7].drawWidth, 2);
    // "L4(0.750)" has nine characters centred on the midpoint x = 2, so it starts at 1.55. Its y
    // is 2 + 0.2 + 0.15 = 2.35.
    EXPECT_TRUE(sameText(d[14], "L4(0.750)", 2 - 4.5 * kCharWidth, 2 + kTextHeight + 0.15, Palette::Green));
    // The empty rows stack zero-length bands at the origin, labelled as if along y.
    EXPECT_TRUE(samePrimitive(d[0], K::FilledBox, -0.1, 0.1, 0.1, -0.1, Palette::LightMagenta));
    EXPECT_TRUE(sameText(d[8], "L1", 0.2, kTextHeight / 2, Palette::Magenta));
    EXPECT_TRUE(sameText(d[9], "(0.000)", 0.2, -0.1, Palette::Magenta));
    EXPECT_EQ(s.drawWidth(), 1);
}

// A vertical band instead reaches 0.1 m past each node in y, from 4.1 to -0.1. Its two texts sit
// 0.2 m right of the line, around the midpoint y = 2.
TEST(PlotLineLoads, VerticalWallLabelBesideItsMiddle) {
    Project p = test::ProjectBuilder::Plan({{1, 0}, {1, 4}}, 0, 0, 1);
    p.change([&](Model& m) { m.LineLoads[1] = WallLineLoad{1, 2, 0.75f}; });
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotLineLoads(p, s, prompt);
    const auto d = drawn(s);
    ASSERT_EQ(d.size(), 4u);
    EXPECT_TRUE(samePrimitive(d[0], K::FilledBox, 0.9, 4.1, 1.1, -0.1, Palette::LightGreen));
    EXPECT_TRUE(sameText(d[2], "L1", 1.2, 2 + kTextHeight / 2, Palette::Green));
    EXPECT_TRUE(sameText(d[3], "(0.750)", 1.2, 1.9, Palette::Green));
}

// A skewed wall still gets its band but no label.
TEST(PlotLineLoads, SkewedWallHasNoText) {
    Project p = test::ProjectBuilder::Plan({{0, 0}, {3, 4}}, 0, 0, 1);
    p.change([&](Model& m) { m.LineLoads[1] = WallLineLoad{1, 2, 1.0f}; });
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotLineLoads(p, s, prompt);
    EXPECT_TRUE(s.of(K::Text).empty());
    EXPECT_EQ(s.of(K::FilledBox).size(), 1u);
}

// Beam outlines are drawn even when there are no wall loads, as black width-1 boxes like the beam
// bands.
TEST(PlotLineLoads, NoWallLoadsStillOutlinesTheBeamsInBlack) {
    Project p = test::ProjectBuilder::Plan({{0, 0}, {4, 0}}, 0, 1, 0);
    p.change([&](Model& m) { m.Beams[1] = test::OneSectionBeam(1, 2); });
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotLineLoads(p, s, prompt);
    const auto d = drawn(s);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(samePrimitive(d[0], K::Box, -0.1, -0.1, 4.1, 0.1, Palette::Black));
    EXPECT_EQ(d[0].drawWidth, 1);
    EXPECT_TRUE(prompt.asked.empty());
}

// Drawing order is band, hatch, label, then beam outline. The text drawn afterwards by the test
// shows the layer leaves the text colour at black.
TEST(PlotLineLoads, BeamOutlinesFollowTheWallsAndTheTextColourGoesBackToBlack) {
    Project p = test::ProjectBuilder::Plan({{0, 0}, {4, 0}}, 0, 1, 1);
    p.change([&](Model& m) {
        m.Beams[1] = test::OneSectionBeam(1, 2);
        m.LineLoads[1] = WallLineLoad{1, 2, 0.5f};
    });
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotLineLoads(p, s, prompt);
    const auto d = drawn(s);
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[2].kind, K::Text);
    EXPECT_TRUE(samePrimitive(d[3], K::Box, -0.1, -0.1, 4.1, 0.1, Palette::Black));
    s.text("next");
    EXPECT_EQ(s.primitives().back().colour, Palette::Black);
}
