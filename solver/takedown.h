#pragma once
// Load takedown to the beam lines: the node chain of every beam line, the wall and
// slab-edge pieces cut at the plan nodes, the uniform load of every segment, the role
// of every node along a line, spans and overhangs, and the support lists.
//
// The design run calls these in the order of BeamTakedown (solver/stages.h). The
// beam-crossing status editor and the beam check view rebuild BeamLines and
// BeamAnalysisResults for their support check with the same procedures:
// FindNodeEachSpan, FindNodeStatusEachSpan (or FindNodeStatusOfLine) and
// FindSpansEachBeam (or FindSpansOfLine).
//
// Plan geometry is compared exactly on the stored 32-bit coordinates. Every procedure
// raises RunError on data that breaks it (RunErrorKind::BadData for a broken rule of
// the model); the tables keep what was written before the failure.
#include <cstdint>
#include <vector>

#include "common/table.h"
#include "model/project.h"
#include "model/references.h"
#include "model/rules.h"

namespace dorvek {

// Most intermediate nodes one slab edge may have.
inline constexpr int kMaxEdgeNodes = 100;

// One piece of a wall or of a slab edge between two plan nodes.
struct SegmentLoad {
    int16_t NodeA = 0;
    int16_t NodeB = 0;
    float Load = 0;  // t/m, uniform along the piece
    bool operator==(const SegmentLoad&) const = default;
};

// The run's piece lists: working data of one takedown, never saved, so counted in
// 32 bits (a floor of 16,384 slabs has 32,768 pieces of slab edges each way). Entries
// 1..count are used, entry 0 stays zero.
struct TakedownPieces {
    int32_t WallSegmentCount = 0;
    Table<SegmentLoad> WallSegments;
    int32_t HorizontalEdgeCount = 0;  // bottom and top slab edges
    Table<SegmentLoad> HorizontalEdgeSegments;
    int32_t VerticalEdgeCount = 0;    // left and right slab edges
    Table<SegmentLoad> VerticalEdgeSegments;
};

// -- plan geometry --

// The plan nodes sorted by the exact stored coordinates, for finding the nodes that lie
// strictly inside a horizontal or vertical stretch.
class PlanNodeIndex {
public:
    explicit PlanNodeIndex(const Project& p);
    // Nodes n with Y(n) = y and x1 < X(n) < x2, by ascending X, equal X by ascending
    // number. Replaces the contents of `out`.
    void nodesOnRow(float y, float x1, float x2, std::vector<int16_t>& out) const;
    // Nodes n with X(n) = x and y1 < Y(n) < y2, by ascending Y, equal Y by number.
    void nodesOnColumn(float x, float y1, float y2, std::vector<int16_t>& out) const;

private:
    struct Entry {
        float key;    // the shared coordinate
        float along;  // the coordinate along the stretch
        int16_t node;
    };
    static void query(const std::vector<Entry>& v, float key, float lo, float hi,
                      std::vector<int16_t>& out);
    std::vector<Entry> rows_;  // by (Y, X, number)
    std::vector<Entry> cols_;  // by (X, Y, number)
};

// -- the steps, in the run's order --

// FindNodeEachSpan: the node chain of every beam line. Rebuilds BeamLines (slots
// 0..BeamCount, every record fresh): NodeCount, SegmentCount, NodeNo and Coords. Raises
// BadData for a line whose end nodes lie outside 1..NodeCount or do not run along X left
// to right or along Y bottom to top.
void FindNodeEachSpan(Project& p);
// The chain of one line into BeamLines(line), which must exist.
void FindNodesOfLine(Project& p, int line, const PlanNodeIndex& index);

// CheckLineLoad: the wall pieces. Cuts every wall load into pieces at the plan nodes on
// it (pieces.WallSegments). Empty rows (both nodes 0, load 0) are skipped; a row naming
// a node outside 1..NodeCount or whose nodes share neither X nor Y raises BadData.
void CheckLineLoad(const Project& p, TakedownPieces& pieces);

// Load per metre on the horizontal (bottom, top) and vertical (left, right) edges of a
// slab of sides lx and ly (m) under the design load w (t/sq.m), by slab kind.
struct SlabEdgeLoads {
    float wH = 0;  // t/m
    float wV = 0;  // t/m
};
SlabEdgeLoads SlabEdgeLoad(float w, float lx, float ly, uint8_t slabKind);
// FindSlabLoad: the slab-edge pieces. Cuts the four edges of every slab into pieces with
// the slab's edge loads (pieces.HorizontalEdgeSegments, pieces.VerticalEdgeSegments).
// Reads SlabResults.
void FindSlabLoad(const Project& p, TakedownPieces& pieces);

// FindTotalLoad: the segment loads. SegLoad of every beam line: self weight, then
// matching wall pieces, then matching slab-edge pieces, each in list order, summed in
// 32-bit floats.
void FindTotalLoad(Project& p, const TakedownPieces& pieces);

// The status a crossing gives a non-column node position: `lineVertical` this line runs
// along Y, `innerPosition` the position is neither end of this line, `crossingEnds` the
// crossing line ends at the node, `nodeStatus` the node's Status (0 or 2; any other
// value gives kStatusFree).
int16_t CrossingStatus(bool lineVertical, bool innerPosition, bool crossingEnds,
                       uint8_t nodeStatus);

// Where each plan node appears along the beam lines of BeamLines.
class LineCrossingIndex {
public:
    explicit LineCrossingIndex(const Project& p);
    struct Position {
        int line = 0;      // 0: none
        int position = 0;  // 1..NodeCount of that line
    };
    // The last appearance of `node` in table order on a line other than `line`.
    Position lastOtherLine(int node, int line) const;

private:
    std::vector<int> start_;  // node n: entries start_[n]..start_[n+1]-1
    std::vector<Position> at_;
};

// FindNodeStatusEachSpan: the role of every node along every beam line. NodeStatus,
// NodeLoad and Vertical of every beam line from its chain and NodeRecords.
void FindNodeStatusEachSpan(Project& p);
void FindNodeStatusOfLine(Project& p, int line, const LineCrossingIndex& index);

// A node of a line supports it: a column, or a crossing line it rests on.
bool IsSupport(int16_t lineStatus);
// Supports of a line, its ends included.
int SupportCount(const BeamLine& line);

// Overhang flags, span count and span lengths (0..SpanCount+1) of one line; the other
// tables of the record are left alone. A line without a support gets SpanCount -1 and
// its whole length in SpanLength(0).
void FindSpansOfLine(const BeamLine& line, BeamAnalysisResult& r);
// Fresh BeamAnalysisResults (0..BeamCount) filled by FindSpansOfLine: the editors'
// support check, which leaves BeamDesignResults alone and sizes no moment or shear table.
void FindSpansEachBeam(Project& p);
// FindDataforBeam: the spans and overhangs of every beam line. Fresh BeamAnalysisResults
// and BeamDesignResults: spans of every line, and the moment, shear and design tables
// sized by its span count. Raises at a line without a support.
void FindDataforBeam(Project& p);

// FindNameandStatusReaction: the support lists. Fresh BeamReactions: the supports of
// every line in order, their statuses and an empty reaction slot each.
void FindNameandStatusReaction(Project& p);

}  // namespace dorvek
