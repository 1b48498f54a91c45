#pragma once
// The full redraw of the plan: world window, clear, grid, origin mark, then the layers
// of the current plan view.
#include "common/prompt.h"
#include "common/surface.h"
#include "model/project.h"
#include "plan/view.h"

namespace dorvek {

void RedrawPlan(const Project& p, const PlanViewState& v, Surface& s, Prompt& prompt);

// Grid of the view window: a red dot at every whole metre (GridStyle 0), or light grey
// lines at every whole metre across the window (GridStyle 1); any other
// style draws none.
void DrawGrid(Surface& s, const WindowEdges& view, uint8_t gridStyle);
// Two half-metre strokes in black from the origin, along x and along y.
void DrawOriginMark(Surface& s);
// The layers of one plan view, in their order.
void DrawPlanLayers(const Project& p, PlanViewKind planView, Surface& s, Prompt& prompt);

}  // namespace dorvek
