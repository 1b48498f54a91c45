#pragma once
// The harness option --footings: the footing step of a run with footings on soil, done as
// the parameters window's Next and the sizing window's Design would do it.
#include <string>

#include "tests/harness/harness_sections.h"

namespace dorvek {

extern const char* const kSpreadFootingsUsage;
bool SpreadFootingsSection(Project& p, bool runOk, const HarnessArgs& args, Writer& w, std::string& error);

}  // namespace dorvek
