// The checks of the pile-cap parameters window's Next and its percentage.
#include <gtest/gtest.h>

#include "footing/pile/pilecatalogue.h"
#include "footing/pile/pileparams.h"
#include "model/records.h"

namespace dorvek {
namespace {

// Builds the entry as it stands when the window first opens: catalogue row 1 with its safe-load
// text, a 0.075 m cover, 20 % cap weight, and 12 mm deformed bars. Each test changes only the
// fields it checks.
PileParamsEntry FirstOpening() {
    PileParamsEntry e;
    e.Row = 1;
    e.CatalogueSafe = "7.50";
    e.Cover = "0.075";
    e.Percent = "20";
    e.BarType = kBarDB;
    e.BarDia = 12;
    return e;
}

// StorePileChoice turns the whole percent into a fraction, so 20 becomes 0.2. It also copies the
// pile name and the bar kind and diameter into the settings.
TEST(PileParams, TheFirstOpeningPasses) {
    const auto a = CheckPileParameters(FirstOpening());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->PileTypeName, "I-18 (0.18 x 0.18 x 12.00 m)");
    EXPECT_FLOAT_EQ(a->PileSize, 0.18f);
    EXPECT_FLOAT_EQ(a->PileSafeLoad, 7.5f);
    EXPECT_FLOAT_EQ(a->Cover, 0.075f);
    EXPECT_EQ(a->Percent, 20);
    FootingSettings c;
    StorePileChoice(*a, c);
    EXPECT_FLOAT_EQ(c.PileCapWeightFraction, 0.2f);
    EXPECT_EQ(c.PileTypeName, "I-18 (0.18 x 0.18 x 12.00 m)");
    EXPECT_EQ(c.FootLongBarType, kBarDB);
    EXPECT_EQ(c.FootLongBarDia, 12);
}

// The safe-load text typed into the catalogue frame replaces the row's own value.
TEST(PileParams, AnEditedSafeLoadIsUsed) {
    PileParamsEntry e = FirstOpening();
    e.CatalogueSafe = "9.25";
    EXPECT_FLOAT_EQ(CheckPileParameters(e)->PileSafeLoad, 9.25f);
}

// 12.5 rounds to 12 and 13.5 rounds to 14. Text that rounds to 0, such as "0.5", is refused just
// like "0". ReadWholePercent returns no value for "40000", which is beyond 16 bits, but returns 0
// for unreadable text. CheckPileParameters refuses both.
TEST(PileParams, PercentagesRoundHalfToEven) {
    struct Case { const char* text; std::optional<int16_t> percent; };
    for (const Case c : {Case{"25", 25}, Case{"12.5", 12}, Case{"13.5", 14}, Case{"abc", std::nullopt},
                         Case{"0", std::nullopt}, Case{"-3", std::nullopt}, Case{"40000", std::nullopt},
                         Case{"1e300", std::nullopt}, Case{"0.5", std::nullopt}, Case{"1.4", 1}}) {
        PileParamsEntry e = FirstOpening();
        e.Percent = c.text;
        const auto a = CheckPileParameters(e);
        EXPECT_EQ(a.has_value(), c.percent.has_value()) << c.text;
        if (a && c.percent) { EXPECT_EQ(a->Percent, *c.percent) << c.text; }
    }
    EXPECT_EQ(ReadWholePercent("40000"), std::nullopt);
    EXPECT_EQ(ReadWholePercent("abc"), int16_t{0});
}

TEST(PileParams, EveryValueIsChecked) {
    using Edit = void (*)(PileParamsEntry&);
    // Each edit spoils exactly one part of an otherwise valid entry: a safe load not above 0, an
    // unreadable or overflowing cover, an unknown bar kind or diameter, row 54, or a typed pile
    // with an empty name, or with a size or safe load of 0.
    const Edit refused[] = {
        [](PileParamsEntry& e) { e.CatalogueSafe = "0"; },
        [](PileParamsEntry& e) { e.CatalogueSafe = "-1"; },
        [](PileParamsEntry& e) { e.Cover = "0"; },
        [](PileParamsEntry& e) { e.Cover = "x"; },
        [](PileParamsEntry& e) { e.Cover = "1e39"; },
        [](PileParamsEntry& e) { e.BarType = 0; },  // the column bar kind was neither RB nor DB
        [](PileParamsEntry& e) { e.BarDia = 0; },
        [](PileParamsEntry& e) { e.Row = 54; },
        [](PileParamsEntry& e) { e.Manual = true; },  // a fresh typed frame: empty, 0.00, 0.00
        [](PileParamsEntry& e) { e.Manual = true; e.TypedName = "P1"; e.TypedSize = "0.2"; e.TypedSafe = "0"; },
        [](PileParamsEntry& e) { e.Manual = true; e.TypedName = "P1"; e.TypedSize = "0"; e.TypedSafe = "10"; },
        [](PileParamsEntry& e) { e.Manual = true; e.TypedName = ""; e.TypedSize = "0.2"; e.TypedSafe = "10"; },
    };
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        PileParamsEntry e = FirstOpening();
        refused[i](e);
        EXPECT_FALSE(CheckPileParameters(e)) << "case " << i;
    }
    // The typed entry passes even though the catalogue safe-load text is empty, because the manual
    // path reads only the typed fields.
    PileParamsEntry typed = FirstOpening();
    typed.Manual = true;
    typed.TypedName = "P1";
    typed.TypedSize = "0.2";
    typed.TypedSafe = "10";
    typed.CatalogueSafe = "";  // the hidden catalogue frame is not read
    const auto a = CheckPileParameters(typed);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->PileTypeName, "P1");
    EXPECT_FLOAT_EQ(a->PileSize, 0.2f);
    EXPECT_FLOAT_EQ(a->PileSafeLoad, 10.0f);
}

// The default bar diameter sits at index 1 in both the plain-bar and deformed-bar lists. An
// unknown kind gets an empty list.
TEST(PileParams, DiameterListsByKind) {
    EXPECT_EQ(PileBarDiameters(kBarRB), (std::vector<int16_t>{9, 12, 15, 19, 25}));
    EXPECT_EQ(PileBarDiameters(kBarDB), (std::vector<int16_t>{10, 12, 16, 20, 25, 28}));
    EXPECT_TRUE(PileBarDiameters(0).empty());
    EXPECT_EQ(PileBarDiameters(kBarRB)[1], kPileDefaultBarDia);
    EXPECT_EQ(PileBarDiameters(kBarDB)[1], kPileDefaultBarDia);
}

// A fresh FootingSettings receives row 1, a 0.075 m cover and a 0.2 fraction. Values already
// chosen are kept, but PileManualEntry is always cleared.
TEST(PileParams, DefaultsOfTheFirstOpeningKeepEarlierChoices) {
    FootingSettings fresh;
    FillPileChoiceDefaults(fresh);
    EXPECT_EQ(fresh.PileTypeIndex, 1);
    EXPECT_FLOAT_EQ(fresh.PileCapCover, 0.075f);
    EXPECT_FLOAT_EQ(fresh.PileCapWeightFraction, 0.2f);
    FootingSettings used;
    used.PileTypeIndex = 14;
    used.PileCapCover = 0.1f;
    used.PileCapWeightFraction = 0.25f;
    used.PileManualEntry = true;
    FillPileChoiceDefaults(used);
    EXPECT_EQ(used.PileTypeIndex, 14);
    EXPECT_FLOAT_EQ(used.PileCapCover, 0.1f);
    EXPECT_FLOAT_EQ(used.PileCapWeightFraction, 0.25f);
    EXPECT_FALSE(used.PileManualEntry);  // the catalogue frame shows at every opening
}

}  // namespace
}  // namespace dorvek
