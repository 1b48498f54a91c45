#include "editors/constants_display.h"

#include "common/numtext.h"

namespace dorvek {

DesignConstantsTexts DesignConstantsDisplay(Project& p) {
    DisplayFormats& f = p.Formats;
    f.FmtFcu = f.FmtFc = f.FmtFyRB = f.FmtFyDB = f.FmtFsRB = f.FmtFsDB = "0.00";
    f.FmtN = "0";
    f.FmtKRB = f.FmtKDB = f.FmtJRB = f.FmtJDB = f.FmtRRB = f.FmtRDB = "0.000";

    const ParameterBlock& in = p.Parameters;
    const DesignParameters& d = p.Results.Design;
    DesignConstantsTexts t;
    t.fcu = formatPattern(in.fcu, f.FmtFcu);
    t.fc = formatPattern(d.fc, f.FmtFc);
    t.n = formatPattern(d.n, f.FmtN);
    t.fyRB = formatPattern(in.fyRB, f.FmtFyRB);
    t.fsRB = formatPattern(d.fsRB, f.FmtFsRB);
    t.kRB = formatPattern(d.kRB, f.FmtKRB);
    t.jRB = formatPattern(d.jRB, f.FmtJRB);
    t.RRB = formatPattern(d.RRB, f.FmtRRB);
    t.fyDB = formatPattern(in.fyDB, f.FmtFyDB);
    t.fsDB = formatPattern(d.fsDB, f.FmtFsDB);
    t.kDB = formatPattern(d.kDB, f.FmtKDB);
    t.jDB = formatPattern(d.jDB, f.FmtJDB);
    t.RDB = formatPattern(d.RDB, f.FmtRDB);
    t.vcb = formatPattern(d.vcb, "0.00");
    t.vcp = formatPattern(d.vcp, "0.00");
    return t;
}

}  // namespace dorvek
