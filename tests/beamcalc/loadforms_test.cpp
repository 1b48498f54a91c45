// The load dialogs' rules without their windows: what the rows show and write at once,
// the checks of every row with their numbered messages in row order, and what OK,
// Cancel and closing by the title bar leave in the model.
#include <gtest/gtest.h>

#include <cfloat>

#include "beamcalc/loadforms.h"
#include "common/recording_surface.h"
#include "common/scripted_prompt.h"
#include "tests/beamcalc/beam_builder.h"
#include "tests/support/drawing_golden.h"

using namespace dorvek;
using namespace dorvek::beam;
using namespace dorvek::test;

namespace {

// Span 0 the left overhang (2 m), spans 1 and 2 of 6 m, span 3 the right overhang (3 m).
Varibles twoSpansWithOverhangs() {
    // Span 0 is the left overhang of 2 m, spans 1 and 2 are 6 m each, and span 3 is the right
    // overhang of 3 m. The forms below are still given their span explicitly.
    Varibles v = MakeBeam({6, 6}, 2, 3);
    v.SelSpan = 1;
    return v;
}

// The texts of the shown boxes, row by row.
std::vector<std::vector<std::string>> rowsShown(const std::vector<EntryBox>& boxes) {
    // Opens a new inner list whenever a box's row is past the rows gathered so far. This relies on
    // the boxes coming row by row from row 1 with no gaps. For example, rows 1, 1, 1, 2, 2, 2 give
    // two lists of three texts.
    std::vector<std::vector<std::string>> rows;
    for (const EntryBox& b : boxes) {
        if (static_cast<int>(rows.size()) < b.row) rows.emplace_back();
        rows.back().push_back(b.text);
    }
    return rows;
}

// Returns the first box with that field and row. It throws so that a box missing from the layout
// fails the test instead of yielding a default box.
const EntryBox& boxOf(const std::vector<EntryBox>& boxes, int field, int row) {
    for (const EntryBox& b : boxes)
        if (b.field == field && b.row == row) return b;
    throw std::runtime_error("no such box");
}

// Message 11: a load of row n too large for the calculation.
std::string tooLargeMessage(int row) {
    // The row number is spliced into the middle of the text. The same text is rebuilt for rows 1
    // to 5 in messageNumbers so that it can be recognised as message 11.
    return "น้ำหนักบรรทุกแถวที่ " + std::to_string(row) + " มีค่ามากเกินกว่าที่โปรแกรมจะคำนวณได้ครับ";
}

// The numbers of the messages shown, each checked for its box.
std::vector<int> messageNumbers(const ScriptedPrompt& prompt) {
    // Each expected text is paired with its message number. Message 11 is matched separately
    // below, because its text varies with the row.
    const std::pair<int, const char*> texts[] = {{2, "เวอร์ชันนี้น้ำหนักต้องมีค่าบวกครับ"},
                                                 {5, "ระยะ d ต้องอยู่ในช่วงคานครับ"},
                                                 {6, "ระยะ d ไม่เป็นไปตามลำดับครับ"},
                                                 {7, "ระยะต้องอยู่ในช่วงคานครับ"},
                                                 {8, "ระยะไม่เป็นไปตามลำดับครับ"}};
    std::vector<int> out;
    // Keeps the order in which the prompts were shown, so the tests can compare whole sequences. A
    // text that matches nothing leaves number 0, and the EXPECT_NE reports it.
    for (const auto& a : prompt.asked) {
        int number = 0;
        for (const auto& [n, text] : texts)
            if (a.text == text) number = n;
        for (int row = 1; row <= 5; ++row)
            if (a.text == tooLargeMessage(row)) number = 11;
        EXPECT_NE(number, 0) << a.text;
        // Every message must also carry a title with its own number, the critical icon and a lone
        // OK button.
        EXPECT_EQ(a.title, "ข้อผิดพลาดหมายเลข " + std::to_string(number));
        EXPECT_EQ(a.icon, MsgIcon::Critical);
        EXPECT_EQ(a.buttons, MsgButtons::OK);
        out.push_back(number);
    }
    return out;
}

// Rows typed into a form: its layout first (which writes its defaults), then every box.
template <class Form>
void type(Form& form, const std::vector<std::vector<std::string>>& rows) {
    RecordingSurface s;
    // The row count and layout come first: Plot writes the proposed defaults into the model, and
    // the typed texts then overwrite them.
    form.setRowCount(static_cast<int>(rows.size()));
    form.Plot(s);
    // The field index is the column position within a row, so each row must list its texts in the
    // form's field order, and rows are numbered from 1.
    for (size_t n = 0; n < rows.size(); ++n)
        for (size_t f = 0; f < rows[n].size(); ++f)
            form.Change(static_cast<int>(f), static_cast<int>(n) + 1, rows[n][f]);
}

}  // namespace

// ---- Uniform loads ----

TEST(UniformLoadForm, OpensWithOneRowOfDefaultsAlreadyInTheModel) {
    Varibles v = twoSpansWithOverhangs();
    // The form writes its defaults into Uload on the first Plot, before any OK.
    UniformLoadForm form(v, 1);
    RecordingSurface s;
    const std::vector<EntryBox> boxes = form.Plot(s);
    EXPECT_EQ(rowsShown(boxes), (std::vector<std::vector<std::string>>{{"0.500", "0.000", "0.000"}}));
    // The default load of 0.5 is already in the model; only NumUload waits.
    EXPECT_EQ(v.Uload[1][1].W, 0.5f);
    EXPECT_EQ(v.NumUload[1], 0);  // the count waits for OK
}

// A second row starts where the first ends; after a first row over the whole span,
// which leaves no room, halfway along it.
TEST(UniformLoadForm, ASecondRowStartsWhereTheFirstEnds) {
    Varibles v = twoSpansWithOverhangs();
    // The first row defaults to a = 0 and c = 0, so it covers the whole 6 m and leaves no room for
    // row 2, which is proposed at 3.000, the middle of that row.
    UniformLoadForm form(v, 1);
    RecordingSurface s;
    form.Plot(s);
    form.setRowCount(2);
    EXPECT_EQ(rowsShown(form.Plot(s))[1], (std::vector<std::string>{"0.500", "3.000", "0.000"}));
    EXPECT_EQ(v.Uload[1][2].A, 3.0f);
    // Row 1 now ends 1.5 m before the span's end, at 6 − 1.5 = 4.5 m. With row 2's start emptied
    // (it reads as 0), the next layout proposes 4.500 for it.
    form.Change(UniformLoadForm::C, 1, "1.5");
    form.Change(UniformLoadForm::A, 2, "");
    EXPECT_EQ(rowsShown(form.Plot(s))[1], (std::vector<std::string>{"0.500", "4.500", "0.000"}));
}

// Row 2 of the schematic: s = 0.8, y = 1.95; boxes after their labels.
TEST(UniformLoadForm, SchematicAndBoxPlaces) {
    Varibles v = twoSpansWithOverhangs();
    // Row 2's schematic sits at s = 0.8 and y = 1.95. The a box top at 2.03 and the U box top at
    // 1.05 follow from that layout.
    UniformLoadForm form(v, 1);
    form.setRowCount(2);
    RecordingSurface s(600, 450);
    const std::vector<EntryBox> boxes = form.Plot(s);
    const EntryBox& a2 = boxOf(boxes, UniformLoadForm::A, 2);
    EXPECT_NEAR(a2.left, 0.8 + s.textWidth("a2 = "), 1e-9);
    EXPECT_NEAR(a2.top, 2.03, 1e-9);
    EXPECT_NEAR(boxOf(boxes, UniformLoadForm::W, 2).left, 0.8 + s.textWidth("U2 = "), 1e-9);
    EXPECT_NEAR(boxOf(boxes, UniformLoadForm::W, 2).top, 1.05, 1e-9);
    EXPECT_NEAR(boxOf(boxes, UniformLoadForm::C, 1).left, 3.2 + s.textWidth("c1 = "), 1e-9);
    // Compares every primitive the layout drew with the stored golden listing, so any change to
    // the schematic shows up here.
    dorvek::test::expectGoldenDrawing("beam_uniform_form.txt", s.primitives());
}

// One parameter row: name becomes the test's suffix, span is the span index, rows holds the typed
// texts in field order, and messages holds the expected message numbers in the order shown.
struct RowsCase {
    const char* name;
    int span;
    std::vector<std::vector<std::string>> rows;
    std::vector<int> messages;
};

// The rows typed on a span without loads of the kind, then OK: the messages shown, and
// the count committed only without any.
template <class Form>
void expectChecks(const RowsCase& c, Fixed<int16_t, 0, kLastSpanIndex> Varibles::*counts) {
    Varibles v = twoSpansWithOverhangs();
    Form form(v, c.span);
    type(form, c.rows);
    ScriptedPrompt prompt;
    const bool passed = form.OK(prompt);
    EXPECT_EQ(messageNumbers(prompt), c.messages);
    EXPECT_EQ(passed, c.messages.empty());
    // The span starts without loads, so a refused OK must leave the count at 0. A passed one must
    // commit exactly the typed row count.
    EXPECT_EQ((v.*counts)[c.span], passed ? static_cast<int>(c.rows.size()) : 0);
}

class UniformLoadChecks : public ::testing::TestWithParam<RowsCase> {};

TEST_P(UniformLoadChecks, EveryFailedCheckInRowOrder) { expectChecks<UniformLoadForm>(GetParam(), &Varibles::NumUload); }

// Worked trace for EveryRowReported: row 1's load of −1 gives 2; row 2's start of 7 lies beyond
// the 6 m span and gives 7; row 3's start of 6.5 is outside the span (7) and smaller than 7 (8).
// Start texts of 1e39 read as FLT_MAX and fail the range check. 1e20 passes while 1.0001e20 gives
// 11.
INSTANTIATE_TEST_SUITE_P(
    UniformLoadForm, UniformLoadChecks,
    ::testing::Values(
        RowsCase{"ZeroLoadPasses", 1, {{"0", "0", "0"}}, {}},
        RowsCase{"LoadedLengthJustAboveZero", 1, {{"1", "4", "1.999"}}, {}},
        RowsCase{"StartAtTheSpansEnd", 1, {{"1", "6", "0"}}, {7}},
        RowsCase{"StartBeyondTheSpan", 1, {{"1", "6.001", "0"}}, {7}},
        RowsCase{"NegativeEnd", 1, {{"1", "0", "-0.5"}}, {7}},
        RowsCase{"EndMeetsTheStart", 1, {{"1", "4", "2"}}, {7}},
        RowsCase{"EndBeforeTheStart", 1, {{"1", "4", "2.5"}}, {7}},
        RowsCase{"StartBeyondEveryNumber", 1, {{"1", "1e39", "0"}}, {7}},
        RowsCase{"EqualStartsPass", 1, {{"1", "1", "0"}, {"1", "1", "0"}}, {}},
        RowsCase{"SmallerStartAfterALarger", 1, {{"1", "3", "0"}, {"1", "1", "0"}}, {8}},
        RowsCase{"NegativeFirstStart", 1, {{"1", "-1", "0"}, {"1", "1", "0"}}, {7, 8}},
        RowsCase{"NegativeFirstStartRightOverhang", 3, {{"1", "-1", "0"}, {"1", "1", "0"}}, {7, 8}},
        RowsCase{"NegativeFirstStartLeftOverhang", 0, {{"1", "-1", "0"}, {"1", "1", "0"}}, {7}},
        RowsCase{"NegativeLoadHidesItsDistance", 1, {{"-1", "-1", "0"}, {"1", "1", "0"}}, {2, 8}},
        RowsCase{"OneRowHasNoOrder", 1, {{"1", "-1", "0"}}, {7}},
        RowsCase{"EveryRowReported", 1, {{"-1", "0", "0"}, {"1", "7", "0"}, {"1", "6.5", "0"}}, {2, 7, 7, 8}},
        RowsCase{"LoadBeyondTheCalculation", 1, {{"1e40", "0", "0"}}, {11}},
        RowsCase{"LoadBeyondEveryNumber", 1, {{"1e400", "0", "0"}}, {11}},
        RowsCase{"LoadJustBeyondTheLargestTaken", 1, {{"1.0001e20", "0", "0"}}, {11}},
        RowsCase{"LargestLoadTaken", 1, {{"1e20", "0", "0"}}, {}},
        RowsCase{"TooLargeHidesItsDistance", 1, {{"1e21", "7", "0"}, {"1", "1", "0"}}, {11, 8}}),
    [](const auto& row) { return std::string(row.param.name); });

// The message of a load too large names its row; a negative load still gets message 2.
TEST(LoadForms, ALoadTooLargeForTheCalculationIsRefusedByItsRow) {
    // A uniform row of 1e40 is refused by row 2's message 11. On the point form, row 3's negative
    // load gives 2 and row 4's 5e37 gives 11, which names row 4.
    Varibles v = twoSpansWithOverhangs();
    UniformLoadForm uniform(v, 1);
    type(uniform, {{"1", "0", "3"}, {"1e40", "3", "0"}});
    ScriptedPrompt prompt;
    EXPECT_FALSE(uniform.OK(prompt));
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, tooLargeMessage(2));
    EXPECT_EQ(prompt.asked[0].title, "ข้อผิดพลาดหมายเลข 11");
    // A refused OK commits no count, even though the rows were written through.
    EXPECT_EQ(v.NumUload[1], 0);

    PointLoadForm point(v, 2);
    type(point, {{"2", "1"}, {"3", "2"}, {"-1", "3"}, {"5e37", "4"}});
    ScriptedPrompt again;
    EXPECT_FALSE(point.OK(again));
    EXPECT_EQ(messageNumbers(again), (std::vector<int>{2, 11}));
    EXPECT_EQ(again.asked.at(1).text, tooLargeMessage(4));
    EXPECT_EQ(v.NumPload[2], 0);
}

// Rows raised one at a time on a span without loads, each showing what the dialog
// proposes: OK takes them all as shown.
struct ProposedRows {
    const char* name;
    // Both interior spans get this length; the overhangs stay 2 m and 3 m.
    float interior;  // length of spans 1 and 2
    int span;
};

class UniformRowsProposed : public ::testing::TestWithParam<ProposedRows> {};

TEST_P(UniformRowsProposed, PassTheChecks) {
    const ProposedRows& c = GetParam();
    Varibles v = MakeBeam({c.interior, c.interior}, 2, 3);
    // Each row count from 1 to kMaxLoadRows gets a fresh form. Rows are raised one at a time with
    // a Plot after each, so every proposal sees the rows above it, as in the dialog.
    for (int rows = 1; rows <= kMaxLoadRows; ++rows) {
        UniformLoadForm form(v, c.span);
        RecordingSurface s;
        for (int n = 1; n <= rows; ++n) {
            form.setRowCount(n);
            form.Plot(s);
        }
        ScriptedPrompt prompt;
        // Whatever the span length, OK must accept exactly what was proposed.
        EXPECT_TRUE(form.OK(prompt)) << rows << " rows";
        EXPECT_EQ(messageNumbers(prompt), std::vector<int>{}) << rows << " rows";
        EXPECT_EQ(v.NumUload[c.span], rows);
        // Cancel clears the span's uniform loads, so the next pass starts from an empty span
        // again.
        form.Cancel();
    }
}

// The very short lengths and 2.0005 m check that proposals shown to three decimals still pass the
// checks when read back.
INSTANTIATE_TEST_SUITE_P(UniformLoadForm, UniformRowsProposed,
                         ::testing::Values(ProposedRows{"InteriorSpan", 6, 1}, ProposedRows{"LeftOverhang", 6, 0},
                                           ProposedRows{"RightOverhang", 6, 3},
                                           ProposedRows{"SpanOfOneSample", 0.01f, 2},
                                           ProposedRows{"SpanOfFewSamples", 0.013f, 1},
                                           ProposedRows{"OffTheThousandths", 2.0005f, 2}),
                         [](const auto& row) { return std::string(row.param.name); });

// A row proposed after one that ends before the span's end starts where it ends.
TEST(UniformLoadForm, AProposedRowFollowsOnWhereThereIsRoomElseSharesTheRest) {
    Varibles v = twoSpansWithOverhangs();
    UniformLoadForm form(v, 1);
    RecordingSurface s;
    // Row 1 runs from a = 1 to 6 − 2 = 4 m, so the proposal for row 2 starts at 4.000.
    type(form, {{"1", "1", "2"}});
    form.setRowCount(2);
    EXPECT_EQ(rowsShown(form.Plot(s))[1], (std::vector<std::string>{"0.500", "4.000", "0.000"}));
    form.setRowCount(3);
    // Row 2 reaches the end: row 3 takes the second half of what row 2 covers.
    EXPECT_EQ(rowsShown(form.Plot(s))[2], (std::vector<std::string>{"0.500", "5.000", "0.000"}));
    ScriptedPrompt prompt;
    EXPECT_TRUE(form.OK(prompt));
}

TEST(UniformLoadForm, OkKeepsTheRowsShownAndClearsTheRest) {
    Varibles v = twoSpansWithOverhangs();
    UniformLoadForm form(v, 2);
    // Four rows are typed, then the count is cut to three, so row 4's written-through values must
    // be cleared by OK.
    type(form, {{"1", "0", "4"}, {"2", "2", "2"}, {"3", "4", "0"}, {"4", "5", "0"}});
    form.setRowCount(3);
    ScriptedPrompt prompt;
    ASSERT_TRUE(form.OK(prompt));
    EXPECT_EQ(v.NumUload[2], 3);
    // The arguments follow the order (L, W, a, c): row 2 has W = 2, a = 2 and c = 2 on the 6 m
    // span.
    EXPECT_EQ(v.Uload[2][2], MakeUniformLoad(6, 2, 2, 2));
    // The derived lengths are L − c = 6 − 2 = 4 and L − a = 6 − 2 = 4.
    EXPECT_EQ(v.Uload[2][2].LMinusC, 4.0f);
    EXPECT_EQ(v.Uload[2][2].LMinusA, 4.0f);
    EXPECT_EQ(v.Uload[2][4], UloadData{});
}

TEST(UniformLoadForm, CancelRemovesTheSpansUniformLoadsOnly) {
    Varibles v = twoSpansWithOverhangs();
    AddUniform(v, 1, 1, 0, 0);
    AddUniform(v, 1, 2, 1, 1);
    AddPoint(v, 1, 3, 2);
    UniformLoadForm form(v, 1);
    // The form takes its row count from the span's existing uniform loads.
    EXPECT_EQ(form.RowCount(), 2);
    form.Cancel();
    EXPECT_EQ(v.NumUload[1], 0);
    // Every slot from 0 to 6 must be back to a default UloadData.
    for (int j = 0; j <= 6; ++j) EXPECT_EQ(v.Uload[1][j], UloadData{}) << j;
    // Point loads on the same span stay untouched.
    EXPECT_EQ(v.NumPload[1], 1);
    EXPECT_EQ(v.Pload[1][1].P, 3);
}

// Closed by the title bar: the loads and count as they were when the dialog opened,
// though its defaults and edits had been written through.
TEST(UniformLoadForm, ClosingByTheTitleBarPutsBackWhatWasThere) {
    Varibles v = twoSpansWithOverhangs();
    AddUniform(v, 1, 0.12345f, 0, 0);
    const Varibles before = v;
    UniformLoadForm form(v, 1);
    type(form, {{"-5", "-1", "9"}, {"1", "2", "3"}});
    // Proves that the typed rows had reached the model before Restore.
    ASSERT_NE(v.Uload[1][1].W, before.Uload[1][1].W);
    form.Restore();
    EXPECT_EQ(v.Uload[1], before.Uload[1]);
    EXPECT_EQ(v.NumUload[1], 1);
}

// ---- Point loads ----

TEST(PointLoadForm, OpensWithALoadAtMidspanOrAtTheLeftFreeEnd) {
    // On the 6 m interior span the default point load sits at midspan, d = 3. On the left overhang
    // it sits at the free end, d = 0.
    Varibles v = twoSpansWithOverhangs();
    PointLoadForm interior(v, 1);
    RecordingSurface s;
    EXPECT_EQ(rowsShown(interior.Plot(s)), (std::vector<std::vector<std::string>>{{"1.000", "3.000"}}));
    EXPECT_EQ(v.Pload[1][1].P, 1.0f);
    EXPECT_EQ(v.Pload[1][1].D, 3.0f);
    PointLoadForm left(v, 0);
    EXPECT_EQ(rowsShown(left.Plot(s)), (std::vector<std::vector<std::string>>{{"1.000", "0.000"}}));
    interior.setRowCount(2);
    // Row 2 on the interior span is proposed halfway between row 1 at 3 m and the span's end at 6
    // m, giving 4.500.
    EXPECT_EQ(rowsShown(interior.Plot(s))[1], (std::vector<std::string>{"1.000", "4.500"}));
    EXPECT_EQ(v.NumPload[1], 0);
}

// Row 2: x = 1.3, y = 1.95.
TEST(PointLoadForm, SchematicAndBoxPlaces) {
    Varibles v = twoSpansWithOverhangs();
    // Span 3 is the right overhang. The box places match the uniform form's rows: tops at 1.05 and
    // 2.03.
    PointLoadForm form(v, 3);
    form.setRowCount(2);
    RecordingSurface s(600, 450);
    const std::vector<EntryBox> boxes = form.Plot(s);
    EXPECT_NEAR(boxOf(boxes, PointLoadForm::P, 2).left, 1.3, 1e-9);
    EXPECT_NEAR(boxOf(boxes, PointLoadForm::P, 2).top, 1.05, 1e-9);
    EXPECT_NEAR(boxOf(boxes, PointLoadForm::D, 2).left, 1.53, 1e-9);
    EXPECT_NEAR(boxOf(boxes, PointLoadForm::D, 2).top, 2.03, 1e-9);
    dorvek::test::expectGoldenDrawing("beam_point_form.txt", s.primitives());
}

class PointLoadChecks : public ::testing::TestWithParam<RowsCase> {};

TEST_P(PointLoadChecks, EveryFailedCheckInRowOrder) { expectChecks<PointLoadForm>(GetParam(), &Varibles::NumPload); }

// Distances are measured from the span's left end. On the right overhang, d = 0 is its support and
// 3 is its free end; on the left overhang, 0 is the free end and 2 is the support. Each failing
// check of each row is reported, hence 5 and 6 twice for two loads at 0. Rows 4, 3, 5 give a
// single 6.
INSTANTIATE_TEST_SUITE_P(
    PointLoadForm, PointLoadChecks,
    ::testing::Values(RowsCase{"ZeroLoadPasses", 1, {{"0", "3"}}, {}},
                      RowsCase{"AtTheRightFreeEnd", 3, {{"1", "3"}}, {}},
                      RowsCase{"OnTheRightSupport", 1, {{"1", "6"}}, {5}},
                      RowsCase{"AtTheLeftFreeEnd", 0, {{"1", "0"}}, {}},
                      RowsCase{"OnTheLeftSupport", 1, {{"1", "0"}}, {5}},
                      RowsCase{"OnTheRightOverhangsSupport", 3, {{"1", "0"}}, {5}},
                      RowsCase{"OnTheLeftOverhangsSupport", 0, {{"1", "2"}}, {5}},
                      RowsCase{"TwoOnTheSupport", 1, {{"1", "0"}, {"1", "0"}}, {5, 6, 5, 6}},
                      RowsCase{"SamePlace", 1, {{"1", "2"}, {"1", "2"}}, {6}},
                      RowsCase{"SamePlaceOnTheLeftOverhang", 0, {{"1", "0.5"}, {"1", "0.5"}}, {6}},
                      RowsCase{"LeftFreeEndThenFurtherIn", 0, {{"1", "0"}, {"1", "1"}}, {}},
                      RowsCase{"NegativeLoadHidesItsPlace", 1, {{"-1", "0"}}, {2}},
                      RowsCase{"OutOfOrder", 2, {{"1", "4"}, {"1", "3"}, {"1", "5"}}, {6}},
                      RowsCase{"LoadBeyondTheCalculation", 1, {{"1e40", "3"}}, {11}},
                      RowsCase{"LargestLoadTaken", 1, {{"1e20", "3"}}, {}},
                      RowsCase{"TooLargeHidesItsPlace", 1, {{"1e39", "0"}}, {11}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PointLoadForm, OkCommitsAndCancelRemovesEveryPointLoadOfTheSpan) {
    Varibles v = twoSpansWithOverhangs();
    PointLoadForm form(v, 2);
    // Three rows are committed on span 2, and the second holds P = 3 at d = 2.5.
    type(form, {{"2", "1"}, {"3", "2.5"}, {"4", "5"}});
    ScriptedPrompt prompt;
    ASSERT_TRUE(form.OK(prompt));
    EXPECT_EQ(v.NumPload[2], 3);
    EXPECT_EQ(v.Pload[2][2], (PloadData{3, 2.5f}));

    PointLoadForm again(v, 2);
    // A second form opened on the committed loads shows all three rows.
    EXPECT_EQ(again.RowCount(), 3);
    again.Cancel();
    EXPECT_EQ(v.NumPload[2], 0);
    // Cancel empties every slot from 0 to 6, not only the rows that were shown.
    for (int j = 0; j <= 6; ++j) EXPECT_EQ(v.Pload[2][j], PloadData{}) << j;
}

TEST(PointLoadForm, ClosingByTheTitleBarPutsBackWhatWasThere) {
    Varibles v = twoSpansWithOverhangs();
    AddPoint(v, 1, 2, 1.23456f);
    const Varibles before = v;
    PointLoadForm form(v, 1);
    type(form, {{"7", "7"}, {"1", "1"}});
    // Restore puts back the loads and count from when the form was constructed, undoing both rows
    // typed.
    form.Restore();
    EXPECT_EQ(v.Pload[1], before.Pload[1]);
    EXPECT_EQ(v.NumPload[1], 1);
}

// ---- Reading a box ----

TEST(LoadEntry, LeadingNumberHeldWithinTheFloatRange) {
    // Only the leading number is read. Spaces are skipped, even inside it (" 1 .5 " reads 1.5),
    // and trailing text is ignored. No number reads as 0, and values beyond the float range are
    // held at ±FLT_MAX.
    const std::pair<const char*, float> cases[] = {
        {"2.5", 2.5f}, {" 1 .5 ", 1.5f}, {"3x", 3.0f}, {"abc", 0.0f}, {"", 0.0f},
        {"1e39", FLT_MAX}, {"-1e39", -FLT_MAX}, {"1e400", FLT_MAX}, {" -1e400", -FLT_MAX}};
    for (const auto& [text, want] : cases) EXPECT_EQ(ReadLoadEntry(text), want) << text;
}
