// The design constants display: the run's constants of the shipped parameters in the
// display's patterns, and fc' and fy read from the parameters as they stand now.
#include <gtest/gtest.h>

#include <ostream>

#include "editors/constants_display.h"
#include "model/paramfile.h"
#include "solver/stages.h"

namespace dorvek {

void PrintTo(const ShownConstant& c, std::ostream* os) { *os << c.control << " \"" << c.text << '"'; }

namespace {

std::string shownIn(const std::vector<ShownConstant>& shown, const std::string& control) {
    for (const ShownConstant& c : shown)
        if (c.control == control) return c.text;
    return "(absent)";
}

TEST(DesignConstantsDisplay, ShowsTheConstantsOfTheDefaultParametersRounded) {
    Project p;
    p.change([&](Model& m) { m.Parameters = DefaultParameters(); });
    PropertySolve(p);  // what a run computes first
    // fc = 173 x 0.375; n = 2040000 / (2.323^1.5 x 4270 x sqrt 173) = 10.259;
    // k = 1 / (fs / (n fc) + 1), j = 1 - k/3, R = fc k j / 2; v = 0.29 and 0.53 sqrt 173.
    const std::vector<ShownConstant> expected = {
        {"txtfcu", "173.00"},  {"txtfc", "64.88"},    {"txtn", "10"},        {"txtfyRB", "2400.00"},
        {"txtfsRB", "1200.00"}, {"txtkRB", "0.357"},  {"txtjRB", "0.881"},   {"txtRRB", "10.196"},
        {"txtfyDB", "3000.00"}, {"txtfsDB", "1500.00"}, {"txtkDB", "0.307"}, {"txtjDB", "0.898"},
        {"txtRDB", "8.948"},   {"lblVcb", "3.81"},    {"lblVcp", "6.97"}};
    EXPECT_EQ(DesignConstantsDisplay(p), expected);
}

TEST(DesignConstantsDisplay, ReadsTheLastRunsConstantsBesideTheCurrentStrengths) {
    Project p;
    p.change([&](Model& m) { m.Parameters = DefaultParameters(); });
    PropertySolve(p);
    // A parameter file opened after the run: new strengths, the run's constants unchanged.
    p.change([&](Model& m) {
        m.Parameters.fcu = 240;
        m.Parameters.fyRB = 2500;
    });
    p.results().Design.n = 8.71f;
    const std::vector<ShownConstant> shown = DesignConstantsDisplay(p);
    EXPECT_EQ(shownIn(shown, "txtfcu"), "240.00");
    EXPECT_EQ(shownIn(shown, "txtfyRB"), "2500.00");
    EXPECT_EQ(shownIn(shown, "txtfc"), "64.88");
    EXPECT_EQ(shownIn(shown, "txtn"), "9");
}

TEST(DesignConstantsDisplay, SetsItsPatternsForTheWindowsThatReadThemLater) {
    Project p;
    DesignConstantsDisplay(p);
    const DisplayFormats& f = p.session().Formats;
    for (const std::string* two : {&f.FmtFcu, &f.FmtFc, &f.FmtFyRB, &f.FmtFyDB, &f.FmtFsRB, &f.FmtFsDB})
        EXPECT_EQ(*two, "0.00");
    EXPECT_EQ(f.FmtN, "0");
    for (const std::string* three : {&f.FmtKRB, &f.FmtKDB, &f.FmtJRB, &f.FmtJDB, &f.FmtRRB, &f.FmtRDB})
        EXPECT_EQ(*three, "0.000");
}

}  // namespace
}  // namespace dorvek
