/*
 * Builds the Thai texts of the numbered error messages, with the span or row number and the span
 * length limits written in. ShowBeamError shows a message as a critical dialog with an OK button,
 * titled with its number.
 */
#include "beamcalc/messages.h"

#include "beamcalc/beammodel.h"
#include "common/numtext.h"

namespace dorvek::beam {

std::string SpanLengthMessage(int span) {
    return "ขอโทษครับ ความยาวคานช่วงที่ " + numberText(span) + " ต้องมีค่าเป็นบวกนะครับ";
}

std::string SpanTooLongMessage(int span) {
    return "ขอโทษครับ ความยาวคานช่วงที่ " + numberText(span) + " ต้องไม่เกิน " +
           numberText(static_cast<long long>(kMaxSpanLength)) + " m นะครับ";
}

std::string SpanTooShortMessage(int span) {
    return "ขอโทษครับ ความยาวคานช่วงที่ " + numberText(span) + " ต้องไม่น้อยกว่า " + formatFixed(kMinSpanLength, 2) +
           " m นะครับ";
}

std::string LoadTooLargeMessage(int row) {
    return "น้ำหนักบรรทุกแถวที่ " + numberText(row) + " มีค่ามากเกินกว่าที่โปรแกรมจะคำนวณได้ครับ";
}

std::string BeamErrorTitle(int number) { return kTitleNumberedError + numberText(number); }

void ShowBeamError(Prompt& prompt, int number, const std::string& text) {
    prompt.message(text, BeamErrorTitle(number), MsgIcon::Critical, MsgButtons::OK);
}

}  // namespace dorvek::beam
