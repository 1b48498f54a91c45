#pragma once
// The wall-load and point-load editors' tables.
#include "editors/tableeditor.h"

namespace dorvek {

inline constexpr const char* kMsgWallNodeNumber = "หมายเลขจุดต่อที่ป้อน อยู่นอกเงื่อนไข ตรวจสอบแนวหมายเลขที่ ";
inline constexpr const char* kMsgWallFirstZero =
    "จุดต่อแรกเป็น 0 ไม่สามารถกำหนดแนวน้ำหนักได้ ตรวจสอบแนวหมายเลขที่ ";
inline constexpr const char* kMsgWallEndZero =
    "จุดต่อปลายเป็น 0 ไม่สามารถกำหนดแนวน้ำหนักได้ ตรวจสอบแนวหมายเลขที่ ";
inline constexpr const char* kMsgWallBothZero =
    "จุดต่อแรกและจุดต่อปลายเป็น 0 ไม่สามารถกำหนดแนวน้ำหนักได้ ตรวจสอบแนวหมายเลขที่ ";
inline constexpr const char* kMsgWallSameNode =
    "จุดต่อแรกและจุดต่อปลาย ต้องไม่ใช่จุดต่อเดียวกัน ตรวจสอบแนวหมายเลขที่ ";
inline constexpr const char* kMsgWallStraight =
    "แนวน้ำหนักผนังต้องอยู่ในแนวนอนหรือแนวตั้งเท่านั้น ตรวจสอบแนวหมายเลขที่ ";
inline constexpr const char* kMsgWallNoLoad = "ค่าน้ำหนักต้องไม่เท่ากับศูนย์ ตรวจสอบแนวหมายเลขที่ ";

// The wall loads, checked by the wall-load rule (model/rules.h); a row of 0, 0 and no
// load is an empty slot.
TableEditorSetup WallLoadEditorSetup();

// The point loads of nodes 1..NodeCount beside the read-only coordinates, status and
// column section of each node; no checks.
TableEditorSetup PointLoadEditorSetup();
// What opening the point-load editor does first: the node records become NodeCount
// records (those stored kept, new ones zero), and each takes its node's coordinates;
// through the change door when that changed anything.
void PreparePointLoads(Project& p);
// The status column's text: a beam crossing, a column, or nothing for another value.
std::string NodeStatusText(uint8_t status);

}  // namespace dorvek
