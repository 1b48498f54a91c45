#pragma once
// The harness mode --pile-cap-alone: the one-cap designer's Compute on typed-in values,
// the count box answered from the arguments.
#include <string>

#include "tests/harness/harness_sections.h"

namespace dorvek {

extern const char* const kPileCapAloneUsage;
bool PileCapAloneMode(const HarnessArgs& args, std::string& out, std::string& error);

}  // namespace dorvek
