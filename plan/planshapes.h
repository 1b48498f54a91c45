#pragma once
// Shapes and rules shared by the plan layers: node lookup, node squares and role
// symbols, beam-line ends, bands and labels.
#include <string>
#include <vector>

#include "common/prompt.h"
#include "common/runerror.h"
#include "common/trap.h"
#include "common/surface.h"
#include "model/project.h"

namespace dorvek::plan {

constexpr double kHalfSquare = 0.1;  // half the side of a node square, m
constexpr double kTextPoints = 8;    // plan text size, points

// The point of node n; node 0 is the origin. Raises RunError for n outside
// 0..NodeCount or beyond the node table.
NodeCoord nodeAt(const Project& p, long long n);
// Whether nodeAt(p, n) would succeed.
bool nodeExists(const Project& p, long long n);

void nodeSquare(Surface& s, const NodeCoord& c, Colour colour);
void filledNodeSquare(Surface& s, const NodeCoord& c, Colour colour);
// The role symbol of a node status in blue: 0 square, 1 filled square, 2 square
// with both diagonals, any other value nothing.
void statusSymbol(Surface& s, const NodeCoord& c, int status);

// First and last node of beam line k, derived from its record where it is drawn (the
// plan's BeamEnds). Raises RunError for a line beyond the beam table or a section count
// outside 0..5.
BeamEndNodes beamEnds(const Project& p, int k);
// The ends of every beam line 1..BeamCount (slot 0 empty), all read before a layer draws
// any of them.
std::vector<BeamEndNodes> allBeamEnds(const Project& p);
// The band of a beam line from F to L: box overhanging both ends by 0.1 m.
void beamBand(Surface& s, const NodeCoord& f, const NodeCoord& l, Colour colour, bool filled = false);
// "B3" beside a line along y with "<2>" under it, "B3<2>" under a line along x,
// nothing for a skewed line. Uses the current text colour.
void beamLabel(Surface& s, int beamNo, int secType, const NodeCoord& f, const NodeCoord& l);

// Text with its top-left corner at (x, y).
inline void textAt(Surface& s, double x, double y, const std::string& t) { s.textAt(x, y, t); }

}  // namespace dorvek::plan
