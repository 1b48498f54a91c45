#pragma once
// The texts both families of footings share: the sheet names their designers offer and
// the reading of a typed real.
#include <optional>
#include <string>

#include "model/footingdata.h"

namespace dorvek {

// The sheet names a designer offers where none is kept: "Project01", "Noname" and "F1".
void FillFootingSheetNames(FootingSettings& s);

// A typed real by its leading number, kept as a 32-bit real, when it is above 0; nothing
// when it is not, or when the value leaves the 32-bit range.
std::optional<float> ReadPositiveReal(const std::string& text);

}  // namespace dorvek
