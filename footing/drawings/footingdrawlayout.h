#pragma once
// The layout values of the footing detail drawings, in twips (origin top left, y down):
// the plan box of the footing, the box of a square column, and the edges of columns wider
// along X or longer along Y. Every footing and pile-cap drawing builds the values it uses
// before it draws and derives its coordinates from them; none reads what another left.
#include <cstdint>

namespace dorvek {

struct FootingDrawLayout {
    int16_t PlanBoxX1 = 0, PlanBoxX2 = 0, PlanBoxY1 = 0, PlanBoxY2 = 0;  // left, right, top, bottom
    int16_t ColX1 = 0, ColX2 = 0, ColY1 = 0, ColY2 = 0;  // square column
    int16_t WideColX1 = 0, WideColX2 = 0;  // left and right of a column wider along X
    int16_t TallColY1 = 0, TallColY2 = 0;  // top and bottom of a column longer along Y
    friend bool operator==(const FootingDrawLayout&, const FootingDrawLayout&) = default;
};

// The detail windows' drawings on screen, plan box of a square footing.
inline constexpr FootingDrawLayout kScreenFootingLayout{7700, 10700, 800, 3800, 8900, 9500, 2000, 2600,
                                                        8800, 9600,  1900, 2700};

}  // namespace dorvek
