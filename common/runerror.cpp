#include "common/runerror.h"
#include "common/table.h"

namespace dorvek {

void raise(RunErrorKind kind, const std::string& what) { throw RunError(kind, what); }

void raiseSubscript(long long index, long long lo, long long hi) {
    raise(RunErrorKind::SubscriptOutOfRange,
          "subscript out of range: " + std::to_string(index) + " not in " + std::to_string(lo) +
              ".." + std::to_string(hi));
}

}  // namespace dorvek
