#pragma once
// The main window's picture, drawn on a Surface in the drawing frame (m, y up). The
// surface's text colour is the window's foreground colour: texts, and lines given no
// colour of their own, take it.
#include "beamcalc/drawframe.h"
#include <string>

#include "common/surface.h"

namespace dorvek::beam {

// Form_Activate's picture: frame, clear and grid; while a beam is defined the beam with
// its dimensions and supports, then its uniform and point loads; while results are
// current the reactions, the shear and the moment diagram. Returns the span ends of the
// beam drawing, which the picking uses.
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

// A dimension at level y from x1 to x2: a tick of half-height `tick` at x1, the line,
// a tick at x2; and its text standing on the line centred between `from` and `to`, in
// the current text colour.
void DimensionLine(Surface& s, double x1, double x2, double y, double tick, Colour colour);
void DimensionText(Surface& s, double from, double to, double y, const std::string& text);

}  // namespace dorvek::beam
