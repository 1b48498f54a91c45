#pragma once
// The display frame and the plan window derived from it: the 4:3 rule and the checks
// of the display-frame dialog. Edges in m, y up.
#include <optional>
#include <string>
#include <string_view>

namespace dorvek {

// Left, right, bottom and top edge of a frame or of a world window.
struct WindowEdges {
    float XL = 0;
    float XR = 0;
    float YB = 0;
    float YT = 0;
    bool operator==(const WindowEdges&) const = default;
};

// The 4:3 rule: the top edge that makes the height three quarters of the width.
double FourThreeTop(double left, double right, double bottom);

// Largest |edge| of a plan window, m: the grid counts metres in 16-bit integers.
constexpr double kMaxPlanEdge = 32767.0;

// The display frame from the three typed edges (leading numbers, fractions kept) with its
// top from the 4:3 rule; std::nullopt for a frame the plan window cannot show: a number
// too large to read, a right edge not right of the left one, or a plan window beyond
// kMaxPlanEdge.
std::optional<WindowEdges> DisplayFrameFromText(std::string_view left, std::string_view right,
                                                std::string_view bottom);

// The plan window of a display frame: the frame with one metre added below and above.
WindowEdges PlanWindowOf(const WindowEdges& frame);

// The shortest decimal text that reads back as the value ("-6", "2.5", "15.75").
std::string EdgeText(float value);

}  // namespace dorvek
