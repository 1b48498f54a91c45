// The beam results table without its window: the grid of one line, the texts around it,
// Next and Select.
#include <gtest/gtest.h>

#include "common/scripted_prompt.h"
#include "results/beamtable.h"
#include "tests/results/result_fixtures.h"
#include "tests/support/param_names.h"

namespace dorvek {
namespace {

using test::RowTexts;
using test::ThreeBeamLines;
using Row = std::vector<std::string>;

// Row 0 is the header row; each of the ten columns has a fixed width and a centred header, and the
// trailing blanks in some headers are part of the expected text, so they must match exactly.
TEST(BeamResultsGrid, HeadersAndWidths) {
    const Grid g = BeamResultsGrid();
    EXPECT_EQ(RowTexts(g, 0), (Row{"ช่วงที่", "ตำแหน่ง", "โมเมนต์ (T-m)", "As บน (sq.cm)", "As ล่าง (sq.cm)", "แรงเฉือน (T) ",
                                   "RB 6 (m)", "RB 9 (m)", "RB 12 (m) ", "หมายเหตุ"}));
    const int widths[] = {1200, 1125, 1200, 1425, 1425, 1150, 900, 900, 900, 850};
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(g.colWidth(c), widths[c]) << c;
        EXPECT_EQ(g.alignment(0, c), kAlignCenterCenter) << c;
    }
}

// Each segment takes three rows (left support, the V = 0 point, right support) below the header,
// so one span without overhangs gives 1 + 3 = 4 rows.
TEST(FillBeamResults, OneSpanWithoutOverhangsGivesThreeRows) {
    const Project p = ThreeBeamLines();
    Grid g = BeamResultsGrid();
    std::string type;
    ASSERT_TRUE(FillBeamResults(p, 1, g, type));
    EXPECT_EQ(type, "คานช่วงเดียว ");
    ASSERT_EQ(g.rows(), 4);
    // The first cell of a segment's first row holds the segment number, of its middle row the
    // section size, and of its last row the span length, with two blanks before "m"; the middle
    // row leaves shear and stirrup cells empty.
    EXPECT_EQ(RowTexts(g, 1), (Row{"1", "ที่รองรับซ้าย", "-1.250", "1.010", "2.010", "2.125", "0.110", "0.210", "0.310", ""}));
    EXPECT_EQ(RowTexts(g, 2), (Row{"0.20 x 0.40", "ที่ V = 0 ", "1.750", "3.010", "4.010", "", "", "", "", ""}));
    EXPECT_EQ(RowTexts(g, 3), (Row{"2.50  m", "ที่รองรับขวา", "-1.500", "5.010", "6.010", "-2.375", "0.410", "0.510", "0.610", ""}));
    EXPECT_EQ(g.alignment(2, 9), kAlignCenterCenter);
}

// Three spans between two overhangs: five segments numbered 1 to 5, the left overhang
// first, so the first span is segment 2; the section size on every middle row.
TEST(FillBeamResults, ThreeSpansWithBothOverhangsGiveFifteenRows) {
    const Project p = ThreeBeamLines();
    Grid g = BeamResultsGrid();
    std::string type;
    ASSERT_TRUE(FillBeamResults(p, 2, g, type));
    EXPECT_EQ(type, "คานต่อเนื่อง 3 ช่วง ปลายยื่นทั้งสองด้าน");
    // Five segments of three rows plus the header: 5 x 3 + 1 = 16 rows.
    ASSERT_EQ(g.rows(), 16);
    EXPECT_EQ(RowTexts(g, 1), (Row{"1", "ปลายซ้าย", "-0.250", "1.000", "2.000", "0.125", "0.100", "0.200", "0.300", ""}));
    EXPECT_EQ(RowTexts(g, 3), (Row{"1.50  m", "ที่รองรับขวา", "-0.500", "5.000", "6.000", "-0.375", "0.400", "0.500", "0.600", ""}));
    EXPECT_EQ(RowTexts(g, 4), (Row{"2", "ที่รองรับซ้าย", "-1.250", "1.010", "2.010", "2.125", "0.110", "0.210", "0.310", ""}));
    // Segment 5 is the right overhang, yet its first row still reads as a left support; only its
    // last row names the right end.
    EXPECT_EQ(RowTexts(g, 13), (Row{"5", "ที่รองรับซ้าย", "-4.250", "1.040", "2.040", "8.125", "0.140", "0.240", "0.340", ""}));
    EXPECT_EQ(RowTexts(g, 15), (Row{"5.50  m", "ปลายขวา", "-4.500", "5.040", "6.040", "-8.375", "0.440", "0.540", "0.640", ""}));
    // One span maximum per segment, rising by 1.000 from 0.750, read from each middle row.
    const char* maxima[] = {"0.750", "1.750", "2.750", "3.750", "4.750"};
    for (int k = 1; k <= 5; ++k) {
        // The middle row of segment k is row 3k - 1, e.g. row 5 for segment 2.
        const Row middle = RowTexts(g, 3 * k - 1);
        EXPECT_EQ(middle[0], "0.20 x 0.40") << k;
        EXPECT_EQ(middle[1], "ที่ V = 0 ") << k;
        EXPECT_EQ(middle[2], maxima[k - 1]) << k;
        for (int c = 5; c < 10; ++c) EXPECT_EQ(middle[static_cast<std::size_t>(c)], "") << k << "," << c;
    }
}

struct TypeCase {
    const char* name;
    int spans;
    bool left, right;
    const char* text;
};
class BeamTypeText : public ::testing::TestWithParam<TypeCase> {};
TEST_P(BeamTypeText, SpansAndOverhangs) {
    Project p = ThreeBeamLines();
    test::SetBeamResults(p, 3, GetParam().spans, GetParam().left, GetParam().right);
    Grid g = BeamResultsGrid();
    std::string type;
    ASSERT_TRUE(FillBeamResults(p, 3, g, type));
    EXPECT_EQ(type, GetParam().text);
    // The flags count as 0 or 1 in the sum, e.g. four spans with a left overhang give 3 x (4 + 1 +
    // 0) + 1 = 16 rows.
    EXPECT_EQ(g.rows(), 3 * (GetParam().spans + GetParam().left + GetParam().right) + 1);
}
INSTANTIATE_TEST_SUITE_P(Cases, BeamTypeText,
                         ::testing::Values(TypeCase{"OneSpanRightOverhang", 1, false, true, "คานช่วงเดียว ปลายยื่นขวา"},
                                           TypeCase{"OneSpanLeftOverhang", 1, true, false, "คานช่วงเดียว ปลายยื่นซ้าย"},
                                           TypeCase{"TwoSpans", 2, false, false, "คานต่อเนื่อง 2 ช่วง "},
                                           TypeCase{"FourSpansLeftOverhang", 4, true, false,
                                                    "คานต่อเนื่อง 4 ช่วง ปลายยื่นซ้าย"}),
                         test::caseName);

// Whatever cannot be shown leaves grid and type text as they were: results cleared, a
// run that failed before reaching the line, or a line whose tables end early.
TEST(FillBeamResults, WhatCannotBeShownLeavesTheGridAsItWas) {
    // A fresh grid holds only its header row; a refusal must leave it at one row and keep the type
    // text "before", and the lambda returns true when FillBeamResults reports it filled nothing.
    auto refused = [](const Project& p, int beam) {
        Grid g = BeamResultsGrid();
        std::string type = "before";
        const bool filled = FillBeamResults(p, beam, g, type);
        EXPECT_EQ(g.rows(), 1);
        EXPECT_EQ(type, "before");
        return !filled;
    };
    Project p = ThreeBeamLines();
    EXPECT_TRUE(refused(p, 0));
    EXPECT_TRUE(refused(p, 4));
    p.results().ResultsValid = false;
    EXPECT_TRUE(refused(p, 1));
    // Reassigning the fixture restores it, so each following case breaks one table only.
    p = ThreeBeamLines();
    p.results().BeamDesignResults.resize(2);
    EXPECT_TRUE(refused(p, 3));
    p = ThreeBeamLines();
    p.results().BeamAnalysisResults[2].VRight.resize(3);  // the right overhang's entry missing
    EXPECT_TRUE(refused(p, 2));
    p = ThreeBeamLines();
    p.results().BeamDesignResults[2].StirRight12 = Table<float>();
    EXPECT_TRUE(refused(p, 2));
}

// The size cell stays empty while the moment on the same row is still filled.
TEST(FillBeamResults, ASectionTypeOutsideItsTableLeavesTheSizeEmpty) {
    Project p = ThreeBeamLines();
    p.change([&](Model& m) { m.Beams[1].SecType[1] = 2; });
    p.results().ResultsValid = true;  // whatever left it so, the table copes
    Grid g = BeamResultsGrid();
    std::string type;
    ASSERT_TRUE(FillBeamResults(p, 1, g, type));
    EXPECT_EQ(g.text(2, 0), "");
    EXPECT_EQ(g.text(2, 2), "1.750");
}

// Any main-bar kind other than the RB and DB constants, such as 0, falls back to "Main Beam".
TEST(BeamTableTexts, CaptionAndMainBars) {
    EXPECT_EQ(BeamResultsCaption(12), "ผลลัพธ์ของคานหมายเลข 12");
    Project p;
    const std::pair<uint8_t, const char*> cases[] = {
        {kBarRB, "เหล็กเสริมหลักใช้ชนิด RB"}, {kBarDB, "เหล็กเสริมหลักใช้ชนิด DB"}, {0, "Main Beam"}};
    for (const auto& [kind, text] : cases) {
        p.change([&](Model& m) { m.Parameters.BeamMainType = kind; });
        EXPECT_EQ(BeamMainBarText(p), text);
    }
}

// Past the last line, or from a number beyond the count, the next line wraps to 1.
TEST(NextBeam, WrapsAfterTheLastAndFromPastIt) {
    const Project p = ThreeBeamLines();
    EXPECT_EQ(NextBeam(p, 1), 2);
    EXPECT_EQ(NextBeam(p, 3), 1);
    EXPECT_EQ(NextBeam(p, 9), 1);
}

// An empty optional answer is a dismissed prompt, an empty chosen means nothing is selected, and
// message tells whether an error message was expected.
struct SelectCase {
    std::optional<std::string> answer;
    std::optional<int16_t> chosen;
    bool message;
};
class SelectBeamAnswers : public ::testing::TestWithParam<SelectCase> {};
TEST_P(SelectBeamAnswers, WholeNumberWithinTheBeamLines) {
    const Project p = ThreeBeamLines();
    ScriptedPrompt prompt;
    prompt.inputAnswers.push_back(GetParam().answer);
    EXPECT_EQ(SelectBeam(p, prompt, 2), GetParam().chosen);
    test::ExpectSelectAsked(prompt, "จำนวนคานตั้งแต่หมายเลข 1-3", "เลือกแสดงผลลัทธ์คานหมายเลข", "3", GetParam().message);
}
// Whole-number answers round halves to even, so "2.5" and "1.5" both give 2, while "3.5" gives 4,
// outside 1..3, and draws the message; an empty answer or a dismissal selects nothing without a
// message.
INSTANTIATE_TEST_SUITE_P(
    Answers, SelectBeamAnswers,
    ::testing::Values(SelectCase{"1", int16_t{1}, false}, SelectCase{" 3 ", int16_t{3}, false},
                      SelectCase{"2.5", int16_t{2}, false},    // halves to even
                      SelectCase{"1.5", int16_t{2}, false}, SelectCase{"3.5", std::nullopt, true},  // 4
                      SelectCase{"0", std::nullopt, true}, SelectCase{"4", std::nullopt, true},
                      SelectCase{"-1", std::nullopt, true}, SelectCase{"abc", std::nullopt, true},
                      SelectCase{"2abc", std::nullopt, true}, SelectCase{"99999", std::nullopt, true},
                      SelectCase{"", std::nullopt, false}, SelectCase{std::nullopt, std::nullopt, false}),
    test::nameFrom(&SelectCase::answer, "Answer_"));

// From the last line the proposal wraps back to 1.
TEST(SelectBeam, FromTheLastLineOneIsProposed) {
    const Project p = ThreeBeamLines();
    ScriptedPrompt prompt;
    SelectBeam(p, prompt, 3);
    EXPECT_EQ(prompt.asked.at(0).defaultText, "1");
}

}  // namespace
}  // namespace dorvek
