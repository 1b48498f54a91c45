// The beam check view without its window: the frame of a line, the drawing of the
// beam with its arrows and hint, the pointer on a node, the support edit, and the
// choice of another line.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/recording_surface.h"
#include "common/runerror.h"
#include "common/scripted_prompt.h"
#include "editors/beamcheck.h"
#include "editors/nodestatus.h"
#include "tests/editors/editor_fixtures.h"
#include "tests/support/floors.h"
#include "tests/support/param_names.h"

using namespace dorvek;
using namespace dorvek::test;

namespace {

void SetBeam(BeamRecord& b, int16_t first, int16_t end) {
    b.SectionCount = 1;
    b.Node[0] = first;
    b.Node[1] = end;
    b.SecType[1] = 1;
}

// One beam line from node 1 at x = 0 to node 2 at x = `length` along y = 3, its two
// ends given their line statuses; built by hand, so that it may have no length.
Project OneLine(float length, int16_t firstStatus = kStatusFree, int16_t endStatus = kStatusFree) {
    Project p = PlanWithNodes({{0, 3}, {length, 3}}, 1);
    p.change([&](Model& m) { SetBeam(m.Beams[1], 1, 2); });
    p.results().BeamLines.reset(1);
    BeamLine& l = p.results().BeamLines[1];
    l.NodeCount = 2;
    l.NodeNo.reset(2);
    l.Coords.reset(2);
    l.NodeStatus.reset(2);
    for (int k = 1; k <= 2; ++k) {
        l.NodeNo[k] = static_cast<int16_t>(k);
        l.Coords[k] = p.model().Nodes[k];
    }
    l.NodeStatus[1] = firstStatus;
    l.NodeStatus[2] = endStatus;
    return p;
}

struct FrameCase {
    float length;
    int width;  // twips
};
void PrintTo(const FrameCase& c, std::ostream* os) { *os << "L = " << c.length; }
class BeamFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(BeamFrame, WidthFromTheLengthWindowAroundTheBeam) {
    const FrameCase& c = GetParam();
    const Project p = OneLine(c.length);
    const BeamCheckFrame f = FindBeamFrame(p, 1);
    EXPECT_FALSE(f.Vertical);
    EXPECT_EQ(f.Length, c.length);
    EXPECT_EQ(f.WidthTwips, c.width);
    EXPECT_EQ(f.Left, -1);
    EXPECT_EQ(f.Right, c.length + 1);
    EXPECT_EQ(f.Bottom, 0);
    EXPECT_EQ(f.Top, (c.length + 2) * 3 / 4);
}

// A line of no length (both ends at one place) gets the smallest window.
INSTANTIATE_TEST_SUITE_P(Lengths, BeamFrame,
                         ::testing::Values(FrameCase{0, 6000}, FrameCase{8, 6000}, FrameCase{10, 6000},
                                           FrameCase{10.5f, 8000}, FrameCase{20, 8000}, FrameCase{20.5f, 10000},
                                           FrameCase{30, 10000}, FrameCase{30.5f, 12000}),
                         nameFrom(&FrameCase::length, "Length"));

TEST(BeamFrame, EightMetresHandChecked) {
    const BeamCheckFrame f = FindBeamFrame(OneLine(8), 1);
    EXPECT_EQ(f.Top, 7.5f);
    EXPECT_EQ(f.Right, 9.0f);
    EXPECT_EQ(f.BeamTopY(), 3.75f);
}

// The small floor with its beam lines rebuilt.
Project Floor() {
    Project p;
    p = dorvek::test::SmallFloor();
    RebuildBeamLines(p);
    return p;
}

struct Arrow {
    double x;
    bool up;  // a support (else a crossing line resting here)
    bool operator==(const Arrow&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Arrow& a) { return os << (a.up ? "up@" : "down@") << a.x; }

// The arrows of a drawing from their shafts (the vertical lines one metre long).
std::vector<Arrow> arrows(const RecordingSurface& s, double top) {
    std::vector<Arrow> out;
    for (const Primitive& l : s.of(Primitive::Line)) {
        if (l.x1 != l.x2) continue;
        EXPECT_EQ(l.drawWidth, 2);
        EXPECT_EQ(l.colour, Colour(Palette::Black));
        out.push_back({l.x1, l.y1 < top});
    }
    return out;
}

// Girder 1 of the floor along y = 0 (9.5 m): columns at nodes 1, 3 and 5, the two
// secondary beams resting on it at nodes 2 and 4, the cantilever's free end at node 6.
TEST(PlotBeam, GirderOfTheExampleFloor) {
    const Project p = Floor();
    RecordingSurface s(400, 300);
    const BeamCheckFrame f = FindBeamFrame(p, 1);
    s.setWorld(f.Left, f.Top, f.Right, f.Bottom);
    const BeamCheckPlot plot = PlotBeam(p, s, 1);
    const double top = 4.3125;  // (9.5 + 2) * 3 / 4 / 2
    ASSERT_EQ(f.BeamTopY(), top);
    ASSERT_EQ(s.primitives().front().kind, Primitive::World);
    EXPECT_EQ(s.primitives()[1].kind, Primitive::Clear);
    const auto beam = s.of(Primitive::FilledBox);
    ASSERT_EQ(beam.size(), 1u);
    EXPECT_EQ(beam[0].colour, Colour(Palette::Cyan));
    EXPECT_DOUBLE_EQ(beam[0].x1, 0);
    EXPECT_DOUBLE_EQ(beam[0].y1, top);
    EXPECT_DOUBLE_EQ(beam[0].x2, 9.5);
    EXPECT_DOUBLE_EQ(beam[0].y2, top - 0.1);
    EXPECT_EQ(s.texts(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    for (const Primitive& t : s.of(Primitive::Text)) EXPECT_DOUBLE_EQ(t.y1, top - 0.15);
    EXPECT_DOUBLE_EQ(s.of(Primitive::Text)[5].x1, 9.5);
    EXPECT_EQ(arrows(s, top), (std::vector<Arrow>{{0, true}, {2, false}, {4, true}, {6, false}, {8, true}}));
    EXPECT_EQ(plot.SupportCount, 3);
    EXPECT_EQ(plot.HintText, "จำนวนฐานรองรับเท่ากับ 3 , ใช้ได้");
    EXPECT_EQ(plot.HintColour, (Rgb{0, 0, 255}));
    EXPECT_EQ(s.drawWidth(), 1);
}

TEST(PlotBeam, ArrowHeadsHandChecked) {
    const Project p = OneLine(8, kStatusColumn, kStatusRests);
    RecordingSurface s(400, 300);
    const BeamCheckPlot plot = PlotBeam(p, s, 1);
    const auto lines = s.of(Primitive::Line);
    ASSERT_EQ(lines.size(), 6u);
    // The support at x = 8: a shaft up to the underside, the head from 0.1 m either side.
    const double top = 3.75;
    const double want[3][4] = {{8, top - 0.1, 8, top - 1.1}, {7.9, top - 0.2, 8, top - 0.1},
                               {8.1, top - 0.2, 8, top - 0.1}};
    for (int k = 0; k < 3; ++k) {
        const Primitive& l = lines[static_cast<std::size_t>(k) + 3];
        EXPECT_DOUBLE_EQ(l.x1, want[k][0]);
        EXPECT_DOUBLE_EQ(l.y1, want[k][1]);
        EXPECT_DOUBLE_EQ(l.x2, want[k][2]);
        EXPECT_DOUBLE_EQ(l.y2, want[k][3]);
    }
    EXPECT_EQ(plot.HintText, "จำนวนฐานรองรับเท่ากับ 2 , ใช้ได้");
}

TEST(PlotBeam, OneSupportGivesTheRedHint) {
    const Project p = OneLine(8, kStatusColumn, kStatusCarries);
    RecordingSurface s(400, 300);
    const BeamCheckPlot plot = PlotBeam(p, s, 1);
    EXPECT_EQ(plot.SupportCount, 1);
    EXPECT_EQ(plot.HintText,
              "จำนวนฐานรองรับเท่ากับ 1 , ต้องเปลี่ยนสถานะของจุดต่อให้เป็นฐานรองรับ อย่างน้อย 2 จุดต่อ");
    EXPECT_EQ(plot.HintColour, (Rgb{255, 0, 0}));
}

// A line along y is drawn by its Y coordinates: secondary beam 8 of the floor, resting
// on beam 7 at node 13, 2.5 m from its first node.
TEST(PlotBeam, LineAlongYByItsOrdinates) {
    const Project p = Floor();
    const BeamCheckFrame f = FindBeamFrame(p, 8);
    EXPECT_TRUE(f.Vertical);
    EXPECT_EQ(f.Length, 5);
    RecordingSurface s(400, 300);
    const BeamCheckPlot plot = PlotBeam(p, s, 8);
    EXPECT_EQ(arrows(s, f.BeamTopY()), (std::vector<Arrow>{{0, true}, {2.5, true}, {5, true}}));
    EXPECT_EQ(s.texts(), (std::vector<std::string>{"4", "13", "10"}));
    EXPECT_EQ(plot.SupportCount, 3);
}

TEST(BeamCheckCaption, SectionOfTheFirstSection) {
    Project p = Floor();
    EXPECT_EQ(BeamCheckCaption(p, 3), "ตรวจสอบ B3 ขนาดหน้าตัด 0.20 x 0.40 m");
    EXPECT_EQ(BeamCheckCaption(p, 8), "ตรวจสอบ B8 ขนาดหน้าตัด 0.15 x 0.30 m");
    p.change([&](Model& m) { m.Beams[3].SecType[1] = 5; });  // no such section type
    EXPECT_EQ(BeamCheckCaption(p, 3), "ตรวจสอบ B3 ขนาดหน้าตัด ");
}

// A 10 m line: the beam's top edge at 4.5 m; a node 2 m along it.
struct PointerCase {
    const char* name;
    double x, y;
    int pos;  // node position hit, 0 none
};
void PrintTo(const PointerCase& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ")"; }
class NodeAtPointerTest : public ::testing::TestWithParam<PointerCase> {};

TEST_P(NodeAtPointerTest, WithinTheToleranceAcrossAndAlong) {
    Project p = PlanWithNodes({{0, 3}, {2, 3}, {10, 3}}, 1);
    p.change([&](Model& m) { SetBeam(m.Beams[1], 1, 3); });
    RebuildBeamLines(p);
    ASSERT_EQ(FindBeamFrame(p, 1).BeamTopY(), 4.5f);
    EXPECT_EQ(NodeAtPointer(p, 1, GetParam().x, GetParam().y, 0.05), GetParam().pos);
}

INSTANTIATE_TEST_SUITE_P(Pointer, NodeAtPointerTest,
                         ::testing::Values(PointerCase{"AboveRightWithin", 2.04, 4.54, 2},
                                           PointerCase{"RightBeyond", 2.06, 4.5, 0},
                                           PointerCase{"BelowLeftWithin", 1.96, 4.46, 2},
                                           PointerCase{"AboveBeyond", 2, 4.56, 0},
                                           PointerCase{"AtTheFirstNode", 0.03, 4.5, 1},
                                           PointerCase{"AtTheLastNode", 9.97, 4.47, 3},
                                           PointerCase{"BetweenNodes", 5, 4.5, 0}),
                         caseName);

// The edit at a node of line 7 of the floor (12 - 13 - 14), where line 8 rests (node
// status 2). And at node 13 of line 8 through its own status.
struct EditCase {
    const char* name;
    int line, pos;
    MsgResult answer;
    uint8_t statusAfter;    // NodeRecords(node).Status
    int16_t lineStatusAfter;
    int supportsAfter;
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
class SupportEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(SupportEdit, YesAtARestingLineMakesASupport) {
    const EditCase& c = GetParam();
    Project p = Floor();
    const int node = p.results().BeamLines[c.line].NodeNo[c.pos];
    const int16_t lineStatusBefore = p.results().BeamLines[c.line].NodeStatus[c.pos];
    int told = 0;
    p.Listeners.add([&] { ++told; });
    ScriptedPrompt prompt;
    prompt.messageAnswers = {c.answer};
    RecordingSurface s(400, 300);
    const BeamCheckPlot plot = AskSupportAt(p, prompt, s, c.line, c.pos);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "เปลี่ยนเป็นฐานรองรับ");
    EXPECT_EQ(prompt.asked[0].title, "B" + std::to_string(c.line));
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::None);
    EXPECT_EQ(prompt.asked[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(p.model().NodeRecords[node].Status, c.statusAfter);
    EXPECT_EQ(p.results().BeamLines[c.line].NodeStatus[c.pos], c.lineStatusAfter);
    EXPECT_EQ(plot.SupportCount, c.supportsAfter);
    EXPECT_EQ(told, c.lineStatusAfter != lineStatusBefore ? 1 : 0);
    // A resting line's arrow was drawn in light red before the question, and the line
    // drawn again after it.
    const auto& prims = s.primitives();
    const bool red = std::any_of(prims.begin(), prims.end(), [](const Primitive& q) {
        return q.kind == Primitive::Line && q.colour == Colour(Palette::LightRed);
    });
    EXPECT_EQ(red, lineStatusBefore == kStatusCarries);
    EXPECT_EQ(std::count_if(prims.begin(), prims.end(), [](const Primitive& q) { return q.kind == Primitive::Clear; }),
              1);
    EXPECT_EQ(s.drawWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SupportEdit,
    ::testing::Values(
        // Line 7 carries line 8 at node 13 (status 2): Yes reverses it to 0.
        EditCase{"YesReversesTwo", 7, 2, MsgResult::Yes, kNodeCrossing, kStatusRests, 3},
        EditCase{"NoLeavesIt", 7, 2, MsgResult::No, kNodeCrossingRests, kStatusCarries, 2},
        // Line 4 carries line 7 at node 12 (status 0): Yes makes it 2.
        EditCase{"YesReversesZero", 4, 2, MsgResult::Yes, kNodeCrossingRests, kStatusRests, 3},
        // Already a support, or a free end: asked, nothing changes.
        EditCase{"YesAtASupport", 8, 2, MsgResult::Yes, kNodeCrossingRests, kStatusRests, 3},
        EditCase{"YesAtAFreeEnd", 1, 6, MsgResult::Yes, kNodeCrossing, kStatusFree, 3}),
    [](const ::testing::TestParamInfo<EditCase>& i) { return std::string(i.param.name); });

TEST(BeamLineChoice, NextWrapsToTheFirst) {
    EXPECT_EQ(NextBeamLine(1, 8), 2);
    EXPECT_EQ(NextBeamLine(8, 8), 1);
}

struct SelectCase {
    std::optional<std::string> answer;
    int line;  // 0: refused
};
void PrintTo(const SelectCase& c, std::ostream* os) { *os << (c.answer ? '"' + *c.answer + '"' : "Cancel"); }
class SelectAnswer : public ::testing::TestWithParam<SelectCase> {};

TEST_P(SelectAnswer, RoundedAndKeptInsideTheLines) {
    const SelectCase& c = GetParam();
    if (c.line == 0)
        EXPECT_THROW(SelectedBeamLine(c.answer, 8), RunError);
    else
        EXPECT_EQ(SelectedBeamLine(c.answer, 8), c.line);
}

INSTANTIATE_TEST_SUITE_P(Answers, SelectAnswer,
                         ::testing::Values(SelectCase{"3", 3}, SelectCase{"0", 1}, SelectCase{"-4", 1},
                                           SelectCase{"12", 8}, SelectCase{"2.5", 2}, SelectCase{"3.5", 4},
                                           SelectCase{" 5 ", 5}, SelectCase{"abc", 0}, SelectCase{"", 0},
                                           SelectCase{"4x", 0}, SelectCase{std::nullopt, 0},
                                           SelectCase{"40000", 0}),
                         nameFrom(&SelectCase::answer, "Answer_"));

}  // namespace
