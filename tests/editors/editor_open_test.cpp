// What the editors do beyond the pattern: what opening writes into the model, the
// conversions of their own columns, the slab preset and the column-node entry trap.
#include <gtest/gtest.h>

#include <functional>

#include "editors/beameditor.h"
#include "editors/columnnodeeditor.h"
#include "editors/loadeditors.h"
#include "editors/sectioneditors.h"
#include "editors/slabeditor.h"
#include "model/rules.h"
#include "tests/editors/editor_fixtures.h"

using namespace dorvek;
using namespace dorvek::test;

// TwoBays(3) gives three beam lines and three section types, so a section type of 2 is in range.
TEST(BeamEditorOpening, ALineOfSeveralSectionsBecomesOneFromItsFirstToItsEndNode) {
    Project p = TwoBays(3);
    p.change([&](Model& m) {
        BeamRecord& b = m.Beams[1];
        b.SectionCount = 3;  // 1 -> 2 -> 3 along y = 0, stored by an older version
        b.Node[0] = 1;
        b.Node[1] = 2;
        b.Node[2] = 2;
        b.Node[3] = 3;
        b.SecType[1] = 2;
        b.SecType[2] = 1;
        m.Beams[2].SectionCount = 1;  // 4 -> 6 with section type 0
        m.Beams[2].Node[0] = 4;
        m.Beams[2].Node[1] = 6;
        m.Beams[3].SectionCount = 9;  // unreadable: only the count is mended
        m.Beams[3].Node[0] = 1;
        m.Beams[3].Node[1] = 4;
    });
    // PrepareBeamLines collapses beam 1 to one section from node 1 to node 3 and keeps SecType[1]
    // = 2. Beam 3's count of 9 becomes 1 while its nodes 1 and 4 stay.
    PrepareBeamLines(p);
    EXPECT_EQ(p.model().Beams[1].SectionCount, 1);
    EXPECT_EQ(p.model().Beams[1].Node[0], 1);
    EXPECT_EQ(p.model().Beams[1].Node[1], 3);
    EXPECT_EQ(p.model().Beams[1].SecType[1], 2);
    EXPECT_EQ(BeamLineEnds(p.model().Beams[1]), (BeamEndNodes{1, 3}));
    EXPECT_EQ(p.model().Beams[3].SectionCount, 1);

    ScriptedPrompt prompt;
    TableEditor ed(p, prompt, BeamEditorSetup());
    ed.Load();
    // Two fixed columns are on the left; column 1 shows the first node and column 4 the end node.
    EXPECT_EQ(ed.grid().fixedCols(), 2);
    EXPECT_EQ(ed.grid().text(1, 1), "1");
    EXPECT_EQ(ed.grid().text(1, 4), "3");
    EXPECT_EQ(ed.grid().text(2, 3), "1");  // section type 0 shown and stored as 1
    EXPECT_EQ(p.model().Beams[2].SecType[1], 1);
    EXPECT_EQ(ed.grid().row(), 3);  // the last line's end node
    EXPECT_EQ(ed.grid().col(), 4);
    // After the mending above, all three lines pass every check, so the accept closes the editor.
    EXPECT_TRUE(ed.Accept()) << (prompt.asked.empty() ? "" : prompt.asked[0].text);
}

TEST(SectionEditorOpening, CoversNotAboveZeroTakeTheirDefaults) {
    Project p = TwoBays();
    p.change([&](Model& m) {
        // A top cover of 0 and a bottom cover of -0.01 are both not above zero, so opening
        // replaces both with 0.03.
        m.BeamSectionTypes[1] = BeamSectionType{0.25f, 0.5f, 0, -0.01f};
        m.BeamSectionTypes[2] = BeamSectionType{0, 0, 0.04f, 0.05f};
        // A column cover of 0 becomes 0.025 on opening, shown with three decimals.
        m.ColumnSectionTypes[1] = ColumnSectionType{0.3f, 0.3f, 0, 0, 0, 0};
    });
    ScriptedPrompt prompt;
    TableEditor beams(p, prompt, BeamSectionEditorSetup());
    beams.Load();
    EXPECT_EQ(beams.grid().text(1, 3), "0.030");
    EXPECT_EQ(beams.grid().text(1, 4), "0.030");
    EXPECT_EQ(p.model().BeamSectionTypes[1], (BeamSectionType{0.25f, 0.5f, 0.03f, 0.03f}));
    EXPECT_EQ(p.model().BeamSectionTypes[2], (BeamSectionType{0, 0, 0.04f, 0.05f}));  // sizes 0 stay 0
    TableEditor columns(p, prompt, ColumnSectionEditorSetup());
    columns.Load();
    EXPECT_EQ(columns.grid().text(1, 3), "0.025");
    EXPECT_EQ(p.model().ColumnSectionTypes[1].Cover, 0.025f);
    // Filled row after row: the last type's cover is current.
    EXPECT_EQ(columns.grid().row(), 2);
    EXPECT_EQ(columns.grid().col(), 3);
}

// One beam type whose covers opening sets to 0.03; column 4 is its bottom cover.
TEST(SectionEditorOpening, ACoverTypedAsZeroAfterOpeningFails) {
    Project p = TwoBays(1);
    p.change([&](Model& m) { m.BeamSectionTypes[1] = BeamSectionType{0.25f, 0.5f, 0, 0}; });
    ScriptedPrompt prompt;
    TableEditor ed(p, prompt, BeamSectionEditorSetup());
    ed.Load();
    ed.Click(1, 4);
    // Opening does not run again, so the typed 0 stays, and the accept reports it with the
    // section-sizes message.
    ed.Change("0");
    EXPECT_FALSE(ed.Accept());
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{std::string(kMsgBeamSectionSizes) + "1"});
}

TEST(ColumnSectionEntry, HoldsWhatTheColumnShows) {
    Project p = TwoBays(1);
    ScriptedPrompt prompt;
    TableEditor ed(p, prompt, ColumnSectionEditorSetup());
    ed.Load();
    struct Typed {
        int col;
        const char* text;
        float stored;
    };
    for (const Typed& t : {Typed{1, "0.456", 0.46f}, Typed{2, "0.455", 0.46f}, Typed{3, "0.0249", 0.025f},
                           Typed{3, "0.0244", 0.024f}, Typed{1, "-0.125", -0.13f}, Typed{2, "3", 3.0f}}) {
        ed.Click(1, t.col);
        ed.Change(t.text);
        const ColumnSectionType& c = p.model().ColumnSectionTypes[1];
        const float got = t.col == 1 ? c.SideA : t.col == 2 ? c.SideB : c.Cover;
        EXPECT_EQ(got, t.stored) << t.text;
        EXPECT_EQ(ed.grid().text(1, t.col), t.text);  // the cell keeps the typed text
    }
    // Beam sections store the typed number itself.
    TableEditor beams(p, prompt, BeamSectionEditorSetup());
    beams.Load();
    beams.Click(1, 1);
    beams.Change("0.456");
    EXPECT_EQ(p.model().BeamSectionTypes[1].Width, 0.456f);
}

TEST(PointLoadEditorOpening, BringsTheNodeRecordsToTheNodesAndCopiesTheirPlaces) {
    Project p = TwoBays();
    // A project that holds fewer node records than nodes.
    p.change([&](Model& m) {
        // Only three records exist for six nodes. Record 2 holds a wrong place (9, 9), a load of
        // 1.5, column status and section 2.
        m.Heading.NodeRecordCount = 3;
        m.NodeRecords.reset(3);
        m.NodeRecords[2] = NodeRecord{9, 9, 1.5f, kNodeColumn, 2};
        m.NodeRecords[3] = NodeRecord{0, 0, 0, 3, 0};
    });
    // Grows the records to the node count. It copies each node's coordinates into its record and
    // keeps the load, status and section, so record 2 becomes (4, 0). Records 4 to 6 start from
    // zeros apart from their place.
    PreparePointLoads(p);
    EXPECT_EQ(p.model().Heading.NodeRecordCount, 6);
    ASSERT_EQ(p.model().NodeRecords.count(), 6);
    EXPECT_EQ(p.model().NodeRecords[2], (NodeRecord{4, 0, 1.5f, kNodeColumn, 2}));
    EXPECT_EQ(p.model().NodeRecords[6], (NodeRecord{8, 5, 0, 0, 0}));

    ScriptedPrompt prompt;
    TableEditor ed(p, prompt, PointLoadEditorSetup());
    ed.Load();
    const Grid& g = ed.grid();
    EXPECT_EQ(g.fixedCols(), 5);
    // Record places show with two decimals, and status shows as a word in column 3. Status 3 has
    // no word and shows an empty cell.
    EXPECT_EQ(g.text(2, 1), "4.00");
    EXPECT_EQ(g.text(2, 3), "เสา");
    EXPECT_EQ(g.text(1, 3), "จุดตัดคาน");
    EXPECT_EQ(g.text(3, 3), "");  // status 3
    EXPECT_EQ(g.text(2, 4), "2");
    EXPECT_EQ(g.text(2, 5), "1.500");
    // Opening leaves the current cell on the last record's load column.
    EXPECT_EQ(g.row(), 6);
    EXPECT_EQ(g.col(), 5);
    // Only the load column is copied into the entry box.
    EXPECT_EQ(ed.Click(2, 5), std::optional<std::string>("1.500"));
    ed.Change("2.25");
    EXPECT_EQ(p.model().NodeRecords[2].PointLoad, 2.25f);

    // Fewer nodes later: the records follow the node count again.
    p.change([&](Model& m) { m.Heading.NodeCount = 4; });
    PreparePointLoads(p);
    EXPECT_EQ(p.model().Heading.NodeRecordCount, 4);
    EXPECT_EQ(p.model().NodeRecords.count(), 4);
    EXPECT_EQ(p.model().NodeRecords[2].PointLoad, 2.25f);
}

TEST(ColumnNodeEntry, ANumberThatDoesNotFitIsRefusedAndPutBack) {
    Project p = TwoBays();
    // Node 2 is a column with section 1, so a refused entry should put its status "1" or section
    // "1" back into the cell.
    p.change([&](Model& m) { m.NodeRecords[2] = NodeRecord{0, 0, 0, kNodeColumn, 1}; });
    ScriptedPrompt prompt;
    TableEditor ed(p, prompt, ColumnNodeEditorSetup());
    ed.Load();
    struct Typed {
        int col;
        const char* text;
        const char* message;
        const char* shown;
    };
    for (const Typed& t : {Typed{1, "300", kMsgColumnStatus, "1"}, Typed{1, "-1", kMsgColumnStatus, "1"},
                           Typed{2, "99999", kMsgColumnSectionRange, "1"},
                           Typed{2, "-40000", kMsgColumnSectionRange, "1"}}) {
        // Each pass clears the messages so that the size check sees only this entry's box.
        prompt.asked.clear();
        ed.Click(2, t.col);
        // Change returns the text it puts back in the cell: the stored value, not the refused
        // text.
        EXPECT_EQ(ed.Change(t.text), std::optional<std::string>(t.shown));
        EXPECT_EQ(p.model().NodeRecords[2], (NodeRecord{0, 0, 0, kNodeColumn, 1})) << t.text;
        EXPECT_EQ(ed.grid().text(2, t.col), t.shown);
        ASSERT_EQ(prompt.asked.size(), 1u) << t.text;
        // The message carries row 2, the row being edited.
        EXPECT_EQ(prompt.asked[0].text, std::string(t.message) + "2");
        EXPECT_EQ(prompt.asked[0].title, kTitleError);
        EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    }
    ed.Click(2, 1);
    ed.Change("1.5");  // halves to even: 2, a crossing
    EXPECT_EQ(p.model().NodeRecords[2].Status, 2);
}

// What opening an editor writes into the model goes through the change door, once, when
// it changes a stored value; an opening that finds every value in place writes nothing.
struct OpeningCase {
    const char* name;
    std::function<void(Project&)> before;  // on two bays with every record sound
    std::function<void(Project&)> open;
    // Expected number of listener calls: 1 when the opening rewrites stored values, 0 when it
    // finds them in place.
    int told;
};
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

// Both beams are one-section lines from node 1 to node 3 with type 1. Both section types carry
// positive covers. The node records are already matched to the nodes, so no opening has anything
// to mend.
Project soundTwoBays() {
    Project p = TwoBays();
    p.change([&](Model& m) {
        for (int k = 1; k <= 2; ++k) {
            m.Beams[k].SectionCount = 1;
            m.Beams[k].Node[0] = 1;
            m.Beams[k].Node[1] = 3;
            m.Beams[k].SecType[1] = 1;
            m.BeamSectionTypes[k] = BeamSectionType{0.2f, 0.4f, 0.03f, 0.03f};
            m.ColumnSectionTypes[k] = ColumnSectionType{0.2f, 0.2f, 0, 0, 0, 0.025f};
        }
    });
    PreparePointLoads(p);
    return p;
}

// Wraps an editor setup into an opening that loads twice. The second load finds the first one's
// writes in place, so a mended value still counts only once.
auto loadOf(TableEditorSetup (*setup)()) {
    return [setup](Project& p) {
        ScriptedPrompt prompt;
        TableEditor ed(p, prompt, setup());
        ed.Load();
        ed.Load();  // a refill finds the values in place
    };
}

class EditorOpening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(EditorOpening, GoesThroughTheDoorOnlyWhenItWrites) {
    Project p = soundTwoBays();
    GetParam().before(p);
    // Valid results are set first so that a write through the change call shows up as them turning
    // invalid.
    p.results().ResultsValid = true;
    int told = 0;
    p.Listeners.add([&] { ++told; });
    GetParam().open(p);
    EXPECT_EQ(told, GetParam().told);
    // The results stay valid exactly when no notification was sent.
    EXPECT_EQ(p.results().ResultsValid, GetParam().told == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditorOpening,
    ::testing::Values(
        OpeningCase{"BeamLinesInPlace", [](Project&) {}, [](Project& p) { PrepareBeamLines(p); }, 0},
        OpeningCase{"BeamLineOfTwoSections",
                    [](Project& p) {
                        // A section count of 2 makes PrepareBeamLines rewrite beam 1 into one
                        // section, a single write.
                        p.change([&](Model& m) {
                            m.Beams[1].SectionCount = 2;
                            m.Beams[1].Node[2] = 3;
                        });
                    },
                    [](Project& p) { PrepareBeamLines(p); }, 1},
        OpeningCase{"BeamSectionTypesInPlace", [](Project&) {}, loadOf(BeamEditorSetup), 0},
        OpeningCase{"BeamSectionTypeZero",
                    [](Project& p) { p.change([&](Model& m) { m.Beams[2].SecType[1] = 0; }); },
                    loadOf(BeamEditorSetup), 1},
        OpeningCase{"BeamCoversInPlace", [](Project&) {}, loadOf(BeamSectionEditorSetup), 0},
        OpeningCase{"BeamCoverZero",
                    [](Project& p) { p.change([&](Model& m) { m.BeamSectionTypes[2].TopCover = 0; }); },
                    loadOf(BeamSectionEditorSetup), 1},
        OpeningCase{"ColumnCoverZero",
                    [](Project& p) { p.change([&](Model& m) { m.ColumnSectionTypes[1].Cover = 0; }); },
                    loadOf(ColumnSectionEditorSetup), 1},
        OpeningCase{"NodeRecordsInPlace", [](Project&) {}, [](Project& p) { PreparePointLoads(p); }, 0},
        OpeningCase{"NodeMoved", [](Project& p) { p.change([&](Model& m) { m.Nodes[2].X = 4.5f; }); },
                    [](Project& p) { PreparePointLoads(p); }, 1},
        OpeningCase{"NodeAdded", [](Project& p) { p.change([&](Model& m) { m.Heading.NodeRecordCount = 5; }); },
                    [](Project& p) { PreparePointLoads(p); }, 1}),
    [](const ::testing::TestParamInfo<OpeningCase>& i) { return std::string(i.param.name); });

// The list index picks the live load of every slab: -1 and 4 give 0, then 0.15, 0.20, 0.30 and
// 0.40 for 0 to 3. The thickness text is read leniently: "abc" and "" give 0, " 0. 1 5" gives
// 0.15, "0.2m" gives 0.2.
TEST(SlabPreset, SetsLiveLoadAndThicknessOfEverySlab) {
    struct Case {
        int listIndex;
        const char* thickness;
        float live, t;
    };
    for (const Case& c : {Case{-1, "0.12", 0, 0.12f}, Case{0, "0.10", 0.15f, 0.1f}, Case{1, "abc", 0.20f, 0},
                          Case{2, " 0. 1 5", 0.30f, 0.15f}, Case{3, "0.2m", 0.40f, 0.2f}, Case{4, "", 0, 0}}) {
        Project p = TwoBays();
        p.change([&](Model& m) { m.Slabs[1] = SlabRecord{1, 2, 5, 4, 0.1f, 0.9f, 0.3f, 1}; });
        // Every case is accepted, and all slabs get the same live load and thickness.
        EXPECT_TRUE(ApplySlabPreset(p, c.listIndex, c.thickness));
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(p.model().Slabs[i].LiveLoad, c.live) << c.listIndex;
            EXPECT_EQ(p.model().Slabs[i].Thickness, c.t) << c.thickness;
        }
        // The preset leaves corners, added dead load and kind untouched.
        EXPECT_EQ(p.model().Slabs[1].NodeK, 5);
        EXPECT_EQ(p.model().Slabs[1].AddDeadLoad, 0.1f);
        EXPECT_EQ(p.model().Slabs[1].SlabKind, 1);
    }
    Project p = TwoBays();
    p.change([&](Model& m) { m.Slabs[1].Thickness = 0.3f; });
    // 1e39 does not fit a float, so the preset is refused. Neither the thickness nor the live load
    // that index 1 would set is written.
    EXPECT_FALSE(ApplySlabPreset(p, 1, "1e39"));
    EXPECT_EQ(p.model().Slabs[1].Thickness, 0.3f);
    EXPECT_EQ(p.model().Slabs[1].LiveLoad, 0);
}

// The preset is a change of the model like any entry: through the door when it changes a
// value, and not when every slab already holds the preset.
TEST(SlabPreset, GoesThroughTheDoorWhenItChangesAValue) {
    Project p = TwoBays();
    p.results().ResultsValid = true;
    int told = 0;
    p.Listeners.add([&] { ++told; });
    // The first preset changes both slabs, which is one notification and leaves the results
    // invalid.
    EXPECT_TRUE(ApplySlabPreset(p, 2, "0.12"));
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(p.results().ResultsValid);
    p.results().ResultsValid = true;
    // Applying the same preset again writes nothing, so there is no second notification and the
    // results stay valid.
    EXPECT_TRUE(ApplySlabPreset(p, 2, "0.12"));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(p.results().ResultsValid);
}

TEST(SlabPicking, TheAssistantButtonStartsPickingForEverySlab) {
    // TwoBays(5) gives five slabs, so picking starts with a count of 5.
    Project p = TwoBays(5);
    PlanViewState v = StartUpViewState();
    StartSlabPicking(p, v);
    EXPECT_TRUE(v.SlabPickMode);
    EXPECT_EQ(v.SlabPickCount, 5);
}
