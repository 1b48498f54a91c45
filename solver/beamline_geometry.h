#pragma once
// Reading a beam line as the beam solvers do: distances along the line, node loads,
// support positions. Every value the solvers keep is a 32-bit real computed in double.
#include <cstdint>

#include "common/checked.h"
#include "model/project.h"

namespace dorvek {

// One beam line of the run's tables, with its axis fixed by its first and last node.
class LineReader {
public:
    // Raises BadData for a line whose first and last nodes share neither X nor Y.
    LineReader(const Project& p, int line);

    int nodeCount() const { return nodeCount_; }
    int16_t nodeNo(int pos) const { return bl_.NodeNo[pos]; }
    // Coordinate of a position along the line, m.
    float coord(int pos) const { return alongY_ ? bl_.Coords[pos].Y : bl_.Coords[pos].X; }
    // Distance from position i to position j, m, as a stored real.
    float dist(int i, int j) const { return toSingle(double(coord(j)) - double(coord(i))); }
    // Uniform load of segment k (position k to k + 1), t/m.
    float segLoad(int k) const { return bl_.SegLoad[k]; }
    // Load held at a position: the load carried into the node plus the node's own
    // point load, t.
    float nodeLoad(int pos) const;

    // First position from `from` on whose node number is `node`; a support that is not
    // on the line raises BadData.
    int findForward(int from, int16_t node) const;
    // Checks that a walk along the line towards a support is still on the line; a walk
    // that leaves it never found its support (BadData).
    void requireOnLine(int pos, int16_t supportNode) const;

    const BeamLine& line() const { return bl_; }

private:
    const Project& p_;
    const BeamLine& bl_;
    int lineNo_;
    int nodeCount_;
    bool alongY_ = false;
};

// The positions of span `span` of a line: its left support, the first position from
// `from` on holding SupportNode(span), and its right support, the first position after
// that holding SupportNode(span + 1). A support not found raises BadData.
struct SpanPositions {
    int left = 0;
    int right = 0;
};
SpanPositions FindSpan(const LineReader& ln, const BeamSupports& sup, int span, int from);

}  // namespace dorvek
