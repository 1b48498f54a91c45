#pragma once
// The harness option --pile-caps: the footing step of a run with footings on piles, done
// through the step's own sequence with the parameters window's Next and the pile-count
// window's design answered from the arguments.
#include <string>

#include "tests/harness/harness_sections.h"

namespace dorvek {

extern const char* const kPileCapsUsage;
bool PileCapsSection(Project& p, bool runOk, const HarnessArgs& args, Writer& w, std::string& error);

}  // namespace dorvek
