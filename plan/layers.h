#pragma once
// The plan drawing layers. Each draws in world metres (y up) on top of what the surface
// holds; none clears the surface or changes its world window. The input layers and the
// dimensioned plan trap their own failures, show their own message through `prompt` and
// return normally.
#include "common/prompt.h"
#include "common/surface.h"
#include "model/project.h"

namespace dorvek {

void PlotNodes(Project& p, Surface& s, Prompt& prompt);
void PlotStatusNodes(Project& p, Surface& s, Prompt& prompt);
void PlotPointLoads(Project& p, Surface& s, Prompt& prompt);
void PlotSlabs(Project& p, Surface& s, Prompt& prompt);
void PlotBeams(Project& p, Surface& s, Prompt& prompt);      // refreshes BeamEnds
void PlotLineLoads(Project& p, Surface& s, Prompt& prompt);  // refreshes BeamEnds
void PlotData(Project& p, Surface& s, Prompt& prompt);       // all input layers
void PlotPlan(Project& p, Surface& s, Prompt& prompt);       // beam plan with dimensions
void PlotReaction(Project& p, Surface& s);                   // column loads of the last run
void PlotBeamCheck(Project& p, Surface& s, Prompt& prompt, int16_t& CheckBeamNo);

}  // namespace dorvek
