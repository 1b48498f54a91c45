#pragma once
// The texts both families of footings share: the sheet names their designers offer, the
// reading of a typed real and the bar texts of their results.
#include <cstdint>
#include <optional>
#include <string>

#include "model/footingdata.h"

namespace dorvek {

// The sheet names a designer offers where none is kept: "Project01", "Noname" and "F1".
void FillFootingSheetNames(FootingSettings& s);

// A typed real by its leading number, kept as a 32-bit real, when it is above 0; nothing
// when it is not, or when the value leaves the 32-bit range.
std::optional<float> ReadPositiveReal(const std::string& text);

// A direction's bar text in the result frames and on the calculation sheet: "RB-" or
// "DB-", the diameter and " mm" ("RB-12 mm"); empty for any other kind.
std::string FootingBarText(uint8_t kind, int16_t diaMm);
// The bar text of a results row: "17 - DB 12 mm"; empty for a kind other than RB or DB.
std::string FootingBarText(int16_t count, uint8_t kind, int16_t diaMm);

}  // namespace dorvek
