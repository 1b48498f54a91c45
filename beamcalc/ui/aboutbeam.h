#pragma once
// What Wexa_Beam's About box shows on the shared About routine.
#include "common/ui/frmAbout.h"

namespace dorvek::beam {

AboutLabels BeamAboutLabels();

}  // namespace dorvek::beam
