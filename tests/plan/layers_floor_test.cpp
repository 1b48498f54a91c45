// The small real floor through every plan layer: no faults, the wall ranks of its six
// weights, and the whole recorded drawing of views 1 and 7 against checked-in goldens.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/numtext.h"
#include "model/paramfile.h"
#include "model/projectfiles.h"
#include "plan/layers.h"
#include "solver/run.h"
#include "tests/support/floors.h"
#include "tests/plan/layers_support.h"

using namespace dorvek;
using namespace dorvek::testing;
using K = Primitive::Kind;

namespace {

std::string describe(const std::vector<Primitive>& prims) {
    static const char* const kNames[] = {"world", "clear", "line", "box", "fill", "hatch", "point", "circle", "text"};
    std::ostringstream out;
    char buf[160];
    for (const auto& p : prims) {
        std::snprintf(buf, sizeof buf, "%s %.4f %.4f %.4f %.4f c%d w%d", kNames[p.kind], p.x1, p.y1, p.x2, p.y2,
                      p.colour, p.drawWidth);
        out << buf;
        if (p.kind == K::Text) {
            std::snprintf(buf, sizeof buf, " %gpt%s", p.fontSize, p.bold ? " bold" : "");
            out << buf << " \"" << p.text << '"';
        }
        out << '\n';
    }
    return out.str();
}

bool updatingGoldens() {
    const char* update = std::getenv("DORVEK_UPDATE_GOLDENS");
    return update && std::string(update) == "1";
}

// Compares with tests/data/<name>; DORVEK_UPDATE_GOLDENS=1 rewrites the golden instead.
void expectGolden(const std::string& name, const std::string& got) {
    const std::string path = std::string(DORVEK_TEST_DATA) + "/" + name;
    if (updatingGoldens()) {
        std::ofstream(path, std::ios::binary) << got;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden " << path;
    std::stringstream want;
    want << in.rdbuf();
    if (got == want.str()) return;
    std::istringstream g(got), w(want.str());
    std::string gl, wl;
    for (int line = 1;; ++line) {
        const bool more = static_cast<bool>(std::getline(g, gl)), wantMore = static_cast<bool>(std::getline(w, wl));
        if (!more && !wantMore) break;
        if (!more || !wantMore || gl != wl) {
            ADD_FAILURE() << path << " line " << line << ": drawn \"" << (more ? gl : "(end)") << "\", golden \""
                          << (wantMore ? wl : "(end)") << '"';
            return;
        }
    }
}

}  // namespace

// The floor is kept as a project set (with its materials as a parameter file) in the
// test data and among the examples a user can open; both must be this floor.
// DORVEK_UPDATE_GOLDENS=1 writes them from the code.
class SmallFloorFiles : public ::testing::TestWithParam<const char*> {};

TEST_P(SmallFloorFiles, StoredSetIsTheFloor) {
    const std::string base = std::string(DORVEK_TEST_DATA) + GetParam() + "smallfloor";
    const Project want = test::SmallFloor();
    if (updatingGoldens()) {
        ASSERT_TRUE(WriteProjectSet(MakeProjectFileNames(base), want));
        ASSERT_TRUE(WriteParameterFile(base + ".dft", want.Parameters));
    }
    Project got;
    ASSERT_TRUE(ReadProjectSet(MakeProjectFileNames(base), got));
    EXPECT_EQ(got.Heading, want.Heading);
    EXPECT_EQ(got.Nodes, want.Nodes);
    EXPECT_EQ(got.Slabs, want.Slabs);
    EXPECT_EQ(got.Beams, want.Beams);
    EXPECT_EQ(got.BeamSectionTypes, want.BeamSectionTypes);
    EXPECT_EQ(got.ColumnSectionTypes, want.ColumnSectionTypes);
    EXPECT_EQ(got.LineLoads, want.LineLoads);
    EXPECT_EQ(got.NodeRecords, want.NodeRecords);
    ParameterBlock materials;
    ASSERT_TRUE(ReadParameterFile(base + ".dft", materials));
    EXPECT_EQ(materials, want.Parameters);
}

INSTANTIATE_TEST_SUITE_P(Places, SmallFloorFiles, ::testing::Values("/", "/../../examples/"),
                         [](const auto& info) { return info.index == 0 ? "TestData" : "Examples"; });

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
    std::vector<int> colours;
    for (const auto& f : s.of(K::FilledBox)) colours.push_back(f.colour);
    // 0.72, 0.72, 0.54, 0.36, 0.27, 0.15, 0.45 t/m: ranks 1, 1, 2, 4, 5, 6, 3.
    EXPECT_EQ(colours, (std::vector<int>{10, 10, 13, 14, 7, 12, 11}));
}

TEST(SmallFloor, WholePlanGolden) {
    Project p = test::SmallFloor();
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotData(p, s, prompt);
    expectGolden("smallfloor_view1.txt", describe(s.primitives()));
}

TEST(SmallFloor, DimensionedPlanGolden) {
    Project p = test::SmallFloor();
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotPlan(p, s, prompt);
    expectGolden("smallfloor_view7.txt", describe(s.primitives()));
}

TEST(SmallFloor, DesignsAndShowsItsSixColumnLoads) {
    Project p = test::SmallFloor();
    std::string error;
    ASSERT_TRUE(RunDesign(p, RunObserver{}, &error)) << error;
    ASSERT_EQ(p.Results.ColumnCount, 6);
    RecordingSurface s = planSurface();
    PlotReaction(p, s);
    const auto texts = s.texts();
    ASSERT_EQ(texts.size(), 12u);
    const std::vector<std::string> nodes{texts[0], texts[2], texts[4], texts[6], texts[8], texts[10]};
    EXPECT_EQ(nodes, (std::vector<std::string>{"N1", "N3", "N5", "N7", "N9", "N11"}));
    // Each label carries the run's load of its column.
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(texts[static_cast<std::size_t>(2 * c - 1)], formatFixed(p.Results.ColumnLoads[c].Load, 3));
}
