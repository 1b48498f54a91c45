// Slab-corner picking on the grid x = 0, 4, 8 and y = 0, 5 (nodes 1..6 row by row from
// the lower left), with scripted answers.
#include <gtest/gtest.h>

#include <array>

#include "common/recording_surface.h"
#include "common/scripted_prompt.h"
#include "plan/slabpick.h"
#include "tests/plan/layers_support.h"
#include "tests/support/param_names.h"
#include "tests/support/project_builder.h"

using namespace dorvek;
using namespace dorvek::test;

namespace {

// 4 (0,5)  5 (4,5)  6 (8,5)
// 1 (0,0)  2 (4,0)  3 (8,0)
Project grid(int slabs = 5) { return test::ProjectBuilder::Plan({{0, 0}, {4, 0}, {8, 0}, {0, 5}, {4, 5}, {8, 5}}, slabs); }

// Reads the proposed corners in I, J, K, L order so a whole proposal compares with one EXPECT_EQ;
// the overload below reads a stored slab the same way.
std::array<int16_t, 4> corners(const SlabPicker& s) { return {s.PickNodeI, s.PickNodeJ, s.PickNodeK, s.PickNodeL}; }
std::array<int16_t, 4> corners(const SlabRecord& s) { return {s.NodeI, s.NodeJ, s.NodeK, s.NodeL}; }
using Corners = std::array<int16_t, 4>;

// Bundles everything one pick session touches; press forwards a press to SlabPickMouseDown with a
// redraw callback that only counts its calls.
struct Picking {
    Project p;
    PlanViewState v = StartUpViewState();
    SlabPicker pick;
    ScriptedPrompt prompt;
    RecordingSurface s = planSurface();
    int redraws = 0;
    explicit Picking(Project project) : p(std::move(project)) {
        // Old corners 9 everywhere, to see which slabs are written.
        p.change([&](Model& m) {
            // Slabs are numbered from 1 to SlabCount inclusive; 9 is no node of the six-node grid,
            // so a slab still holding 9, 9, 9, 9 was never written, and the other fields let a
            // test check they survive a pick.
            for (int i = 1; i <= m.Heading.SlabCount; ++i) m.Slabs[i] = SlabRecord{9, 9, 9, 9, 0.5f, 0.2f, 0.1f, 1};
        });
        v.SlabPickMode = true;
        // A session starts with the mode on and the count equal to the slab count.
        v.SlabPickCount = p.model().Heading.SlabCount;
    }
    // In these tests true comes back only from the press that ends picking: all picked, a cancel,
    // or the index passing the slabs there are.
    bool press(float x, float y) {
        return SlabPickMouseDown(p, v, pick, prompt, s, [this] { ++redraws; }, x, y);
    }
};

}  // namespace

struct SearchCase {
    const char* name;
    float x, y;
    Corners found;
    // xl and xr are the outline's left and right x, yd and yu its bottom and top y.
    double xl, yd, xr, yu;  // the outline
};

class SlabCornerSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SlabCornerSearch, OutlinesThePanelAndProposesItsCorners) {
    const SearchCase& c = GetParam();
    Project p = grid();
    SlabPicker pick;
    RecordingSurface s = planSurface();
    // The expected path runs from the top-left corner down, right, up and back, so line k goes
    // from path[k] to path[k + 1]; afterwards the surface's width is back at 1.
    CheckSlabCoor(p, pick, s, c.x, c.y);
    EXPECT_EQ(corners(pick), c.found);
    const auto lines = s.of(Primitive::Line);
    ASSERT_EQ(lines.size(), 4u);
    const double path[5][2] = {{c.xl, c.yu}, {c.xl, c.yd}, {c.xr, c.yd}, {c.xr, c.yu}, {c.xl, c.yu}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(lines[k].colour, Palette::Green);
        EXPECT_EQ(lines[k].drawWidth, 3);
        EXPECT_EQ(lines[k].x1, path[k][0]);
        EXPECT_EQ(lines[k].y1, path[k][1]);
        EXPECT_EQ(lines[k].x2, path[k + 1][0]);
        EXPECT_EQ(lines[k].y2, path[k + 1][1]);
    }
    EXPECT_EQ(s.drawWidth(), 1);
}

// Press (2, 2.5) lies between x 0 and 4 and y 0 and 5, giving nodes 1, 2, 5, 4 anticlockwise from
// the lower left and outline 0..4 by 0..5; at x = 4 exactly both neighbours count, so 1, 3, 6, 4
// over 0..8.
INSTANTIATE_TEST_SUITE_P(
    PartGrid, SlabCornerSearch,
    ::testing::Values(SearchCase{"LeftPanel", 2, 2.5f, {1, 2, 5, 4}, 0, 0, 4, 5},
                      SearchCase{"RightPanel", 6, 1, {2, 3, 6, 5}, 4, 0, 8, 5},
                      // On a node column: both neighbours, the double panel.
                      SearchCase{"OnANodeColumn", 4, 2.5f, {1, 3, 6, 4}, 0, 0, 8, 5},
                      // Left of every node: the outline collapses onto x = 0.
                      SearchCase{"LeftOfEveryNode", -2, 2.5f, {1, 1, 4, 4}, 0, 0, 0, 5}),
    caseName);

TEST(SlabCornerSearchOnAnLShapedFloor, ACornerWithoutANodeIsZero) {
    // 5 (0,8)
    // 3 (0,4)  4 (4,4)
    // 1 (0,0)  2 (4,0)
    Project p = test::ProjectBuilder::Plan({{0, 0}, {4, 0}, {0, 4}, {4, 4}, {0, 8}});
    SlabPicker pick;
    RecordingSurface s = planSurface();
    CheckSlabCoor(p, pick, s, 2, 2);
    EXPECT_EQ(corners(pick), (Corners{1, 2, 4, 3}));
    // The upper panel spans y 4..8 and x 0..4, but only node 5 stands on y = 8, so K is 0.
    CheckSlabCoor(p, pick, s, 2, 6);  // no node at (4, 8)
    EXPECT_EQ(corners(pick), (Corners{3, 4, 0, 5}));
}

// With the mode off the press returns false, asks nothing and draws nothing, yet still puts
// SlabPickIndex back to 0.
TEST(SlabPickMouseDown, APressWhilePickingIsOffOnlyResetsTheIndex) {
    Picking t(grid());
    t.v.SlabPickMode = false;
    t.pick.SlabPickIndex = 3;
    EXPECT_FALSE(t.press(2, 2.5f));
    EXPECT_EQ(t.pick.SlabPickIndex, 0);
    EXPECT_TRUE(t.prompt.asked.empty());
    EXPECT_TRUE(t.s.primitives().empty());
}

// Each Yes writes the picker's corners into the current slab and moves to the next; after the last
// slab a plain message reports that all are picked and the mode goes off, and the index restarts
// at slab 1.
TEST(SlabPickMouseDown, YesTakesTheCornersOfEachSlabInTurnThenSaysAllArePicked) {
    Picking t(grid(2));
    t.prompt.messageAnswers = {MsgResult::Yes, MsgResult::Yes};
    EXPECT_FALSE(t.press(2, 2.5f));
    EXPECT_EQ(corners(t.p.model().Slabs[1]), (Corners{1, 2, 5, 4}));
    EXPECT_EQ(t.p.model().Slabs[1].AddDeadLoad, 0.5f);  // nothing else of the slab changes
    EXPECT_TRUE(t.press(6, 1));
    EXPECT_EQ(corners(t.p.model().Slabs[2]), (Corners{2, 3, 6, 5}));
    ASSERT_EQ(t.prompt.asked.size(), 3u);
    EXPECT_EQ(t.prompt.asked[0].text, kAskSlabPick);
    EXPECT_EQ(t.prompt.asked[0].title, "จุดเชื่อมต่อของแผ่นพื้นที่ 1");
    EXPECT_EQ(t.prompt.asked[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(t.prompt.asked[0].icon, MsgIcon::None);
    EXPECT_EQ(t.prompt.asked[1].title, "จุดเชื่อมต่อของแผ่นพื้นที่ 2");
    EXPECT_EQ(t.prompt.asked[2].text, kMsgSlabPickDone);
    EXPECT_EQ(t.prompt.asked[2].title, "");
    EXPECT_EQ(t.prompt.asked[2].icon, MsgIcon::None);
    // One redraw per accepted slab.
    EXPECT_EQ(t.redraws, 2);
    EXPECT_FALSE(t.v.SlabPickMode);
    // Started again: slab 1 first.
    t.v.SlabPickMode = true;
    t.prompt.messageAnswers = {MsgResult::Cancel};
    t.press(6, 1);
    EXPECT_EQ(t.prompt.asked.back().title, "จุดเชื่อมต่อของแผ่นพื้นที่ 1");
}

// No opens one box per corner, defaulting to the proposed node; a number outside 1..6 or text that
// is not a number is refused with a critical message and asked again.
TEST(SlabPickMouseDown, NoAsksEachCornerAndRefusesNumbersOutsideThePlan) {
    Picking t(grid());
    t.prompt.messageAnswers = {MsgResult::No};
    // Traced: "0" and "99" are refused; "2.5" gives I = 2 and "3.5" gives J = 4, halves going to
    // the even number; "" and "abc" are refused; then K = 6 and L = 5.
    t.prompt.inputAnswers = {"0", "99", "2.5", "3.5", "", "abc", "6", "5"};
    EXPECT_FALSE(t.press(2, 2.5f));
    EXPECT_EQ(corners(t.p.model().Slabs[1]), (Corners{2, 4, 6, 5}));
    EXPECT_EQ(corners(t.pick), (Corners{2, 4, 6, 5}));
    std::vector<std::tuple<std::string, std::string, std::string>> inputs;  // prompt, title, default
    int refusals = 0;
    for (const auto& a : t.prompt.asked) {
        if (a.kind == ScriptedPrompt::Asked::Input) inputs.emplace_back(a.text, a.title, a.defaultText);
        if (a.kind == ScriptedPrompt::Asked::Message && a.text == kMsgBadInput) {
            ++refusals;
            EXPECT_EQ(a.icon, MsgIcon::Critical);
            EXPECT_EQ(a.title, "");
        }
    }
    const std::string title = "แก้ไขจุดเชื่อมต่อของแผ่นพื้นที่ 1";
    using In = std::tuple<std::string, std::string, std::string>;
    // After a refusal the box shows the refused number, or 0 for text that is no number.
    EXPECT_EQ(inputs, (std::vector<In>{{"จุดต่อ I = ", title, "1"},
                                       {"จุดต่อ I = ", title, "0"},
                                       {"จุดต่อ I = ", title, "99"},
                                       {"จุดต่อ J = ", title, "2"},
                                       {"จุดต่อ K = ", title, "5"},
                                       {"จุดต่อ K = ", title, "0"},
                                       {"จุดต่อ K = ", title, "0"},
                                       {"จุดต่อ L = ", title, "4"}}));
    EXPECT_EQ(refusals, 4);
    // Redrawn after each corner, which clears the marks; the marks build up I, IJ, IJK, IJKL.
    EXPECT_EQ(t.redraws, 4);
    int run = 0;
    for (const Primitive& prim : t.s.primitives()) {
        if (prim.kind != Primitive::FilledBox) continue;
        EXPECT_EQ(prim.colour, Palette::Red);
        EXPECT_EQ(prim.drawWidth, 3);
        ++run;
    }
    // Each corner's redraw clears the marks and then draws every corner entered so far, so 1 + 2 +
    // 3 + 4 red boxes in all.
    EXPECT_EQ(run, 1 + 2 + 3 + 4);
}

// Slab 1 is written by its Yes; the Cancel at slab 2 ends the session without the done message and
// leaves slabs 2..5 as they were.
TEST(SlabPickMouseDown, CancelAtSlabTwoKeepsSlabOneAndTheRestAsTheyWere) {
    Picking t(grid(5));
    t.prompt.messageAnswers = {MsgResult::Yes, MsgResult::Cancel};
    EXPECT_FALSE(t.press(2, 2.5f));
    EXPECT_TRUE(t.press(6, 1));  // the editor is shown again
    EXPECT_EQ(corners(t.p.model().Slabs[1]), (Corners{1, 2, 5, 4}));
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(corners(t.p.model().Slabs[i]), (Corners{9, 9, 9, 9}));
    EXPECT_FALSE(t.v.SlabPickMode);
    EXPECT_EQ(t.pick.SlabPickIndex, 0);
    EXPECT_EQ(t.redraws, 2);
    EXPECT_NE(t.prompt.asked.back().text, kMsgSlabPickDone);
}

// Corners are written only after all four boxes, so cancelling the K box leaves slab 1 untouched;
// the question plus three boxes are all that was asked.
TEST(SlabPickMouseDown, CancellingACornersBoxAbandonsThatSlabAndStops) {
    Picking t(grid(3));
    t.prompt.messageAnswers = {MsgResult::No};
    t.prompt.inputAnswers = {"1", "2", std::nullopt};
    EXPECT_TRUE(t.press(2, 2.5f));
    EXPECT_EQ(corners(t.p.model().Slabs[1]), (Corners{9, 9, 9, 9}));
    EXPECT_FALSE(t.v.SlabPickMode);
    EXPECT_EQ(t.pick.SlabPickIndex, 0);
    EXPECT_EQ(t.prompt.asked.size(), 4u);  // the question and three boxes, nothing more
}

TEST(SlabPickMouseDown, PickingEndsWhenTheIndexPassesTheSlabsThereAre) {
    // Slabs removed by the model-size dialog while picking: the last one there is ends it.
    Picking t(grid(4));
    t.prompt.messageAnswers = {MsgResult::Yes, MsgResult::Yes};
    // After this press slab 1 is picked and slab 2 is next; the model then shrinks to two slabs,
    // so slab 2 is the last one there is.
    EXPECT_FALSE(t.press(2, 2.5f));
    t.p.change([&](Model& m) {
        m.Heading.SlabCount = 2;
        m.Slabs.resize(2);
    });
    EXPECT_TRUE(t.press(6, 1));
    EXPECT_EQ(t.prompt.asked.back().text, kMsgSlabPickDone);
    EXPECT_FALSE(t.v.SlabPickMode);

    // Shrunk below the slab being picked, or no slabs at all: the next press ends it and
    // writes nothing.
    for (int16_t slabs : {0, 1}) {
        Picking u(grid(3));
        // An index of 1 makes slab 2 the next to pick, which is past both a one-slab and an empty
        // model, so the press ends picking without asking anything.
        u.pick.SlabPickIndex = 1;
        u.p.change([&](Model& m) {
            m.Heading.SlabCount = slabs;
            m.Slabs.resize(slabs);
        });
        EXPECT_TRUE(u.press(2, 2.5f));
        EXPECT_TRUE(u.prompt.asked.empty());
        EXPECT_FALSE(u.v.SlabPickMode);
        EXPECT_EQ(u.pick.SlabPickIndex, 0);
    }
    // With no slabs at all, slab 1 is already past the count.
    Picking none(grid(0));
    EXPECT_TRUE(none.press(2, 2.5f));
    EXPECT_TRUE(none.prompt.asked.empty());
}
