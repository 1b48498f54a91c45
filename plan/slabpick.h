#pragma once
// Slab-corner picking on the plan: while it is on, each press on the plan takes the next
// slab, finds the node columns and rows around the pressed point, outlines that panel
// and asks whether to take its corners, edit them or stop.
#include <cstdint>
#include <functional>

#include "common/prompt.h"
#include "common/surface.h"
#include "model/project.h"
#include "plan/view.h"

namespace dorvek {

inline constexpr const char* kAskSlabPick = "เลือก คลิก Yes, แก้ไข คลิก No, ยกเลิก คลิก Cancel";
inline constexpr const char* kTitleSlabPick = "จุดเชื่อมต่อของแผ่นพื้นที่ ";
inline constexpr const char* kTitleSlabPickEdit = "แก้ไขจุดเชื่อมต่อของแผ่นพื้นที่ ";
inline constexpr const char* kPromptSlabCorner[4] = {"จุดต่อ I = ", "จุดต่อ J = ", "จุดต่อ K = ", "จุดต่อ L = "};
inline constexpr const char* kMsgSlabPickDone = "เลือกพิกัดของแผ่นพื้นครบแล้ว";

// What the main window keeps of a picking run: the slab being picked and the corners
// found by the last search or typed, I lower left, J lower right, K upper right, L upper
// left. (Whether picking is on, and for how many slabs, is part of the view state.)
struct SlabPicker {
    int16_t SlabPickIndex = 0;
    int16_t PickNodeI = 0;
    int16_t PickNodeJ = 0;
    int16_t PickNodeK = 0;
    int16_t PickNodeL = 0;
};

// The panel around (x, y), in plan metres: the nearest node columns left and right of
// the point, the nearest rows below and above it on the left column, and the columns
// again on the lower row; all comparisons strict and exact, each search within 10000 m
// of the point. Draws the outline (width 3, colour 2) and sets the pick corners to the
// nodes at the panel's corners (the highest number where several stand), 0 where none.
void CheckSlabCoor(const Project& p, SlabPicker& pick, Surface& s, float x, float y);

// A press on the plan at (x, y). While picking is off it only resets the slab index.
// While it is on, the next slab is picked: Yes writes the corners found, No asks for
// each corner in turn, Cancel (also cancelling a corner's box) stops. `redraw` is the
// main window's full redraw of the plan on `s`. Returns true when picking has ended
// (after the last slab, on Cancel, or when the index passes the slabs there are): the
// main window then shows the slab editor again.
bool SlabPickMouseDown(Project& p, PlanViewState& v, SlabPicker& pick, Prompt& prompt, Surface& s,
                       const std::function<void()>& redraw, float x, float y);

}  // namespace dorvek
