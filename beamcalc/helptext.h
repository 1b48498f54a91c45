#pragma once
// The text of Wexa_Beam's help window: what the program is for, its limits and the
// steps of use.
#include <string>

namespace dorvek::beam {

// Seventeen lines joined by CR LF, without a break after the last.
std::string BeamHelpText();

}  // namespace dorvek::beam
