// The full redraw on the recording surface: world window, clear, grid, origin mark.
#include <gtest/gtest.h>

#include "common/recording_surface.h"
#include "common/scripted_prompt.h"
#include "plan/layers.h"
#include "plan/redraw.h"

#include <new>

namespace dorvek {
namespace {

// A line segment with its colour. The defaulted == lets whole segment lists be compared with
// EXPECT_EQ.
struct Seg {
    double x1, y1, x2, y2;
    Colour colour;
    bool operator==(const Seg&) const = default;
};
// Prints a segment in failure messages.
std::ostream& operator<<(std::ostream& o, const Seg& s) {
    return o << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ") c" << s.colour;
}

std::vector<Seg> lines(const RecordingSurface& s) {
    std::vector<Seg> out;
    for (const Primitive& p : s.of(Primitive::Line)) out.push_back({p.x1, p.y1, p.x2, p.y2, p.colour});
    return out;
}

class Redraw : public ::testing::Test {
protected:
    // Every test starts from the default data and the start-up view, on a default-constructed
    // surface.
    Redraw() {
        project.change([](Model& m) { SetDefaultData(m); });
        view = StartUpViewState();
    }
    Project project;
    PlanViewState view;
    RecordingSurface surface;
    ScriptedPrompt prompt;
};

TEST_F(Redraw, StartUpShowsTheLineGridAndTheOriginMarkOnly) {
    RedrawPlan(project, view, surface, prompt);
    const auto& prims = surface.primitives();
    ASSERT_GE(prims.size(), 2u);
    EXPECT_EQ(prims[0].kind, Primitive::World);
    // The window is recorded as left, top, right, bottom.
    EXPECT_EQ(prims[0].x1, -6);  // left, top, right, bottom
    EXPECT_EQ(prims[0].y1, 14);
    EXPECT_EQ(prims[0].x2, 18);
    EXPECT_EQ(prims[0].y2, -4);
    EXPECT_EQ(prims[1].kind, Primitive::Clear);

    std::vector<Seg> expected;
    // Grid lines come one per whole metre: 25 vertical lines for x = -6..18, then 19 horizontal
    // lines for y = -4..14. The origin mark is two 0.5 m black strokes along y, then along x.
    for (int x = -6; x <= 18; ++x) expected.push_back({double(x), -4, double(x), 14, Palette::LightGrey});
    for (int y = -4; y <= 14; ++y) expected.push_back({-6, double(y), 18, double(y), Palette::LightGrey});
    expected.push_back({0, 0, 0, 0.5, Palette::Black});
    expected.push_back({0, 0, 0.5, 0, Palette::Black});
    EXPECT_EQ(lines(surface), expected);
    EXPECT_EQ(prims.size(), 2 + expected.size());  // nothing but these
    for (const Primitive& p : surface.of(Primitive::Line)) EXPECT_EQ(p.drawWidth, 1);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(Redraw, DotGridColumnByColumn) {
    view.GridStyle = kGridDots;
    RedrawPlan(project, view, surface, prompt);
    const auto dots = surface.of(Primitive::Point);
    // The dot grid has 25 columns of 19 dots. dots[19] is therefore the first dot of the second
    // column, x = -5.
    ASSERT_EQ(dots.size(), 25u * 19u);
    EXPECT_EQ(dots[0].x1, -6);
    EXPECT_EQ(dots[0].y1, -4);
    EXPECT_EQ(dots[1].x1, -6);
    EXPECT_EQ(dots[1].y1, -3);
    EXPECT_EQ(dots[19].x1, -5);
    EXPECT_EQ(dots[19].y1, -4);
    EXPECT_EQ(dots.back().x1, 18);
    EXPECT_EQ(dots.back().y1, 14);
    for (const Primitive& p : dots) EXPECT_EQ(p.colour, Palette::Red);
    // Only the origin mark is drawn as lines.
    EXPECT_EQ(lines(surface), (std::vector<Seg>{{0, 0, 0, 0.5, Palette::Black}, {0, 0, 0.5, 0, Palette::Black}}));
}

TEST_F(Redraw, FractionalEdgesRoundHalfToEven) {
    // Left -5.5 rounds to -6, right 2.5 to 2; width 8 gives 9 columns of dots.
    view.ViewWindow.XL = -5.5f;
    view.ViewWindow.XR = 2.5f;
    view.ViewWindow.YB = 0.5f;
    view.ViewWindow.YT = 6.5f;
    view.GridStyle = kGridDots;
    RedrawPlan(project, view, surface, prompt);
    const auto dots = surface.of(Primitive::Point);
    ASSERT_EQ(dots.size(), 9u * 7u);
    EXPECT_EQ(dots.front().x1, -6);
    EXPECT_EQ(dots.front().y1, 0);
    EXPECT_EQ(dots.back().x1, 2);
    EXPECT_EQ(dots.back().y1, 6);

    surface.reset();
    view.GridStyle = kGridLines;
    RedrawPlan(project, view, surface, prompt);
    const auto l = lines(surface);
    ASSERT_EQ(l.size(), 9u + 7u + 2u);  // x = -6..2, y = 0..6, origin mark
    // The lines sit at the rounded positions but span the unrounded window: the vertical lines run
    // from y 0.5 to 6.5.
    EXPECT_EQ(l.front(), (Seg{-6, 0.5, -6, 6.5, Palette::LightGrey}));
    EXPECT_EQ(l[8], (Seg{2, 0.5, 2, 6.5, Palette::LightGrey}));
    // l[9] is the first horizontal line, at y = 0, spanning x -5.5 to 2.5.
    EXPECT_EQ(l[9], (Seg{-5.5, 0, 2.5, 0, Palette::LightGrey}));
    EXPECT_EQ(l[15], (Seg{-5.5, 6, 2.5, 6, Palette::LightGrey}));
}

TEST_F(Redraw, OtherGridStyleDrawsNoGrid) {
    // GridStyle 2 is neither dots nor lines, so no grid is drawn.
    view.GridStyle = 2;
    RedrawPlan(project, view, surface, prompt);
    EXPECT_EQ(lines(surface), (std::vector<Seg>{{0, 0, 0, 0.5, Palette::Black}, {0, 0, 0.5, 0, Palette::Black}}));
    EXPECT_TRUE(surface.of(Primitive::Point).empty());
}

TEST_F(Redraw, ResetsTheLineWidthBeforeTheGrid) {
    // The redraw must reset the pen width to 1 before drawing the grid.
    surface.setDrawWidth(3);  // as a layer that failed half-way may leave it
    RedrawPlan(project, view, surface, prompt);
    for (const Primitive& p : surface.of(Primitive::Line)) EXPECT_EQ(p.drawWidth, 1);
}

TEST_F(Redraw, FootingViewDrawsNothingYetBeyondTheGrid) {
    RecordingSurface none;
    RedrawPlan(project, view, none, prompt);
    view.PlanView = PlanViewKind::Footing;
    project.session().FootingKind = FootingType::Spread;
    RedrawPlan(project, view, surface, prompt);
    // Spread footings add no primitives to the start-up drawing.
    EXPECT_EQ(surface.primitives().size(), none.primitives().size());
}

// A surface that runs out of memory on its first text.
class OutOfMemoryOnText : public RecordingSurface {
public:
    // Every text call throws bad_alloc.
    void text(const std::string&, TextAnchor) override { throw std::bad_alloc(); }
};

TEST_F(Redraw, ALayerThatThrowsShowsItsOwnMessageAndTheNextLayerDraws) {
    OutOfMemoryOnText s;
    view.PlanView = PlanViewKind::Nodes;
    RedrawPlan(project, view, s, prompt);
    // The node layer fails at its first label and shows only its own message; the redraw carries
    // on.
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{kMsgPlotNodes});
    // The status layer after it drew every node's square.
    EXPECT_EQ(s.of(Primitive::Box).size(), 1u + project.model().Heading.NodeCount);
}

TEST_F(Redraw, WhatEscapesALayerIsReportedOnce) {
    OutOfMemoryOnText s;
    // One column load at node 1 gives the reaction view something to label.
    project.results().ColumnCount = 1;
    project.results().ColumnLoads.reset(1);
    project.results().ColumnLoads[1].Node = 1;
    view.PlanView = PlanViewKind::Reaction;
    RedrawPlan(project, view, s, prompt);
    // The failure is reported once, with the redraw's own message and the critical icon, not with
    // a layer message.
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{kMsgPlotPlan});
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
}

}  // namespace
}  // namespace dorvek
