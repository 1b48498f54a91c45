#pragma once
// The six steel positions of a slab as the result table and the printed results show
// them, #1 to #6 (#1 top steel at the N side, #2 bottom steel N to S, #3 top at the S
// side, #4 top at the W side, #5 bottom W to E, #6 top at the E side), the text that
// names a position's bars, and the texts of a precast slab in their place.
#include <string>

namespace dorvek {

// The element of SlabResult::As and SlabResult::Spacing that holds position 1..6 (the
// run stores N, S, W, E top steel, then the two bottom steels): 1, 5, 2, 3, 6, 4.
// Another position raises RunError (subscript out of range).
int SlabPositionElement(int position);

// The bars of one position: the bar kind ("RB" for 1, "DB" for 2, nothing for another
// kind), the diameter in mm and the spacing in m with three decimals: "RB 9 @ 0.200".
std::string SlabBarText(int barKind, int diameterMm, float spacingM);

// A precast slab's row: its kind, and its direction for kind 1 (planks along x) or 2
// (along y); null for another kind.
inline constexpr const char* kPrecastSlabText = "พื้นสำเร็จรูป";
const char* PrecastDirectionText(int slabKind);

}  // namespace dorvek
