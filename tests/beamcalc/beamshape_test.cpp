/*
 * Tests the beam-shape code that sits behind the dialog. ReadSpanLength turns box text into a
 * number. StoreBeamShape either checks and stores a whole new shape or refuses it with one
 * critical message. LayBeamPreview lays out the schematic rows, and FindTotalLength gives the
 * range of spans in use. Each test builds a Varibles through the beam builder or from scratch, and
 * a ScriptedPrompt records any message shown.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "beamcalc/beampreview.h"
#include "beamcalc/beamshape.h"
#include "beamcalc/drawframe.h"
#include "beamcalc/solver.h"
#include "common/scripted_prompt.h"
#include "tests/beamcalc/beam_builder.h"

using namespace dorvek;
using namespace dorvek::beam;
using namespace dorvek::test;

namespace {

// Builds a SpanLengths by index from (span, length) pairs; boxes not named keep the container's
// default, and a repeated index keeps the last length given.
SpanLengths lengths(std::initializer_list<std::pair<int, double>> given) {
    SpanLengths l;
    for (const auto& [k, len] : given) l[k] = len;
    return l;
}

}  // namespace

// Spaces inside the number are skipped, so " 1 2.5" reads as 12.5; text with no leading number
// reads as 0; an overflowing number comes back infinite, and StoreBeamShape then refuses it with
// message 9 (see BeyondTheNumberRange).
TEST(ReadSpanLength, LeadingNumberOfTheText) {
    EXPECT_EQ(ReadSpanLength("4.5m"), 4.5);
    EXPECT_EQ(ReadSpanLength(" 1 2.5"), 12.5);
    EXPECT_EQ(ReadSpanLength("L1"), 0);
    EXPECT_EQ(ReadSpanLength(""), 0);
    EXPECT_TRUE(std::isinf(ReadSpanLength("1e400")));
}

TEST(StoreBeamShape, ReplacesTheOldBeamWithItsLoadsAndResults) {
    // Ten spans with loads on span 8 and results, then three spans: spans 0..11 clear.
    Varibles v = MakeBeam({4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 0, 2);
    AddUniform(v, 8, 1, 0, 0);
    AddPoint(v, 8, 2, 1);
    AddPoint(v, 11, 2, 1);
    ScriptedPrompt prompt;
    // Solving first fills Msup, Reaction, Vend, Mmax and XMmax, so the loop below proves they are
    // wiped and not merely never set.
    ASSERT_EQ(BeamSolution(v, prompt), SolveOutcome::Solved);
    v.BeamDefined = false;

    // A left overhang with three spans uses boxes 0..3, so the 9 in box 4 is ignored.
    ASSERT_TRUE(StoreBeamShape(v, 3, kLeftOverhang, lengths({{0, 1.5}, {1, 5}, {2, 6}, {3, 7}, {4, 9}}), prompt));
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_TRUE(v.BeamDefined);
    EXPECT_EQ(v.NumSpan, 3);
    EXPECT_EQ(v.BeamType, kLeftOverhang);
    const float expected[] = {1.5f, 5, 6, 7, 0};
    // Span 4 held 4 m before and must now be 0: spans past the new shape are zeroed, not left
    // over.
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(v.Span[k].L, expected[k]) << k;
    // Runs over every index up to kLastSpanIndex, including 11, where a load sat on the old beam's
    // last span.
    for (int i = 0; i <= kLastSpanIndex; ++i) {
        EXPECT_EQ(v.NumUload[i], 0) << i;
        EXPECT_EQ(v.NumPload[i], 0) << i;
        EXPECT_EQ(v.Uload[i][1], UloadData{}) << i;
        EXPECT_EQ(v.Pload[i][1], PloadData{}) << i;
        EXPECT_EQ(v.Msup[i], 0) << i;
        EXPECT_EQ(v.Reaction[i], 0) << i;
        EXPECT_EQ(v.Vend[i][0], 0) << i;
        EXPECT_EQ(v.Vend[i][1], 0) << i;
        EXPECT_EQ(v.Mmax[i], 0) << i;
        EXPECT_EQ(v.XMmax[i], 0) << i;
        if (i > 4) { EXPECT_EQ(v.Span[i].L, 0) << i; }
    }
}

// One refused shape: `span` is the index the message must name, and `number` appears both in the
// message title and in the choice of message text.
struct BadLength {
    const char* name;
    int type;
    SpanLengths lengths;
    int span;
    int number;  // 4 not above 0, 9 too long, 10 shorter than a sample
};

// The text of message `number` for span k.
std::string lengthMessage(int number, int k) {
    // Only numbers 9 and 10 change the tail of the text; any other number gives the message-4
    // tail.
    const std::string head = "ขอโทษครับ ความยาวคานช่วงที่ " + std::to_string(k);
    if (number == 9) return head + " ต้องไม่เกิน 10000 m นะครับ";
    if (number == 10) return head + " ต้องไม่น้อยกว่า 0.01 m นะครับ";
    return head + " ต้องมีค่าเป็นบวกนะครับ";
}

class StoreBeamShapeRefuses : public ::testing::TestWithParam<BadLength> {};

// A one-span beam with a point load is asked to take two spans. On refusal the span count, the
// lengths and the loads must all stay as they were.
TEST_P(StoreBeamShapeRefuses, ItsOwnMessageForTheFirstBadSpanAndNothingChanges) {
    const BadLength& c = GetParam();
    Varibles v = MakeBeam({3}, 1);
    AddPoint(v, 1, 2, 1);
    // Copied whole so the checks below compare against the values from before the call.
    const Varibles before = v;
    ScriptedPrompt prompt;
    EXPECT_FALSE(StoreBeamShape(v, 2, c.type, c.lengths, prompt));
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, lengthMessage(c.number, c.span));
    EXPECT_EQ(prompt.asked[0].title, "ข้อผิดพลาดหมายเลข " + std::to_string(c.number));
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    EXPECT_EQ(v.NumSpan, before.NumSpan);
    EXPECT_EQ(v.Span[1].L, before.Span[1].L);
    EXPECT_EQ(v.NumPload[1], 1);
}

// Spans are checked in index order, and each span is tested against every rule before the next
// span. FirstOfTwoBadSpans therefore reports span 2, and ShortOverhangBeforeALongSpan reports span
// 0 with message 10 instead of span 2 with message 9. Infinity counts as too long, and 1e-60
// counts as too short rather than not positive.
INSTANTIATE_TEST_SUITE_P(
    BeamShape, StoreBeamShapeRefuses,
    ::testing::Values(
        BadLength{"LeftOverhangOfNoLength", kBothOverhangs, lengths({{0, 0}, {1, 4}, {2, 4}, {3, 1}}), 0, 4},
        BadLength{"FirstOfTwoBadSpans", kBothOverhangs, lengths({{0, 1}, {1, 4}, {2, -1}, {3, 0}}), 2, 4},
        BadLength{"RightOverhangOfNoLength", kRightOverhang, lengths({{1, 4}, {2, 4}, {3, 0}}), 3, 4},
        BadLength{"BeyondTenKilometres", kNoOverhang, lengths({{1, 10000.001}, {2, 4}}), 1, 9},
        BadLength{"TwentyKilometres", kNoOverhang, lengths({{1, 4}, {2, 20000}}), 2, 9},
        BadLength{"BeyondTheNumberRange", kNoOverhang, lengths({{1, 4}, {2, INFINITY}}), 2, 9},
        BadLength{"ShorterThanASample", kNoOverhang, lengths({{1, 4}, {2, 0.0099}}), 2, 10},
        BadLength{"TenthOfAMicron", kNoOverhang, lengths({{1, 1e-7}, {2, 4}}), 1, 10},
        BadLength{"TooShortForAFloat", kNoOverhang, lengths({{1, 1e-60}, {2, 4}}), 1, 10},
        BadLength{"ShortOverhangBeforeALongSpan", kLeftOverhang, lengths({{0, 0.005}, {1, 4}, {2, 20000}}), 0, 10}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(StoreBeamShape, TakesTenKilometresAndLeavesUnusedSpansAlone) {
    Varibles v;
    ScriptedPrompt prompt;
    // Span 0 is no part of a beam without overhangs: its box is not checked.
    ASSERT_TRUE(StoreBeamShape(v, 2, kNoOverhang, lengths({{0, -5}, {1, 10000}, {2, 4}, {3, 0}}), prompt));
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(v.Span[1].L, 10000);
    // The -5 in box 0 is neither checked nor stored, so span 0 keeps its zero.
    EXPECT_EQ(v.Span[0].L, 0);
}

// 0.01 m is the shortest length accepted; 0.0099 is refused with message 10 above.
TEST(StoreBeamShape, TakesASpanOfOneSample) {
    Varibles v;
    ScriptedPrompt prompt;
    ASSERT_TRUE(StoreBeamShape(v, 2, kNoOverhang, lengths({{1, 0.01}, {2, 4}}), prompt));
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(v.Span[1].L, 0.01f);
}

// The width is 80 units. Each overhang takes 2 parts and each span 4, so 2+4·3+2 = 16 parts of 5
// give segments of 10, 20, 20, 20 and 10. Ticks mark only the supports.
TEST(BeamPreview, OneRowFillsTheWidth) {
    // Both overhangs and three spans: 16 parts of 5 units.
    const PreviewLayout lay = LayBeamPreview(kBothOverhangs, 3);
    ASSERT_EQ(lay.rows.size(), 1u);
    EXPECT_EQ(lay.rows[0].y, 40);
    EXPECT_EQ(lay.rows[0].lineEnd, 80);
    EXPECT_EQ(lay.rows[0].ticks, (std::vector<double>{10, 30, 50, 70}));
    const double ends[][2] = {{0, 10}, {10, 30}, {30, 50}, {50, 70}, {70, 80}};
    ASSERT_EQ(lay.segments.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(lay.segments[k].span, k);
        EXPECT_DOUBLE_EQ(lay.segments[k].x0, ends[k][0]);
        EXPECT_DOUBLE_EQ(lay.segments[k].x1, ends[k][1]);
    }
}

// Ten spans fill the first row: 40 parts over 80 units gives 8 per span. Span 11 moves to a second
// row at the same scale, so its line ends at 8, with ticks at 0 and 8.
TEST(BeamPreview, ElevenSpansTakeTwoRows) {
    const PreviewLayout lay = LayBeamPreview(kNoOverhang, 11);
    ASSERT_EQ(lay.rows.size(), 2u);
    EXPECT_EQ(lay.rows[0].y, 53);
    EXPECT_EQ(lay.rows[1].y, 30);
    ASSERT_EQ(lay.segments.size(), 11u);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(lay.segments[k - 1].row, 0);
        EXPECT_DOUBLE_EQ(lay.segments[k - 1].x0, 8 * (k - 1));
        EXPECT_DOUBLE_EQ(lay.segments[k - 1].x1, 8 * k);
    }
    EXPECT_EQ(lay.segments[10].span, 11);
    EXPECT_EQ(lay.segments[10].row, 1);
    EXPECT_DOUBLE_EQ(lay.segments[10].x0, 0);
    EXPECT_DOUBLE_EQ(lay.segments[10].x1, 8);
    EXPECT_EQ(lay.rows[0].ticks.size(), 11u);
    EXPECT_EQ(lay.rows[1].ticks, (std::vector<double>{0, 8}));
    EXPECT_DOUBLE_EQ(lay.rows[1].lineEnd, 8);
}

TEST(BeamPreview, TwoRowsWithOverhangs) {
    // Upper row: the left overhang and spans 1..10, 42 parts; lower row: spans 11, 12 and
    // the right overhang, 10 parts of 80/42.
    const PreviewLayout lay = LayBeamPreview(kBothOverhangs, 12);
    ASSERT_EQ(lay.segments.size(), 14u);
    // Segment 10 is span 10, which closes the upper row at the full width of 80.
    EXPECT_DOUBLE_EQ(lay.segments[10].x1, 80);
    EXPECT_EQ(lay.segments[11].span, 11);
    EXPECT_DOUBLE_EQ(lay.segments[11].x0, 0);
    EXPECT_DOUBLE_EQ(lay.segments[13].x1, 10 * 80.0 / 42);
    EXPECT_DOUBLE_EQ(lay.rows[1].lineEnd, 10 * 80.0 / 42);
    // No tick at the free end of either overhang.
    EXPECT_DOUBLE_EQ(lay.rows[0].ticks.front(), 2 * 80.0 / 42);
    EXPECT_DOUBLE_EQ(lay.rows[1].ticks.back(), 8 * 80.0 / 42);
}

// With both overhangs, twenty spans use indexes 0..21, the last being kLastSpanIndex. Lengths
// 1..22 sum to 22·23/2 = 253.
TEST(StoreBeamShape, TwentySpansWithBothOverhangsUseEveryIndex) {
    Varibles v;
    ScriptedPrompt prompt;
    SpanLengths l;
    for (int k = 0; k <= kLastSpanIndex; ++k) l[k] = k + 1;
    ASSERT_TRUE(StoreBeamShape(v, 20, kBothOverhangs, l, prompt));
    EXPECT_EQ(v.Span[0].L, 1);
    EXPECT_EQ(v.Span[21].L, 22);
    FindTotalLength(v);
    EXPECT_EQ(v.FirstSpan, 0);
    EXPECT_EQ(v.LastSpan, 21);
    EXPECT_EQ(v.TotalLength, 253);
}
