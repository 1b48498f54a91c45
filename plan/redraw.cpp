#include "plan/redraw.h"

#include <cmath>

#include "common/checked.h"
#include "common/trap.h"
#include "plan/layers.h"
#include "plan/pileplan.h"
#include "plan/spreadplan.h"

namespace dorvek {

void RedrawPlan(const Project& p, const PlanViewState& v, Surface& s, Prompt& prompt) {
    const WindowEdges& w = v.ViewWindow;
    s.setWorld(w.XL, w.YT, w.XR, w.YB);
    s.clear();
    // A layer that failed half-way must not leave its line width to the grid.
    s.setDrawWidth(1);
    DrawGrid(s, w, v.GridStyle);
    DrawOriginMark(s);
    DrawPlanLayers(p, v.PlanView, s, prompt);
}

void DrawGrid(Surface& s, const WindowEdges& view, uint8_t gridStyle) {
    const double xl = view.XL, xr = view.XR, yb = view.YB, yt = view.YT;
    const double x0 = roundHalfEven(xl), y0 = roundHalfEven(yb);
    if (gridStyle == kGridDots) {
        const double nx = roundHalfEven(std::fabs(xr - xl) + 1);
        const double ny = roundHalfEven(std::fabs(yt - yb) + 1);
        for (double i = 0; i < nx; ++i)
            for (double j = 0; j < ny; ++j) s.point(x0 + i, y0 + j, Palette::Red);
    } else if (gridStyle == kGridLines) {
        for (double x = x0; x <= roundHalfEven(xr); ++x) s.line(x, yb, x, yt, Palette::LightGrey);
        for (double y = y0; y <= roundHalfEven(yt); ++y) s.line(xl, y, xr, y, Palette::LightGrey);
    }
}

void DrawOriginMark(Surface& s) {
    s.line(0, 0, 0, 0.5, Palette::Black);
    s.line(0, 0, 0.5, 0, Palette::Black);
}

void DrawPlanLayers(const Project& p, PlanViewKind planView, Surface& s, Prompt& prompt) {
    // The input layers report their own failures and return; whatever still escapes a
    // layer (the reaction plan has no message of its own) ends the layers here with the
    // message of the whole plan, leaving the grid and what was drawn so far.
    trapped(prompt, kMsgPlotPlan, [&] {
        switch (planView) {
            case PlanViewKind::All: PlotData(p, s, prompt); break;
            case PlanViewKind::Nodes:
                PlotNodes(p, s, prompt);
                PlotStatusNodes(p, s, prompt);
                break;
            case PlanViewKind::Slabs:
                PlotNodes(p, s, prompt);
                PlotStatusNodes(p, s, prompt);
                PlotSlabs(p, s, prompt);
                break;
            case PlanViewKind::Beams:
                PlotNodes(p, s, prompt);
                PlotStatusNodes(p, s, prompt);
                PlotBeams(p, s, prompt);
                break;
            case PlanViewKind::LineLoads:
                PlotLineLoads(p, s, prompt);
                PlotNodes(p, s, prompt);
                PlotStatusNodes(p, s, prompt);
                break;
            case PlanViewKind::PointLoads: PlotPointLoads(p, s, prompt); break;
            case PlanViewKind::Plan: PlotPlan(p, s, prompt); break;
            case PlanViewKind::Reaction: PlotReaction(p, s); break;
            case PlanViewKind::Footing:
                // The footings of the run's kind over the grid.
                if (p.session().FootingKind == FootingType::PileCap) PlotPileFooting(p, s);
                if (p.session().FootingKind == FootingType::Spread) PlotGroundFooting(p, s);
                break;
            default: break;
        }
    });
}

}  // namespace dorvek
