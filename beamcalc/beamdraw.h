#pragma once
// The main window's picture, drawn on a Surface in the drawing frame (m, y up). The
// surface's text colour is the window's foreground colour: texts, and lines given no
// colour of their own, take it.
#include "beamcalc/drawframe.h"
#include "common/surface.h"

namespace dorvek::beam {

// Form_Activate's picture: frame, clear and grid; while a beam is defined the beam with
// its dimensions and supports; while results are current the reactions. Returns the
// span ends of the beam drawing, which the loads and the picking use.
SpanEnds RedrawBeamWindow(Surface& s, const Varibles& v);

// Clears the surface and draws the grid of BeamGridStyle over the frame.
void grEdit(Surface& s, const Varibles& v);

// The beam: every span in use as a thin box with its length under a dimension line, a
// pin at the first support and rollers at the others, and the base lines and titles of
// the three levels. Leaves the foreground colour red (4).
SpanEnds PlotBeam(Surface& s, const Varibles& v);

// Support symbols with their apex at (x, y), the underside of the beam.
void HingeSup(Surface& s, double x, double y);
void RollerSup(Surface& s, double x, double y);

// Reaction arrows under the supports with their values; the extreme in bold.
void ShowReaction(Surface& s, const Varibles& v);

// Span i outlined in light red (12) over the beam: the span under the pointer in a load mode.
void HighlightSpan(Surface& s, const Varibles& v, const SpanEnds& ends, int i);

// The face and size of the window's texts.
void SetBeamWindowFont(Surface& s);

}  // namespace dorvek::beam
