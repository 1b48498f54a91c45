#pragma once
// The harness mode --single: the one-footing designer's Compute from given entries, with
// the answers to its input boxes given in order.
#include <string>

#include "tests/harness/harness_sections.h"

namespace dorvek {

extern const char* const kSingleFootingUsage;
bool SingleFootingMode(const HarnessArgs& args, Project& p, Writer& w, bool& ok, std::string& error);

}  // namespace dorvek
