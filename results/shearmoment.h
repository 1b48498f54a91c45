#pragma once
// The shear-force and bending-moment diagrams of a beam line as the window places them:
// each part of the line (left overhang, spans, right overhang) rebuilt by the run's span
// statics from the values the analysis stored at its start, mapped onto the band. The
// drawing (results/beamdiagram) and the design harness read the same figures.
#include <vector>

#include "model/project.h"
#include "results/diagramband.h"
#include "solver/spanstatics.h"

namespace dorvek {

// A vertex of a diagram: its place on the surface, px, and what it stands for: the
// distance from the part's origin node, m, and the shear, t, or the moment, t-m.
struct DiagramPoint {
    double x = 0, y = 0;
    float at = 0;
    float value = 0;
};

struct PartDiagram {
    LinePart part;
    double x0 = 0;  // the part's origin on the surface: PlotLeft + its running start, px

    // The shear polyline: up from the baseline to the start value, the walk along the
    // part (the end of every segment, and just after every inner node's load), down to
    // the baseline. Every vertex but the first and the last carries a label.
    std::vector<DiagramPoint> shear;
    // The zero-shear marker of a span: from x0 to x0 + markerLength, px, labelled XMax.
    bool marker = false;
    double markerLength = 0;
    float xMax = 0;  // m

    // The moment at the start (column 0) and at every pixel column of every segment, in
    // order; a column at a segment boundary may come twice.
    std::vector<DiagramPoint> moment;
    bool startLabel = false;  // the start moment is printed at the first point
    // The largest moment of a span, printed with its top-left corner at
    // (maxLabelX, maxLabelBottom - height of "M" - 2).
    bool maxLabel = false;
    float mMax = 0;  // t-m
    double maxLabelX = 0, maxLabelBottom = 0;

    // Rebuilt at the far end of the part: the shear just before its last node, t, and
    // the moment there, t-m.
    float farShear = 0;
    float farMoment = 0;
};

struct ShearMomentDiagrams {
    // False for a line of total length 0: nothing but the labels is drawn.
    bool drawn = false;
    float xScale = 0;       // px per m, the band width over the total length
    float shearScale = 0;   // px per t: 40 over the largest stored shear (0 when that is 0)
    float momentScale = 0;  // px per t-m, likewise
    std::vector<PartDiagram> parts;
};

// Raises RunError when the line's tables do not hold what the diagrams read, or a value
// leaves the range of 32-bit reals or of the window's 16-bit positions.
ShearMomentDiagrams BuildShearMoment(const Project& p, int line, const DiagramBand& band);

}  // namespace dorvek
