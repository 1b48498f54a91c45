// The editors' pictures: each letter stands at its corner or side of the outline.
#include <gtest/gtest.h>

#include <map>

#include "common/recording_surface.h"
#include "editors/sketches.h"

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
