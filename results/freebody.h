#pragma once
// The free-body diagram of a beam line: the line as a bar across the band, every node
// with its number, a reaction arrow under each support, a load arrow with its value over
// each loaded node that is no support, the uniform load of every segment as a block, and
// the dimension lines of the segments and of the spans. Whole-number scales: pixels per
// metre, per tonne and per t/m.
#include <cstdint>
#include <vector>

#include "common/surface.h"
#include "model/project.h"
#include "results/diagramband.h"

namespace dorvek {

struct FreeBodyNode {
    double x = 0;          // px
    int16_t number = 0;    // plan node number
    bool reaction = false; // a support: column or resting on the crossing line
    bool loaded = false;   // a load arrow: carrying the crossing line, or free with a point load
    float load = 0;        // t, downward
};

struct FreeBodySegment {
    float length = 0;  // m, node to node
    float load = 0;    // t/m
    float from = 0;    // m, its ends from the first node
    float to = 0;
};

struct FreeBodyDiagram {
    // False for a line of length 0: nothing but the labels is drawn.
    bool drawn = false;
    // Whole-number scales, computed in double and held in -32768..32767.
    int lengthScale = 0;  // s, px per m
    int loadScale = 0;    // p, px per t
    int blockScale = 0;   // u, px per t/m
    std::vector<FreeBodyNode> nodes;        // first to last
    std::vector<FreeBodySegment> segments;  // first to last
    bool leftOverhang = false, rightOverhang = false;
    std::vector<float> spanLengths;         // m: entry 0 the left overhang, 1..SpanCount the spans
};

// Raises RunError when the line's tables do not hold what the diagram reads.
FreeBodyDiagram BuildFreeBody(const Project& p, int line, const DiagramBand& band);

// Draws it in the band (black lines of width 1, the beam cyan, the load blocks red).
void DrawFreeBody(Surface& s, const FreeBodyDiagram& d, const DiagramBand& band);

}  // namespace dorvek
