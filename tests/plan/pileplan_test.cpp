// The pile caps of the published run on the plan, on the recording surface.
#include <gtest/gtest.h>

#include <cmath>

#include "plan/pileplan.h"
#include "plan/redraw.h"
#include "tests/plan/layers_support.h"
#include "tests/support/project_builder.h"

namespace dorvek {
namespace {

using test::planSurface;

// A plan point, used for both expected and measured positions.
struct Pt {
    double x, y;
};

// Checks each coordinate to within 1e-6 m.
void expectAt(double x, double y, Pt want) {
    EXPECT_NEAR(x, want.x, 1e-6);
    EXPECT_NEAR(y, want.y, 1e-6);
}

// Crosses of the piles: the centre of each horizontal stroke, in drawing order.
std::vector<Pt> crosses(const RecordingSurface& s) {
    // Only horizontal light-red strokes are kept, so each cross is counted once, at the midpoint
    // of its horizontal stroke.
    std::vector<Pt> out;
    for (const Primitive& p : s.of(Primitive::Line))
        if (p.colour == Palette::LightRed && p.y1 == p.y2) out.push_back({(p.x1 + p.x2) / 2, p.y1});
    return out;
}

// Black Line primitives only. Rectangular cap outlines are Box primitives and do not appear here,
// so this collects the three-pile outline edges.
std::vector<Primitive> outlineLines(const RecordingSurface& s) {
    std::vector<Primitive> out;
    for (const Primitive& p : s.of(Primitive::Line))
        if (p.colour == Palette::Black) out.push_back(p);
    return out;
}

// A designed cap of `piles` piles.
PileFootingResult cap(const char* name, int node, int piles, float L, float W, float S, float E) {
    // Every cap built here is marked Designed; tests that need another status change it
    // afterwards.
    PileFootingResult r;
    r.Name = name;
    r.Node = static_cast<int16_t>(node);
    r.PileCount = static_cast<int16_t>(piles);
    r.CapLength = L;
    r.CapWidth = W;
    r.Spacing = S;
    r.EdgeDist = E;
    r.Status = PileCapStatus::Designed;
    return r;
}

// A published every-footing run of the given caps.
void publish(Project& p, std::initializer_list<PileFootingResult> caps) {
    // Ungrouped run: one column per cap, with results stored from index 1 in the order given. The
    // column rows are only resized, not filled.
    PileCapRun& run = p.results().PileCaps;
    run.Grouped = false;
    run.ColumnCount = static_cast<int16_t>(caps.size());
    run.PileFootingColumns.reset(run.ColumnCount);
    run.PileFootingResults.reset(run.ColumnCount);
    int i = 0;
    for (const PileFootingResult& r : caps) run.PileFootingResults[++i] = r;
}

// A 2.4 x 0.9 cap at (4, 3): the outline spans 4 ± 1.2 and 3 ± 0.45, and the piles sit at 4 ± S/2
// = 4 ± 0.75.
TEST(PilePlan, TwoPileCapAtFourThree) {
    Project p = test::ProjectBuilder::Plan({{4, 3}});
    publish(p, {cap("F1", 1, 2, 2.4f, 0.9f, 1.5f, 0.45f)});
    RecordingSurface s = planSurface();
    PlotPileFooting(p, s);

    const auto boxes = s.of(Primitive::Box);
    ASSERT_EQ(boxes.size(), 2u);
    // The column mark first, in blue with the 2-pixel pen.
    expectAt(boxes[0].x1, boxes[0].y1, {3.9, 3.1});
    expectAt(boxes[0].x2, boxes[0].y2, {4.1, 2.9});
    EXPECT_EQ(boxes[0].colour, Palette::Blue);
    EXPECT_EQ(boxes[0].drawWidth, 2);
    // Then the outline, W along Y and L along X.
    expectAt(boxes[1].x1, boxes[1].y1, {2.8, 3.45});
    expectAt(boxes[1].x2, boxes[1].y2, {5.2, 2.55});
    EXPECT_EQ(boxes[1].colour, Palette::Black);
    EXPECT_EQ(boxes[1].drawWidth, 2);

    const auto piles = crosses(s);
    ASSERT_EQ(piles.size(), 2u);
    expectAt(piles[0].x, piles[0].y, {3.25, 3});
    expectAt(piles[1].x, piles[1].y, {4.75, 3});
    // Each cross: the horizontal stroke, then the vertical one, 0.2 m each.
    const auto red = s.of(Primitive::Line);
    // All four lines are the two crosses; the rectangular outline is a Box, so no black lines are
    // drawn.
    ASSERT_EQ(red.size(), 4u);
    expectAt(red[0].x1, red[0].y1, {3.15, 3});
    expectAt(red[0].x2, red[0].y2, {3.35, 3});
    expectAt(red[1].x1, red[1].y1, {3.25, 2.9});
    expectAt(red[1].x2, red[1].y2, {3.25, 3.1});

    const auto texts = s.of(Primitive::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "F1");
    // The name is anchored at the outline's lower-right corner, (5.2, 2.55).
    expectAt(texts[0].x2, texts[0].y2, {5.2, 2.55});
    EXPECT_EQ(texts[0].colour, Palette::LightBlue);
    EXPECT_EQ(texts[0].font.points, 8);
    // The pen returns to width 1 after the width-2 boxes.
    EXPECT_EQ(s.drawWidth(), 1);
}

TEST(PilePlan, ThreePileOutlineOfSixSegmentsAroundTheTriangle) {
    // Piles of 0.25 m: E 0.25, S 0.75; L = S + 2 x 0.29 (2E/sqrt 3 to 0.01 m).
    const float E = 0.25f, S = 0.75f, L = 1.33f, W = 1.15f;
    Project p = test::ProjectBuilder::Plan({{2, 1}});
    publish(p, {cap("F1", 1, 3, L, W, S, E)});
    RecordingSurface s = planSurface();
    PlotPileFooting(p, s);

    // h = √3·S/6 ≈ 0.2165 is the distance from the node to the base row of piles, and the top pile
    // sits 2h above the node. e = E/√3 ≈ 0.1443.
    const double h = std::sqrt(3.0) * S / 6, e = E / std::sqrt(3.0);
    const auto edges = outlineLines(s);
    ASSERT_EQ(edges.size(), 6u);
    const Pt ends[6][2] = {
        {{2 - L / 2.0, 1 - h - E}, {2 + L / 2.0, 1 - h - E}},
        {{2 - L / 2.0, 1 - h - E}, {2 - S / 2.0 - 2 * e, 1 - h}},
        {{2 - S / 2.0 - 2 * e, 1 - h}, {2 - e, 1 + 2 * h + E}},
        {{2 + L / 2.0, 1 - h - E}, {2 + S / 2.0 + 2 * e, 1 - h}},
        {{2 + S / 2.0 + 2 * e, 1 - h}, {2 + e, 1 + 2 * h + E}},
        {{2 + e, 1 + 2 * h + E}, {2 - e, 1 + 2 * h + E}},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        expectAt(edges[i].x1, edges[i].y1, ends[i][0]);
        expectAt(edges[i].x2, edges[i].y2, ends[i][1]);
    }
    // With this length the short edges rise vertically, to within the 0.01 m rounding.
    EXPECT_NEAR(edges[1].x1, edges[1].x2, 0.01);

    const auto piles = crosses(s);
    ASSERT_EQ(piles.size(), 3u);
    expectAt(piles[2].x, piles[2].y, {2, 1 + 2 * h});  // the upper pile above the node
    const auto texts = s.of(Primitive::Text);
    ASSERT_EQ(texts.size(), 1u);
    // The name is anchored right of the base corner by E/√3 and at the node's y less W/3.
    expectAt(texts[0].x2, texts[0].y2, {2 + L / 2.0 + E / std::sqrt(3.0), 1 - W / 3.0});
}

TEST(PilePlan, SquareCapsOfOneFourAndFivePiles) {
    Project p = test::ProjectBuilder::Plan({{0, 0}, {5, 0}, {10, 0}});
    publish(p, {cap("F1", 1, 1, 0.8f, 0.8f, 0, 0), cap("F2", 2, 4, 1.3f, 1.3f, 0.55f, 0.2f),
                cap("F3", 3, 5, 1.5f, 1.5f, 0.8f, 0.2f)});
    RecordingSurface s = planSurface();
    PlotPileFooting(p, s);
    const auto piles = crosses(s);
    // One pile for F1, four for F2 and five for F3 make ten crosses.
    ASSERT_EQ(piles.size(), 10u);
    expectAt(piles[0].x, piles[0].y, {0, 0});
    // Four piles sit at the node ± S/2 = ± 0.275, left column first, upper before lower.
    const Pt four[] = {{4.725, 0.275}, {4.725, -0.275}, {5.275, 0.275}, {5.275, -0.275}};
    for (int i = 0; i < 4; ++i) expectAt(piles[1 + i].x, piles[1 + i].y, four[i]);
    // Five crosses, the first at the node, then the corners in the same order.
    expectAt(piles[5].x, piles[5].y, {10, 0});
    expectAt(piles[6].x, piles[6].y, {9.6, 0.4});
    expectAt(piles[9].x, piles[9].y, {10.4, -0.4});
    const auto boxes = s.of(Primitive::Box);
    // Each cap draws its column mark and its outline, so three caps give six boxes. Index 1 is
    // F1's outline and index 5 is F3's.
    ASSERT_EQ(boxes.size(), 6u);
    expectAt(boxes[1].x1, boxes[1].y1, {-0.4, 0.4});  // one pile: a square of side L
    expectAt(boxes[5].x2, boxes[5].y2, {10.75, -0.75});
}

// Columns at nodes 3, 1 and 2 belong to groups 1, 2 and 2. Each column draws its group's result at
// the column's own node, whatever Node the result holds.
TEST(PilePlan, GroupedColumnsEachShowTheirGroupsCapAtTheirOwnNode) {
    Project p = test::ProjectBuilder::Plan({{0, 0}, {6, 0}, {3, 4}});
    PileCapRun& run = p.results().PileCaps;
    run.Grouped = true;
    run.ColumnCount = 3;
    run.PileGroupCount = 2;
    run.PileFootingColumns.reset(3);
    run.PileFootingResults.reset(3);
    run.PileFootingResults[1] = cap("F1", 3, 1, 0.8f, 0.8f, 0, 0);
    run.PileFootingResults[2] = cap("F2", 2, 2, 2.4f, 0.9f, 1.5f, 0.45f);
    const int16_t nodes[] = {3, 1, 2}, groups[] = {1, 2, 2};
    for (int i = 1; i <= 3; ++i) {
        run.PileFootingColumns[i].Node = nodes[i - 1];
        run.PileFootingColumns[i].Group = groups[i - 1];
        run.PileFootingColumns[i].Name = "F" + std::to_string(groups[i - 1]);
    }
    RecordingSurface s = planSurface();
    PlotPileFooting(p, s);
    EXPECT_EQ(s.texts(), (std::vector<std::string>{"F1", "F2", "F2"}));
    const auto piles = crosses(s);
    // 1 + 2 + 2 = 5 crosses, in column order.
    ASSERT_EQ(piles.size(), 5u);
    expectAt(piles[0].x, piles[0].y, {3, 4});
    // The second column is at node 1, (0,0), so its two-pile cap puts its first pile at 0 - 0.75.
    expectAt(piles[1].x, piles[1].y, {-0.75, 0});
    expectAt(piles[3].x, piles[3].y, {5.25, 0});
}

TEST(PilePlan, CapNotDesignedShowsItsMarkAndNameOnly) {
    Project p = test::ProjectBuilder::Plan({{4, 3}});
    PileFootingResult r = cap("F1", 1, 2, 2.4f, 0.9f, 1.5f, 0.45f);
    r.Status = PileCapStatus::LoadCheckFailed;
    publish(p, {r});
    RecordingSurface s = planSurface();
    PlotPileFooting(p, s);
    // A cap that failed its load check keeps only the blue column mark and the name; it has no
    // outline and no crosses.
    ASSERT_EQ(s.of(Primitive::Box).size(), 1u);
    EXPECT_EQ(s.of(Primitive::Box)[0].colour, Palette::Blue);
    EXPECT_TRUE(s.of(Primitive::Line).empty());
    EXPECT_EQ(s.texts(), std::vector<std::string>{"F1"});
}

TEST(PilePlan, RowsWhoseNodeLeftTheTableAreSkipped) {
    Project p = test::ProjectBuilder::Plan({{4, 3}, {1, 1}});
    // Node 0 and node 3 fall outside a two-node table, so those rows draw nothing. Only F3 at node
    // 2 appears.
    publish(p, {cap("F1", 0, 1, 0.8f, 0.8f, 0, 0), cap("F2", 3, 1, 0.8f, 0.8f, 0, 0),
                cap("F3", 2, 1, 0.8f, 0.8f, 0, 0)});
    RecordingSurface s = planSurface();
    PlotPileFooting(p, s);
    EXPECT_EQ(s.texts(), std::vector<std::string>{"F3"});
}

TEST(PilePlan, FootingViewDrawsTheCapsOnlyWithFootingsOnPiles) {
    Project p = test::ProjectBuilder::Plan({{4, 3}});
    publish(p, {cap("F1", 1, 1, 0.8f, 0.8f, 0, 0)});
    PlanViewState view = StartUpViewState();
    view.PlanView = PlanViewKind::Footing;
    ScriptedPrompt prompt;
    // Within the footing view, the caps appear only when the session's footing kind is PileCap.
    for (FootingType kind : {FootingType::PileCap, FootingType::Spread}) {
        p.session().FootingKind = kind;
        RecordingSurface s = planSurface();
        RedrawPlan(p, view, s, prompt);
        EXPECT_EQ(s.texts().size(), kind == FootingType::PileCap ? 1u : 0u);
    }
    // No published run: no caps.
    p.session().FootingKind = FootingType::PileCap;
    // An empty, default-constructed run draws no caps.
    p.results().PileCaps = PileCapRun{};
    RecordingSurface s = planSurface();
    RedrawPlan(p, view, s, prompt);
    EXPECT_TRUE(s.texts().empty());
    EXPECT_TRUE(prompt.asked.empty());
}

}  // namespace
}  // namespace dorvek
