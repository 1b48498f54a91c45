#pragma once
// How the two detail viewers, of the frame's spread footings and of its pile caps, step
// through their footings and read the answer of Select.
#include <optional>
#include <string>

namespace dorvek {

// Back stays at the first footing; Next wraps from the last to the first.
int PreviousFooting(int current);
int NextFooting(int current, int count);

// Select's input box: its prompt, title and proposed entry (the next footing, 1 after
// the last).
std::string SelectFootingPrompt(int count);
inline constexpr const char* kTitleSelectFooting = "เลือกแสดงฐานรากที่";
std::string SelectFootingDefault(int current, int count);
// Select's answer: a whole number 1..count, else nothing.
std::optional<int> ReadSelectedFooting(const std::string& answer, int count);

}  // namespace dorvek
