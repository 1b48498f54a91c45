// The editors' pictures: each letter stands at its corner or side of the outline.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "common/recording_surface.h"
#include "editors/sketches.h"
#include "tests/support/param_names.h"

using namespace dorvek;

namespace {

// Where each letter's centre stands against the outline: -1 before its left or top edge,
// +1 beyond its right or bottom edge, 0 between (the world runs down).
std::map<std::string, std::pair<int, int>> lettersAgainstOutline(const RecordingSurface& s) {
    const auto boxes = s.of(Primitive::Box);
    EXPECT_EQ(boxes.size(), 1u);
    const Primitive& b = boxes.at(0);
    EXPECT_EQ(b.drawWidth, 2);
    std::map<std::string, std::pair<int, int>> out;
    for (const Primitive& t : s.of(Primitive::Text)) {
        const double x = t.x2 + s.textWidth(t.text) / 2, y = t.y2 + s.textHeight(t.text) / 2;
        auto side = [](double v, double lo, double hi) { return v < lo ? -1 : v > hi ? 1 : 0; };
        out[t.text] = {side(x, b.x1, b.x2), side(y, b.y1, b.y2)};
    }
    return out;
}

using Places = std::map<std::string, std::pair<int, int>>;

}  // namespace

TEST(Sketches, SlabCornersCounterClockwiseFromTheLowerLeft) {
    RecordingSurface s(150, 105);
    DrawSlabCornerSketch(s);
    EXPECT_EQ(lettersAgainstOutline(s), (Places{{"I", {-1, 1}}, {"J", {1, 1}}, {"K", {1, -1}}, {"L", {-1, -1}}}));
}

TEST(Sketches, ColumnSideAAlongTheTopAndBAlongTheLeft) {
    RecordingSurface s(150, 105);
    DrawColumnSectionSketch(s);
    EXPECT_EQ(lettersAgainstOutline(s), (Places{{"a", {0, -1}}, {"b", {-1, 0}}}));
}

namespace {

bool upright(const Primitive& b) { return std::abs(b.y2 - b.y1) > std::abs(b.x2 - b.x1); }

struct CrossingCase {
    const char* name;
    int kind;
    bool supportUpright;  // the outlined beam, the one the red beam rests on
    int restingPieces;
};

class CrossingSketch : public ::testing::TestWithParam<CrossingCase> {};

}  // namespace

// The beam that rests on the other when the status is 0 is filled red and meets the
// outlined one at its side.
TEST_P(CrossingSketch, TheRestingBeamRedTheOtherOutlined) {
    const CrossingCase& c = GetParam();
    RecordingSurface s(150, 105);
    DrawCrossingSketch(s, c.kind);
    const auto outlines = s.of(Primitive::Box);
    ASSERT_EQ(outlines.size(), 1u);
    const Primitive& support = outlines[0];
    EXPECT_EQ(upright(support), c.supportUpright);
    const auto resting = s.of(Primitive::FilledBox);
    ASSERT_EQ(static_cast<int>(resting.size()), c.restingPieces);
    for (const Primitive& r : resting) {
        EXPECT_EQ(r.colour, Colour(Palette::LightRed));
        EXPECT_NE(upright(r), c.supportUpright);
        const bool meets = upright(r) ? r.y1 == support.y2 || r.y2 == support.y1
                                      : r.x1 == support.x2 || r.x2 == support.x1;
        EXPECT_TRUE(meets);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CrossingSketch,
                         ::testing::Values(CrossingCase{"Corner", 1, true, 1}, CrossingCase{"Crossing", 2, true, 2},
                                           CrossingCase{"TJunction", 3, false, 1}),
                         test::caseName);

// The T-junction: K-L across the top, K at its left end, L at its right; I-J ends on it
// at J, and I is its free end below.
TEST(Sketches, TJunctionLetters) {
    RecordingSurface s(150, 105);
    DrawCrossingSketch(s, 3);
    const Primitive through = s.of(Primitive::Box).at(0);
    const Primitive ij = s.of(Primitive::FilledBox).at(0);
    std::map<std::string, std::pair<double, double>> at;
    for (const Primitive& t : s.of(Primitive::Text))
        at[t.text] = {t.x2 + s.textWidth(t.text) / 2, t.y2 + s.textHeight(t.text) / 2};
    ASSERT_EQ(at.size(), 4u);
    EXPECT_LT(at["K"].first, through.x1);
    EXPECT_GT(at["L"].first, through.x2);
    for (const char* end : {"K", "L"}) {
        EXPECT_GT(at[end].second, through.y1);
        EXPECT_LT(at[end].second, through.y2);
    }
    EXPECT_GT(at["I"].second, ij.y2);  // below the free end (the world runs down)
    EXPECT_GT(at["J"].first, ij.x2);   // beside the junction, just under K-L
    EXPECT_GT(at["J"].second, through.y2);
    EXPECT_LT(at["J"].second, (ij.y1 + ij.y2) / 2);
}
