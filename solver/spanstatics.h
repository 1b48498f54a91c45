#pragma once
// The statics of the stretches of a beam line, rebuilt from the values the analysis
// stored at their starts: the span maxima of the run and the shear and moment diagrams
// take their moments and shears from here, in one order of 32-bit reals.
#include <vector>

#include "model/project.h"
#include "solver/beamline_geometry.h"

namespace dorvek {

enum class PartKind { LeftOverhang, Span, RightOverhang };

// One stretch of a line: the left overhang (from the free first node to the first
// support), a span (from support i to support i + 1) or the right overhang (from the
// last support to the free last node). Segment k (1..segments) runs from line position
// origin + k - 1 to origin + k. The per-segment arrays hold entries 0..segments; entry 0
// is 0.
struct LinePart {
    PartKind kind = PartKind::Span;
    int entry = 0;     // its entry in the per-span results: 0, 1..SpanCount, SpanCount + 1
    int origin = 0;    // line position the distances are measured from
    int segments = 0;
    // Load at the first node of segment k, t, downward: the load carried into the node
    // plus its own point load. A part starting at a support has none at k = 1 (the
    // support's load is no load of the part); the left overhang's is the load at its
    // free end. The load at a part's last node belongs to no segment and is never applied.
    std::vector<float> pointLoad;
    std::vector<float> segLoad;    // uniform load of segment k, t/m
    std::vector<float> segLength;  // m
    std::vector<float> endOffset;  // distance from the origin to the end of segment k, m
};

// The parts of beam line `line`, left to right, found from its supports (BeamReactions)
// along its nodes (BeamLines). Raises BadData when a support is not on the line, a table
// is shorter than the line, or the line runs backwards; nothing past the line is read.
std::vector<LinePart> FindLineParts(const Project& p, int line);

// Span `span` of line `line`, between its supports at the positions `at`, as a part: the
// span maxima of the run sample it.
LinePart SpanPart(const LineReader& ln, int line, int span, SpanPositions at);

// Moments, t-m (sagging positive), at the distances xi[0..n) from a part's origin, m, of
// samples lying in segments jlo..jhi (jlo == jhi, but for a sample at the end of one
// segment taken as the start of the next as well), from the moment `startMoment` and the
// shear `startShear` at the origin. The order of the 32-bit reals: the start term
// startMoment + startShear x; then the point loads left of the sample, from the lowest;
// then the whole segments left of it and the part of its own segment up to it, each
// term computed in double and the running value stored as a 32-bit real. Overflow shows
// as an infinite moment.
void PartMoments(const LinePart& part, double startMoment, double startShear, int jlo, int jhi, const float* xi,
                 float* m, int n);

// The shear of a part, t, walked from its start value `start`: at the end of each
// segment k just before its last node (`before`) and just after that node's load
// (`after`; at the part's last node, whose load is never applied, the same). Each step
// is a 32-bit real: the segment's load (w times its length), then the node's load.
struct ShearStep {
    float before = 0;
    float after = 0;
};
std::vector<ShearStep> ShearWalk(const LinePart& part, float start);

}  // namespace dorvek
