// The small real floor through every plan layer: no faults, the wall ranks of its six
// weights, and the whole recorded drawing of views 1 and 7 against checked-in goldens.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "plan/layers.h"
#include "tests/plan/layers_floor.h"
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

// Compares with tests/data/<name>; DORVEK_UPDATE_GOLDENS=1 rewrites the golden instead.
void expectGolden(const std::string& name, const std::string& got) {
    const std::string path = std::string(DORVEK_TEST_DATA) + "/" + name;
    if (const char* update = std::getenv("DORVEK_UPDATE_GOLDENS"); update && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << got;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden " << path;
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(got, want.str()) << "drawing differs from " << path;
}

}  // namespace

TEST(SmallFloor, EveryViewDrawsWithoutAFault) {
    Project p;
    BuildSmallFloor(p);
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotData(p, s, prompt);
    PlotPlan(p, s, prompt);
    int16_t b = 8;
    PlotBeamCheck(p, s, prompt, b);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST(SmallFloor, WallBandsByWeight) {
    Project p;
    BuildSmallFloor(p);
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotLineLoads(p, s, prompt);
    std::vector<int> colours;
    for (const auto& f : s.of(K::FilledBox)) colours.push_back(f.colour);
    // 0.72, 0.72, 0.54, 0.36, 0.27, 0.15, 0.45 t/m: ranks 1, 1, 2, 4, 5, 6, 3.
    EXPECT_EQ(colours, (std::vector<int>{10, 10, 13, 14, 7, 12, 11}));
}

TEST(SmallFloor, WholePlanGolden) {
    Project p;
    BuildSmallFloor(p);
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotData(p, s, prompt);
    expectGolden("smallfloor_view1.txt", describe(s.primitives()));
}

TEST(SmallFloor, DimensionedPlanGolden) {
    Project p;
    BuildSmallFloor(p);
    RecordingSurface s = planSurface();
    ScriptedPrompt prompt;
    PlotPlan(p, s, prompt);
    expectGolden("smallfloor_view7.txt", describe(s.primitives()));
}
