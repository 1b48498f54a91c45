// The spread-footing parameters without their window: defaults, lists, the percentage,
// and Next, which checks everything before it stores anything.
#include <gtest/gtest.h>

#include "footing/spread/spreadparams.h"
#include "tests/footing/spread_frame.h"
#include "tests/support/param_names.h"

using namespace dorvek;
using dorvek::test::HandWorkedFrame;

TEST(SpreadParameters, DefaultsReplaceOnlyWhatIsUnset) {
    FootingSettings s;
    ApplySpreadParameterDefaults(s);
    // The defaults come out as a bearing of 6.00, a cover of 0.075 and a weight fraction of 0.2,
    // which WeightPercentOf shows as 20.
    EXPECT_EQ(BearingText(s), "6.00");
    EXPECT_EQ(CoverText(s), "0.075");
    EXPECT_EQ(WeightPercentOf(s.FootingWeightFraction), 20);

    // A cover entered in another footing window shows; a negative one is no default's
    // business (Next refuses it); a negative bearing or percentage is replaced.
    s.AllowableBearing = -1;
    s.FootingCover = 0.1f;
    s.FootingWeightFraction = -0.3f;
    ApplySpreadParameterDefaults(s);
    // The negative bearing and fraction go back to 6.0 and 0.2, while the 0.1 cover stays as it
    // was.
    EXPECT_EQ(s.AllowableBearing, 6.0f);
    EXPECT_EQ(CoverText(s), "0.100");
    EXPECT_EQ(s.FootingWeightFraction, 0.2f);
    s.FootingCover = -0.05f;
    ApplySpreadParameterDefaults(s);
    EXPECT_EQ(CoverText(s), "-0.050");
}

TEST(SpreadParameters, DiameterListsByKind) {
    // The RB option list has a 6 mm bar that the loaded list lacks. For DB the two lists are the
    // same, and kinds 0 and 3 have no diameters.
    EXPECT_EQ(LoadedDiameters(kBarRB), (std::vector<int16_t>{9, 12, 15, 19, 25}));
    EXPECT_EQ(OptionDiameters(kBarRB), (std::vector<int16_t>{6, 9, 12, 15, 19, 25}));
    EXPECT_EQ(LoadedDiameters(kBarDB), (std::vector<int16_t>{10, 12, 16, 20, 25, 28}));
    EXPECT_EQ(OptionDiameters(kBarDB), LoadedDiameters(kBarDB));
    EXPECT_TRUE(LoadedDiameters(0).empty());
    EXPECT_TRUE(OptionDiameters(3).empty());
}

struct PercentCase {
    const char* text;
    bool ok;
    int16_t percent;
};
class WeightPercent : public ::testing::TestWithParam<PercentCase> {};
TEST_P(WeightPercent, RoundedHalvesToEven) {
    // Starts at -7 so that a reader which fails to write the percent cannot pass by leaving a
    // matching value behind. The percent is checked only when the text is accepted.
    int16_t percent = -7;
    EXPECT_EQ(ReadWeightPercent(GetParam().text, percent), GetParam().ok) << GetParam().text;
    if (GetParam().ok) { EXPECT_EQ(percent, GetParam().percent); }
}
// 12.5 rounds down and 13.5 rounds up, both to the even neighbour. A trailing " %" is accepted.
// 0.4 rounds to 0 and is refused. 32767 is the largest int16_t, so 32768 is refused, and 1e400 is
// beyond any float or double.
INSTANTIATE_TEST_SUITE_P(Table, WeightPercent,
                         ::testing::Values(PercentCase{"25", true, 25}, PercentCase{"12.5", true, 12},
                                           PercentCase{"13.5", true, 14}, PercentCase{"20 %", true, 20},
                                           PercentCase{"0.4", false, 0}, PercentCase{"0", false, 0},
                                           PercentCase{"-5", false, 0}, PercentCase{"abc", false, 0},
                                           PercentCase{"32767", true, 32767}, PercentCase{"32768", false, 0},
                                           PercentCase{"1e400", false, 0}),
                         dorvek::test::nameFrom(&PercentCase::text, "Text_"));

namespace {

// Every field here is valid and differs from the defaults, so a stored value shows that it came
// from this entry.
SpreadParameterEntry GoodEntry() {
    SpreadParameterEntry e;
    e.bearing = "8";
    e.cover = "0.05";
    e.percent = "25";
    e.longType = kBarRB;
    e.shortType = kBarDB;
    e.longDia = 15;
    e.shortDia = 16;
    return e;
}

}  // namespace

TEST(SpreadParameters, NextStoresEverySetting) {
    Project p = HandWorkedFrame();
    ASSERT_TRUE(AcceptSpreadParameters(p, GoodEntry()));
    const FootingSettings& s = p.session().Footing;
    EXPECT_EQ(s.AllowableBearing, 8.0f);
    EXPECT_EQ(s.FootingCover, 0.05f);
    // The entered percent of 25 is stored as the fraction 0.25.
    EXPECT_EQ(s.FootingWeightFraction, 0.25f);
    EXPECT_EQ(s.FootLongBarType, kBarRB);
    EXPECT_EQ(s.FootShortBarType, kBarDB);
    EXPECT_EQ(s.FootLongBarDia, 15);
    EXPECT_EQ(s.FootShortBarDia, 16);
}

// Any one thing wrong: refused, and nothing of the entry is stored.
struct RefusalCase {
    const char* name;
    // May spoil either the entry or the project, as the ColumnWithoutLoad row does by zeroing a
    // column's load.
    void (*spoil)(SpreadParameterEntry&, Project&);
};
class NextRefuses : public ::testing::TestWithParam<RefusalCase> {};
TEST_P(NextRefuses, StoringNothing) {
    Project p = HandWorkedFrame();
    SpreadParameterEntry e = GoodEntry();
    GetParam().spoil(e, p);
    // Taken after the spoil, so the comparison covers only the footing settings, which a refusal
    // must leave untouched.
    const FootingSettings before = p.session().Footing;
    EXPECT_FALSE(AcceptSpreadParameters(p, e));
    EXPECT_EQ(p.session().Footing, before);
}
// 0.5 rounds half to even and gives 0, and 70000 does not fit an int16_t. A zero column load in
// the project is enough to refuse an otherwise good entry.
INSTANTIATE_TEST_SUITE_P(
    Table, NextRefuses,
    ::testing::Values(
        RefusalCase{"ZeroBearing", [](SpreadParameterEntry& e, Project&) { e.bearing = "0"; }},
        RefusalCase{"BearingNotANumber", [](SpreadParameterEntry& e, Project&) { e.bearing = "six"; }},
        RefusalCase{"NegativeCover", [](SpreadParameterEntry& e, Project&) { e.cover = "-0.05"; }},
        RefusalCase{"EmptyCover", [](SpreadParameterEntry& e, Project&) { e.cover = ""; }},
        RefusalCase{"PercentRoundingToZero", [](SpreadParameterEntry& e, Project&) { e.percent = "0.5"; }},
        RefusalCase{"PercentBeyond16Bits", [](SpreadParameterEntry& e, Project&) { e.percent = "70000"; }},
        RefusalCase{"NoKindOfXBars", [](SpreadParameterEntry& e, Project&) { e.longType = 0; }},
        RefusalCase{"NoKindOfYBars", [](SpreadParameterEntry& e, Project&) { e.shortType = 0; }},
        RefusalCase{"NoXDiameter", [](SpreadParameterEntry& e, Project&) { e.longDia = 0; }},
        RefusalCase{"NoYDiameter", [](SpreadParameterEntry& e, Project&) { e.shortDia = 0; }},
        RefusalCase{"ColumnWithoutLoad",
                    [](SpreadParameterEntry&, Project& p) { p.results().ColumnLoads[2].Load = 0; }}),
    [](const auto& row) { return std::string(row.param.name); });
