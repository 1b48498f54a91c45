/*
 * Throws RunError from one place. raiseSubscript builds its text, so index 7 with bounds 1 and 5
 * gives "subscript out of range: 7 not in 1..5".
 */
#include "common/runerror.h"
#include "common/table.h"

namespace dorvek {

void raiseRunError(RunErrorKind kind, const std::string& what) { throw RunError(kind, what); }

void raiseSubscript(long long index, long long lo, long long hi) {
    raiseRunError(RunErrorKind::SubscriptOutOfRange,
          "subscript out of range: " + std::to_string(index) + " not in " + std::to_string(lo) +
              ".." + std::to_string(hi));
}

}  // namespace dorvek
