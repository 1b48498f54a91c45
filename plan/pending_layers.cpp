// Layers not built yet draw nothing. This file goes when the layers are built.
#include "plan/layers.h"

namespace dorvek {

void PlotNodes(Project&, Surface&, Prompt&) {}
void PlotStatusNodes(Project&, Surface&, Prompt&) {}
void PlotPointLoads(Project&, Surface&, Prompt&) {}
void PlotSlabs(Project&, Surface&, Prompt&) {}
void PlotBeams(Project&, Surface&, Prompt&) {}
void PlotLineLoads(Project&, Surface&, Prompt&) {}
void PlotData(Project&, Surface&, Prompt&) {}
void PlotPlan(Project&, Surface&, Prompt&) {}
void PlotReaction(Project&, Surface&) {}
void PlotBeamCheck(Project&, Surface&, Prompt&, int16_t&) {}

}  // namespace dorvek
