#pragma once
// The slab editor's table, its building-type preset and the start of slab-corner picking.
#include <string_view>

#include "editors/tableeditor.h"
#include "plan/view.h"

namespace dorvek {

inline constexpr const char* kMsgSlabCorners = "กรุณาตรวจสอบการป้อนจุดต่อของแผ่นพื้นที่ ";
inline constexpr const char* kMsgSlabIJ = "กรุณาตรวจสอบการป้อนจุดต่อ I และ J ของแผ่นพื้นที่ ";
inline constexpr const char* kMsgSlabKL = "กรุณาตรวจสอบการป้อนจุดต่อ K และ L ของแผ่นพื้นที่ ";
inline constexpr const char* kMsgSlabIL = "กรุณาตรวจสอบการป้อนจุดต่อ I และ L ของแผ่นพื้นที่ ";
inline constexpr const char* kMsgSlabJK = "กรุณาตรวจสอบการป้อนจุดต่อ J และ K ของแผ่นพื้นที่ ";
inline constexpr const char* kMsgSlabLoads = "น้ำหนักบรรทุกของแผ่นพื้นต้องไม่น้อยกว่า 0 ตรวจสอบแผ่นพื้นที่ ";
inline constexpr const char* kMsgSlabThickness = "ความหนาของแผ่นพื้นต้องอยู่ระหว่าง 0 ถึง 10 m ตรวจสอบแผ่นพื้นที่ ";
inline constexpr const char* kMsgSlabKind = "ชนิดของแผ่นพื้นต้องเป็น 0, 1 หรือ 2 เท่านั้น ตรวจสอบแผ่นพื้นที่ ";

// The corner checks of the slabs (model/rules.h) with a corner number outside the
// plan's nodes refused first, with the general corner message; then every other field
// the editor writes: both loads finite and not below 0, the thickness one the design
// can start from (0, for the design to choose, up to 10 m), the kind 0, 1 or 2.
TableEditorSetup SlabEditorSetup();

// The building types of the preset list, in list order, with their live loads (t/sq.m).
struct BuildingType {
    const char* Name;
    float LiveLoad;
};
inline constexpr BuildingType kBuildingTypes[] = {
    {"บ้านพักอาศัย", 0.15f},
    {"คอนโดมิเนียม", 0.20f},
    {"อาคารพาณิชย์", 0.30f},
    {"อื่นๆ", 0.40f},
};
// The thickness the preset box starts with, m.
inline constexpr float kInitialSlabThickness = 0.1f;

// The live load of list item `listIndex`; no item chosen (any other index) gives 0.
float PresetLiveLoad(int listIndex);
// Every slab gets the preset live load and the thickness read from `thicknessText`;
// corners, added dead load and kind stay. Through the change door when a slab changed. A
// thickness beyond the range of 32-bit reals changes nothing and returns false.
bool ApplySlabPreset(Project& p, int listIndex, std::string_view thicknessText);

// The assistant button: picking of all slabs starts with the next press on the plan.
void StartSlabPicking(const Project& p, PlanViewState& v);

}  // namespace dorvek
