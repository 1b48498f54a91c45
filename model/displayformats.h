#pragma once
// The display-format patterns ("0", "0.00", ...) shared by the windows and printouts of
// the program: each is set by the window or printout that shows its quantity, just before
// use; others that read one show whatever pattern was set last. Empty until first set.
// Applied with formatPattern (common/numtext.h).
#include <string>

namespace dorvek {

struct DisplayFormats {
    std::string FmtW, FmtFcu, FmtFyRB, FmtFyDB, FmtCF, FmtSF, FmtPercent, FmtCover, FmtDim;
    std::string FmtFc, FmtN, FmtFsRB, FmtFsDB, FmtKRB, FmtKDB, FmtJRB, FmtJDB, FmtRRB, FmtRDB;
    std::string FmtInput, FmtInputPrint, FmtParamPrint, FmtSpacing, FmtAs, FmtColCount, FmtPg,
        FmtSlabGeom;
};

}  // namespace dorvek
