// The table-editor pattern on the node editor and the slab editor: grid set-up, click,
// write-through of every entry, numbers that do not fit, accept and the one door.
#include <gtest/gtest.h>

#include <new>

#include "common/scripted_prompt.h"
#include "editors/nodeeditor.h"
#include "editors/slabeditor.h"
#include "tests/editors/editor_fixtures.h"
#include "tests/support/param_names.h"

using namespace dorvek;
using namespace dorvek::test;

namespace {

struct NodeEditorTest : ::testing::Test {
    Project p = TwoBays();
    ScriptedPrompt prompt;
    TableEditor ed{p, prompt, NodeEditorSetup()};
    void SetUp() override { ed.Load(); }
};

}  // namespace

TEST_F(NodeEditorTest, GridHasHeaderNumberingAndFormattedCoordinates) {
    const Grid& g = ed.grid();
    EXPECT_EQ(g.rows(), 7);
    EXPECT_EQ(g.cols(), 3);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), 1);
    EXPECT_EQ(g.text(0, 0), "จุดต่อที่");
    EXPECT_EQ(g.text(0, 1), "พิกัด X (m)");
    EXPECT_EQ(g.text(0, 2), "พิกัด Y ( m )");
    EXPECT_EQ(g.colWidth(0), 800);
    EXPECT_EQ(g.colWidth(2), 1000);
    EXPECT_EQ(g.text(6, 0), "6");
    EXPECT_EQ(g.text(2, 1), "4.00");
    EXPECT_EQ(g.text(6, 2), "5.00");
    // This grid centres its headers like its data.
    EXPECT_EQ(g.alignment(0, 1), kAlignCenterCenter);
    EXPECT_EQ(g.alignment(3, 2), kAlignCenterCenter);
    // After set-up the last cell written is current: the last node's Y.
    EXPECT_EQ(g.row(), 6);
    EXPECT_EQ(g.col(), 2);
}

TEST_F(NodeEditorTest, TypingBeforeAnyClickEditsTheLastNodesY) {
    ed.Change("7.25");
    EXPECT_FLOAT_EQ(p.model().Nodes[6].Y, 7.25f);
    EXPECT_EQ(ed.grid().text(6, 2), "7.25");
}

TEST_F(NodeEditorTest, AClickTakesTheShownTextAndRoundsAFinerValue) {
    p.change([&](Model& m) { m.Nodes[3].X = 1.23456f; });
    ed.Load();
    const auto text = ed.Click(3, 1);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "1.23");
    // The window puts the text into the entry box, whose change stores it.
    ed.Change(*text);
    EXPECT_EQ(p.model().Nodes[3].X, 1.23f);
    // A click on the numbering column selects nothing: the current cell is copied.
    EXPECT_EQ(*ed.Click(5, 0), "1.23");
}

TEST_F(NodeEditorTest, TheCellShowsWhatWasTypedAndTheModelItsNumber) {
    ed.Click(2, 1);
    ed.Change("1.5m");
    EXPECT_EQ(ed.grid().text(2, 1), "1.5m");
    EXPECT_EQ(p.model().Nodes[2].X, 1.5f);
    ed.Load();  // opened again: the formatted value
    EXPECT_EQ(ed.grid().text(2, 1), "1.50");
}

TEST_F(NodeEditorTest, AcceptChecksNothingAndGoesThroughTheDoor) {
    p.change([&](Model& m) { m.Nodes[1] = m.Nodes[2]; });  // two nodes at one place are fine here
    int told = 0;
    p.Listeners.add([&] { ++told; });
    p.results().ResultsValid = true;
    EXPECT_TRUE(ed.Accept());
    EXPECT_FALSE(p.results().ResultsValid);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(prompt.asked.empty());
}

// How a typed text is stored into the fields of each kind.
struct EntryCase {
    const char* typed;
    int col;  // column of the slab grid
    double stored;
};

// The column's field and the text typed into it.
std::string slabEntryName(const ::testing::TestParamInfo<EntryCase>& info) {
    static const char* const fields[] = {"", "NodeI", "NodeJ", "NodeK", "NodeL",
                                         "AddDeadLoad", "LiveLoad", "Thickness", "SlabKind"};
    return std::string(fields[info.param.col]) + "_" + textName(info.param.typed);
}

class SlabEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(SlabEntry, StoredAsTheFieldTakesIt) {
    Project p = TwoBays();
    p.change([&](Model& m) { m.Slabs[2] = SlabRecord{9, 9, 9, 9, 9, 9, 9, 9}; });
    ScriptedPrompt prompt;
    TableEditor ed(p, prompt, SlabEditorSetup());
    ed.Load();
    ed.Click(2, GetParam().col);
    ed.Change(GetParam().typed);
    const SlabRecord& s = p.model().Slabs[2];
    const double fields[] = {0, double(s.NodeI), double(s.NodeJ), double(s.NodeK), double(s.NodeL),
                             s.AddDeadLoad,      s.LiveLoad,      s.Thickness,       double(s.SlabKind)};
    EXPECT_EQ(fields[GetParam().col], GetParam().stored);
    EXPECT_EQ(ed.grid().text(2, GetParam().col), GetParam().typed);
    EXPECT_TRUE(prompt.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlabEntry,
    ::testing::Values(EntryCase{"2.5", 1, 2}, EntryCase{"3.5", 2, 4}, EntryCase{"-2.5", 3, -2},
                      EntryCase{"1 2", 4, 12}, EntryCase{"abc", 1, 0}, EntryCase{"-", 2, 0}, EntryCase{"", 3, 0},
                      EntryCase{"32767", 4, 32767}, EntryCase{"0.15", 6, 0.15f}, EntryCase{"1.5m", 5, 1.5},
                      EntryCase{"-0.2", 5, -0.2f}, EntryCase{"2.5", 8, 2}, EntryCase{"255", 8, 255},
                      EntryCase{"1e3", 7, 1000}),
    slabEntryName);

// A number that does not fit its field: the field keeps its value, the cell shows it
// again, and the user is told.
class SlabEntryNotFitting : public ::testing::TestWithParam<EntryCase> {};

TEST_P(SlabEntryNotFitting, KeepsTheFieldAndSaysSo) {
    Project p = TwoBays();
    const SlabRecord before{1, 2, 5, 4, 0.1f, 0.2f, 0.12f, 1};
    p.change([&](Model& m) { m.Slabs[1] = before; });
    ScriptedPrompt prompt;
    TableEditor ed(p, prompt, SlabEditorSetup());
    ed.Load();
    const std::optional<std::string> shown = ed.Click(1, GetParam().col);
    EXPECT_EQ(ed.Change(GetParam().typed), shown);
    EXPECT_EQ(p.model().Slabs[1], before);
    EXPECT_EQ(ed.grid().text(1, GetParam().col), shown);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, kMsgBadInput);
    EXPECT_EQ(prompt.asked[0].title, kTitleError);
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlabEntryNotFitting,
                         ::testing::Values(EntryCase{"32768", 1, 0}, EntryCase{"-32769", 2, 0},
                                           EntryCase{"1e6", 3, 0}, EntryCase{"256", 8, 0}, EntryCase{"-1", 8, 0},
                                           EntryCase{"1e39", 5, 0}, EntryCase{"-4e38", 6, 0},
                                           EntryCase{"1e400", 7, 0}),
                         slabEntryName);

TEST(TableEditor, AnEmptyTableShowsTheHeaderAloneAndAcceptsAtOnce) {
    Project p = TwoBays(0);
    p.results().ResultsValid = true;
    ScriptedPrompt prompt;
    TableEditor ed(p, prompt, SlabEditorSetup());
    ed.Load();
    EXPECT_EQ(ed.grid().rows(), 1);
    ed.Change("5");  // the current cell is a header: nothing reaches the model
    EXPECT_EQ(p.model().Slabs[0], SlabRecord{});
    EXPECT_TRUE(ed.Accept());
    EXPECT_FALSE(p.results().ResultsValid);
}

// Each entry goes into the model and through the door at once; a failed accept keeps
// the edits and tells nobody again.
TEST(TableEditor, AFailedAcceptKeepsEveryEdit) {
    Project p = TwoBays();
    p.change([&](Model& m) { m.Slabs[1] = SlabRecord{1, 2, 5, 4, 0, 0, 0, 0}; });
    p.results().ResultsValid = true;
    int told = 0;
    p.Listeners.add([&] { ++told; });
    ScriptedPrompt prompt;
    TableEditor ed(p, prompt, SlabEditorSetup());
    ed.Load();
    ed.Click(1, 6);
    ed.Change("0.3");
    ed.Click(2, 1);
    ed.Change("3");  // slab 2 now runs from node 3 to node 0
    EXPECT_FALSE(ed.Accept());
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{std::string(kMsgSlabCorners) + "2"});
    EXPECT_EQ(p.model().Slabs[1].LiveLoad, 0.3f);
    EXPECT_EQ(p.model().Slabs[2].NodeI, 3);
    EXPECT_FALSE(p.results().ResultsValid);
    EXPECT_EQ(told, 2);
    // Corrected, accepted: through the door once more.
    p.change([&](Model& m) { m.Slabs[2] = SlabRecord{2, 3, 6, 5, 0, 0, 0, 0}; });
    const int corrected = told;
    p.results().ResultsValid = true;
    EXPECT_TRUE(ed.Accept());
    EXPECT_FALSE(p.results().ResultsValid);
    EXPECT_EQ(told, corrected + 1);
}

// Whatever a record's check throws (here memory running out), the accept refuses with its
// one message and leaves the model and its results as they were.
TEST(TableEditor, AnyFailureOfTheChecksIsRefusedWithItsMessage) {
    Project p = TwoBays();
    p.results().ResultsValid = true;
    ScriptedPrompt prompt;
    TableEditorSetup setup = SlabEditorSetup();
    setup.Check = [](const Project&, int) -> std::optional<std::string> { throw std::bad_alloc(); };
    TableEditor ed(p, prompt, setup);
    ed.Load();
    EXPECT_FALSE(ed.Accept());
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{kMsgBadInput});
    EXPECT_TRUE(p.results().ResultsValid);
}

// A count the table does not hold (a damaged file): the rows that could be read are
// shown, and choosing or typing into a row beyond the table is refused with the entry's
// message, leaving the model as it was.
TEST(TableEditor, ARowBeyondItsTableIsRefused) {
    Project p = TwoBays();
    p.change([&](Model& m) { m.Heading.SlabCount = 4; });  // the table holds 2
    const Project before = p;
    ScriptedPrompt prompt;
    TableEditor ed(p, prompt, SlabEditorSetup());
    ed.Load();
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{kMsgBadInput});
    EXPECT_EQ(ed.grid().rows(), 5);
    EXPECT_EQ(ed.Click(4, 6), std::optional<std::string>(""));
    EXPECT_EQ(ed.Change("0.3"), std::optional<std::string>(""));
    EXPECT_EQ(ed.grid().text(4, 6), "");
    EXPECT_EQ(prompt.messages(), (std::vector<std::string>{kMsgBadInput, kMsgBadInput}));
    EXPECT_EQ(ed.NextInColumn(), std::optional<std::string>(""));
    EXPECT_EQ(p.model().Slabs, before.model().Slabs);
}
