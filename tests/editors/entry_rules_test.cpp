// The entry rules every table editor shares, each tested on every editor by one table of
// cases over the example floor: a refused entry puts the field back to the value it had
// when its cell was chosen, in the model and in the cell; only a change of a stored
// value goes through the change door.
#include <gtest/gtest.h>

#include <string>

#include "common/scripted_prompt.h"
#include "editors/beameditor.h"
#include "editors/columnnodeeditor.h"
#include "editors/loadeditors.h"
#include "editors/nodeeditor.h"
#include "editors/nodestatus.h"
#include "editors/sectioneditors.h"
#include "editors/slabeditor.h"
#include "tests/support/files.h"
#include "tests/support/floors.h"

using namespace dorvek;
using namespace dorvek::test;

namespace {

// What the window does when a cell is chosen: the text the editor gives goes into the
// entry box, whose change is handed back.
void choose(TableEditor& ed, int row, int col) {
    if (const auto text = ed.Click(row, col)) ed.Change(*text);
}

// Types the text key by key, each key a change of the entry box; the editor's answer to
// the last key.
std::optional<std::string> typeKeys(TableEditor& ed, const std::string& text) {
    std::optional<std::string> last;
    for (std::size_t k = 1; k <= text.size(); ++k) last = ed.Change(text.substr(0, k));
    return last;
}

struct RefusalCase {
    const char* name;
    TableEditorSetup (*setup)();
    int row, col;
    const char* typed;  // every shorter start is taken, the whole text is refused
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusedEntry : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedEntry, PutsBackTheValueTheCellHadWhenChosen) {
    const RefusalCase& c = GetParam();
    Project p = SmallFloor();
    ScriptedPrompt prompt;
    TableEditor ed(p, prompt, c.setup());
    ed.Load();
    choose(ed, c.row, c.col);
    const Project chosen = p;
    const std::string shown = ed.grid().text(c.row, c.col);
    const std::optional<std::string> restored = typeKeys(ed, c.typed);
    // Model, cell and entry box agree on the value of the choice.
    EXPECT_TRUE(SameModel(p, chosen));
    ExpectSameModelTables(p, chosen);
    EXPECT_EQ(ed.grid().text(c.row, c.col), shown);
    EXPECT_EQ(restored, shown);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].title, kTitleError);
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
}

INSTANTIATE_TEST_SUITE_P(
    EveryEditor, RefusedEntry,
    ::testing::Values(
        RefusalCase{"NodeXBeyondReals", NodeEditorSetup, 3, 1, "5e40"},
        RefusalCase{"SlabCornerBeyondSixteenBits", SlabEditorSetup, 1, 2, "99999"},
        RefusalCase{"SlabThicknessBeyondReals", SlabEditorSetup, 2, 7, "1e40"},
        RefusalCase{"SlabKindBeyondAByte", SlabEditorSetup, 2, 8, "300"},
        RefusalCase{"BeamFirstNodeBeyondSixteenBits", BeamEditorSetup, 3, 2, "99999"},
        RefusalCase{"BeamWidthBeyondReals", BeamSectionEditorSetup, 1, 1, "5e40"},
        RefusalCase{"ColumnSideBeyondReals", ColumnSectionEditorSetup, 2, 1, "5e40"},
        RefusalCase{"WallLoadBeyondReals", WallLoadEditorSetup, 4, 3, "5e40"},
        RefusalCase{"PointLoadBelowReals", PointLoadEditorSetup, 3, 5, "-1e40"},
        RefusalCase{"ColumnStatusBeyondAByte", ColumnNodeEditorSetup, 1, 1, "300"},
        RefusalCase{"ColumnSectionBeyondSixteenBits", ColumnNodeEditorSetup, 1, 2, "99999"},
        // 2 is taken at a node without a column, 25 is out of range: back to 0, not 2.
        RefusalCase{"CrossingStatusOutOfRange", NodeStatusEditorSetup, 2, 1, "25"}),
    [](const ::testing::TestParamInfo<RefusalCase>& i) { return std::string(i.param.name); });

// Choosing a cell and taking its text changes nothing, so nothing goes through the door;
// a typed value that differs does, and one equal to the stored value does not.
struct DoorCase {
    const char* name;
    TableEditorSetup (*setup)();
    int row, col;
    const char* same;   // pasted: the value the field holds
    const char* other;  // pasted: another value
};
void PrintTo(const DoorCase& c, std::ostream* os) { *os << c.name; }

class ChangeDoor : public ::testing::TestWithParam<DoorCase> {};

TEST_P(ChangeDoor, OnlyAChangedValueGoesThrough) {
    const DoorCase& c = GetParam();
    Project p = SmallFloor();
    p.results().ResultsValid = true;
    int told = 0;
    p.Listeners.add([&] { ++told; });
    ScriptedPrompt prompt;
    TableEditor ed(p, prompt, c.setup());
    ed.Load();
    choose(ed, c.row, c.col);
    choose(ed, c.row == 1 ? 2 : 1, c.col);
    choose(ed, c.row, c.col);
    ed.Change(c.same);
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(p.results().ResultsValid);
    ed.Change(c.other);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(p.results().ResultsValid);
    EXPECT_TRUE(prompt.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryEditor, ChangeDoor,
    ::testing::Values(DoorCase{"NodeY", NodeEditorSetup, 7, 2, "5", "5.5"},
                      DoorCase{"SlabLiveLoad", SlabEditorSetup, 6, 6, "0.3", "0.35"},
                      DoorCase{"SlabKind", SlabEditorSetup, 2, 8, "2", "1"},
                      DoorCase{"BeamSectionType", BeamEditorSetup, 6, 3, "2", "1"},
                      DoorCase{"BeamDepth", BeamSectionEditorSetup, 1, 2, "0.40", "0.45"},
                      DoorCase{"ColumnCover", ColumnSectionEditorSetup, 2, 3, "0.025", "0.03"},
                      DoorCase{"WallEndNode", WallLoadEditorSetup, 1, 2, "5", "4"},
                      DoorCase{"PointLoad", PointLoadEditorSetup, 3, 5, "4", "4.5"},
                      DoorCase{"ColumnSection", ColumnNodeEditorSetup, 3, 2, "2", "1"},
                      DoorCase{"CrossingStatus", NodeStatusEditorSetup, 13, 1, "2", "0"}),
    [](const ::testing::TestParamInfo<DoorCase>& i) { return std::string(i.param.name); });

// A value held finer than its column shows is a change when its cell is chosen: the
// shown text is stored, through the door once.
TEST(ChangeDoor, ChoosingACellOfAFinerValueStoresTheShownOne) {
    Project p = SmallFloor();
    p.change([&](Model& m) { m.Nodes[3].X = 4.004f; });
    p.results().ResultsValid = true;
    int told = 0;
    p.Listeners.add([&] { ++told; });
    ScriptedPrompt prompt;
    TableEditor ed(p, prompt, NodeEditorSetup());
    ed.Load();
    choose(ed, 3, 1);
    EXPECT_EQ(p.model().Nodes[3].X, 4.0f);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(p.results().ResultsValid);
}

}  // namespace
