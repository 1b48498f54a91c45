/*
 * Steps through footings numbered from 1 and reads the footing number typed into Select.
 */
#include "footing/shared/viewerstepping.h"

#include <cmath>

#include "common/numtext.h"
#include "common/runerror.h"

namespace dorvek {

// Back stops at 1 while Next wraps: with 5 footings, Next from 5 gives 1 and Back from 1 stays at
// 1.
int PreviousFooting(int current) { return current - 1 < 1 ? 1 : current - 1; }
int NextFooting(int current, int count) { return current + 1 > count ? 1 : current + 1; }

std::string SelectFootingPrompt(int count) { return "จำนวนฐานรากตั้งแต่หมายเลข 1-" + numberText(count); }

std::string SelectFootingDefault(int current, int count) { return numberText(NextFooting(current, count)); }

// The negated comparisons also reject NaN. A fraction such as 2.5 fails the floor test, and 0 or
// count + 1 fall outside the range.
std::optional<int> ReadSelectedFooting(const std::string& answer, int count) {
    std::optional<double> v;
    try {
        v = readWholeNumber(answer);
    } catch (const RunError&) {  // beyond the double range: no footing of that number
        return std::nullopt;
    }
    if (!v || !(*v >= 1) || !(*v <= count) || std::floor(*v) != *v) return std::nullopt;
    return static_cast<int>(*v);
}

}  // namespace dorvek
