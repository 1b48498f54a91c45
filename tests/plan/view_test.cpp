// The view rules of the plan: start-up window and scroll bars, zoom with the 4:3 rule,
// the normal view and the pan steps.
#include <gtest/gtest.h>

#include "plan/view.h"
#include "tests/support/param_names.h"

namespace dorvek {
namespace {

WindowEdges edges(float xl, float xr, float yb, float yt) {
    WindowEdges w;
    w.XL = xl;
    w.XR = xr;
    w.YB = yb;
    w.YT = yt;
    return w;
}

TEST(ViewStartUp, DefaultWindowScrollBarsAndGrid) {
    const PlanViewState v = StartUpViewState();
    EXPECT_EQ(v.DisplayFrame, edges(-6, 18, -4, 14));
    EXPECT_EQ(v.ViewWindow, edges(-6, 18, -4, 14));
    EXPECT_EQ(v.NormalWindow, edges(-6, 18, -4, 14));
    // Horizontal bar -6..18 at 6; vertical bar with the high y at the top, 14..-4 at 5.
    EXPECT_EQ(v.HScroll, (ScrollBarSetting{-6, 18, 6}));
    EXPECT_EQ(v.VScroll, (ScrollBarSetting{14, -4, 5}));
    EXPECT_EQ(v.HScrollLast, 6);
    EXPECT_EQ(v.VScrollLast, 5);
    EXPECT_EQ(v.GridStyle, kGridLines);
    EXPECT_EQ(v.PlanView, PlanViewKind::None);
    EXPECT_FALSE(v.SlabPickMode);
}

// Zooming in from the start-up window, step by step: one metre in at both sides, one up
// at the bottom, the top at three quarters of the width above the bottom.
struct ZoomStep {
    int steps;
    WindowEdges after;
};
class ZoomInFromStartUp : public ::testing::TestWithParam<ZoomStep> {};

TEST_P(ZoomInFromStartUp, Window) {
    WindowEdges w = StartUpViewState().ViewWindow;
    for (int i = 0; i < GetParam().steps; ++i) ZoomIn(w);
    EXPECT_EQ(w, GetParam().after);
    EXPECT_GT(w.YT, w.YB);
}

INSTANTIATE_TEST_SUITE_P(Steps, ZoomInFromStartUp,
                         ::testing::Values(ZoomStep{1, edges(-5, 17, -3, 13.5f)},
                                           ZoomStep{2, edges(-4, 16, -2, 13)},
                                           ZoomStep{6, edges(0, 12, 2, 11)},
                                           // Eleven steps reach 5..7; the window stays above
                                           // its bottom (the old rule put the top at 2 here).
                                           ZoomStep{11, edges(5, 7, 7, 8.5f)},
                                           // The twelfth and every further step changes nothing.
                                           ZoomStep{12, edges(5, 7, 7, 8.5f)},
                                           ZoomStep{20, edges(5, 7, 7, 8.5f)}),
                         test::nameFrom(&ZoomStep::steps, "Steps"));

TEST(ViewZoom, TwelfthStepIsRefused) {
    WindowEdges w = StartUpViewState().ViewWindow;
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(ZoomIn(w)) << "step " << i + 1;
    EXPECT_FALSE(ZoomIn(w));
}

TEST(ViewZoom, RefusedWhenTheWidthWouldBeOneMetreOrLess) {
    WindowEdges w = edges(0, 3, 0, 2.25f);  // 3 m wide: one more step leaves 1 m
    EXPECT_FALSE(ZoomIn(w));
    EXPECT_EQ(w, edges(0, 3, 0, 2.25f));
    w = edges(0, 3.5f, 0, 1);  // leaves 1.5 m: accepted
    EXPECT_TRUE(ZoomIn(w));
    EXPECT_EQ(w, edges(1, 2.5f, 1, 2.125f));
}

TEST(ViewZoom, RefusedStepStillSetsTheTopByTheRule) {
    // A window from the display-frame dialog is one metre taller than 4:3.
    WindowEdges w = edges(5, 7, 6, 8.5f);
    EXPECT_FALSE(ZoomIn(w));
    EXPECT_EQ(w, edges(5, 7, 6, 7.5f));
}

TEST(ViewZoom, FrameWindowBecomesFourThreeAgain) {
    WindowEdges w = edges(-6, 18, -5, 15);  // plan window of the start-up frame
    ZoomIn(w);
    EXPECT_EQ(w, edges(-5, 17, -4, 12.5f));
}

TEST(ViewZoom, ZoomOutTwiceFromStartUp) {
    WindowEdges w = StartUpViewState().ViewWindow;
    ZoomOut(w);
    EXPECT_EQ(w, edges(-7, 19, -5, 14.5f));
    ZoomOut(w);
    EXPECT_EQ(w, edges(-8, 20, -6, 15));
}

TEST(ViewZoom, RuleHoldsAwayFromTheOrigin) {
    // Left and bottom above zero: the old rule inverted such windows.
    WindowEdges w = edges(10, 30, 20, 35);
    ZoomOut(w);
    EXPECT_EQ(w, edges(9, 31, 19, 35.5f));
    ZoomIn(w);
    ZoomIn(w);
    EXPECT_EQ(w, edges(11, 29, 21, 34.5f));
}

TEST(ViewNormal, RestoresTheNormalWindowAndKeepsTheScrollValues) {
    PlanViewState v = StartUpViewState();
    v.NormalWindow = edges(-6, 18, -5, 15);
    ZoomIn(v.ViewWindow);
    PanHorizontal(v, 9);
    NormalView(v);
    EXPECT_EQ(v.ViewWindow, edges(-6, 18, -5, 15));
    EXPECT_EQ(v.HScrollLast, 9);
}

// Pan steps: one metre per change of the value, in its direction; a notification whose
// value equals the last one moves nothing.
TEST(ViewPan, HorizontalSteps) {
    PlanViewState v = StartUpViewState();
    EXPECT_TRUE(PanHorizontal(v, 7));
    EXPECT_EQ(v.ViewWindow, edges(-5, 19, -4, 14));
    EXPECT_FALSE(PanHorizontal(v, 7));
    EXPECT_EQ(v.ViewWindow, edges(-5, 19, -4, 14));
    EXPECT_TRUE(PanHorizontal(v, 18));  // a jump still moves one metre
    EXPECT_EQ(v.ViewWindow, edges(-4, 20, -4, 14));
    EXPECT_TRUE(PanHorizontal(v, 2));
    EXPECT_EQ(v.ViewWindow, edges(-5, 19, -4, 14));
    EXPECT_EQ(v.HScrollLast, 2);
    EXPECT_EQ(v.HScroll.Value, 2);
}

TEST(ViewPan, VerticalGreaterValueMovesUp) {
    PlanViewState v = StartUpViewState();
    EXPECT_TRUE(PanVertical(v, 6));
    EXPECT_EQ(v.ViewWindow, edges(-6, 18, -3, 15));
    EXPECT_FALSE(PanVertical(v, 6));
    EXPECT_TRUE(PanVertical(v, -4));
    EXPECT_TRUE(PanVertical(v, -3));
    EXPECT_EQ(v.ViewWindow, edges(-6, 18, -3, 15));
    EXPECT_EQ(v.VScrollLast, -3);
}

// The canvas shows metres at one scale both ways: the top follows the canvas's shape,
// the other edges are the view window's.
struct CanvasCase {
    const char* name;
    int widthPx, heightPx;
    WindowEdges view, shown;
};

class ShownWindowOn : public ::testing::TestWithParam<CanvasCase> {};

TEST_P(ShownWindowOn, TopFromTheCanvasProportions) {
    const CanvasCase& c = GetParam();
    EXPECT_EQ(ShownWindow(c.view, c.widthPx, c.heightPx), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Canvases, ShownWindowOn,
    ::testing::Values(
        // 4:3 canvas: the start-up window as the rule gives it.
        CanvasCase{"FourThree", 800, 600, edges(-6, 18, -4, 14), edges(-6, 18, -4, 14)},
        // 698 x 500 window with the toolbar wrapped: 24 m across 676 px, 24 x 392 / 676 up.
        CanvasCase{"ToolbarWrapped", 676, 392, edges(-6, 18, -4, 14), edges(-6, 18, -4, 9.9171598f)},
        // A tall canvas shows more metres up than across.
        CanvasCase{"Tall", 300, 600, edges(-6, 18, -4, 14), edges(-6, 18, -4, 44)},
        // Zoomed and panned away from the origin: the width is what counts.
        CanvasCase{"AwayFromTheOrigin", 1000, 500, edges(5, 7, 7, 8.5f), edges(5, 7, 7, 8)},
        // A canvas without area keeps the view window.
        CanvasCase{"NoWidth", 0, 500, edges(-6, 18, -4, 14), edges(-6, 18, -4, 14)},
        CanvasCase{"NoHeight", 800, 0, edges(-6, 18, -4, 14), edges(-6, 18, -4, 14)}),
    test::caseName);

}  // namespace
}  // namespace dorvek
