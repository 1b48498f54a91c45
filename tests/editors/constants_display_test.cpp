// The design constants display: the run's constants of the shipped parameters in the
// display's patterns, and fc' and fy read from the parameters as they stand now.
#include <gtest/gtest.h>

#include "editors/constants_display.h"
#include "model/paramfile.h"
#include "solver/stages.h"

namespace dorvek {
namespace {

TEST(DesignConstantsDisplay, ShowsTheConstantsOfTheDefaultParametersRounded) {
    Project p;
    p.Parameters = DefaultParameters();
    PropertySolve(p);  // what a run computes first
    const DesignConstantsTexts t = DesignConstantsDisplay(p);
    // fc = 173 x 0.375; n = 2040000 / (2.323^1.5 x 4270 x sqrt 173) = 10.259;
    // k = 1 / (fs / (n fc) + 1), j = 1 - k/3, R = fc k j / 2; v = 0.29 and 0.53 sqrt 173.
    EXPECT_EQ(t.fcu, "173.00");
    EXPECT_EQ(t.fc, "64.88");
    EXPECT_EQ(t.n, "10");
    EXPECT_EQ(t.fyRB, "2400.00");
    EXPECT_EQ(t.fsRB, "1200.00");
    EXPECT_EQ(t.kRB, "0.357");
    EXPECT_EQ(t.jRB, "0.881");
    EXPECT_EQ(t.RRB, "10.196");
    EXPECT_EQ(t.fyDB, "3000.00");
    EXPECT_EQ(t.fsDB, "1500.00");
    EXPECT_EQ(t.kDB, "0.307");
    EXPECT_EQ(t.jDB, "0.898");
    EXPECT_EQ(t.RDB, "8.948");
    EXPECT_EQ(t.vcb, "3.81");
    EXPECT_EQ(t.vcp, "6.97");
}

TEST(DesignConstantsDisplay, ReadsTheLastRunsConstantsBesideTheCurrentStrengths) {
    Project p;
    p.Parameters = DefaultParameters();
    PropertySolve(p);
    // A parameter file opened after the run: new strengths, the run's constants unchanged.
    p.Parameters.fcu = 240;
    p.Parameters.fyRB = 2500;
    p.Results.Design.n = 8.71f;
    const DesignConstantsTexts t = DesignConstantsDisplay(p);
    EXPECT_EQ(t.fcu, "240.00");
    EXPECT_EQ(t.fyRB, "2500.00");
    EXPECT_EQ(t.fc, "64.88");
    EXPECT_EQ(t.n, "9");
}

TEST(DesignConstantsDisplay, SetsItsPatternsForTheWindowsThatReadThemLater) {
    Project p;
    DesignConstantsDisplay(p);
    const DisplayFormats& f = p.Formats;
    for (const std::string* two : {&f.FmtFcu, &f.FmtFc, &f.FmtFyRB, &f.FmtFyDB, &f.FmtFsRB, &f.FmtFsDB})
        EXPECT_EQ(*two, "0.00");
    EXPECT_EQ(f.FmtN, "0");
    for (const std::string* three : {&f.FmtKRB, &f.FmtKDB, &f.FmtJRB, &f.FmtJDB, &f.FmtRRB, &f.FmtRDB})
        EXPECT_EQ(*three, "0.000");
}

}  // namespace
}  // namespace dorvek
