// The run stops on the same slab corners, beam ends and wall lines that the editors
// refuse, since both read one rule; the run alone also takes a wall from a node to itself
// and a wall of no load.
#include <gtest/gtest.h>

#include "common/runerror.h"
#include "model/rules.h"
#include "solver/slabs.h"
#include "solver/takedown.h"

using namespace dorvek;

namespace {

// 4 (0,5)  5 (4,5)  6 (8,5)
// 1 (0,0)  2 (4,0)  3 (8,0)
Project twoBays() {
    // Six nodes make two 4 x 5 m bays, and the heading asks for one record each of slab, beam,
    // line load and section. AllocateModelTables sizes the tables from those counts, and each test
    // fills the record it needs.
    Project p;
    p.change([&](Model& m) {
        m.Heading.NodeCount = 6;
        m.Heading.SlabCount = 1;
        m.Heading.BeamCount = 1;
        m.Heading.LineLoadCount = 1;
        m.Heading.BeamSecTypeCount = 1;
        m.Heading.ColSecTypeCount = 1;
        m.Heading.NodeRecordCount = 6;
        AllocateModelTables(m);
    });
    const NodeCoord nodes[] = {{0, 0}, {4, 0}, {8, 0}, {0, 5}, {4, 5}, {8, 5}};
    p.change([&](Model& m) { for (int i = 1; i <= 6; ++i) m.Nodes[i] = nodes[i - 1]; });
    return p;
}

// Returns true only when f throws a RunError of kind BadData. A normal return or any other
// RunError kind gives false, and other exception types propagate.
bool raisesBadData(auto&& f) {
    try {
        f();
    } catch (const RunError& e) {
        return e.kind() == RunErrorKind::BadData;
    }
    return false;
}

}  // namespace

// For each slab, the editor's CheckSlabCorners verdict and whether CheckedSlabCorners throws
// BadData must agree. The cases mix reordered corners, node 0 and node 7, which lies past the six
// nodes.
TEST(ModelRulesInTheRun, SlabCorners) {
    for (const SlabRecord& s : {SlabRecord{1, 2, 5, 4}, SlabRecord{4, 5, 2, 1}, SlabRecord{0, 2, 5, 4},
                                SlabRecord{1, 2, 5, 7}, SlabRecord{2, 3, 5, 4}, SlabRecord{1, 3, 6, 5}}) {
        Project p = twoBays();
        p.change([&](Model& m) { m.Slabs[1] = s; });
        const bool refused = CheckSlabCorners(p, s) != SlabCornerFault::None;
        EXPECT_EQ(raisesBadData([&] { CheckedSlabCorners(p); }), refused) << s.NodeI << s.NodeJ << s.NodeK << s.NodeL;
    }
}

// The same agreement is required between CheckBeamEnds and FindNodeEachSpan. The pairs include
// reversed ends, the diagonal 1-5, node 0, node 7 and a beam from node 4 to itself.
TEST(ModelRulesInTheRun, BeamEnds) {
    for (const auto& [first, end] : {std::pair{1, 3}, std::pair{2, 5}, std::pair{3, 1}, std::pair{5, 2},
                                     std::pair{1, 5}, std::pair{0, 3}, std::pair{2, 7}, std::pair{4, 4}}) {
        Project p = twoBays();
        p.change([&](Model& m) {
            m.Beams[1].SectionCount = 1;
            m.Beams[1].Node[0] = static_cast<int16_t>(first);
            m.Beams[1].Node[1] = static_cast<int16_t>(end);
        });
        const bool refused = CheckBeamEnds(p, first, end) != BeamEndFault::None;
        EXPECT_EQ(raisesBadData([&] { FindNodeEachSpan(p); }), refused) << first << "-" << end;
    }
}

// The expected outcome is written out per case rather than taken from an editor check, because the
// last two cases, a wall from node 4 to itself and a wall of load 0, are taken by the run.
TEST(ModelRulesInTheRun, WallLines) {
    struct Case {
        WallLineLoad w;
        bool runStops;
    };
    for (const Case& c : {Case{{0, 0, 0}, false}, Case{{3, 1, 0.5f}, false}, Case{{1, 5, 0.5f}, true},
                          Case{{0, 2, 0.5f}, true}, Case{{2, 0, 0.5f}, true}, Case{{0, 0, 1.2f}, true},
                          Case{{1, 7, 0.5f}, true}, Case{{-1, 2, 0.5f}, true},
                          // Refused by the editor, taken by the run.
                          Case{{4, 4, 0.5f}, false}, Case{{4, 6, 0}, false}}) {
        Project p = twoBays();
        p.change([&](Model& m) { m.LineLoads[1] = c.w; });
        // A fresh TakedownPieces serves only as the output argument CheckLineLoad needs.
        TakedownPieces pieces;
        EXPECT_EQ(raisesBadData([&] { CheckLineLoad(p, pieces); }), c.runStops)
            << c.w.FirstNode << "-" << c.w.EndNode << " " << c.w.Load;
    }
}
