#pragma once
// The harness option --slab-steps: the step-by-step design sheet of every slab, its lines
// as texts and the step values behind them as numbers.
#include <string>

#include "tests/harness/harness_sections.h"

namespace dorvek {

extern const char* const kSlabStepsUsage;
bool SlabStepsSection(const Project& p, bool runOk, const HarnessArgs& args, Writer& w, std::string& error);

}  // namespace dorvek
