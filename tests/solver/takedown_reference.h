#pragma once
// A plain reference of the load takedown, written step by step the long way: every
// line, wall and slab edge scans all plan nodes, chains are ordered by a bubble sort,
// every segment scans every piece list and every node position scans every other line.
// The takedown of the program must give bit-identical tables.
#include <vector>

#include "model/project.h"
#include "solver/takedown.h"

namespace dorvek::test {

struct ReferencePieces {
    std::vector<SegmentLoad> walls, horizontal, vertical;
};

void ReferenceTakedown(Project& p, ReferencePieces& pieces);

}  // namespace dorvek::test
