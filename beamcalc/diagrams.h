#pragma once
// The shear-force and bending-moment diagrams of the calculated beam on their base
// lines ShearY and MomentY of the main window's frame (m, y up), rebuilt from the end
// values of the calculation and the span loads by the samples every 0.01 m that the
// calculation takes its span maxima from. The largest ordinate of each diagram is 2
// units; values are written "0.000", the extreme of their kind in bold.
#include "beamcalc/beammodel.h"
#include "common/surface.h"

namespace dorvek::beam {

// Largest ordinate of a diagram, frame units.
inline constexpr double kDiagramHeight = 2;

// Units of ordinate per unit of value for a diagram whose largest magnitude is `extreme`:
// 0 when every value is 0, so that such a diagram lies on its base line.
double DiagramScale(double extreme);

// The shear diagram in light magenta (13) from the left free end (or first support) to
// the right one, back on its base line at the last interior support and at the free
// ends; the end shears of every span written beside it. Leaves the text colour black
// and bold off.
void PlotShear(Surface& s, const Varibles& v);

// The moment diagram: each segment light blue (9) when it runs to a positive value,
// light red (12) to a negative one, black at exactly 0; the overhangs from their free
// ends; the non-zero support moments written at the supports; at every sample equal to
// a span's maximum (the first only for a beam of one span) the maximum and a dimension
// of its distance from the span's left support at ShearY - 3.5. Leaves the text colour
// black, bold off and the line width 1.
void PlotMoment(Surface& s, const Varibles& v);

}  // namespace dorvek::beam
