#pragma once
// What the design constants display shows: fc' and the two yield strengths of Parameters
// beside the constants the last run computed (Results.Design), each in its pattern.
#include <string>

#include "model/project.h"

namespace dorvek {

struct DesignConstantsTexts {
    std::string fcu, fc, n;                   // ksc, ksc, none
    std::string fyRB, fsRB, kRB, jRB, RRB;    // round bars; fy, fs and R in ksc
    std::string fyDB, fsDB, kDB, jDB, RDB;    // deformed bars
    std::string vcb, vcp;                     // allowable beam and punching shear, ksc
};

// Sets the display's patterns (FmtFcu, FmtFc, FmtFyRB, FmtFyDB, FmtFsRB, FmtFsDB "0.00";
// FmtN "0"; FmtKRB ... FmtRDB "0.000") and formats the values with them; the two shear
// stresses are shown with "0.00" directly. Computes nothing.
DesignConstantsTexts DesignConstantsDisplay(Project& p);

}  // namespace dorvek
