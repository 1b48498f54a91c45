#pragma once
// How the result windows that show one record at a time step and choose: the next record
// and the number or record an input box answer names.
#include <cstdint>
#include <optional>
#include <string>

namespace dorvek {

// The record after `current`: 1 after the last, also from a number past `count`.
int16_t FollowingRecord(int current, int count);

// The number an input box answer names: the whole answer must be a number; it is rounded
// to a whole number, halves to the even neighbour. Nothing for Cancel, an empty answer,
// any other text or a number outside 16 bits.
std::optional<int16_t> AnsweredNumber(const std::optional<std::string>& answer);

// The record an input box answer names, brought within 1..count (1 when there is none);
// nothing as for AnsweredNumber.
std::optional<int16_t> ClampedRecord(const std::optional<std::string>& answer, int count);

}  // namespace dorvek
