// The small real floor through every plan layer: no faults, the wall ranks of its six
// weights, and the whole recorded drawing of views 1 and 7 against checked-in goldens.
#include <gtest/gtest.h>

#include "common/numtext.h"
#include "model/paramfile.h"
#include "model/projectfiles.h"
#include "plan/layers.h"
#include "solver/run.h"
#include "tests/support/files.h"
#include "tests/support/floors.h"
#include "tests/plan/layers_support.h"
#include "tests/support/drawing_golden.h"

using namespace dorvek;
using namespace dorvek::test;
using namespace dorvek::test;
using K = Primitive::Kind;

// The floor is kept as a project set (with its materials as a parameter file) in the
// test data and among the examples a user can open; both must be this floor.
// DORVEK_UPDATE_GOLDENS=1 writes them from the code.
class SmallFloorFiles : public ::testing::TestWithParam<const char*> {};

TEST_P(SmallFloorFiles, StoredSetIsTheFloor) {
    const std::string base = std::string(DORVEK_TEST_DATA) + GetParam() + "smallfloor";
    const Project want = test::SmallFloor();
    if (updatingGoldens()) {
        ASSERT_TRUE(WriteProjectSet(MakeProjectFileNames(base), want));
        ASSERT_TRUE(WriteParameterFile(base + ".dft", want.model().Parameters));
    }
    Project got;
    ASSERT_TRUE(ReadProjectSet(MakeProjectFileNames(base), got));
    EXPECT_EQ(got.model().Heading, want.model().Heading);
    ExpectSameModelTables(got, want);
    ParameterBlock materials;
    ASSERT_TRUE(ReadParameterFile(base + ".dft", materials));
    EXPECT_EQ(materials, want.model().Parameters);
}

INSTANTIATE_TEST_SUITE_P(Places, SmallFloorFiles, ::testing::Values("/", "/../../examples/"),
                         [](const auto& row) { return row.index == 0 ? "TestData" : "Examples"; });

TEST(SmallFloor, EveryViewDrawsWithoutAFault) {
    Project p = test::SmallFloor();
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotData(p, s, prompt);
    PlotPlan(p, s, prompt);
    int16_t b = 8;
    PlotBeamCheck(p, s, prompt, b);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST(SmallFloor, WallBandsByWeight) {
    Project p = test::SmallFloor();
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotLineLoads(p, s, prompt);
    std::vector<Colour> colours;
    for (const auto& f : s.of(K::FilledBox)) colours.push_back(f.colour);
    // 0.72, 0.72, 0.54, 0.36, 0.27, 0.15, 0.45 t/m: ranks 1, 1, 2, 4, 5, 6, 3.
    EXPECT_EQ(colours, (std::vector<Colour>{Palette::LightGreen, Palette::LightGreen, Palette::LightMagenta,
                                            Palette::Yellow, Palette::LightGrey, Palette::LightRed,
                                            Palette::LightCyan}));
}

TEST(SmallFloor, WholePlanGolden) {
    Project p = test::SmallFloor();
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotData(p, s, prompt);
    expectGoldenDrawing("smallfloor_view1.txt", s.primitives());
}

TEST(SmallFloor, DimensionedPlanGolden) {
    Project p = test::SmallFloor();
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotPlan(p, s, prompt);
    expectGoldenDrawing("smallfloor_view7.txt", s.primitives());
}

TEST(SmallFloor, DesignsAndShowsItsSixColumnLoads) {
    Project p = test::SmallFloor();
    std::string error;
    ASSERT_TRUE(RunDesign(p, RunObserver{}, &error)) << error;
    ASSERT_EQ(p.results().ColumnCount, 6);
    RecordingSurface s = planSurface();
    PlotReaction(p, s);
    const auto texts = s.texts();
    ASSERT_EQ(texts.size(), 12u);
    const std::vector<std::string> nodes{texts[0], texts[2], texts[4], texts[6], texts[8], texts[10]};
    EXPECT_EQ(nodes, (std::vector<std::string>{"N1", "N3", "N5", "N7", "N9", "N11"}));
    // Each label carries the run's load of its column.
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(texts[static_cast<std::size_t>(2 * c - 1)], formatFixed(p.results().ColumnLoads[c].Load, 3));
}
