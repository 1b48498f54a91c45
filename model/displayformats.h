#pragma once
// The display-format patterns ("0", "0.00", ...) shared by the windows of the program:
// each is set by the window that shows its quantity, just before use; others that read
// one (the printed footing detail reads FmtDim) show whatever pattern was set last. Empty
// until first set. Printouts write none of them: they keep their own patterns.
// Applied with formatPattern (common/numtext.h).
#include <string>

namespace dorvek {

struct DisplayFormats {
    std::string FmtW, FmtFcu, FmtFyRB, FmtFyDB, FmtCF, FmtSF, FmtPercent, FmtCover, FmtDim;
    std::string FmtFc, FmtN, FmtFsRB, FmtFsDB, FmtKRB, FmtKDB, FmtJRB, FmtJDB, FmtRRB, FmtRDB;

    bool operator==(const DisplayFormats&) const = default;
};

}  // namespace dorvek
