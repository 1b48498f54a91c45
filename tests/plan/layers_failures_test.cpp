// Each layer traps a fault of the model, keeps what it drew, shows its own message
// once and returns; the next layer of the whole plan still draws.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "plan/layers.h"
#include "tests/plan/layers_support.h"
#include "tests/support/param_names.h"
#include "tests/support/project_builder.h"

using namespace dorvek;
using namespace dorvek::test;
using K = Primitive::Kind;

namespace {

// Three nodes, one slab, one beam line, one wall load: a sound model.
Project soundPlan() {
    Project p = test::ProjectBuilder::Plan({{0, 0}, {4, 0}, {4, 5}, {0, 5}}, 1, 1, 1);
    p.change([&](Model& m) {
        m.Slabs[1] = SlabRecord{1, 2, 3, 4, 0.1f, 0.2f, 0, 0};
        m.Beams[1] = test::OneSectionBeam(1, 2);
        m.LineLoads[1] = WallLineLoad{1, 2, 0.5f};
    });
    return p;
}

using Layer = std::function<void(Project&, Surface&, Prompt&)>;

struct FaultCase {
    const char* name;
    Layer layer;
    std::function<void(Project&)> fault;
    const char* message;
    std::size_t drawnBefore;  // primitives drawn before the fault stopped the layer
};

// Test listings name a case instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class LayerFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(LayerFault, StopsAndShowsItsMessageOnce) {
    Project p = soundPlan();
    GetParam().fault(p);
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    GetParam().layer(p, s, prompt);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, GetParam().message);
    EXPECT_EQ(prompt.asked[0].title, kTitleError);
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    EXPECT_EQ(drawn(s).size(), GetParam().drawnBefore);
}

void shortNodeRecords(Project& p) { p.change([&](Model& m) { m.NodeRecords.reset(1); }); }

const FaultCase kFaults[] = {
    {"NodesTableShort", PlotNodes,
     [](Project& p) { p.change([&](Model& m) { m.Nodes.resize(2); }); }, kMsgPlotNodes, 4},
    {"StatusWithFewerRecords", PlotStatusNodes, shortNodeRecords, kMsgPlotStatusNodes, 1},
    // First pass: node 1 square, node 2 square, then node 2 has no record.
    {"PointLoadsWithFewerRecords", PlotPointLoads, shortNodeRecords, kMsgPlotPointLoads, 2},
    {"SlabNodeBeyondNodeCount", PlotSlabs,
     [](Project& p) { p.change([&](Model& m) { m.Slabs[1].NodeK = 5; }); }, kMsgPlotSlabs, 0},
    {"SlabNodeNegative", PlotSlabs,
     [](Project& p) { p.change([&](Model& m) { m.Slabs[1].NodeI = -1; }); }, kMsgPlotSlabs, 0},
    {"BeamSectionCountSix", PlotBeams,
     [](Project& p) { p.change([&](Model& m) { m.Beams[1].SectionCount = 6; }); }, kMsgPlotBeams, 0},
    {"BeamNodeBeyondNodeCount", PlotBeams,
     [](Project& p) { p.change([&](Model& m) { m.Beams[1].Node[1] = 9; }); }, kMsgPlotBeams, 0},
    {"BeamTableShort", PlotBeams,
     [](Project& p) { p.change([&](Model& m) { m.Heading.BeamCount = 2; }); }, kMsgPlotBeams, 0},
    {"WallNodeBeyondNodeCount", PlotLineLoads,
     [](Project& p) { p.change([&](Model& m) { m.LineLoads[1].EndNode = 5; }); }, kMsgPlotLineLoads, 0},
    {"WallTableShort", PlotLineLoads,
     [](Project& p) { p.change([&](Model& m) { m.Heading.LineLoadCount = 2; }); }, kMsgPlotLineLoads, 0},
    {"WallLoadNotANumber", PlotLineLoads,
     [](Project& p) { p.change([&](Model& m) { m.LineLoads[1].Load = std::nanf(""); }); }, kMsgPlotLineLoads, 0},
    // The walls are drawn; the black beam outlines stop at the bad beam line.
    {"WallsWithBadBeamLine", PlotLineLoads,
     [](Project& p) { p.change([&](Model& m) { m.Beams[1].SectionCount = -1; }); }, kMsgPlotLineLoads, 3},
    {"PlanWithoutNodes", PlotPlan,
     [](Project& p) {
         p.change([&](Model& m) {
             m.Heading.NodeCount = 0;
             m.Beams[1] = BeamRecord{};
         });
     },
     kMsgPlotPlan, 1},
    {"PlanBeamNodeBeyondNodeCount", PlotPlan,
     [](Project& p) { p.change([&](Model& m) { m.Beams[1].Node[0] = 7; }); }, kMsgPlotPlan, 0},
    {"PlanWithFewerRecords", PlotPlan, shortNodeRecords, kMsgPlotPlan, 1},
};

INSTANTIATE_TEST_SUITE_P(Faults, LayerFault, ::testing::ValuesIn(kFaults),
                         dorvek::test::caseName);

}  // namespace

TEST(PlotData, EveryLayerInOrderAndEachFaultReportedByItsOwnLayer) {
    Project p = soundPlan();
    p.change([&](Model& m) { m.Beams[1].Node[1] = 9; });
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotData(p, s, prompt);
    EXPECT_EQ(prompt.messages(), (std::vector<std::string>{kMsgPlotLineLoads, kMsgPlotBeams}));
    // Walls, nodes, slab, role symbols and point-load squares are all there.
    EXPECT_EQ(s.of(K::FilledBox).size(), 1u);
    EXPECT_EQ(s.of(K::Line).size(), 4u);
    EXPECT_EQ(s.of(K::Box).size(), 4u + 4u + 8u);
}

TEST(PlotData, LayerOrderOfASoundPlan) {
    Project p = soundPlan();
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotData(p, s, prompt);
    EXPECT_TRUE(prompt.asked.empty());
    const auto t = s.texts();
    const std::vector<std::string> expected{"L1(0.500)", "N1", "N2", "N3", "N4", "S1", "(0.300)", "B1<1>"};
    EXPECT_EQ(t, expected);
}
