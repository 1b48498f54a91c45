#pragma once
// What the design constants display shows: fc' and the two yield strengths of Parameters
// beside the constants the last run computed (Results.Design), each in its pattern.
#include <string>
#include <vector>

#include "model/project.h"

namespace dorvek {

// One value of the display: the control that shows it and its text.
struct ShownConstant {
    std::string control;
    std::string text;
    bool operator==(const ShownConstant&) const = default;
};

// The values in the display's order: fc', fc, n (txtfcu, txtfc, txtn); fy, fs, k, j, R of
// round bars (txtfyRB ... txtRRB) and of deformed bars (txtfyDB ... txtRDB); the allowable
// beam and punching shear (lblVcb, lblVcp). Sets the display's patterns first (FmtFcu,
// FmtFc, FmtFyRB, FmtFyDB, FmtFsRB, FmtFsDB "0.00"; FmtN "0"; FmtKRB ... FmtRDB "0.000")
// and formats through them; the shear stresses take "0.00" directly. Computes nothing.
std::vector<ShownConstant> DesignConstantsDisplay(Project& p);

}  // namespace dorvek
