/*
 * Turns input box answers into record numbers: AnsweredNumber parses and narrows to 16 bits,
 * ClampedRecord keeps its result within 1..count, and FollowingRecord steps on and wraps back to
 * 1.
 */
#include "common/recordchoice.h"

#include <algorithm>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"

namespace dorvek {

int16_t FollowingRecord(int current, int count) {
    // With count 5, current 3 gives 4, while current 5 or -2 gives 1.
    return current >= count || current < 0 ? int16_t{1} : static_cast<int16_t>(current + 1);
}

std::optional<int16_t> AnsweredNumber(const std::optional<std::string>& answer) {
    if (!answer) return std::nullopt;
    try {
        const std::optional<double> value = readWholeNumber(*answer);
        if (!value) return std::nullopt;
        return toInt16(*value);
    } catch (const RunError&) {
        return std::nullopt;  // beyond the double range or 16 bits
    }
}

std::optional<int16_t> ClampedRecord(const std::optional<std::string>& answer, int count) {
    const std::optional<int16_t> n = AnsweredNumber(answer);
    if (!n) return std::nullopt;
    // A count of 0 or less still yields 1, because max is applied after min.
    return static_cast<int16_t>(std::max(1, std::min<int>(*n, count)));
}

}  // namespace dorvek
