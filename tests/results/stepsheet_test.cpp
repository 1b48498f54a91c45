// The step-by-step slab design sheet: every line of the worked example, the thickness
// check, the coefficients of the run's rule, the failures and what the slab number does.
#include <gtest/gtest.h>

#include "common/recording_surface.h"
#include "common/scripted_prompt.h"
#include "model/paramfile.h"
#include "model/projectfiles.h"
#include "results/slabpositions.h"
#include "results/slabsteps.h"
#include "results/stepsheet.h"
#include "solver/run.h"
#include "tests/results/result_fixtures.h"
#include "tests/support/param_names.h"

namespace dorvek {
namespace {

using Lines = std::vector<std::string>;

Lines texts(const StepSheet& s) {
    Lines out;
    for (const SheetLine& l : s.lines) out.push_back(SheetLineText(l));
    return out;
}

// The worked example: an interior slab of 4.00 x 5.00 m, t 0.12 m, cover 0.02 m, live
// 0.300 and added dead load 0.250 (w 0.838 t/sq.m with 0.288 of self weight), round bars
// with j 0.881, R 10.2 ksc and fs 1200 ksc. Slab 2 is a copy for the tests to change.
Project example() {
    Project p = test::SlabResultsProject({kSlabCastInPlace, kSlabCastInPlace});
    p.change([&](Model& m) { m.Parameters.Cover = 0.02f; });
    p.results().Design.jRB = 0.881f;
    p.results().Design.RRB = 10.2f;
    p.results().Design.fsRB = 1200;
    p.change([](Model& m) {
        for (int i = 1; i <= 2; ++i) {
            m.Slabs[i].LiveLoad = 0.3f;
            m.Slabs[i].AddDeadLoad = 0.25f;
        }
    });
    p.results().ResultsValid = true;  // the results stand for the example as it is now
    return p;
}

TEST(SlabStepSheet, EveryLineOfTheWorkedExample) {
    const StepSheet s = SlabStepSheet(example(), 1);
    EXPECT_EQ(s.state, SheetState::Shown);
    const Lines expected = {
        "แผ่นพื้น S1",
        "",
        "แผ่นพื้นหล่อในที่ ใช้ความหนา = 0.12 m",
        "d = 0.120 - 0.020 = 0.100 m",
        "",
        "S = 4.00 m, L = 5.00 m",
        "m = 0.80, แผ่นพื้นสองทาง  ",
        "",
        "ความต่อเนื่อง : ช่วงพื้นภายใน",
        // Long-span constants at N and S, short-span fits at W and E (the short span).
        "C1 = 0.033, C2 = 0.025, C3 = 0.033",
        "C4 = 0.048, C5 = 0.036, C6 = 0.048",
        "ดังนั้น Cmax = 0.048",
        "",
        "นน.กระทำบนแผ่นพื้น (w) = นน.พื้น + นน.จร + นน.คงที่เพิ่มเติม",
        "w\t= (0.288 + 0.300 + 0.250)(1000)  =  838 kg/m^2",
        "",
        "ตรวจสอบความหนาแผ่นพื้น",
        "Mmax\t= Cmax*w*S^2 = 0.048 * 838 * 4.00^2  =  643.430 kg-m",
        "dreq\t= sqrt(Mmax/(Rb)) = sqrt(643.430/(10.200 * 100))",
        "\t= 7.94 cm  <  d (10.00 cm)  OK",
        "",
        "ค่าโมเมนต์ที่ตำแหน่งต่างๆ (M = CwS^2)",
        "-M1\t= 0.033 * 838 * 4.00^2  =  442.464 kg-m",
        "+M2\t= 0.025 * 838 * 4.00^2  =  335.200 kg-m",
        "-M3\t= 0.033 * 838 * 4.00^2  =  442.464 kg-m",
        "-M4\t= 0.048 * 838 * 4.00^2  =  643.430 kg-m",
        "+M5\t= 0.036 * 838 * 4.00^2  =  482.612 kg-m",
        "-M6\t= 0.048 * 838 * 4.00^2  =  643.430 kg-m",
        "",
        "ขนาดหน้าตัดเหล็ก ",
        "[As  =  M/(fs*j*d)), แต่ต้องไม่น้อยกว่า 0.0025bt = 0.0025*100*12 = 3.00 cm^2]",
        "",
        "As1 = 4.19 cm^2",
        "As2 = 3.17 cm^2",
        "As3 = 4.19 cm^2",
        "As4 = 6.09 cm^2",
        "As5 = 4.57 cm^2",
        "As6 = 6.09 cm^2",
    };
    EXPECT_EQ(texts(s), expected);
    ASSERT_EQ(s.lines.size(), 38u);
    EXPECT_TRUE(s.lines[0].bold);
    for (std::size_t k = 1; k < s.lines.size(); ++k) EXPECT_FALSE(s.lines[k].bold) << k;
    EXPECT_EQ(s.lines[14].fromCm, 0.5);
    for (std::size_t k : {17u, 18u, 19u, 22u, 27u}) EXPECT_EQ(s.lines[k].fromCm, 1.0) << k;
}

// Line 15 adds up nothing: the model's terms now, the run's load as the total.
TEST(SlabStepSheet, TheLoadLineEndsInTheStoredLoad) {
    Project p = example();
    p.change([&](Model& m) { m.Slabs[1].LiveLoad = 0.5f; });
    p.results().ResultsValid = true;  // a run with the new load, its stored load kept
    EXPECT_EQ(texts(SlabStepSheet(p, 1)).at(14), "w\t= (0.288 + 0.500 + 0.250)(1000)  =  838 kg/m^2");
}

// The run's comparison decides: a depth short of the required one fails the check.
TEST(SlabStepSheet, ADepthShortOfTheRequiredOneFails) {
    Project p = example();
    p.results().SlabResults[2].Thickness = 0.08f;
    const Lines l = texts(SlabStepSheet(p, 2));
    EXPECT_EQ(l.at(3), "d = 0.080 - 0.020 = 0.060 m");
    EXPECT_EQ(l.at(19), "\t= 7.94 cm  >  d (6.00 cm)  ไม่ผ่าน");
    EXPECT_EQ(l.at(30), "[As  =  M/(fs*j*d)), แต่ต้องไม่น้อยกว่า 0.0025bt = 0.0025*100*8 = 2.00 cm^2]");
}

// The steel just under the minimum prints both, rounded alike, and uses the minimum.
TEST(SlabStepSheet, SteelJustUnderTheMinimumUsesIt) {
    Project p = example();
    p.results().SlabResults[1].Load = 0.6005f;  // As1 = 2.999 sq.cm
    const Lines l = texts(SlabStepSheet(p, 1));
    EXPECT_EQ(l.at(32), "As1 = 3.00 < 3.00 ใช้ = 3.00 cm^2");
    EXPECT_EQ(l.at(33), "As2 = 2.27 < 3.00 ใช้ = 3.00 cm^2");
    EXPECT_EQ(l.at(35), "As4 = 4.36 cm^2");
}

TEST(SlabStepSheet, DeformedBarsTakeTheirMinimum) {
    Project p = example();
    p.change([&](Model& m) { m.Parameters.SlabMainType = kBarDB; });
    p.results().ResultsValid = true;
    p.results().Design.jDB = 0.9f;
    p.results().Design.RDB = 8.68f;
    p.results().Design.fsDB = 1500;
    EXPECT_EQ(texts(SlabStepSheet(p, 1)).at(30),
              "[As  =  M/(fs*j*d)), แต่ต้องไม่น้อยกว่า 0.0020bt = 0.0020*100*12 = 2.40 cm^2]");
}

// A square slab counts its short span along y: N and S take the long-span constants, and
// at m = 1 the fits of all four edges discontinuous agree with them.
TEST(SlabStepSheet, ASquareSlabDiscontinuousOnFourEdges) {
    Project p = example();
    SlabResult& r = p.results().SlabResults[2];
    r.LengthX = r.LengthY = 4;
    r.EdgeCase = "ไม่ต่อเนื่องทั้ง 4 ด้าน";
    const Lines l = texts(SlabStepSheet(p, 2));
    EXPECT_EQ(l.at(5), "S = 4.00 m, L = 4.00 m");
    EXPECT_EQ(l.at(6), "m = 1.00, แผ่นพื้นสองทาง  ");
    EXPECT_EQ(l.at(9), "C1 = 0.033, C2 = 0.050, C3 = 0.033");
    EXPECT_EQ(l.at(10), "C4 = 0.033, C5 = 0.050, C6 = 0.033");
    EXPECT_EQ(l.at(11), "ดังนั้น Cmax = 0.050");
}

TEST(SlabStepSheet, APrecastSlabShowsFourLines) {
    const Project p = test::SlabResultsProject({kSlabPrecastX, kSlabPrecastY, 9});
    EXPECT_EQ(texts(SlabStepSheet(p, 1)), (Lines{"แผ่นพื้น S1", "", "พื้นสำเร็จรูป", "วางขนานแกน x"}));
    EXPECT_EQ(texts(SlabStepSheet(p, 2)), (Lines{"แผ่นพื้น S2", "", "พื้นสำเร็จรูป", "วางขนานแกน y"}));
    EXPECT_EQ(texts(SlabStepSheet(p, 3)), (Lines{"แผ่นพื้น S3", "", "พื้นสำเร็จรูป"}));
}

// Nothing to show without results of the slab: one line, no title, no message box.
TEST(SlabStepSheet, WithoutResultsOfTheSlabOnlyRunFirst) {
    const Lines runFirst = {"กรุณาคำนวณก่อนครับ"};
    Project p = example();
    p.results().ResultsValid = false;
    EXPECT_EQ(texts(SlabStepSheet(p, 1)), runFirst);
    p = example();
    p.results().SlabResults[1].EdgeCase = "";  // not designed as cast in place by the last run
    const StepSheet s = SlabStepSheet(p, 1);
    EXPECT_EQ(s.state, SheetState::RunFirst);
    EXPECT_EQ(texts(s), runFirst);
    p = test::SlabResultsProject({});
    EXPECT_EQ(texts(SlabStepSheet(p, 0)), runFirst);
    EXPECT_EQ(texts(SlabStepSheet(example(), 3)), runFirst);
}

struct FailureCase {
    const char* name;
    void (*spoil)(Project&);
};
class SlabStepFailures : public ::testing::TestWithParam<FailureCase> {};
TEST_P(SlabStepFailures, TitleThenTheInputMessage) {
    Project p = example();
    GetParam().spoil(p);
    p.results().ResultsValid = true;  // results that stand for the spoiled input
    const StepSheet s = SlabStepSheet(p, 1);
    EXPECT_EQ(s.state, SheetState::Failed);
    EXPECT_EQ(texts(s), (Lines{"แผ่นพื้น S1", "การป้อนข้อมูลผิดพลาด กรุณาตรวจสอบอีกครั้ง"}));
}
INSTANTIATE_TEST_SUITE_P(
    Cases, SlabStepFailures,
    ::testing::Values(FailureCase{"NoSpans", [](Project& p) { p.results().SlabResults[1].LengthX = p.results().SlabResults[1].LengthY = 0; }},
                      FailureCase{"NoResistance", [](Project& p) { p.results().Design.RRB = 0; }},
                      FailureCase{"BarKindOutsideRbAndDb",
                                  [](Project& p) { p.change([&](Model& m) { m.Parameters.SlabMainType = 3; }); }},
                      FailureCase{"ThicknessEqualToTheCover",
                                  [](Project& p) { p.change([&](Model& m) { m.Parameters.Cover = 0.12f; }); }},
                      FailureCase{"NegativeLoad", [](Project& p) { p.results().SlabResults[1].Load = -0.5f; }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ActivatedStepSheet, BringsTheSlabNumberIntoTheSlabs) {
    const Project p = test::SlabResultsProject({kSlabPrecastX, kSlabPrecastY, kSlabPrecastX});
    const std::pair<int16_t, int16_t> cases[] = {{0, 1}, {2, 2}, {3, 3}, {7, 3}, {-4, 1}};
    for (auto [before, after] : cases) {
        int16_t current = before;
        const StepSheet s = ActivatedStepSheet(p, current);
        EXPECT_EQ(current, after) << before;
        EXPECT_EQ(s.lines.at(0).text, "แผ่นพื้น S" + std::to_string(after)) << before;
    }
    int16_t current = 5;
    EXPECT_EQ(ActivatedStepSheet(test::SlabResultsProject({}), current).state, SheetState::RunFirst);
    EXPECT_EQ(current, 5);
}

TEST(NextSlab, WrapsAfterTheLast) {
    EXPECT_EQ(NextSlab(test::SlabResultsProject({1, 1, 1}), 2), 3);
    EXPECT_EQ(NextSlab(test::SlabResultsProject({1, 1, 1}), 3), 1);
    EXPECT_EQ(NextSlab(test::SlabResultsProject({1}), 1), 1);
}

struct SelectCase {
    std::optional<std::string> answer;
    int16_t chosen;
    bool message;
};
class SelectSlabAnswers : public ::testing::TestWithParam<SelectCase> {};
TEST_P(SelectSlabAnswers, RoundedIntoTheSlabsOrTheMessageThenSlabOne) {
    const Project p = test::SlabResultsProject({kSlabPrecastX, kSlabPrecastY, kSlabPrecastX});
    ScriptedPrompt prompt;
    prompt.inputAnswers.push_back(GetParam().answer);
    int16_t current = 2;
    SelectSlab(p, prompt, current);
    EXPECT_EQ(current, GetParam().chosen);
    test::ExpectSelectAsked(prompt, "จำนวนแผ่นพื้นตั้งแต่หมายเลข 1-3", "เลือกแสดงแผ่นพื้น", "3", GetParam().message);
}
INSTANTIATE_TEST_SUITE_P(
    Answers, SelectSlabAnswers,
    ::testing::Values(SelectCase{"2.5", 2, false}, SelectCase{"3.5", 3, false},  // 4, the last slab
                      SelectCase{"1.5", 2, false}, SelectCase{"0", 1, false}, SelectCase{"-7", 1, false},
                      SelectCase{"9", 3, false}, SelectCase{"32767", 3, false}, SelectCase{"32768", 1, true},
                      SelectCase{"abc", 1, true}, SelectCase{"3x", 1, true}, SelectCase{"", 1, true},
                      SelectCase{std::nullopt, 1, true}),
    test::nameFrom(&SelectCase::answer, "Answer_"));

TEST(SelectSlab, FromTheLastSlabOneIsProposed) {
    const Project p = test::SlabResultsProject({kSlabPrecastX, kSlabPrecastY});
    ScriptedPrompt prompt;
    prompt.inputAnswers.push_back("2");
    int16_t current = 2;
    SelectSlab(p, prompt, current);
    EXPECT_EQ(prompt.asked.at(0).defaultText, "1");
}

// A slab whose sheet fails is refused like a bad answer: the message, then slab 1.
TEST(SelectSlab, ASlabWhoseStepsFailGivesTheMessageThenSlabOne) {
    Project p = example();
    p.results().SlabResults[2].Load = -1;
    ScriptedPrompt prompt;
    prompt.inputAnswers.push_back("2");
    int16_t current = 1;
    SelectSlab(p, prompt, current);
    EXPECT_EQ(current, 1);
    EXPECT_EQ(prompt.messages(), Lines{"การป้อนข้อมูลผิดพลาด กรุณาตรวจสอบอีกครั้ง"});
}

TEST(DrawStepSheet, LinesOneBelowTheOtherInTheWindowFont) {
    RecordingSurface s(457, 624);
    s.setPageScale(PageUnit::Centimetres);
    DrawStepSheet(s, SlabStepSheet(example(), 1));
    const std::vector<Primitive> texts = s.of(Primitive::Text);
    // 38 lines, 8 of them empty; nine carry a label as well.
    ASSERT_EQ(texts.size(), 39u);
    EXPECT_EQ(texts[0].text, "แผ่นพื้น S1");
    EXPECT_TRUE(texts[0].font.bold);
    EXPECT_EQ(texts[0].font.face, "MS Sans Serif");
    EXPECT_EQ(texts[0].font.points, 9.75);
    EXPECT_EQ(texts[0].y1, 0);
    EXPECT_FALSE(texts[1].font.bold);
    const double line = s.textHeight("W");
    EXPECT_DOUBLE_EQ(texts[1].y1, 2 * line);  // line 3, after the empty line 2
    // Line 15: the label at 0, the rest from 0.5 cm on the same line.
    EXPECT_EQ(texts[10].text, "w");
    EXPECT_EQ(texts[10].x1, 0);
    EXPECT_DOUBLE_EQ(texts[10].y1, 14 * line);
    EXPECT_EQ(texts[11].x1, 0.5);
    EXPECT_EQ(texts[11].y1, texts[10].y1);
    // Line 20 starts at 1 cm without a label.
    EXPECT_EQ(texts[17].text, "= 7.94 cm  <  d (10.00 cm)  OK");
    EXPECT_EQ(texts[17].x1, 1.0);
    EXPECT_DOUBLE_EQ(texts[38].y1, 37 * line);
}

// ---- the small floor ----

class SmallFloorSheet : public ::testing::Test {
protected:
    SmallFloorSheet() {
        const std::string base = std::string(DORVEK_TEST_DATA) + "/../../examples/smallfloor";
        ParameterBlock parameters;
        EXPECT_TRUE(ReadParameterFile(base + ".dft", parameters));
        p.change([&](Model& m) { m.Parameters = parameters; });
        ProjectFileNames names;
        EXPECT_TRUE(OpenProject(p, base + ".hcd", names));
        EXPECT_TRUE(RunDesign(p, {}));
    }
    Project p;
};

// S1 is one way (m 0.4): the fits are taken at 0.5, as the run takes them.
TEST_F(SmallFloorSheet, SlabOneIsOneWayWithTheFitsAtAHalf) {
    const Lines l = texts(SlabStepSheet(p, 1));
    ASSERT_EQ(l.size(), 38u);
    EXPECT_EQ(l.at(5), "S = 2.00 m, L = 5.00 m");
    EXPECT_EQ(l.at(6), "m = 0.40, แผ่นพื้นทางเดียว");
    EXPECT_EQ(l.at(8), "ความต่อเนื่อง : ไม่ต่อเนื่องด้าน S, W, N");
    EXPECT_EQ(l.at(9), "C1 = 0.029, C2 = 0.044, C3 = 0.029");
    EXPECT_EQ(l.at(10), "C4 = 0.049, C5 = 0.074, C6 = 0.098");
    EXPECT_EQ(l.at(11), "ดังนั้น Cmax = 0.098");
    EXPECT_EQ(l.at(14), "w\t= (0.240 + 0.200 + 0.100)(1000)  =  540 kg/m^2");
    EXPECT_EQ(l.at(19), "\t= 4.62 cm  <  d (8.00 cm)  OK");
    EXPECT_EQ(l.at(37), "As6 = 2.49 < 2.50 ใช้ = 2.50 cm^2");
    EXPECT_EQ(texts(SlabStepSheet(p, 2)), (Lines{"แผ่นพื้น S2", "", "พื้นสำเร็จรูป", "วางขนานแกน y"}));
}

// The sheet takes the run's own step: the steel it uses at #n is the table's "As #n".
TEST_F(SmallFloorSheet, TheSteelTheSheetUsesIsTheSteelOfTheRun) {
    int cast = 0;
    for (int i = 1; i <= p.model().Heading.SlabCount; ++i) {
        if (p.model().Slabs[i].SlabKind != kSlabCastInPlace) continue;
        ++cast;
        const std::optional<SlabSteps> steps = ComputeSlabSteps(p, i);
        ASSERT_TRUE(steps) << i;
        EXPECT_TRUE(steps->DepthSuffices()) << i;
        for (int n = 1; n <= 6; ++n) {
            const int e = SlabPositionElement(n);
            EXPECT_EQ(steps->SteelUsed(e), p.results().SlabResults[i].As[e]) << "S" << i << " #" << n;
        }
    }
    EXPECT_EQ(cast, 5);
}

}  // namespace
}  // namespace dorvek
