#pragma once
// The harness option --diagrams: the shear and moment diagrams of every beam line as the
// diagram window of the design size rebuilds them, in m, t and t-m.
#include <string>

#include "tests/harness/harness_sections.h"

namespace dorvek {

extern const char* const kDiagramsUsage;
bool DiagramsSection(const Project& p, bool runOk, const HarnessArgs& args, Writer& w, std::string& error);

}  // namespace dorvek
