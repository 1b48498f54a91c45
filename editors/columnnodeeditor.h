#pragma once
// The column-node editor's table: the status of every node record (1 a column; 0 and 2,
// set by the beam-crossing status editor, a beam crossing) and its column section.
#include "editors/tableeditor.h"

namespace dorvek {

// Also the message of a typed status or section number that does not fit its field.
inline constexpr const char* kMsgColumnStatusEntry = "สถานะต้องเป็น 0 (ไม่ใช่เสา) หรือ 1 (เสา) เท่านั้น";
inline constexpr const char* kMsgColumnStatus = "สถานะต้องเป็น 0 (ไม่ใช่เสา) หรือ 1 (เสา) เท่านั้น ตรวจสอบจุดต่อที่ ";
inline constexpr const char* kMsgColumnNoSection = "สถานะเสาต้องป้อนหมายเลขหน้าตัดด้วย ตรวจสอบจุดต่อที่ ";
inline constexpr const char* kMsgColumnSectionBeyond =
    "หมายเลขหน้าตัดเสาเกินจำนวนชนิดของหน้าตัดเสา ตรวจสอบจุดต่อที่ ";
inline constexpr const char* kMsgColumnSectionOnCrossing =
    "สถานะต้องเป็น 0 (ไม่ใช่เสา) ไม่ต้องป้อนหมายเลขหน้าตัดเสา ตรวจสอบจุดต่อที่ ";

// A crossing status (0 or 2) takes no column section; a column (1) takes one of
// 1..ColSecTypeCount; a status above 2 is refused.
TableEditorSetup ColumnNodeEditorSetup();

}  // namespace dorvek
