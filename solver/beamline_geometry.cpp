/*
 * Wraps one beam line's tables so the beam solvers read positions 1..NodeCount along one fixed
 * axis. Node loads include each node's own point load. Supports are located by walking forward
 * along the line. The constructor rejects a line with no nodes or one that runs along neither
 * axis, so the accessors can assume a line of at least one node along X or Y.
 */
#include "solver/beamline_geometry.h"

#include <string>

#include "common/runerror.h"

namespace dorvek {

LineReader::LineReader(const Project& p, int line)
    : p_(p), bl_(p.results().BeamLines[line]), lineNo_(line), nodeCount_(bl_.NodeCount) {
    if (nodeCount_ < 1)
        raiseRunError(RunErrorKind::BadData, "beam line " + std::to_string(line) + " has no nodes");
    const NodeCoord first = bl_.Coords[1];
    const NodeCoord last = bl_.Coords[nodeCount_];
    // Exact comparison of the stored coordinates, as the takedown decides the direction.
    if (first.X == last.X)
        alongY_ = true;
    else if (first.Y == last.Y)
        alongY_ = false;
    else
        raiseRunError(RunErrorKind::BadData,
              "beam line " + std::to_string(line) + " runs along neither axis");
}

float LineReader::nodeLoad(int pos) const {
    // The node's point load comes from the model record of the node number held at that position.
    return toSingle(double(bl_.NodeLoad[pos]) + double(p_.model().NodeRecords[bl_.NodeNo[pos]].PointLoad));
}

int LineReader::findForward(int from, int16_t node) const {
    for (int pos = from; pos <= nodeCount_; ++pos)
        if (bl_.NodeNo[pos] == node) return pos;
    // Position nodeCount + 1 lies off the line, so requireOnLine raises BadData naming the missing
    // support.
    requireOnLine(nodeCount_ + 1, node);
    return nodeCount_;  // not reached
}

void LineReader::requireOnLine(int pos, int16_t supportNode) const {
    if (pos < 1 || pos > nodeCount_)
        raiseRunError(RunErrorKind::BadData, "support node " + std::to_string(supportNode) +
                                         " is not on beam line " + std::to_string(lineNo_));
}

SpanPositions FindSpan(const LineReader& ln, const BeamSupports& sup, int span, int from) {
    SpanPositions e;
    e.left = ln.findForward(from, sup.SupportNode[span]);
    e.right = ln.findForward(e.left + 1, sup.SupportNode[span + 1]);
    return e;
}

}  // namespace dorvek
