// The dimensioned plan, the reaction plan and the beam-check plan.
#include <gtest/gtest.h>

#include "plan/layers.h"
#include "tests/plan/layers_support.h"
#include "tests/support/project_builder.h"

using namespace dorvek;
using namespace dorvek::test;
using K = Primitive::Kind;

namespace {

// Keeps drawing order, so the results can be indexed in the order the layer drew them. Used to
// find the light-red highlight of a chosen beam line and the green outlines of the others.
std::vector<Primitive> ofColour(const std::vector<Primitive>& prims, Primitive::Kind kind, Colour colour) {
    std::vector<Primitive> out;
    for (const auto& p : prims)
        if (p.kind == kind && p.colour == colour) out.push_back(p);
    return out;
}

}  // namespace

// The duplicate node at (4, 5) adds no tick. The x chain lies 1 m above the top row, at y = 5 + 1
// = 6. The y chain lies 1 m left of the leftmost column, at x = 0 - 1 = -1.
TEST(PlotPlan, ChainsForRepeatedCoordinates) {
    // x = 0, 4, 4, 9 and y = 0, 2, 5, 5: the chains sit at y = 6 and x = -1.
    Project p = test::ProjectBuilder::Plan({{4, 5}, {0, 2}, {9, 0}, {4, 5}});
    RecordingSurface s = planSurface();
    // The labels are still checked at 8 points, so the plan sets its own label size rather than
    // keeping the surface's 12.
    s.setFontSize(12);
    ScriptedPrompt prompt;
    PlotPlan(p, s, prompt);
    const auto d = drawn(s);
    // The x chain is one line and three ticks, with a gap text after each tick but the first. The
    // y chain is drawn the same way.
    ASSERT_EQ(d.size(), 12u);
    EXPECT_TRUE(samePrimitive(d[0], K::Line, 0, 6, 9, 6, Palette::LightRed));
    EXPECT_TRUE(samePrimitive(d[1], K::Line, 0, 5.8, 0, 6.2, Palette::LightRed));
    EXPECT_TRUE(samePrimitive(d[2], K::Line, 4, 5.8, 4, 6.2, Palette::LightRed));
    // The gap 0 to 4 is centred on x = 2 by backing off half of the four characters of "4.00". It
    // sits one text height above the chain.
    EXPECT_TRUE(sameText(d[3], "4.00", (4 - 4 * kCharWidth) / 2, 6 + kTextHeight, Palette::LightBlue));
    EXPECT_TRUE(samePrimitive(d[4], K::Line, 9, 5.8, 9, 6.2, Palette::LightRed));
    EXPECT_TRUE(sameText(d[5], "5.00", 4 + (5 - 4 * kCharWidth) / 2, 6 + kTextHeight, Palette::LightBlue));
    EXPECT_TRUE(samePrimitive(d[6], K::Line, -1, 0, -1, 5, Palette::LightRed));
    EXPECT_TRUE(samePrimitive(d[7], K::Line, -1.2, 0, -0.8, 0, Palette::LightRed));
    EXPECT_TRUE(samePrimitive(d[8], K::Line, -1.2, 2, -0.8, 2, Palette::LightRed));
    // The gap 0 to 2 is right-aligned against the chain at x = -1. It is centred vertically at (0
    // + 2 + kTextHeight) / 2.
    EXPECT_TRUE(sameText(d[9], "2.00", -1 - 4 * kCharWidth, (2 + kTextHeight) / 2, Palette::LightBlue));
    EXPECT_TRUE(samePrimitive(d[10], K::Line, -1.2, 5, -0.8, 5, Palette::LightRed));
    EXPECT_TRUE(sameText(d[11], "3.00", -1 - 4 * kCharWidth, 2 + (3 + kTextHeight) / 2, Palette::LightBlue));
    EXPECT_EQ(d[3].font.points, 8);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST(PlotPlan, NegativeCoordinates) {
    // Sorted, x is -3, -1, 2, giving gaps of 2 and 3. The chain follows the leftmost x, so the
    // first label centres on -2.
    Project p = test::ProjectBuilder::Plan({{2, 0}, {-3, 0}, {-1, 0}});
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotPlan(p, s, prompt);
    EXPECT_EQ(s.texts(), (std::vector<std::string>{"2.00", "3.00"}));
    const auto texts = s.of(K::Text);
    EXPECT_TRUE(sameText(texts[0], "2.00", -3 + (2 - 4 * kCharWidth) / 2, 1 + kTextHeight, Palette::LightBlue));
    // All nodes on one horizontal line: the y chain is one tick at x = -4 with no text.
    const auto lines = s.of(K::Line);
    // Four lines belong to the x chain: one line and three ticks.
    ASSERT_EQ(lines.size(), 4u + 2u);
    EXPECT_TRUE(samePrimitive(lines[4], K::Line, -4, 0, -4, 0, Palette::LightRed));
    EXPECT_TRUE(samePrimitive(lines[5], K::Line, -4.2, 0, -3.8, 0, Palette::LightRed));
}

TEST(PlotPlan, GapsThatAreNotWholeMetres) {
    // The gaps come from float differences: 3.35 - 0 = 3.35 and 7.2 - 3.35 = 3.85. They are
    // printed with two decimals.
    Project p = test::ProjectBuilder::Plan({{0.0f, 0}, {3.35f, 0}, {7.2f, 2.75f}});
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotPlan(p, s, prompt);
    EXPECT_EQ(s.texts(), (std::vector<std::string>{"3.35", "3.85", "2.75"}));
}

TEST(PlotPlan, BeamBandsAndOnlyColumnsDrawn) {
    // Only nodes with column status get a filled square. The crossing node 2 and node 4 (default
    // status) add nothing, so there are two filled boxes in all.
    Project p = test::ProjectBuilder::Plan({{0, 0}, {4, 0}, {8, 0}, {0, 5}}, 0, 1);
    p.change([&](Model& m) {
        m.Beams[1] = test::OneSectionBeam(1, 3);
        m.NodeRecords[1].Status = kNodeColumn;
        m.NodeRecords[2].Status = kNodeCrossingRests;
        m.NodeRecords[3].Status = kNodeColumn;
    });
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotPlan(p, s, prompt);
    const auto d = drawn(s);
    // A beam band is an outline padded 0.1 m beyond both end nodes on every side. Bands come
    // before column squares, which come before the chains.
    EXPECT_TRUE(samePrimitive(d[0], K::Box, -0.1, -0.1, 8.1, 0.1, Palette::Green));
    EXPECT_TRUE(samePrimitive(d[1], K::FilledBox, -0.1, -0.1, 0.1, 0.1, Palette::Blue));
    EXPECT_TRUE(samePrimitive(d[2], K::FilledBox, 7.9, -0.1, 8.1, 0.1, Palette::Blue));
    EXPECT_EQ(d[3].kind, K::Line);  // the chains follow
    EXPECT_EQ(s.of(K::Box).size(), 1u);
    EXPECT_EQ(s.of(K::FilledBox).size(), 2u);
}

TEST(PlotReaction, LoadedColumnsWithNodeNumbersAndBoldLoads) {
    // Column loads are keyed by node number, so node 7 at (6, 1) and node 12 at (12, 3) place
    // their labels. The other ten nodes are never drawn.
    Project p = test::ProjectBuilder::Plan({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 1}, {7, 0}, {8, 0}, {9, 0}, {10, 0},
                        {12, 3}});
    p.results().ColumnCount = 2;
    p.results().ColumnLoads.reset(2);
    p.results().ColumnLoads[1] = ColumnLoad{7, 35.125f};
    p.results().ColumnLoads[2] = ColumnLoad{12, 8.5f};
    RecordingSurface s = planSurface();
    s.setFontSize(12);
    PlotReaction(p, s);
    const auto d = drawn(s);
    ASSERT_EQ(d.size(), 6u);
    EXPECT_TRUE(samePrimitive(d[0], K::FilledBox, 5.9, 0.9, 6.1, 1.1, Palette::Blue));
    // The node number sits 0.2 m right of the node and is aligned with the bottom of its 0.1 m
    // square.
    EXPECT_TRUE(sameText(d[1], "N7", 6.2, 0.9, Palette::Blue));
    EXPECT_FALSE(d[1].font.bold);
    EXPECT_EQ(d[1].font.points, 8);
    // The load is printed with three decimals and right-aligned to end 0.2 m left of the node: 6 -
    // 0.2 - 6 character widths for "35.125".
    EXPECT_TRUE(sameText(d[2], "35.125", 6 - 0.2 - 6 * kCharWidth, 0.9, Palette::LightBlue));
    EXPECT_TRUE(d[2].font.bold);
    EXPECT_TRUE(samePrimitive(d[3], K::FilledBox, 11.9, 2.9, 12.1, 3.1, Palette::Blue));
    EXPECT_TRUE(sameText(d[4], "N12", 12.2, 2.9, Palette::Blue));
    EXPECT_TRUE(sameText(d[5], "8.500", 12 - 0.2 - 5 * kCharWidth, 2.9, Palette::LightBlue));
    // After the layer, a new text is not bold, so the bold font is not left switched on for later
    // drawing.
    s.text("after");
    EXPECT_FALSE(s.primitives().back().font.bold);
}

TEST(PlotReaction, ColumnsWhoseNodeNoLongerExistsAreSkipped) {
    Project p = test::ProjectBuilder::Plan({{0, 0}, {4, 0}});
    // Entry 4 is never read, entry 1 names node 5 of a two-node plan, and entry 3 names node 0.
    // Only entry 2 draws.
    p.results().ColumnCount = 4;  // more than the table holds
    p.results().ColumnLoads.reset(3);
    p.results().ColumnLoads[1] = ColumnLoad{5, 10};  // the node table shrank since the run
    p.results().ColumnLoads[2] = ColumnLoad{2, 20};
    p.results().ColumnLoads[3] = ColumnLoad{0, 30};
    RecordingSurface s = planSurface();
    PlotReaction(p, s);
    EXPECT_EQ(s.texts(), (std::vector<std::string>{"N2", "20.000"}));
}

TEST(PlotReaction, BeforeTheFirstRunNothingIsDrawn) {
    Project p = test::ProjectBuilder::Plan({{0, 0}, {4, 0}});
    RecordingSurface s = planSurface();
    // With no column loads recorded, the layer draws nothing at all.
    PlotReaction(p, s);
    EXPECT_TRUE(drawn(s).empty());
}

namespace {

// Two beam lines along x and y meeting at a column, and a crossing node.
Project checkPlan() {
    // Beam 1 runs along x with section type 1, and beam 2 runs along y with type 2. Node 1 is a
    // column, node 2 has crossing status, and node 3 has no status.
    Project p = test::ProjectBuilder::Plan({{0, 0}, {4, 0}, {0, 5}}, 0, 2);
    p.change([&](Model& m) {
        m.Beams[1] = test::OneSectionBeam(1, 2, 1);
        m.Beams[2] = test::OneSectionBeam(1, 3, 2);
        m.NodeRecords[1].Status = kNodeColumn;
        m.NodeRecords[2].Status = kNodeCrossingRests;
    });
    return p;
}

}  // namespace

TEST(PlotBeamCheck, NoLineHighlightedForZero) {
    Project p = checkPlan();
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    int16_t b = 0;
    PlotBeamCheck(p, s, prompt, b);
    const auto& all = s.primitives();
    ASSERT_FALSE(all.empty());
    // The layer clears the surface before drawing anything.
    EXPECT_EQ(all.front().kind, K::Clear);
    const auto d = drawn(s);
    // Nodes (3 squares, 3 numbers), 2 green bands, 3 beam texts, role symbols.
    ASSERT_EQ(d.size(), 6u + 2u + 3u + 6u);
    EXPECT_EQ(d[1].text, "N1");
    EXPECT_TRUE(samePrimitive(d[6], K::Box, -0.1, -0.1, 4.1, 0.1, Palette::Green));
    EXPECT_TRUE(samePrimitive(d[7], K::Box, -0.1, -0.1, 0.1, 5.1, Palette::Green));
    // A line along x gets one label, name and section type together ("B1<1>"), centred 0.15 m
    // below the line at 2 - 2.5 character widths.
    EXPECT_TRUE(sameText(d[8], "B1<1>", 2 - 2.5 * kCharWidth, -0.15, Palette::Green));
    // A line along y puts its name left of the line at mid-height. Its section type goes in a
    // second text just below.
    EXPECT_TRUE(sameText(d[9], "B2", -0.2 - 2 * kCharWidth, 2.5 + kTextHeight / 2, Palette::Green));
    EXPECT_TRUE(sameText(d[10], "<2>", -0.15 - 3 * kCharWidth, 2.4, Palette::Green));
    EXPECT_TRUE(samePrimitive(d[11], K::FilledBox, -0.1, -0.1, 0.1, 0.1, Palette::Blue));
    // Node 2's symbol takes four primitives, d[12] to d[15], since node 3's box follows at d[16].
    EXPECT_EQ(d[12].kind, K::Box);  // node 2, status 2, with its diagonals
    EXPECT_EQ(d[16].kind, K::Box);  // node 3, status 0
    EXPECT_TRUE(ofColour(d, K::FilledBox, Palette::LightRed).empty());
    // Zero highlights nothing and is left unchanged, and no question is asked.
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST(PlotBeamCheck, ChosenLineFilledLightRed) {
    Project p = checkPlan();
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    int16_t b = 2;
    PlotBeamCheck(p, s, prompt, b);
    const auto d = drawn(s);
    EXPECT_TRUE(samePrimitive(d[6], K::Box, -0.1, -0.1, 4.1, 0.1, Palette::Green));
    EXPECT_TRUE(samePrimitive(d[7], K::FilledBox, -0.1, -0.1, 0.1, 5.1, Palette::LightRed));
    EXPECT_EQ(b, 2);
}

TEST(PlotBeamCheck, LinesWithOutOfRangeDataAreSkippedSilently) {
    Project p = test::ProjectBuilder::Plan({{0, 0}, {4, 0}, {0, 5}}, 0, 4);
    p.change([&](Model& m) {
        m.Beams[1] = test::OneSectionBeam(1, 2);
        m.Beams[2] = test::OneSectionBeam(1, 9);  // node beyond the plan
        m.Beams[3] = test::OneSectionBeam(1, 3);
        m.Beams[3].SectionCount = 7;  // section count beyond the record
        m.Beams[4] = test::OneSectionBeam(1, 3);
        m.Heading.BeamCount = 5;  // one more than the table holds
    });
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    int16_t b = 2;
    PlotBeamCheck(p, s, prompt, b);
    const auto d = drawn(s);
    const auto green = ofColour(d, K::Box, Palette::Green);
    ASSERT_EQ(green.size(), 2u);
    EXPECT_TRUE(samePrimitive(green[1], K::Box, -0.1, -0.1, 0.1, 5.1, Palette::Green));
    EXPECT_TRUE(ofColour(d, K::FilledBox, Palette::LightRed).empty());
    EXPECT_EQ(s.texts(), (std::vector<std::string>{"N1", "N2", "N3", "B1<1>", "B4", "<1>"}));
    EXPECT_TRUE(prompt.asked.empty());
}
