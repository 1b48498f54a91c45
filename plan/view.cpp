/*
 * Keeps the plan's world window and the rules that move it. Start-up builds the frame, view and
 * normal windows and both scroll bars from one window. Zoom and pan move the view window's edges
 * in whole metres, and ShownWindow fits the top to the canvas's pixel shape. Each pan compares the
 * new bar value only with the last one seen, so a jump of several units still moves one metre.
 */
#include "plan/view.h"

#include <cmath>

#include "common/checked.h"

namespace dorvek {

PlanViewState StartUpViewState() {
    PlanViewState v;
    WindowEdges w;
    w.XL = -6;
    w.XR = 18;
    w.YB = -4;
    // The width is 24 m, so the 4:3 rule gives 18 m up from -4, a top of 14.
    w.YT = toSingle(FourThreeTop(w.XL, w.XR, w.YB));
    v.DisplayFrame = v.ViewWindow = v.NormalWindow = w;
    // Horizontal -6..18 with value (18-6)/2 = 6; vertical Min 14 at the top, Max -4, value
    // (14-4)/2 = 5.
    v.HScroll = {toInt16(w.XL), toInt16(w.XR), toInt16((w.XR - std::fabs(w.XL)) / 2)};
    v.VScroll = {toInt16(w.YT), toInt16(w.YB), toInt16((w.YT - std::fabs(w.YB)) / 2)};
    v.HScrollLast = v.HScroll.Value;
    v.VScrollLast = v.VScroll.Value;
    v.GridStyle = kGridLines;
    v.PlanView = PlanViewKind::None;
    v.SlabPickMode = false;
    return v;
}

bool ZoomIn(WindowEdges& view) {
    const double left = static_cast<double>(view.XL) + 1;
    const double right = static_cast<double>(view.XR) - 1;
    // For example, XL 4 and XR 7 would become 5 and 6, only 1 m apart, so the step is refused.
    if (right - left <= 1) {
        view.YT = toSingle(FourThreeTop(view.XL, view.XR, view.YB));
        return false;
    }
    view.XL = toSingle(left);
    view.XR = toSingle(right);
    view.YB = toSingle(static_cast<double>(view.YB) + 1);
    view.YT = toSingle(FourThreeTop(view.XL, view.XR, view.YB));
    return true;
}

void ZoomOut(WindowEdges& view) {
    view.XL = toSingle(static_cast<double>(view.XL) - 1);
    view.XR = toSingle(static_cast<double>(view.XR) + 1);
    view.YB = toSingle(static_cast<double>(view.YB) - 1);
    view.YT = toSingle(FourThreeTop(view.XL, view.XR, view.YB));
}

void NormalView(PlanViewState& v) { v.ViewWindow = v.NormalWindow; }

WindowEdges ShownWindow(const WindowEdges& view, int canvasWidthPx, int canvasHeightPx) {
    WindowEdges shown = view;
    if (canvasWidthPx <= 0 || canvasHeightPx <= 0) return shown;
    const double width = static_cast<double>(view.XR) - view.XL;
    // For example, width 24 on an 800 by 600 canvas gives top = YB + 24 x 600 / 800 = YB + 18.
    shown.YT = static_cast<float>(view.YB + width * canvasHeightPx / canvasWidthPx);
    return shown;
}

namespace {
// Moves both edges by the same metre, so the width never changes; `last` then takes the new value.
bool panStep(int value, int16_t& last, float& low, float& high) {
    if (value == last) return false;
    const double step = value > last ? 1 : -1;
    low = toSingle(low + step);
    high = toSingle(high + step);
    last = toInt16(value);
    return true;
}
}  // namespace

bool PanHorizontal(PlanViewState& v, int value) {
    if (!panStep(value, v.HScrollLast, v.ViewWindow.XL, v.ViewWindow.XR)) return false;
    v.HScroll.Value = v.HScrollLast;
    return true;
}

bool PanVertical(PlanViewState& v, int value) {
    if (!panStep(value, v.VScrollLast, v.ViewWindow.YB, v.ViewWindow.YT)) return false;
    v.VScroll.Value = v.VScrollLast;
    return true;
}

}  // namespace dorvek
