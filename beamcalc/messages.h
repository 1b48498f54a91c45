#pragma once
// Wexa_Beam's numbered error messages: critical boxes titled "ข้อผิดพลาดหมายเลข " + n.
#include <string>

#include "common/prompt.h"

namespace dorvek::beam {

inline constexpr const char* kMsgNoBeam = "คุณครับ ช่วยป้อนข้อมูลของคานก่อนนะครับ";           // 1
inline constexpr const char* kMsgNegativeLoad = "เวอร์ชันนี้น้ำหนักต้องมีค่าบวกครับ";                 // 2
inline constexpr const char* kMsgNoLoad = "ช่วยสละเวลาป้อนข้อมูลน้ำหนักก่อนนะครับ";            // 3
inline constexpr const char* kMsgPointOffSpan = "ระยะ d ต้องอยู่ในช่วงคานครับ";                   // 5
inline constexpr const char* kMsgPointOrder = "ระยะ d ไม่เป็นไปตามลำดับครับ";                    // 6
inline constexpr const char* kMsgUniformOffSpan = "ระยะต้องอยู่ในช่วงคานครับ";                    // 7
inline constexpr const char* kMsgUniformOrder = "ระยะไม่เป็นไปตามลำดับครับ";                      // 8
// 4: a span length that is not positive, with the span index.
std::string SpanLengthMessage(int span);
// 9: a span longer than the calculation takes (kMaxSpanLength).
std::string SpanTooLongMessage(int span);
// 10: a span shorter than one step of the samples (kMinSpanLength).
std::string SpanTooShortMessage(int span);
// 11: a load in row `row` of a load dialog too large for the calculation (kMaxLoad).
std::string LoadTooLargeMessage(int row);

inline constexpr const char* kTitleNumberedError = "ข้อผิดพลาดหมายเลข ";

// The box of message `number`.
void ShowBeamError(Prompt& prompt, int number, const std::string& text);
// Its title.
std::string BeamErrorTitle(int number);

}  // namespace dorvek::beam
