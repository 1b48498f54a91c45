#include "plan/asknode.h"

#include <cmath>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"
#include "model/rules.h"

namespace dorvek {

std::optional<int16_t> AskNodeNumber(const Project& p, Prompt& prompt, const std::string& text,
                                     const std::string& title, int16_t present) {
    std::string shown = numberText(present);
    for (;;) {
        const std::optional<std::string> answer = prompt.input(text, title, shown);
        if (!answer) return std::nullopt;
        double n = 0;
        try {
            n = roundHalfEven(readLeadingNumber(*answer));
        } catch (const RunError&) {
            n = NAN;  // beyond every number: refused like any other
        }
        // Only a number that fits a whole-number type can name a node.
        const bool whole = std::isfinite(n) && std::fabs(n) < 1e15;
        if (whole && IsPlanNode(p, static_cast<long long>(n))) return static_cast<int16_t>(n);
        prompt.message(kMsgBadInput, std::string(), MsgIcon::Critical);
        shown = whole ? numberText(static_cast<long long>(n)) : *answer;
    }
}

}  // namespace dorvek
