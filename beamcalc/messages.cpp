#include "beamcalc/messages.h"

#include "common/numtext.h"

namespace dorvek::beam {

std::string SpanLengthMessage(int span) {
    return "ขอโทษครับ ความยาวคานช่วงที่ " + numberText(span) + " ต้องมีค่าเป็นบวกนะครับ";
}

std::string BeamErrorTitle(int number) { return kTitleNumberedError + numberText(number); }

void ShowBeamError(Prompt& prompt, int number, const std::string& text) {
    prompt.message(text, BeamErrorTitle(number), MsgIcon::Critical, MsgButtons::OK);
}

}  // namespace dorvek::beam
