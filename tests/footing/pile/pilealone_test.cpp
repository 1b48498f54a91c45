// The one-cap designer without its window: its constants, checks, pile count and design,
// through the scripted prompt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_prompt.h"
#include "footing/drawings/pilefigures.h"
#include "footing/pile/pilealone.h"
#include "footing/pile/pilerun.h"
#include "footing/pile/pileviewer.h"
#include "footing/shared/footingrules.h"
#include "common/recording_surface.h"
#include "tests/support/param_names.h"

namespace dorvek {
namespace {

// The input page as the window shows it at a first opening.
PileAloneEntry Defaults() {
    PileAloneEntry e;
    e.Load = "20.00";
    e.SideA = e.SideB = "0.20";
    e.Cover = "0.075";
    e.Row = 1;
    e.CatalogueSafe = "7.50";
    e.BarType = kBarDB;
    e.BarDia = 12;
    // The constants tests read 173 as fcu (0.375 x 173 = 64.875 = fc), 2400 as the round bars' fy
    // and 3000 as the deformed bars' fy, each halved by the last value 0.5 into fs.
    e.Material = {2.323f, 173, 2400, 3000, 0.375f, 0.5f};
    return e;
}

// Each test gets a fresh designer and settings loaded with first-opening defaults; run feeds the
// scripted count answers and computes against them, and prompt records every box and message
// shown.
class Compute : public ::testing::Test {
protected:
    PileCapDesigner d;
    FootingSettings s;
    ScriptedPrompt prompt;
    // LoadPileCapDesigner fills d and s with the defaults that the PileAloneOpening test checks,
    // so runs start from a designer as a first opening leaves it.
    Compute() { LoadPileCapDesigner(d, s); }
    PileAloneOutcome run(const PileAloneEntry& e, std::vector<std::optional<std::string>> answers) {
        // The queue of input answers is replaced, not appended to. A std::nullopt answer stands
        // for a cancelled count box.
        prompt.inputAnswers.assign(answers.begin(), answers.end());
        return ComputePileCap(e, d, s, prompt);
    }
    // The titles of the count boxes asked, in order.
    std::vector<std::string> countBoxes() const {
        // Only Input entries are kept, so error messages shown between boxes do not appear in the
        // list.
        std::vector<std::string> out;
        for (const auto& a : prompt.asked)
            if (a.kind == ScriptedPrompt::Asked::Input) out.push_back(a.title);
        return out;
    }
};

// The numbers fit fc = 0.375 x 173 = 64.875, fs = 0.5 x 3000 = 1500, k = 1 / (1500 / (10.259 x
// 64.875) + 1) = 0.3073, j = 1 - 0.3073 / 3 = 0.8976 and R = 64.875 x 0.3073 x 0.8976 / 2 = 8.948.
// 6.971 and 3.814 are 0.53 and 0.29 times the root of 173. The 12 mm bar gives 1.2 cm, pi x 1.2^2
// / 4 = 1.131 and pi x 1.2 = 3.770.
TEST(PileAloneConstants, OfTheDefaultMaterialWithDeformedBarsOf12) {
    const PileAloneConstants c = SolveParameter({2.323f, 173, 2400, 3000, 0.375f, 0.5f}, kBarDB, 12);
    EXPECT_FLOAT_EQ(c.fc, 64.875f);
    EXPECT_NEAR(c.n, 10.259, 5e-4);
    EXPECT_FLOAT_EQ(c.cap.fs, 1500);
    EXPECT_NEAR(c.k, 0.3073, 5e-5);
    EXPECT_NEAR(c.cap.j, 0.8976, 5e-5);
    EXPECT_NEAR(c.cap.R, 8.948, 5e-4);
    EXPECT_NEAR(c.cap.vcb, 3.814, 5e-4);
    EXPECT_NEAR(c.cap.vcp, 6.971, 5e-4);
    EXPECT_FLOAT_EQ(c.cap.fcu, 173);
    EXPECT_FLOAT_EQ(c.cap.BarDiaCm, 1.2f);
    EXPECT_NEAR(c.cap.BarArea, 1.131, 5e-4);
    EXPECT_NEAR(c.cap.BarPerimeter, 3.770, 5e-4);
}

// The deformed bars' fy is 0 here yet nothing fails, since only the round bars' 2400 is halved
// into fs.
TEST(PileAloneConstants, OnlyTheChosenKindIsWorked) {
    // Round bars of fy 2400: fs 1200; the deformed bars' fy is not read.
    const PileAloneConstants c = SolveParameter({2.323f, 173, 2400, 0, 0.375f, 0.5f}, kBarRB, 9);
    EXPECT_FLOAT_EQ(c.cap.fs, 1200);
    EXPECT_NEAR(c.k, 1 / (1200 / (10.259 * 64.875) + 1), 5e-5);
    EXPECT_EQ(c.cap.BarType, kBarRB);
    EXPECT_FLOAT_EQ(c.cap.BarDiaCm, 0.9f);
}

// The answer 3 is below the smallest count of 4 and 6 is above five, so the box is asked again
// each time until 5 is accepted. The cap then allows 5 x 7.5 = 37.5 t.
TEST_F(Compute, DefaultsAskFromFourAndFivePilesGiveA120Cap) {
    const PileAloneOutcome o = run(Defaults(), {std::string("3"), std::string("6"), std::string("5")});
    // 20 t and 20 % make 24 t; 24 / 7.5 = 3.2 gives 4.
    EXPECT_EQ(o.SmallestCount, 4);
    // Three asks, all count boxes: no error message appears between a refused answer and the box
    // that follows it.
    ASSERT_EQ(prompt.asked.size(), 3u);
    for (const auto& a : prompt.asked) {
        EXPECT_EQ(a.kind, ScriptedPrompt::Asked::Input);
        EXPECT_EQ(a.text, "เลือกจำนวนเสาเข็ม ");
        EXPECT_EQ(a.title, "จำนวนเสาเข็มน้อยสุดเท่ากับ 4");
        EXPECT_EQ(a.defaultText, "4");
    }
    ASSERT_TRUE(o.Designed);
    // The name F1 is the settings' default footing name, and the pile type is the name of
    // catalogue row 1.
    const PileFootingResult& r = d.PileCapResult;
    EXPECT_EQ(r.Name, "F1");
    EXPECT_EQ(r.PileCount, 5);
    EXPECT_EQ(r.PileType, "I-18 (0.18 x 0.18 x 12.00 m)");
    EXPECT_FLOAT_EQ(r.CapLength, 1.2f);
    EXPECT_FLOAT_EQ(r.CapWidth, 1.2f);
    EXPECT_FLOAT_EQ(r.T, 0.275f);
    EXPECT_FLOAT_EQ(r.AllowLoad, 37.5f);
    EXPECT_FLOAT_EQ(r.ColA, 0.2f);
    EXPECT_EQ(r.Status, PileCapStatus::Designed);
    // ResultPF writes the shear values with two decimals, 6.971 as 6.97 and 3.814 as 3.81, as the
    // constants test worked them.
    const PileCapTexts t = ResultPF(r);
    EXPECT_EQ(t.Size, "1.20 x 1.20");
    EXPECT_EQ(t.T, "0.275");
    EXPECT_EQ(t.Steel, "9 - DB 12 mm");
    EXPECT_EQ(t.Vcp, "6.97");
    EXPECT_EQ(t.Vcb, "3.81");
    EXPECT_FALSE(t.CrackControl);
    // GraphicPF draws on the surface and returns which figure it chose, here the five-pile one.
    RecordingSurface surface;
    EXPECT_EQ(GraphicPF(r, surface), PileFigure::FivePile);
}

// count is checked only when read is Accepted; otherwise it is ignored.
struct CountCase {
    const char* answer;
    PileCountAnswer read;
    int16_t count;
};
class CountBox : public ::testing::TestWithParam<CountCase> {};
TEST_P(CountBox, FromTheSmallestToFive) {
    int16_t count = 0;
    // The smallest count passed is 4, so the accepted range is 4 to 5.
    EXPECT_EQ(ReadPileCount(std::string(GetParam().answer), 4, count), GetParam().read);
    if (GetParam().read == PileCountAnswer::Accepted) { EXPECT_EQ(count, GetParam().count); }
}
// Surrounding blanks are trimmed. 4.5 gives 4 while 5.5 is asked again, as rounding half to even
// would do (5.5 to 6, above five). Trailing words and an overflowing 1e999 are asked again, while
// an empty or blank answer ends the count instead.
INSTANTIATE_TEST_SUITE_P(
    Answers, CountBox,
    ::testing::Values(CountCase{"4", PileCountAnswer::Accepted, 4}, CountCase{" 5 ", PileCountAnswer::Accepted, 5},
                      CountCase{"4.5", PileCountAnswer::Accepted, 4}, CountCase{"5.5", PileCountAnswer::AskAgain, 0},
                      CountCase{"3", PileCountAnswer::AskAgain, 0}, CountCase{"6", PileCountAnswer::AskAgain, 0},
                      CountCase{"vier", PileCountAnswer::AskAgain, 0}, CountCase{"4 piles", PileCountAnswer::AskAgain, 0},
                      CountCase{"1e999", PileCountAnswer::AskAgain, 0}, CountCase{"", PileCountAnswer::Ended, 0},
                      CountCase{"  ", PileCountAnswer::Ended, 0}),
    test::nameFrom(&CountCase::answer, "Answer_"));

// A cancelled box ends the count even when the smallest allowed count is 1.
TEST(CountBox, CancelEnds) {
    int16_t count = 0;
    EXPECT_EQ(ReadPileCount(std::nullopt, 1, count), PileCountAnswer::Ended);
}

// The estimate is the load plus 20 %, and the count is the whole part of estimate / safe load plus
// one. 24 / 7.5 = 3.2 gives 4, 30 / 10 = 3 gives 4, and 120 / 7.5 = 16 gives 17.
TEST(SmallestPileCount, AnExactQuotientStillAddsAPile) {
    EXPECT_EQ(SmallestPileCount(CapEstimatedLoad(20), 7.5f), 4);
    EXPECT_EQ(SmallestPileCount(CapEstimatedLoad(25), 10), 4);  // 30 / 10 = 3
    EXPECT_EQ(SmallestPileCount(CapEstimatedLoad(100), 7.5f), 17);
    // 120 t estimated on 30 t piles: 5, where the frame's count gives 4.
    EXPECT_EQ(SmallestPileCount(CapEstimatedLoad(100), 30), 5);
}

// The count saturates at INT16_MAX instead of wrapping. 39320 x 1.2 / 1.2 = 39320 piles, plus one,
// exceeds 32767.
TEST(SmallestPileCount, BeyondSixteenBitsIsMoreThanFive) {
    EXPECT_EQ(SmallestPileCount(CapEstimatedLoad(1e30f), 7.5f), INT16_MAX);
    EXPECT_EQ(SmallestPileCount(CapEstimatedLoad(39320), 1.2f), INT16_MAX);  // 39320 piles
}

// 120 / 7.5 = 16 gives 17 piles, so a single critical message is shown and no count box is asked.
TEST_F(Compute, MoreThanFivePilesIsRefusedBeforeAnyBox) {
    PileAloneEntry e = Defaults();
    e.Load = "100";
    const PileAloneOutcome o = run(e, {});
    EXPECT_EQ(o.SmallestCount, 17);
    EXPECT_FALSE(o.Designed);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text,
              "จำนวนเสาเข็มมากกว่า 5 ซึ่งเกินขอบเขตของโปรแกรม\r\nกรุณาเปลี่ยนแปลงชนิดเสาเข็มให้รับน้ำหนักปลอดภัยต่อต้นมากขึ้น");
    EXPECT_EQ(prompt.asked[0].title, "เกิดข้อผิดพลาด");
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
}

// 2.4 t on 7.5 t piles gives a smallest count of 1. The second run shows that a design also writes
// its bar diameter into the shared settings.
TEST_F(Compute, OnePileTakes16BarsOf12Or8Of16) {
    PileAloneEntry e = Defaults();
    e.Load = "2";
    run(e, {std::string("1")});
    EXPECT_EQ(countBoxes(), std::vector<std::string>{"จำนวนเสาเข็มน้อยสุดเท่ากับ 1"});
    PileCapTexts t = ResultPF(d.PileCapResult);
    EXPECT_EQ(t.Frame, PileDetailFrame::OnePile);
    EXPECT_EQ(t.Steel1, "16 - DB 12 mm");
    EXPECT_EQ(t.Stirrup, "2ป-RB 6 mm @ 0.10 m");
    RecordingSurface surface;
    EXPECT_EQ(GraphicPF(d.PileCapResult, surface), PileFigure::OnePile16Bars);

    e.BarDia = 16;
    run(e, {std::string("1")});
    t = ResultPF(d.PileCapResult);
    EXPECT_EQ(t.Steel1, "8 - DB 16 mm");
    EXPECT_EQ(GraphicPF(d.PileCapResult, surface), PileFigure::OnePile8Bars);
    EXPECT_EQ(s.FootLongBarDia, 16);
}

// 60 t on 37 t piles: 1.62 gives 2. CatalogueSafe is given alongside Row, and the 37 matches
// catalogue row 14.
TEST_F(Compute, TwoPilesUnderFiftyTonnesOnRow14AsTheFrameDesignsThem) {
    PileAloneEntry e = Defaults();
    e.Load = "50";
    e.SideA = e.SideB = "0.30";
    e.Row = 14;
    e.CatalogueSafe = "37.00";
    const PileAloneOutcome o = run(e, {std::string("2")});
    EXPECT_EQ(o.SmallestCount, 2);
    ASSERT_TRUE(o.Designed);
    const PileFootingResult& r = d.PileCapResult;
    EXPECT_EQ(r.PileCount, 2);
    EXPECT_FLOAT_EQ(r.CapWidth, 0.9f);
    EXPECT_FLOAT_EQ(r.CapLength, 1.5f);
    EXPECT_FLOAT_EQ(r.T, 0.525f);
    EXPECT_EQ(r.Bars, 12);
    EXPECT_TRUE(ResultPF(r).CrackControl);
    EXPECT_EQ(r.PileType, "I-30 (0.30 x 0.30 x 21.00 m)");
}

// With Manual set, the typed name, size and safe load replace the catalogue row. A design writes
// the entry into both the designer and the shared settings.
TEST_F(Compute, ADesignedCapStoresItsInputsAndTheSharedSettings) {
    PileAloneEntry e = Defaults();
    e.Load = "35";
    e.SideA = "0.3";
    e.SideB = "0.4";
    e.Cover = "0.05";
    e.Manual = true;
    e.TypedName = "Spun 0.30";
    e.TypedSize = "0.30";
    e.TypedSafe = "25";
    s.FootingName = "F7";
    ASSERT_TRUE(run(e, {std::string("2")}).Designed);
    EXPECT_FLOAT_EQ(d.CapColumnLoad, 35);
    EXPECT_FLOAT_EQ(d.ColumnSideA, 0.3f);
    EXPECT_FLOAT_EQ(d.ColumnSideB, 0.4f);
    EXPECT_FLOAT_EQ(s.FootingCover, 0.05f);
    EXPECT_EQ(s.FootLongBarType, kBarDB);
    EXPECT_EQ(s.PileTypeName, "Spun 0.30");
    EXPECT_FLOAT_EQ(s.PileSize, 0.3f);
    EXPECT_FLOAT_EQ(s.PileSafeLoad, 25);
    EXPECT_EQ(d.PileCapResult.Name, "F7");
    EXPECT_EQ(d.PileCapResult.PileType, "Spun 0.30");
    EXPECT_FLOAT_EQ(d.PileCapResult.Cover, 0.05f);
    // The designer's cap is no cap of the frame.
    EXPECT_EQ(d.PileCapResult.Node, 0);
}

// Each of these computations ends before a design: nothing is stored.
struct RefusedCase {
    // name becomes the test's name. change edits the defaults, answers feed the count boxes, and
    // messages are the texts expected in order.
    const char* name;
    void (*change)(PileAloneEntry&);
    std::vector<std::optional<std::string>> answers;
    std::vector<std::string> messages;
};
class Refused : public Compute, public ::testing::WithParamInterface<RefusedCase> {};
TEST_P(Refused, StoresNothing) {
    const RefusedCase& c = GetParam();
    PileAloneEntry e = Defaults();
    c.change(e);
    // Copies taken before the run. A refused run must leave every checked designer field and all
    // the settings as they were.
    const PileCapDesigner before = d;
    const FootingSettings settingsBefore = s;
    EXPECT_FALSE(run(e, c.answers).Designed);
    EXPECT_EQ(prompt.messages(), c.messages);
    EXPECT_EQ(d.CapColumnLoad, before.CapColumnLoad);
    EXPECT_EQ(d.ColumnSideA, before.ColumnSideA);
    EXPECT_EQ(d.ColumnSideB, before.ColumnSideB);
    EXPECT_EQ(d.PileCapResult, before.PileCapResult);
    EXPECT_EQ(s, settingsBefore);
}
// Every entry check that fails shows this one message.
const std::vector<std::string> kInput = {kMsgBadInput};
INSTANTIATE_TEST_SUITE_P(
    Computations, Refused,
    ::testing::Values(
        RefusedCase{"LoadZero", [](PileAloneEntry& e) { e.Load = "0"; }, {}, kInput},
        RefusedCase{"LoadNegative", [](PileAloneEntry& e) { e.Load = "-20"; }, {}, kInput},
        RefusedCase{"LoadEmpty", [](PileAloneEntry& e) { e.Load = ""; }, {}, kInput},
        RefusedCase{"SideZero", [](PileAloneEntry& e) { e.SideB = "0"; }, {}, kInput},
        RefusedCase{"CoverNegative", [](PileAloneEntry& e) { e.Cover = "-0.05"; }, {}, kInput},
        RefusedCase{"SafeLoadZero", [](PileAloneEntry& e) { e.CatalogueSafe = "0"; }, {}, kInput},
        RefusedCase{"TypedNameEmpty",
                    [](PileAloneEntry& e) {
                        // Manual entry with a valid size and safe load but no typed name, so only
                        // the empty name is refused.
                        e.Manual = true;
                        e.TypedSize = "0.3";
                        e.TypedSafe = "20";
                    },
                    {},
                    kInput},
        RefusedCase{"WeightZero", [](PileAloneEntry& e) { e.Material.w = 0; }, {}, kInput},
        RefusedCase{"FcuNegative", [](PileAloneEntry& e) { e.Material.fcu = -173; }, {}, kInput},
        RefusedCase{"FyOfTheKindZero", [](PileAloneEntry& e) { e.Material.fyDB = 0; }, {}, kInput},
        RefusedCase{"CFZero", [](PileAloneEntry& e) { e.Material.CF = 0; }, {}, kInput},
        RefusedCase{"SFZero", [](PileAloneEntry& e) { e.Material.SF = 0; }, {}, kInput},
        RefusedCase{"NoBarKind", [](PileAloneEntry& e) { e.BarType = 0; }, {}, kInput},
        RefusedCase{"BeyondFive", [](PileAloneEntry& e) { e.Load = "100"; }, {}, {kMsgPilesBeyondFive}},
        RefusedCase{"CountCancelled", [](PileAloneEntry&) {}, {std::nullopt}, {}},
        RefusedCase{"CountEmpty", [](PileAloneEntry&) {}, {std::string("")}, {}},
        RefusedCase{"LoadOf1e30", [](PileAloneEntry& e) { e.Load = "1e30"; }, {}, {kMsgPilesBeyondFive}},
        // A column longer than the two piles' spacing: a moment below 0.
        RefusedCase{"ColumnBeyondTheTwoPiles",
                    [](PileAloneEntry& e) {
                        // 12 t on 7.5 t piles gives a smallest count of 2, so the answer 2 is
                        // accepted before the design fails.
                        e.Load = "10";
                        e.SideA = "0.60";
                    },
                    {std::string("2")},
                    {PileCapFailureText("F1", kPileCapBelowZero)}},
        // 20 t on three 12 t piles under a column 3.45 m long: a cap 2.26 x 1.96 m.
        RefusedCase{"ColumnLongerThanItsThreePileCap",
                    [](PileAloneEntry& e) {
                        // Row 2's safe load of 12 t: 24 / 12 = 2 gives 3 piles, the answer given.
                        e.Row = 2;
                        e.CatalogueSafe = "12.00";
                        e.SideA = "3.45";
                    },
                    {std::string("3")},
                    {PileCapFailureText("F1", kPileCapColumnNotHeld)}},
        // Piles of 3 m: the circle of the column's area reaches past them.
        RefusedCase{"ThreePilesMomentBelowZero",
                    [](PileAloneEntry& e) {
                        // A 1e6 t safe load makes the smallest count 1, so the answer 3 is
                        // accepted; the 441 m column then fails the three-pile design.
                        e.Manual = true;
                        e.TypedName = "Pier";
                        e.TypedSize = "3";
                        e.TypedSafe = "1e6";
                        e.SideA = "441";
                    },
                    {std::string("3")},
                    {PileCapFailureText("F1", kPileCapColumnNotHeld)}},
        // A one-pile cap 0.40 m thick.
        RefusedCase{"CoverAboveTheOnePileCap",
                    [](PileAloneEntry& e) {
                        // 2.4 / 7.5 gives one pile, under a cover of 0.5 m.
                        e.Load = "2";
                        e.Cover = "0.5";
                    },
                    {std::string("1")},
                    {PileCapFailureText("F1", kPileCapCoverNotHeld)}},
        // A 1 m pile of 2 t under 1 t: the cap alone outweighs it.
        RefusedCase{"LoadCheck",
                    [](PileAloneEntry& e) {
                        // 1.2 / 2 = 0.6 gives one pile, so the design runs and stops at the load
                        // check.
                        e.Load = "1";
                        e.Manual = true;
                        e.TypedName = "Pier";
                        e.TypedSize = "1.0";
                        e.TypedSafe = "2";
                    },
                    {std::string("1")},
                    {kMsgPileLoadCheck}},
        // Round bars of 9 mm: 16 x 0.64 sq.cm is below 0.25 % of 80 x 80 cm.
        RefusedCase{"BarCheck",
                    [](PileAloneEntry& e) {
                        // Each 0.9 cm round bar is about 0.64 sq.cm. 16 of them make about 10.2
                        // sq.cm, against 0.0025 x 6400 = 16 sq.cm.
                        e.Load = "2";
                        e.BarType = kBarRB;
                        e.BarDia = 9;
                    },
                    {std::string("1")},
                    {kMsgPileBarsTooSmall}}),
    [](const ::testing::TestParamInfo<RefusedCase>& i) { return std::string(i.param.name); });

// The counterpart of FyOfTheKindZero: a zero fy of round bars passes while deformed bars are
// chosen. 4 is the smallest count of the defaults.
TEST_F(Compute, TheFyOfTheOtherKindIsNotChecked) {
    PileAloneEntry e = Defaults();
    e.Material.fyRB = 0;
    EXPECT_TRUE(run(e, {std::string("4")}).Designed);
}

// asked[0] is the count box and asked[1] the bar-check message, which has an empty title, unlike
// the beyond-five message.
TEST_F(Compute, AStoppedDesignShowsItsMessageWithTheCriticalIconAndNoTitle) {
    PileAloneEntry e = Defaults();
    e.Load = "2";
    e.BarType = kBarRB;
    e.BarDia = 9;
    run(e, {std::string("1")});
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[1].title, "");
    EXPECT_EQ(prompt.asked[1].icon, MsgIcon::Critical);
}

// The first load sets the defaults. A second load keeps the values changed since then but sets
// PileManualEntry back to false.
TEST(PileAloneOpening, DefaultsOfAFirstOpeningAndWhatALaterOneKeeps) {
    PileCapDesigner d;
    FootingSettings s;
    LoadPileCapDesigner(d, s);
    EXPECT_FLOAT_EQ(d.CapColumnLoad, 20);
    EXPECT_FLOAT_EQ(d.ColumnSideA, 0.2f);
    EXPECT_FLOAT_EQ(d.ColumnSideB, 0.2f);
    EXPECT_FLOAT_EQ(s.FootingCover, 0.075f);
    EXPECT_EQ(s.PileTypeIndex, 1);
    EXPECT_EQ(s.FootingProject, "Project01");
    EXPECT_EQ(s.FootingEngineer, "Noname");
    EXPECT_EQ(s.FootingName, "F1");
    d.CapColumnLoad = 35;
    d.ColumnSideA = 0.3f;
    s.FootingCover = 0.05f;
    s.PileTypeIndex = 14;
    s.FootingName = "F9";
    s.PileManualEntry = true;
    LoadPileCapDesigner(d, s);
    EXPECT_FLOAT_EQ(d.CapColumnLoad, 35);
    EXPECT_FLOAT_EQ(d.ColumnSideA, 0.3f);
    EXPECT_FLOAT_EQ(s.FootingCover, 0.05f);
    EXPECT_EQ(s.PileTypeIndex, 14);
    EXPECT_EQ(s.FootingName, "F9");
    EXPECT_FALSE(s.PileManualEntry);
}

}  // namespace
}  // namespace dorvek
