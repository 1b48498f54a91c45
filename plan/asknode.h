#pragma once
// The input box of the picking assistants that asks for one node number.
#include <optional>
#include <string>

#include "common/prompt.h"
#include "model/project.h"

namespace dorvek {

// Asks in an input box (prompt `text`, title `title`, the present node as default) until
// the answer, its leading number rounded halves to even, is a node of the plan
// (1..NodeCount). Any other answer brings "การป้อนข้อมูลผิดพลาด กรุณาตรวจสอบอีกครั้ง"
// (critical icon, no title) and the box again, now showing the refused number.
// Nothing when the box is cancelled.
std::optional<int16_t> AskNodeNumber(const Project& p, Prompt& prompt, const std::string& text,
                                     const std::string& title, int16_t present);

}  // namespace dorvek
