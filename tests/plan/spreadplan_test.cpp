// The spread footings on the plan, on the recording surface.
#include <gtest/gtest.h>

#include "common/recording_surface.h"
#include "plan/spreadplan.h"
#include "tests/support/param_names.h"
#include "tests/support/project_builder.h"

using namespace dorvek;

namespace {

// Two nodes 4 m apart along X, as the columns of the hand-worked footing frame stand.
Project TwoNodes() { return test::ProjectBuilder::Plan({{0, 0}, {4, 0}}); }

// One footing of 2.0 m at node 1, placed at (3, 4).
Project OneFootingAt34(bool grouped) {
    Project p = TwoNodes();
    p.change([&](Model& m) { m.Nodes[1] = {3.0f, 4.0f}; });
    SpreadFootingDesign& d = p.results().SpreadFootings;
    d.Grouped = grouped;
    d.ColumnCount = 1;
    d.FootingGroupCount = 1;
    d.GroundFootingColumns.reset(1);
    d.GroundFootingResults.reset(1);
    d.GroundFootingColumns[1].Node = 1;
    d.GroundFootingColumns[1].Side = 2.0f;
    d.GroundFootingColumns[1].TypeName = "F1";
    d.GroundFootingResults[1].Node = 1;
    d.GroundFootingResults[1].B = 2.0f;
    d.GroundFootingResults[1].Name = "F1";
    return p;
}

}  // namespace

class FootingOnThePlan : public ::testing::TestWithParam<bool> {};
TEST_P(FootingOnThePlan, MarkOutlineAndNameAtTheLowerRightCorner) {
    RecordingSurface s;
    s.setWorld(-6, 14, 18, -4);
    PlotGroundFooting(OneFootingAt34(GetParam()), s);
    const auto marks = s.of(Primitive::FilledBox);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_DOUBLE_EQ(std::min(marks[0].x1, marks[0].x2), 2.9);
    EXPECT_DOUBLE_EQ(std::max(marks[0].x1, marks[0].x2), 3.1);
    EXPECT_DOUBLE_EQ(std::min(marks[0].y1, marks[0].y2), 3.9);
    EXPECT_DOUBLE_EQ(std::max(marks[0].y1, marks[0].y2), 4.1);
    EXPECT_EQ(marks[0].colour, Palette::Blue);
    const auto outlines = s.of(Primitive::Box);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_DOUBLE_EQ(outlines[0].x1, 2);
    EXPECT_DOUBLE_EQ(outlines[0].y1, 5);
    EXPECT_DOUBLE_EQ(outlines[0].x2, 4);
    EXPECT_DOUBLE_EQ(outlines[0].y2, 3);
    EXPECT_EQ(outlines[0].colour, Palette::Black);
    const auto texts = s.of(Primitive::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "F1");
    EXPECT_DOUBLE_EQ(texts[0].x1, 4);
    EXPECT_DOUBLE_EQ(texts[0].y1, 3);
    EXPECT_EQ(texts[0].colour, Palette::LightBlue);
    EXPECT_EQ(texts[0].font.points, 8);
    // The text's top-left corner at the footing's lower-right corner.
    EXPECT_DOUBLE_EQ(texts[0].x2, 4);
    EXPECT_DOUBLE_EQ(texts[0].y2, 3);
}
INSTANTIATE_TEST_SUITE_P(BothModes, FootingOnThePlan, ::testing::Values(true, false),
                         dorvek::test::boolName("Grouped", "EveryColumn"));

TEST(PlotGroundFooting, ColumnsOfOneGroupShowTheGroupsFooting) {
    // The grouped design of the hand-worked frame as the footing step commits it: both
    // columns in group F1 of 2.5 m, one footing record for the group and the second
    // record empty. Drawn from the footing records, the plan would show one footing.
    Project p = TwoNodes();
    SpreadFootingDesign& d = p.results().SpreadFootings;
    d.Grouped = true;
    d.ColumnCount = 2;
    d.FootingGroupCount = 1;
    d.GroundFootingColumns.reset(2);
    d.GroundFootingResults.reset(2);
    for (int i = 1; i <= 2; ++i) {
        d.GroundFootingColumns[i].Node = static_cast<int16_t>(i);
        d.GroundFootingColumns[i].Side = 2.5f;
        d.GroundFootingColumns[i].TypeName = "F1";
    }
    d.GroundFootingResults[1].B = 2.5f;
    d.GroundFootingResults[1].Name = "F1";
    RecordingSurface s;
    s.setWorld(-6, 14, 18, -4);
    PlotGroundFooting(p, s);
    const auto outlines = s.of(Primitive::Box);
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_DOUBLE_EQ(outlines[0].x2 - outlines[0].x1, 2.5);
    EXPECT_DOUBLE_EQ(outlines[1].x2 - outlines[1].x1, 2.5);
    EXPECT_EQ(s.texts(), (std::vector<std::string>{"F1", "F1"}));
}

TEST(PlotGroundFooting, NothingWithoutADesignAndNoRowOffTheNodeTable) {
    RecordingSurface s;
    PlotGroundFooting(TwoNodes(), s);
    EXPECT_TRUE(s.primitives().empty());

    // The node table has shrunk since the design: that row is skipped, the others drawn.
    Project p = OneFootingAt34(false);
    p.results().SpreadFootings.ColumnCount = 2;
    p.results().SpreadFootings.GroundFootingColumns.resize(2);
    p.results().SpreadFootings.GroundFootingResults.resize(2);
    p.results().SpreadFootings.GroundFootingResults[2] = p.results().SpreadFootings.GroundFootingResults[1];
    p.results().SpreadFootings.GroundFootingResults[1].Node = 7;
    PlotGroundFooting(p, s);
    EXPECT_EQ(s.of(Primitive::Box).size(), 1u);
    // A design whose row count exceeds its tables draws the rows it has.
    p.results().SpreadFootings.ColumnCount = 9;
    s.reset();
    PlotGroundFooting(p, s);
    EXPECT_EQ(s.of(Primitive::Box).size(), 1u);
}
