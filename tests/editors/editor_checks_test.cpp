// Every editor's accept checks, one table per editor: a small fixture, an edit, and the
// message (with the record number) the accept shows, or "" for an accepted table.
#include <gtest/gtest.h>

#include <cmath>

#include "editors/beameditor.h"
#include "editors/columnnodeeditor.h"
#include "editors/loadeditors.h"
#include "editors/sectioneditors.h"
#include "editors/slabeditor.h"
#include "tests/editors/editor_fixtures.h"
#include "tests/support/param_names.h"

using namespace dorvek;
using namespace dorvek::test;

namespace {

// Builds the message an accept is expected to show: the check's text with the record number
// appended and no separator. For example, row(kMsgSlabIJ, 2) is that text ending in "2", which is
// the form AcceptCase::message compares against.
std::string row(const char* message, int i) { return message + std::to_string(i); }

// ---- slabs ----

// Slab 1 is a good bay; slab 2 is set by the case. Extra nodes 7.. for odd shapes.
Project slabFloor() {
    Project p = PlanWithNodes({{0, 0}, {4, 0}, {8, 0}, {0, 5}, {4, 5}, {8, 5},
                               {4, 1}, {4, 5}, {0, 4},                      // 7, 8, 9: a parallelogram
                               {0.2f, 0}, {3.7f, 0}, {4.7f, 3}, {1.2f, 3}});  // 10..13: extents differ
    // Slab 1 stays sound in every case except FirstFaultyRowOnly, so most faults are reported on
    // row 2.
    p.change([&](Model& m) {
        m.Slabs[1] = SlabRecord{1, 2, 5, 4, 0, 0, 0, 0};
        m.Slabs[2] = SlabRecord{2, 3, 6, 5, 0, 0, 0, 0};
    });
    return p;
}

auto slab2(int16_t i, int16_t j, int16_t k, int16_t l) {
    return [=](Project& p) {
        p.change([&](Model& m) {
            m.Slabs[2].NodeI = i;
            m.Slabs[2].NodeJ = j;
            m.Slabs[2].NodeK = k;
            m.Slabs[2].NodeL = l;
        });
    };
}

class SlabChecks : public ::testing::TestWithParam<AcceptCase> {};
// Each case starts from a fresh floor, applies its own edit, and then requires either exactly one
// error message or a clean accept that closes the window.
TEST_P(SlabChecks, FirstFaultWithItsRow) {
    Project p = slabFloor();
    GetParam().edit(p);
    ExpectAcceptOutcome(GetParam(), p, SlabEditorSetup());
}
INSTANTIATE_TEST_SUITE_P(
    Cases, SlabChecks,
    ::testing::Values(
        AcceptCase{"RectangleOnTheGrid", [](Project&) {}, ""},
        AcceptCase{"ParallelogramOfEqualExtents", slab2(1, 7, 8, 9), ""},
        AcceptCase{"ClockwiseFromUpperLeft", slab2(4, 5, 2, 1), row(kMsgSlabIL, 2)},
        AcceptCase{"OneNodeAtAllCorners", slab2(3, 3, 3, 3), row(kMsgSlabIJ, 2)},
        AcceptCase{"KLeftOfL", slab2(2, 3, 5, 6), row(kMsgSlabKL, 2)},
        AcceptCase{"KBelowJ", slab2(1, 3, 2, 4), row(kMsgSlabJK, 2)},
        AcceptCase{"ExtentsDifferAs32BitReals", slab2(10, 11, 12, 13), row(kMsgSlabCorners, 2)},
        // A corner number outside the plan is refused before any coordinate is read.
        AcceptCase{"CornerZero", slab2(0, 3, 6, 5), row(kMsgSlabCorners, 2)},
        AcceptCase{"CornerBeyondTheNodes", slab2(2, 3, 14, 5), row(kMsgSlabCorners, 2)},
        AcceptCase{"NegativeCorner", slab2(2, 3, 6, -5), row(kMsgSlabCorners, 2)},
        AcceptCase{"FirstFaultyRowOnly",
                   [](Project& p) {
                       p.change([&](Model& m) {
                           m.Slabs[1].NodeJ = 1;
                           m.Slabs[2].NodeI = 0;
                       });
                   },
                   row(kMsgSlabIJ, 1)},
        // Loads, thickness and kind are checked too: every field the editor writes.
        AcceptCase{"PrecastKindsAndAThicknessToChoose",
                   [](Project& p) {
                       // Kinds 1 and 2 and a thickness of 0 all pass the checks, so kind and
                       // thickness are refused only outside the ranges the later cases probe: kind
                       // 3, and thickness 10000 or -0.1. A thickness of 10 passes.
                       p.change([&](Model& m) {
                           m.Slabs[1].SlabKind = 1;
                           m.Slabs[2].SlabKind = 2;
                           m.Slabs[2].Thickness = 0;
                       });
                   },
                   ""},
        AcceptCase{"TenMetresThick", [](Project& p) { p.change([&](Model& m) { m.Slabs[2].Thickness = 10; }); }, ""},
        AcceptCase{"KindThree", [](Project& p) { p.change([&](Model& m) { m.Slabs[2].SlabKind = 3; }); },
                   row(kMsgSlabKind, 2)},
        AcceptCase{"ThickerThanTenMetres",
                   [](Project& p) { p.change([&](Model& m) { m.Slabs[2].Thickness = 10000; }); },
                   row(kMsgSlabThickness, 2)},
        AcceptCase{"NegativeThickness", [](Project& p) { p.change([&](Model& m) { m.Slabs[2].Thickness = -0.1f; }); },
                   row(kMsgSlabThickness, 2)},
        AcceptCase{"NegativeLiveLoad", [](Project& p) { p.change([&](Model& m) { m.Slabs[2].LiveLoad = -0.2f; }); },
                   row(kMsgSlabLoads, 2)},
        AcceptCase{"AddedDeadLoadNotANumber",
                   [](Project& p) { p.change([&](Model& m) { m.Slabs[1].AddDeadLoad = std::nanf(""); }); },
                   row(kMsgSlabLoads, 1)},
        AcceptCase{"EndlessLiveLoad", [](Project& p) { p.change([&](Model& m) { m.Slabs[1].LiveLoad = INFINITY; }); },
                   row(kMsgSlabLoads, 1)},
        AcceptCase{"CornersBeforeTheRest",
                   [](Project& p) {
                       // Kind 7 and a zero corner are both wrong on the same row, yet the corner
                       // message is the one expected, so corners are checked before kind.
                       p.change([&](Model& m) {
                           m.Slabs[2].SlabKind = 7;
                           m.Slabs[2].NodeI = 0;
                       });
                   },
                   row(kMsgSlabCorners, 2)}),
    dorvek::test::caseName);

// ---- beam lines ----

Project beamFloor() {
    // Beam 1 runs from node 1 to node 3 along y = 0 with section type 1. Beam 2 runs from node 2
    // to node 5 along x = 4 with section type 2. Node 7 sits on node 5, so a line from 5 to 7 has
    // zero length.
    Project p = PlanWithNodes({{0, 0}, {4, 0}, {8, 0}, {0, 5}, {4, 5}, {8, 5}, {4, 5}});  // 7 on 5
    // Writes a single-section line: Node[0] is the first node, Node[1] the end node, and the
    // section type sits in SecType[1], counted from 1.
    auto line = [&](int k, int16_t f, int16_t e, int16_t t) {
        p.change([&](Model& m) {
            m.Beams[k].SectionCount = 1;
            m.Beams[k].Node[0] = f;
            m.Beams[k].Node[1] = e;
            m.Beams[k].SecType[1] = t;
        });
    };
    line(1, 1, 3, 1);
    line(2, 2, 5, 2);
    return p;
}

// Replaces beam 2's first and end node and leaves its section type as it is.
auto beam2(int16_t f, int16_t e) {
    return [=](Project& p) {
        p.change([&](Model& m) {
            m.Beams[2].Node[0] = f;
            m.Beams[2].Node[1] = e;
        });
    };
}

class BeamChecks : public ::testing::TestWithParam<AcceptCase> {};
// Beam lines must run left to right or bottom to top. Reversed, equal and coincident ends get the
// horizontal or vertical message, while a node number of 0 or above 7 gets the node-number
// message.
TEST_P(BeamChecks, FirstFaultWithItsRow) {
    Project p = beamFloor();
    GetParam().edit(p);
    ExpectAcceptOutcome(GetParam(), p, BeamEditorSetup());
}
INSTANTIATE_TEST_SUITE_P(
    Cases, BeamChecks,
    ::testing::Values(
        AcceptCase{"AlongXAndAlongY", [](Project&) {}, ""},
        AcceptCase{"OneNodeAtBothEnds", beam2(2, 2), row(kMsgBeamHorizontal, 2)},
        AcceptCase{"RightToLeft", beam2(3, 1), row(kMsgBeamHorizontal, 2)},
        AcceptCase{"TopToBottom", beam2(5, 2), row(kMsgBeamVertical, 2)},
        AcceptCase{"Diagonal", beam2(1, 5), row(kMsgBeamStraight, 2)},
        AcceptCase{"TwoNodesAtOnePlace", beam2(5, 7), row(kMsgBeamHorizontal, 2)},
        AcceptCase{"FirstNodeZero", beam2(0, 5), row(kMsgBeamNodeNumber, 2)},
        AcceptCase{"EndNodeBeyondTheNodes", beam2(2, 8), row(kMsgBeamNodeNumber, 2)},
        AcceptCase{"StoredSectionZeroIsRaisedToOne",
                   [](Project& p) { p.change([&](Model& m) { m.Beams[2].SecType[1] = -3; }); }, ""},
        AcceptCase{"SectionBeyondTheTypes", [](Project& p) { p.change([&](Model& m) { m.Beams[2].SecType[1] = 3; }); },
                   row(kMsgBeamSectionType, 2)}),
    dorvek::test::caseName);

// A stored section of -3 is accepted because opening raises it to 1. A 0 typed after opening goes
// straight into the model, and the accept then refuses it.
TEST(BeamChecks, ASectionZeroTypedAfterOpeningFails) {
    Project p = beamFloor();
    ScriptedPrompt prompt;
    TableEditor ed(p, prompt, BeamEditorSetup());
    ed.Load();
    // Row 1, column 3 is beam 1's section-type cell.
    ed.Click(1, 3);
    ed.Change("0");
    EXPECT_FALSE(ed.Accept());
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{row(kMsgBeamSectionType, 1)});
}

// ---- section types ----

auto beamType(float b, float h, float top, float bottom) {
    // Replaces section type 2 as a whole with width, depth, top cover and bottom cover, in that
    // order.
    return [=](Project& p) { p.change([&](Model& m) { m.BeamSectionTypes[2] = BeamSectionType{b, h, top, bottom}; }); };
}

class BeamSectionChecks : public ::testing::TestWithParam<AcceptCase> {};
TEST_P(BeamSectionChecks, FirstFaultWithItsRow) {
    Project p = TwoBays();
    // Type 1 is sound, so every fault in these cases belongs to row 2. The cover cases show that
    // each cover must stay below both the width and the depth.
    p.change([&](Model& m) { m.BeamSectionTypes[1] = BeamSectionType{0.2f, 0.4f, 0.03f, 0.03f}; });
    GetParam().edit(p);
    ExpectAcceptOutcome(GetParam(), p, BeamSectionEditorSetup());
}
INSTANTIATE_TEST_SUITE_P(
    Cases, BeamSectionChecks,
    ::testing::Values(AcceptCase{"CoversZeroTakeTheDefault", beamType(0.25f, 0.5f, 0, 0), ""},
                      AcceptCase{"WidthZero", beamType(0, 0.5f, 0.03f, 0.03f), row(kMsgBeamSectionSizes, 2)},
                      AcceptCase{"DepthNegative", beamType(0.2f, -0.5f, 0.03f, 0.03f), row(kMsgBeamSectionSizes, 2)},
                      AcceptCase{"TopCoverNotBelowWidth", beamType(0.25f, 0.6f, 0.30f, 0.03f),
                                 row(kMsgBeamSectionCover, 2)},
                      AcceptCase{"TopCoverEqualToDepth", beamType(0.5f, 0.3f, 0.3f, 0.03f),
                                 row(kMsgBeamSectionCover, 2)},
                      AcceptCase{"BottomCoverNotBelowWidth", beamType(0.2f, 0.6f, 0.03f, 0.2f),
                                 row(kMsgBeamSectionCover, 2)},
                      AcceptCase{"BottomCoverAboveDepth", beamType(0.5f, 0.3f, 0.03f, 0.35f),
                                 row(kMsgBeamSectionCover, 2)}),
    dorvek::test::caseName);

// Replaces column type 1 with sides a and b and a cover, and zeroes the three fields between them.
auto columnType(float a, float b, float cover) {
    return [=](Project& p) {
        p.change([&](Model& m) { m.ColumnSectionTypes[1] = ColumnSectionType{a, b, 0, 0, 0, cover}; });
    };
}

class ColumnSectionChecks : public ::testing::TestWithParam<AcceptCase> {};
TEST_P(ColumnSectionChecks, FirstFaultWithItsRow) {
    Project p = TwoBays();
    // Column type 2 is sound here, so faults are reported on row 1. The cover must stay below both
    // sides: 0.2 against a side of 0.2 fails, and so does 0.15 against a side of 0.1.
    p.change([&](Model& m) { m.ColumnSectionTypes[2] = ColumnSectionType{0.2f, 0.2f, 0, 0, 0, 0.025f}; });
    GetParam().edit(p);
    ExpectAcceptOutcome(GetParam(), p, ColumnSectionEditorSetup());
}
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnSectionChecks,
    ::testing::Values(AcceptCase{"SidesAndDefaultCover", columnType(0.3f, 0.4f, 0), ""},
                      AcceptCase{"NewTypeFailsUntilSidesAreTyped", columnType(0, 0, 0),
                                 row(kMsgColumnSectionSizes, 1)},
                      AcceptCase{"CoverEqualToB", columnType(0.3f, 0.2f, 0.2f), row(kMsgColumnSectionCover, 1)},
                      AcceptCase{"CoverAboveA", columnType(0.1f, 0.3f, 0.15f), row(kMsgColumnSectionCover, 1)}),
    dorvek::test::caseName);

// ---- wall loads ----

auto wall2(int16_t f, int16_t e, float w) {
    // Replaces wall load 2 with its first node, end node and load.
    return [=](Project& p) { p.change([&](Model& m) { m.LineLoads[2] = WallLineLoad{f, e, w}; }); };
}

// Nodes 1..6 of two bays, 7 at node 5's place.
Project wallFloor() {
    Project p = PlanWithNodes({{0, 0}, {4, 0}, {8, 0}, {0, 5}, {4, 5}, {8, 5}, {4, 5}});
    // Load 1, from node 1 to node 3, is sound, so every fault is reported on row 2.
    p.change([&](Model& m) { m.LineLoads[1] = WallLineLoad{1, 3, 0.5f}; });
    return p;
}

class WallLoadChecks : public ::testing::TestWithParam<AcceptCase> {};
// Walls are looser than beam lines. An all-zero slot, a right-to-left run, a negative load and two
// coincident nodes are all accepted. Node numbers above 7 or below 0, a single zero end, equal
// nodes, a diagonal or a zero load are refused.
TEST_P(WallLoadChecks, FirstFaultWithItsRow) {
    Project p = wallFloor();
    GetParam().edit(p);
    ExpectAcceptOutcome(GetParam(), p, WallLoadEditorSetup());
}
INSTANTIATE_TEST_SUITE_P(
    Cases, WallLoadChecks,
    ::testing::Values(
        AcceptCase{"EmptySlot", wall2(0, 0, 0), ""},
        AcceptCase{"RightToLeft", wall2(3, 1, 0.3f), ""},
        AcceptCase{"NegativeLoad", wall2(2, 5, -0.3f), ""},
        AcceptCase{"TwoNodesAtOnePlace", wall2(5, 7, 0.3f), ""},
        AcceptCase{"NodeBeyondTheNodes", wall2(1, 8, 0.3f), row(kMsgWallNodeNumber, 2)},
        AcceptCase{"NegativeNode", wall2(-1, 2, 0.3f), row(kMsgWallNodeNumber, 2)},
        AcceptCase{"FirstZero", wall2(0, 2, 0.3f), row(kMsgWallFirstZero, 2)},
        AcceptCase{"EndZero", wall2(2, 0, 0.3f), row(kMsgWallEndZero, 2)},
        AcceptCase{"LoadWithoutNodes", wall2(0, 0, 1.2f), row(kMsgWallBothZero, 2)},
        AcceptCase{"SameNode", wall2(4, 4, 0.3f), row(kMsgWallSameNode, 2)},
        AcceptCase{"Diagonal", wall2(1, 5, 0.3f), row(kMsgWallStraight, 2)},
        AcceptCase{"NoLoad", wall2(4, 6, 0), row(kMsgWallNoLoad, 2)}),
    dorvek::test::caseName);

// ---- column nodes ----

auto record(int i, uint8_t status, int16_t type) {
    // Sets one node record's status and column section type through the model's change call.
    return [=](Project& p) {
        p.change([&](Model& m) {
            m.NodeRecords[i].Status = status;
            m.NodeRecords[i].ColSecType = type;
        });
    };
}

class ColumnNodeChecks : public ::testing::TestWithParam<AcceptCase> {};
TEST_P(ColumnNodeChecks, FirstFaultWithItsRow) {
    Project p = TwoBays();
    // Node 1 is a column with section type 2, the highest of the two types, so it is a sound row
    // ahead of each case's record.
    record(1, kNodeColumn, 2)(p);
    GetParam().edit(p);
    ExpectAcceptOutcome(GetParam(), p, ColumnNodeEditorSetup());
}
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnNodeChecks,
    ::testing::Values(
        AcceptCase{"ColumnAndCrossings", record(3, kNodeCrossing, 0), ""},
        // Set by the beam-crossing status editor: a crossing, not a column.
        AcceptCase{"CrossingStatusTwo", record(3, kNodeCrossingRests, 0), ""},
        AcceptCase{"StatusThree", record(3, 3, 0), row(kMsgColumnStatus, 3)},
        AcceptCase{"ColumnWithoutSection", record(4, kNodeColumn, 0), row(kMsgColumnNoSection, 4)},
        AcceptCase{"ColumnSectionBeyondTheTypes", record(4, kNodeColumn, 3), row(kMsgColumnSectionBeyond, 4)},
        AcceptCase{"SectionLeftOnACrossing", record(5, kNodeCrossing, 1), row(kMsgColumnSectionOnCrossing, 5)},
        AcceptCase{"SectionOnCrossingStatusTwo", record(5, kNodeCrossingRests, 2),
                   row(kMsgColumnSectionOnCrossingRests, 5)}),
    dorvek::test::caseName);

// The column-node editor takes 0, 1 and 2 (the crossing status the status editor sets):
// its refusals say so and name their cause, at the accept and at a typed number that
// does not fit its field.
TEST(ColumnNodeTexts, ARefusalNamesItsCause) {
    // The record number is appended to this fixed text, the same form row() builds from the
    // message constants.
    const std::string status = "สถานะต้องเป็น 0 หรือ 2 (ไม่ใช่เสา) หรือ 1 (เสา) เท่านั้น ตรวจสอบจุดต่อที่ ";
    Project p = TwoBays();
    record(3, 3, 0)(p);
    EXPECT_EQ(AcceptOn(p, ColumnNodeEditorSetup())[0].text, status + "3");
    // Status 2 with a section number gets its own message, distinct from the one for status 0 with
    // a section.
    record(3, kNodeCrossingRests, 2)(p);
    EXPECT_EQ(AcceptOn(p, ColumnNodeEditorSetup())[0].text,
              "สถานะ 2 (จุดตัดคาน) ไม่ต้องป้อนหมายเลขหน้าตัดเสา ตรวจสอบจุดต่อที่ 3");
    record(3, kNodeCrossing, 2)(p);
    EXPECT_EQ(AcceptOn(p, ColumnNodeEditorSetup())[0].text,
              "สถานะต้องเป็น 0 (ไม่ใช่เสา) ไม่ต้องป้อนหมายเลขหน้าตัดเสา ตรวจสอบจุดต่อที่ 3");

    const std::string section = "หมายเลขหน้าตัดเสาต้องอยู่ระหว่าง 0 ถึงจำนวนชนิดของหน้าตัดเสา ตรวจสอบจุดต่อที่ ";
    // Pairs a column of node 2's row with the text typed into it and the whole message expected
    // for it.
    struct Typed {
        int col;
        const char* text;
        std::string message;
    };
    // Status is a uint8_t and ColSecType an int16_t, so 300 and -1 fall outside 0..255, and 99999
    // and -40000 fall outside -32768..32767. Each typed value is refused on entry with row 2's
    // message.
    for (const Typed& t : {Typed{1, "300", status + "2"}, Typed{1, "-1", status + "2"},
                           Typed{2, "99999", section + "2"}, Typed{2, "-40000", section + "2"}}) {
        // A fresh prompt and editor for each entry keep the messages list down to the one message
        // this entry produces.
        ScriptedPrompt prompt;
        TableEditor ed(p, prompt, ColumnNodeEditorSetup());
        ed.Load();
        ed.Click(2, t.col);
        ed.Change(t.text);
        EXPECT_EQ(prompt.messages(), std::vector<std::string>{t.message}) << t.text;
    }
}

}  // namespace
