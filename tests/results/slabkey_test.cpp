// The key picture of the slab results table.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/recording_surface.h"
#include "results/slabkey.h"

namespace dorvek {
namespace {

const Primitive& textOf(const std::vector<Primitive>& texts, const std::string& t) {
    const auto it = std::find_if(texts.begin(), texts.end(), [&t](const Primitive& p) { return p.text == t; });
    if (it == texts.end()) throw std::runtime_error("no text " + t);
    return *it;
}

// The key names each position beside its bar: the top steel at the four sides of the
// left square, the bottom steel at both ends of the right square's bars; all within the
// 400 x 131 pixels of the picture.
TEST(DrawSlabKey, EveryPositionBesideItsBarWithinThePicture) {
    RecordingSurface s(kSlabKeyWidth, kSlabKeyHeight);
    s.setWorld(0, 0, kSlabKeyWidth, kSlabKeyHeight);
    DrawSlabKey(s);
    const std::vector<Primitive> texts = s.of(Primitive::Text);
    std::vector<std::string> names;
    for (const Primitive& t : texts) names.push_back(t.text);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"#1,N", "#2,N", "#2,S", "#3,S", "#4,W", "#5,E", "#5,W", "#6,E",
                                               "Bottom Steel", "Top Steel", "x", "y"}));
    const std::vector<Primitive> boxes = s.of(Primitive::Box);
    ASSERT_EQ(boxes.size(), 2u);
    const Primitive &top = boxes[0], &bottom = boxes[1];
    EXPECT_EQ(top.x2 - top.x1, top.y2 - top.y1);
    EXPECT_LT(top.x2, bottom.x1);
    for (const Primitive& t : texts) {
        const double w = s.textWidth(t.text), h = s.textHeight(t.text);
        EXPECT_GE(t.x2, 0) << t.text;
        EXPECT_GE(t.y2, 0) << t.text;
        EXPECT_LE(t.x2 + w, kSlabKeyWidth) << t.text;
        EXPECT_LE(t.y2 + h, kSlabKeyHeight) << t.text;
    }
    // Top steel: N above S, W left of E, around the left square.
    EXPECT_LT(textOf(texts, "#1,N").y2, top.y1);
    EXPECT_GT(textOf(texts, "#3,S").y2 + s.textHeight("#3,S"), top.y2);
    EXPECT_LT(textOf(texts, "#4,W").x2, top.x1);
    EXPECT_GT(textOf(texts, "#6,E").x2, top.x2);
    EXPECT_LT(textOf(texts, "#2,N").y2, bottom.y1);
    EXPECT_LT(textOf(texts, "#5,W").x2, bottom.x1);
    EXPECT_GT(textOf(texts, "#5,E").x2, bottom.x2);
    EXPECT_GT(textOf(texts, "Top Steel").y2, top.y2);
    // The steel itself: four short bars across the sides, two long ones across the square.
    int bars = 0;
    for (const Primitive& l : s.of(Primitive::Line))
        if (l.colour == Colour(Palette::Red)) ++bars;
    EXPECT_EQ(bars, 6);
}

}  // namespace
}  // namespace dorvek
