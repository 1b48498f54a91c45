// The parameters dialog's rules without the window: the nine checks with their messages
// and defaults, values beyond their fields, the all-or-nothing store and the bar choices.
#include <gtest/gtest.h>

#include <ostream>

#include "common/scripted_prompt.h"
#include "editors/parameters.h"
#include "model/paramfile.h"
#include "tests/support/param_names.h"

namespace dorvek {
namespace {

using I = ParameterInput;

// The input and the text typed into it, as a test name.
template <class Case>
std::string typedName(const ::testing::TestParamInfo<Case>& info) {
    // Indexed by the input's value cast to int, so the nine names must follow the enumerators'
    // order, and any input outside 0..8 would read past the array.
    static const char* const inputs[] = {"W", "Fcu", "FyRB", "FyDB", "CF", "SF", "SFc", "PercentCont", "Cover"};
    return std::string(inputs[static_cast<int>(info.param.input)]) + "_" + test::textName(info.param.typed);
}

// A project whose parameters differ from the defaults everywhere, after a run.
class ParameterStore : public ::testing::Test {
protected:
    // The braced list fills ParameterBlock fields in declaration order with values unlike the
    // defaults. The formats are set before EntriesFromParameters because the entries' texts are
    // made with those patterns. The listener counts notifications so tests can tell whether a
    // store happened.
    void SetUp() override {
        p.change([&](Model& m) {
            ParameterBlock& b = m.Parameters;
            b = {2.48f, 240, 2500, 4000, 0.45f, 0.45f, 0.35f, kBarDB, 12, 80, 0.03f,
                 kBarRB, kBarDB, 7, kBarRB, kBarDB, 5, 6};
        });
        p.results().ResultsValid = true;
        p.Listeners.add([this] { ++told; });
        SetParameterFormats(p.session().Formats);
        entries = EntriesFromParameters(p.session().Formats, p.model().Parameters);
        before = p.model().Parameters;
    }
    // Replaces an input's pending text, as typing into its entry would.
    void type(I input, const char* text) { entries.pending(input) = PendingValue(text); }

    Project p;
    ParameterBlock before;
    ParameterEntries entries;
    ScriptedPrompt prompt;
    int told = 0;
};

struct FailCase {
    I input;
    const char* typed;
    const char* message;
    // The text the entry shows after the rejection, which is the input's default in its pattern.
    const char* defaultShown;
};
std::ostream& operator<<(std::ostream& os, const FailCase& c) {
    return os << "input " << static_cast<int>(c.input) << " typed \"" << c.typed << '"';
}

class ParameterCheckFails : public ParameterStore, public ::testing::WithParamInterface<FailCase> {};

// A valid W change is pending alongside the bad entry; since nothing is stored, the store is
// all-or-nothing. AcceptParameters names the failing input, shows one error box with an OK button,
// and resets that entry to its default. The model, ResultsValid and the listeners stay untouched.
TEST_P(ParameterCheckFails, ShowsItsMessageResetsToItsDefaultAndStoresNothing) {
    const FailCase& c = GetParam();
    type(I::W, "2.4");  // a valid change elsewhere is not stored either
    type(c.input, c.typed);

    EXPECT_EQ(AcceptParameters(p, entries, prompt), c.input);

    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, c.message);
    EXPECT_EQ(prompt.asked[0].title, "เกิดข้อผิดพลาด");
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    EXPECT_EQ(prompt.asked[0].buttons, MsgButtons::OK);
    EXPECT_EQ(ParameterText(p.session().Formats, c.input, entries.pending(c.input)), c.defaultShown);
    EXPECT_EQ(p.model().Parameters, before);
    EXPECT_TRUE(p.results().ResultsValid);
    EXPECT_EQ(told, 0);
}

const char* const kW = "หน่วยน้ำหนักของคอนกรีตต้องมีค่า > 0";
const char* const kFc = "กำลังอัดของคอนกรีตต้องมีค่า > 0";
const char* const kFy = "กำลังครากของเหล็กเสริมต้องมีค่า > 0";
const char* const kFactor = "ตัวประกอบที่ยอมให้ต้องมีค่า > 0 และ < 1";
const char* const kPercent = "เปอร์เซนต์การต่อเนื่องต้องมีค่า > 0 และ <= 100";
const char* const kCover = "ระยะหุ้มเหล็กเสริมต้องมีค่า > 0";
// A value within its bounds that its field cannot hold within them (too large, or held
// as 0 or as the bound itself) is told the range of the field within the bounds.
const char* const kFcRange = "กำลังอัดของคอนกรีตต้องมีค่า >= 1 และ <= 32767";
const char* const kFyRange = "กำลังครากของเหล็กเสริมต้องมีค่า >= 1 และ <= 32767";
const char* const kPercentRange = "เปอร์เซนต์การต่อเนื่องต้องมีค่า >= 1 และ <= 100";
const char* const kWRange = "หน่วยน้ำหนักของคอนกรีตต้องมีค่า >= 1.401298E-45 และ <= 3.402823E+38";
const char* const kFactorRange = "ตัวประกอบที่ยอมให้ต้องมีค่า >= 1.401298E-45 และ <= 0.9999999";
const char* const kCoverRange = "ระยะหุ้มเหล็กเสริมต้องมีค่า >= 1.401298E-45 และ <= 3.402823E+38";

// The sign or bound check runs before the field-range check. -1e39 gets the "> 0" message, while
// 1e39 passes it and fails the range. For CF, 1e39 fails "< 1" first. A value that rounds to 0 or
// to the bound gets the range message.
INSTANTIATE_TEST_SUITE_P(
    Table, ParameterCheckFails,
    ::testing::Values(
        FailCase{I::W, "abc", kW, "2.323"}, FailCase{I::W, "-2.4", kW, "2.323"},
        FailCase{I::W, "1e39", kWRange, "2.323"},  // beyond a 32-bit real
        FailCase{I::W, "-1e39", kW, "2.323"},      // below 0 first of all
        FailCase{I::Fcu, "0", kFc, "173"},
        FailCase{I::Fcu, "-99999", kFc, "173"},
        FailCase{I::Fcu, "0.4", kFcRange, "173"},     // held as 0
        FailCase{I::Fcu, "40000", kFcRange, "173"},   // beyond 16 bits
        FailCase{I::Fcu, "99999", kFcRange, "173"},
        FailCase{I::FyRB, "0", kFy, "2400"},
        FailCase{I::FyRB, "32767.5", kFyRange, "2400"},  // rounds to 32768
        FailCase{I::FyDB, "-5", kFy, "3000"},
        FailCase{I::FyDB, "99999", kFyRange, "3000"},
        FailCase{I::FyDB, "1e400", kFyRange, "3000"},  // beyond any number
        FailCase{I::CF, "1", kFactor, "0.375"},
        FailCase{I::CF, "1e39", kFactor, "0.375"},  // the factor's own bound comes first
        FailCase{I::CF, "0.999999999", kFactorRange, "0.375"},  // held as 1
        FailCase{I::SF, "1.2", kFactor, "0.50"}, FailCase{I::SF, "0", kFactor, "0.50"},
        FailCase{I::SF, "1e-50", kFactorRange, "0.50"},  // held as 0
        FailCase{I::SFc, "x0.3", kFactor, "0.40"},
        FailCase{I::PercentCont, "101", kPercent, "70"}, FailCase{I::PercentCont, "0", kPercent, "70"},
        FailCase{I::PercentCont, "100.4", kPercent, "70"},
        FailCase{I::PercentCont, "-40000", kPercent, "70"},
        FailCase{I::PercentCont, "99999", kPercent, "70"},
        FailCase{I::PercentCont, "0.4", kPercentRange, "70"},  // held as 0
        FailCase{I::Cover, "0", kCover, "0.025"},
        FailCase{I::Cover, "1e39", kCoverRange, "0.025"},
        FailCase{I::Cover, "1e-50", kCoverRange, "0.025"}),  // held as 0
    typedName<FailCase>);

// Compared with ParameterFieldValue's result, so integer fields and float fields share one double
// column.
struct PassCase {
    I input;
    const char* typed;
    double stored;
};
std::ostream& operator<<(std::ostream& os, const PassCase& c) {
    return os << "input " << static_cast<int>(c.input) << " typed \"" << c.typed << '"';
}

class ParameterCheckPasses : public ParameterStore, public ::testing::WithParamInterface<PassCase> {};

// One valid entry is stored, ResultsValid is cleared and the listeners are told exactly once.
TEST_P(ParameterCheckPasses, StoresTheFieldAndClearsTheResults) {
    const PassCase& c = GetParam();
    type(c.input, c.typed);
    EXPECT_EQ(AcceptParameters(p, entries, prompt), std::nullopt);
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(ParameterFieldValue(p.model().Parameters, c.input), c.stored);
    EXPECT_FALSE(p.results().ResultsValid);
    EXPECT_EQ(told, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParameterCheckPasses,
    ::testing::Values(PassCase{I::W, "2.4 T/cu.m", 2.4f}, PassCase{I::W, " 2 . 3 2 3", 2.323f},
                      PassCase{I::Fcu, "240.5", 240}, PassCase{I::Fcu, "241.5", 242}, PassCase{I::Fcu, "0.6", 1},
                      PassCase{I::FyRB, "32767", 32767}, PassCase{I::FyDB, "&H1000", 4096},
                      PassCase{I::CF, "0.45", 0.45f}, PassCase{I::CF, "0.99999995", 0.99999994f},
                      PassCase{I::SF, "0.999", 0.999f},
                      PassCase{I::SFc, "0.4abc", 0.4f}, PassCase{I::PercentCont, "100", 100},
                      PassCase{I::PercentCont, "99.5", 100}, PassCase{I::Cover, "0.001", 0.001f},
                      PassCase{I::Cover, "1e-45", 1e-45f}, PassCase{I::W, "3.4e38", 3.4e38f}),
    typedName<PassCase>);

// The three bad inputs fail one per OK in input order, W, SF and Cover, whatever order they were
// typed in; the empty W fails like "abc". Each rejection leaves that entry at its default, so the
// fourth OK stores 2.323, 0.5 and 0.025. The other inputs keep their non-default values.
TEST_F(ParameterStore, ChecksRunInOrderAndARejectedValueIsStoredAsItsDefaultByTheNextOk) {
    type(I::Cover, "0");
    type(I::W, "");
    type(I::SF, "1.2");
    const I failed[] = {I::W, I::SF, I::Cover};
    for (I f : failed) EXPECT_EQ(AcceptParameters(p, entries, prompt), f);
    EXPECT_EQ(prompt.messages(), (std::vector<std::string>{kW, kFactor, kCover}));
    EXPECT_EQ(p.model().Parameters, before);

    EXPECT_EQ(AcceptParameters(p, entries, prompt), std::nullopt);
    EXPECT_EQ(p.model().Parameters.w, 2.323f);
    EXPECT_EQ(p.model().Parameters.SF, 0.5f);
    EXPECT_EQ(p.model().Parameters.Cover, 0.025f);
    EXPECT_EQ(p.model().Parameters.fcu, 240);  // untouched inputs keep their values
    EXPECT_FALSE(p.results().ResultsValid);
}

// With nothing typed, OK stores the entries' texts, so values are rounded to their patterns:
// 0.4371 becomes 0.44 and 2.3234 becomes 2.323.
TEST_F(ParameterStore, OkAtOnceStoresTheValuesAsShownAndKeepsTheFirstReservedByte) {
    p.change([&](Model& m) {
        m.Parameters.SF = 0.4371f;
        m.Parameters.w = 2.3234f;
    });
    entries = EntriesFromParameters(p.session().Formats, p.model().Parameters);
    EXPECT_EQ(AcceptParameters(p, entries, prompt), std::nullopt);
    ParameterBlock expected = before;
    expected.SF = 0.44f;
    expected.w = 2.323f;
    // The store writes zero to the second and third reserved fields but keeps the first one's 7
    // from SetUp.
    expected.Reserved2 = expected.Reserved3 = 0;
    EXPECT_EQ(p.model().Parameters, expected);
    EXPECT_EQ(p.model().Parameters.Reserved1, 7);
}

struct ChoiceCase {
    const char* what;
    // otherKinds is written to all four beam and column kinds; barKinds is what each of them must
    // hold after OK.
    uint8_t storedKind, storedDia, otherKinds;  // as opened
    uint8_t slabKind, slabDia, barKinds;        // as stored by OK
};
std::ostream& operator<<(std::ostream& os, const ChoiceCase& c) { return os << c.what; }

class ParameterChoices : public ParameterStore, public ::testing::WithParamInterface<ChoiceCase> {};

// The slab diameter stored always belongs to the stored kind's list, whatever the model held on
// opening.
TEST_P(ParameterChoices, OkStoresTheBarKindsAndAlwaysADiameterOfTheStoredKind) {
    const ChoiceCase& c = GetParam();
    p.change([&](Model& m) {
        ParameterBlock& b = m.Parameters;
        b.SlabMainType = c.storedKind;
        b.SlabMainDia = c.storedDia;
        b.BeamMainType = b.BeamTempType = b.ColMainType = b.ColTempType = c.otherKinds;
    });
    entries = EntriesFromParameters(p.session().Formats, p.model().Parameters);
    ASSERT_EQ(AcceptParameters(p, entries, prompt), std::nullopt);
    const ParameterBlock& b = p.model().Parameters;
    EXPECT_EQ(b.SlabMainType, c.slabKind);
    EXPECT_EQ(b.SlabMainDia, c.slabDia);
    for (uint8_t kind : {b.BeamMainType, b.BeamTempType, b.ColMainType, b.ColTempType}) EXPECT_EQ(kind, c.barKinds);
}

// Any kind other than round or deformed bar (0, 3, 7 and 255 here) is stored as DB. A slab
// diameter outside its kind's list becomes that kind's first size, 6 for RB or 10 for DB.
INSTANTIATE_TEST_SUITE_P(
    Table, ParameterChoices,
    ::testing::Values(ChoiceCase{"RB 19 kept", kBarRB, 19, kBarRB, kBarRB, 19, kBarRB},
                      ChoiceCase{"DB 28 kept", kBarDB, 28, kBarDB, kBarDB, 28, kBarDB},
                      ChoiceCase{"RB with a DB size: first RB", kBarRB, 10, 0, kBarRB, 6, kBarDB},
                      ChoiceCase{"DB with an RB size: first DB", kBarDB, 9, 3, kBarDB, 10, kBarDB},
                      ChoiceCase{"no kind: DB and its first", 0, 9, 0, kBarDB, 10, kBarDB},
                      ChoiceCase{"kind 7: DB and its first", 7, 0, 255, kBarDB, 10, kBarDB}),
    [](const ::testing::TestParamInfo<ChoiceCase>& i) { return test::phraseName(i.param.what); });

// The default 9 is a round-bar size and is kept. 10 is not, so the entry holds 0, meaning no
// selection. An unknown kind 3 gives kind 0 and diameter 0.
TEST(ParameterEntries, OpenSelectsOnlyAStoredDiameterOfTheStoredKind) {
    DisplayFormats f;
    SetParameterFormats(f);
    ParameterBlock b = DefaultParameters();
    EXPECT_EQ(EntriesFromParameters(f, b).SlabMainDia, 9);
    b.SlabMainDia = 10;
    EXPECT_EQ(EntriesFromParameters(f, b).SlabMainDia, 0);
    b.SlabMainType = 3;
    const ParameterEntries e = EntriesFromParameters(f, b);
    EXPECT_EQ(e.SlabMainType, 0);
    EXPECT_EQ(e.SlabMainDia, 0);
}

// Only the dialog's own patterns and the dimension pattern are written; other patterns, such as
// FmtFc, keep their values.
TEST(ParameterFormats, TheDialogSetsItsPatternsAndTheDimensionPattern) {
    DisplayFormats f;
    f.FmtFc = "0.00";  // not the dialog's: left alone
    SetParameterFormats(f);
    EXPECT_EQ(f.FmtW, "0.000");
    EXPECT_EQ(f.FmtFcu, "0");
    EXPECT_EQ(f.FmtFyRB, "0");
    EXPECT_EQ(f.FmtFyDB, "0");
    EXPECT_EQ(f.FmtCF, "0.000");
    EXPECT_EQ(f.FmtSF, "0.00");
    EXPECT_EQ(f.FmtPercent, "0");
    EXPECT_EQ(f.FmtCover, "0.000");
    EXPECT_EQ(f.FmtDim, "0");
    EXPECT_EQ(f.FmtFc, "0.00");
}

}  // namespace
}  // namespace dorvek
