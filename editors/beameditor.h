#pragma once
// The beam-line editor's table: first node, section type and end node of one section
// per line.
#include "editors/tableeditor.h"
#include "model/rules.h"

namespace dorvek {

inline constexpr const char* kMsgBeamNodeNumber =
    "หมายเลขจุดต่อคาน ไม่อยู่ในหมายเลขจำนวนจุดต่อ ตรวจสอบจุดต่อคานที่ ";
inline constexpr const char* kMsgBeamHorizontal =
    "คานแนวราบ : จุดต่อแรกต้องอยู่ด้านซ้ายของจุดต่อปลาย ตรวจสอบจุดต่อคานที่ ";
inline constexpr const char* kMsgBeamVertical =
    "คานแนวตั้ง : จุดต่อแรกต้องอยู่ด้านล่างของจุดต่อปลาย ตรวจสอบจุดต่อคานที่ ";
inline constexpr const char* kMsgBeamStraight = "คานต้องอยู่ในแนวตั้งหรือแนวนอนเท่านั้น ตรวจสอบจุดต่อคานที่ ";
inline constexpr const char* kMsgBeamSectionType =
    "หมายเลขหน้าตัดที่ ต้องมีค่ามากกว่าศูนย์ และไม่เกินจำนวนชนิดของหน้าตัดคาน ตรวจสอบจุดต่อคานที่ ";

// The message of a fault of a line's first and end node (CheckBeamEnds); nothing when
// there is none.
std::optional<std::string> BeamEndsMessage(BeamEndFault fault);

// Filling the section type raises a number below 1 to 1 in the model.
TableEditorSetup BeamEditorSetup();
// What opening the editor does first: every beam line becomes one section, a line stored
// with several sections running from its first to its end node (MakeSingleSection);
// through the change door when a line changed.
void PrepareBeamLines(Project& p);

}  // namespace dorvek
