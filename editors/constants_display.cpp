/*
 * Builds the text of each design constant on the display. It pairs fc' and the yield strengths
 * from the model's parameters with the constants from the last run's results.
 */
#include "editors/constants_display.h"

#include "common/numtext.h"

namespace dorvek {

std::vector<ShownConstant> DesignConstantsDisplay(Project& p) {
    const ParameterBlock& in = p.model().Parameters;
    const DesignParameters& d = p.results().Design;
    using F = DisplayFormats;
    // Each row pairs a control with its value and, where it has one, a pointer to the
    // DisplayFormats member that holds its pattern.
    const struct {
        const char* control;
        double value;
        std::string F::* format;  // null: the pattern is used directly
        const char* pattern;
    } rows[] = {
        {"txtfcu", static_cast<double>(in.fcu), &F::FmtFcu, "0.00"},
        {"txtfc", d.fc, &F::FmtFc, "0.00"},
        {"txtn", d.n, &F::FmtN, "0"},
        {"txtfyRB", static_cast<double>(in.fyRB), &F::FmtFyRB, "0.00"},
        {"txtfsRB", d.fsRB, &F::FmtFsRB, "0.00"},
        {"txtkRB", d.kRB, &F::FmtKRB, "0.000"},
        {"txtjRB", d.jRB, &F::FmtJRB, "0.000"},
        {"txtRRB", d.RRB, &F::FmtRRB, "0.000"},
        {"txtfyDB", static_cast<double>(in.fyDB), &F::FmtFyDB, "0.00"},
        {"txtfsDB", d.fsDB, &F::FmtFsDB, "0.00"},
        {"txtkDB", d.kDB, &F::FmtKDB, "0.000"},
        {"txtjDB", d.jDB, &F::FmtJDB, "0.000"},
        {"txtRDB", d.RDB, &F::FmtRDB, "0.000"},
        {"lblVcb", d.vcb, nullptr, "0.00"},
        {"lblVcp", d.vcp, nullptr, "0.00"},
    };
    // Every stored pattern is written to the session before any value is formatted; the second
    // loop reads the patterns back from the session.
    for (const auto& r : rows)
        if (r.format) p.session().Formats.*r.format = r.pattern;
    std::vector<ShownConstant> shown;
    for (const auto& r : rows)
        shown.push_back({r.control, formatPattern(r.value, r.format ? p.session().Formats.*r.format : r.pattern)});
    return shown;
}

}  // namespace dorvek
