/*
 * Shared plan helpers. Node lookups call NodeInPlan and PlanNode with true as the last argument.
 * Squares and role symbols are drawn around a node with half-side kHalfSquare. Each beam's ends
 * come from BeamLineEnds on its record. allBeamEnds collects every line's ends into a 1-based
 * vector before a layer draws any of them.
 */
#include "plan/planshapes.h"

#include <algorithm>

#include "common/numtext.h"
#include "common/table.h"
#include "model/references.h"
#include "model/rules.h"

namespace dorvek::plan {

bool nodeExists(const Project& p, long long n) { return NodeInPlan(p, n, true); }

NodeCoord nodeAt(const Project& p, long long n) { return PlanNode(p, n, true); }

void nodeSquare(Surface& s, const NodeCoord& c, Colour colour) {
    s.box(c.X - kHalfSquare, c.Y - kHalfSquare, c.X + kHalfSquare, c.Y + kHalfSquare, colour);
}

void filledNodeSquare(Surface& s, const NodeCoord& c, Colour colour) {
    s.filledBox(c.X - kHalfSquare, c.Y - kHalfSquare, c.X + kHalfSquare, c.Y + kHalfSquare, colour);
}

void statusSymbol(Surface& s, const NodeCoord& c, int status) {
    constexpr Colour kColour = Palette::Blue;
    const double h = kHalfSquare;
    // For status 2, the full diagonal and the two segments from the centre to the other corners
    // together make both diagonals.
    switch (status) {
    case 0:
        nodeSquare(s, c, kColour);
        break;
    case 1:
        filledNodeSquare(s, c, kColour);
        break;
    case 2:
        nodeSquare(s, c, kColour);
        s.line(c.X - h, c.Y + h, c.X + h, c.Y - h, kColour);
        s.line(c.X, c.Y, c.X + h, c.Y + h, kColour);
        s.line(c.X, c.Y, c.X - h, c.Y - h, kColour);
        break;
    default:
        break;
    }
}

BeamEndNodes beamEnds(const Project& p, int k) { return BeamLineEnds(p.model().Beams[k]); }

std::vector<BeamEndNodes> allBeamEnds(const Project& p) {
    // A negative BeamCount gives a vector that holds only the empty slot 0.
    const int count = std::max<int>(p.model().Heading.BeamCount, 0);
    std::vector<BeamEndNodes> ends(static_cast<std::size_t>(count) + 1);
    for (int k = 1; k <= count; ++k) ends[static_cast<std::size_t>(k)] = beamEnds(p, k);
    return ends;
}

void beamBand(Surface& s, const NodeCoord& f, const NodeCoord& l, Colour colour, bool filled) {
    // Example: F at (0,0) and L at (4,0) give a box from (-0.1,-0.1) to (4.1,0.1).
    const double x1 = f.X - kHalfSquare, y1 = f.Y - kHalfSquare;
    const double x2 = l.X + kHalfSquare, y2 = l.Y + kHalfSquare;
    if (filled)
        s.filledBox(x1, y1, x2, y2, colour);
    else
        s.box(x1, y1, x2, y2, colour);
}

void beamLabel(Surface& s, int beamNo, int secType, const NodeCoord& f, const NodeCoord& l) {
    const std::string name = "B" + numberText(beamNo);
    const std::string type = "<" + numberText(secType) + ">";
    // Exact equality picks the orientation. On a line along y, name and type sit left of its
    // middle, their right ends 0.2 m and 0.15 m from the line.
    if (f.X == l.X) {
        const double my = f.Y + (static_cast<double>(l.Y) - f.Y) / 2;
        textAt(s, f.X - s.textWidth(name) - 0.2, my + s.textHeight(name) / 2, name);
        textAt(s, f.X - s.textWidth(type) - 0.15, my - 0.1, type);
    } else if (f.Y == l.Y) {
        const double mx = f.X + (static_cast<double>(l.X) - f.X) / 2;
        const std::string label = name + type;
        textAt(s, mx - s.textWidth(label) / 2, f.Y - 0.15, label);
    }
}

}  // namespace dorvek::plan
