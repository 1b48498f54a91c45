#pragma once
// Small plans and a recording surface with round text metrics for the layer tests.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/recording_surface.h"
#include "common/scripted_prompt.h"
#include "model/project.h"

namespace dorvek::test {

// The start-up window -6..18 x -4..14 on 1280 x 960 pixels: at 8 points a character
// is 0.1 m wide and a line of text 0.2 m high.
constexpr double kCharWidth = 0.1;
constexpr double kTextHeight = 0.2;

inline RecordingSurface planSurface() {
    RecordingSurface s(1280, 960);
    s.setWorld(-6, 14, 18, -4);
    s.setFontSize(8);
    s.reset();
    return s;
}

// Primitives compared field by field with a tolerance for the float coordinates.
inline ::testing::AssertionResult samePrimitive(const Primitive& got, Primitive::Kind kind, double x1, double y1,
                                                double x2, double y2, Colour colour) {
    constexpr double eps = 1e-5;
    auto near = [](double a, double b) { return std::abs(a - b) < eps; };
    if (got.kind == kind && near(got.x1, x1) && near(got.y1, y1) && near(got.x2, x2) && near(got.y2, y2) &&
        got.colour == colour)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got kind " << got.kind << " (" << got.x1 << ", " << got.y1 << ")-(" << got.x2 << ", " << got.y2
           << ") colour " << got.colour << "; expected kind " << kind << " (" << x1 << ", " << y1 << ")-(" << x2
           << ", " << y2 << ") colour " << colour;
}

inline ::testing::AssertionResult sameText(const Primitive& got, const std::string& text, double x, double y,
                                           Colour colour) {
    if (got.kind != Primitive::Text || got.text != text)
        return ::testing::AssertionFailure() << "got \"" << got.text << "\" (kind " << got.kind << "), expected \""
                                             << text << "\"";
    return samePrimitive(got, Primitive::Text, x, y, x, y, colour);
}

// The primitives a drawing produced, without World and Clear.
inline std::vector<Primitive> drawn(const RecordingSurface& s) {
    std::vector<Primitive> out;
    for (const auto& p : s.primitives())
        if (p.kind != Primitive::World && p.kind != Primitive::Clear) out.push_back(p);
    return out;
}

}  // namespace dorvek::test
