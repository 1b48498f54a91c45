#pragma once
// Rules of the model that the editors accept a table by and that the design run relies
// on: node numbers of the plan, the corners of a slab, the ends of a beam line and the
// line of a wall load. Each rule is written once here; the editors turn a fault into
// their row message, the run into a RunError. Coordinates are compared exactly on the
// stored 32-bit values, differences taken in 32-bit arithmetic.
#include <cstdint>

#include "model/project.h"

namespace dorvek {

// A node number of the plan: 1..NodeCount (NodeInPlan, model/references.h).
bool IsPlanNode(const Project& p, long long n);

// -- beam lines --

// The first node Node(0) and the end node Node(SectionCount) of a beam line as entered.
// Raises RunError when SectionCount lies outside 0..5.
BeamEndNodes BeamLineEnds(const BeamRecord& r);
// A line stored with several sections (1 < SectionCount <= 5) becomes one section from
// its first node to its end node, which moves into Node(1); it keeps the section type
// of its first section. Every other line just gets SectionCount 1.
void MakeSingleSection(BeamRecord& r);

// In the order the checks are made.
enum class BeamEndFault : uint8_t {
    None,
    NodeNumber,       // first or end node outside 1..NodeCount
    HorizontalOrder,  // on one row, but the first node is not left of the end node
    VerticalOrder,    // on one column, but the first node is not below the end node
    NotStraight,      // neither on one row nor on one column
};
BeamEndFault CheckBeamEnds(const Project& p, int first, int end);

// -- slabs --

enum class SlabCornerFault : uint8_t {
    None,
    CornerNumber,  // a corner outside 1..NodeCount
    IJ,            // J not right of I
    KL,            // K not right of L
    IL,            // L not above I
    JK,            // K not above J
    Extents,       // IJ and LK differ in X extent, or IL and JK in Y extent
};
SlabCornerFault CheckSlabCorners(const Project& p, const SlabRecord& s);

// -- wall loads --

// Both nodes 0 and no load: a slot left empty.
bool IsEmptyWallLoad(const WallLineLoad& w);
enum class WallLoadFault : uint8_t {
    None,
    NodeNumber,        // a node outside 0..NodeCount
    FirstZero,         // first node 0, end node not
    EndZero,           // end node 0, first node not
    LoadWithoutNodes,  // both nodes 0 with a load
    SameNode,          // one node at both ends
    NotStraight,       // the two nodes share neither X nor Y
    NoLoad,            // two nodes and a load of 0
};
WallLoadFault CheckWallLoad(const Project& p, const WallLineLoad& w);

}  // namespace dorvek
