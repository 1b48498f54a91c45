#pragma once
// The column-node editor's table: the status of every node record (1 a column; 0 and 2,
// set by the beam-crossing status editor, a beam crossing) and its column section.
#include "editors/tableeditor.h"

namespace dorvek {

// Each message ends in a blank; the node number follows. The status message is also the
// one of a typed status that does not fit its byte, the range message that of a typed
// section number that does not fit its 16 bits.
inline constexpr const char* kMsgColumnStatus =
    "สถานะต้องเป็น 0 หรือ 2 (ไม่ใช่เสา) หรือ 1 (เสา) เท่านั้น ตรวจสอบจุดต่อที่ ";
inline constexpr const char* kMsgColumnSectionRange =
    "หมายเลขหน้าตัดเสาต้องอยู่ระหว่าง 0 ถึงจำนวนชนิดของหน้าตัดเสา ตรวจสอบจุดต่อที่ ";
inline constexpr const char* kMsgColumnNoSection = "สถานะเสาต้องป้อนหมายเลขหน้าตัดด้วย ตรวจสอบจุดต่อที่ ";
inline constexpr const char* kMsgColumnSectionBeyond =
    "หมายเลขหน้าตัดเสาเกินจำนวนชนิดของหน้าตัดเสา ตรวจสอบจุดต่อที่ ";
inline constexpr const char* kMsgColumnSectionOnCrossing =
    "สถานะต้องเป็น 0 (ไม่ใช่เสา) ไม่ต้องป้อนหมายเลขหน้าตัดเสา ตรวจสอบจุดต่อที่ ";
inline constexpr const char* kMsgColumnSectionOnCrossingRests =
    "สถานะ 2 (จุดตัดคาน) ไม่ต้องป้อนหมายเลขหน้าตัดเสา ตรวจสอบจุดต่อที่ ";

// A crossing status (0 or 2) takes no column section; a column (1) takes one of
// 1..ColSecTypeCount; a status above 2 is refused.
TableEditorSetup ColumnNodeEditorSetup();

}  // namespace dorvek
