// The redraw of the beam diagram window on what the tables hold: the line shown held in
// the beam-line count, the notice instead of diagrams while the results are not valid or
// cannot be read, and lines without load or without length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/recording_surface.h"
#include "diagram_fixture.h"
#include "results/beamdiagram.h"

using namespace dorvek;

namespace {

const char* const kNotice = "กรุณาคำนวณก่อนครับ";

std::vector<std::string> Texts(const RecordingSurface& s) { return s.texts(); }

// Primitives that are neither the world window, the clearing nor texts.
std::size_t Shapes(const RecordingSurface& s) {
    std::size_t n = 0;
    for (const Primitive& q : s.primitives())
        if (q.kind != Primitive::World && q.kind != Primitive::Clear && q.kind != Primitive::Text) ++n;
    return n;
}

const std::vector<std::string> kTitleAndLabels{"คานหมายเลข  2", "FBD ", "SFD  (T)", "BMD  (T-m)"};

TEST(BeamDiagramRedraw, TheLineShownIsHeldInTheLineCount) {
    const Project p = test::DiagramProject({test::HandWorkedSpan(), test::HandWorkedSpan()});
    RecordingSurface s(468, 644);
    EXPECT_EQ(RedrawBeamDiagrams(s, p, 5, 468, 644), 2);
    const std::vector<std::string> texts = Texts(s);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "คานหมายเลข  2"), 1);
    EXPECT_EQ(RedrawBeamDiagrams(s, p, 0, 468, 644), 1);
    EXPECT_EQ(RedrawBeamDiagrams(s, p, -3, 468, 644), 1);
}

TEST(BeamDiagramRedraw, WithoutBeamLinesOnlyTheBandLabels) {
    Project p = test::DiagramProject({test::HandWorkedSpan()});
    p.change([&](Model& m) { m.Heading.BeamCount = 0; });
    RecordingSurface s(468, 644);
    EXPECT_EQ(RedrawBeamDiagrams(s, p, 1, 468, 644), 1);
    EXPECT_EQ(Texts(s), (std::vector<std::string>{"FBD ", "SFD  (T)", "BMD  (T-m)"}));
    EXPECT_EQ(Shapes(s), 0u);
}

// Results cleared by an edit, or tables that do not hold what the diagrams read: each
// case breaks the second of two lines.
struct BrokenCase {
    const char* name;
    std::function<void(Project&)> breakIt;
};
const BrokenCase kBroken[] = {
    {"ResultsNotValid", [](Project& p) { p.results().ResultsValid = false; }},
    {"SupportNotOnTheLine", [](Project& p) { p.results().BeamReactions[2].SupportNode[2] = 1; }},
    {"LastSupportNotFoundForTheRightOverhang",
     [](Project& p) {
         // The last node is declared free behind the last support, which is not on the line.
         p.results().BeamAnalysisResults[2].RightOverhang = true;
         p.results().BeamReactions[2].SupportNode[2] = 99;
     }},
    {"SegmentLoadsShort", [](Project& p) { p.results().BeamLines[2].SegLoad.reset(1); }},
    {"MomentMaximaShort", [](Project& p) { p.results().BeamAnalysisResults[2].MMax.reset(0); }},
    {"CoordinatesShort", [](Project& p) { p.results().BeamLines[2].Coords.reset(2); }},
    {"NodeBeyondTheNodeRecords", [](Project& p) { p.results().BeamLines[2].NodeNo[2] = 200; }},
    {"SpansDisagreeWithSupports", [](Project& p) { p.results().BeamAnalysisResults[2].SpanCount = 2; }},
    {"SegmentCountDisagrees", [](Project& p) { p.results().BeamLines[2].SegmentCount = 3; }},
    {"NeitherAlongXNorAlongY", [](Project& p) { p.results().BeamLines[2].Coords[3].Y = 5; }},
    {"RunsBackwards", [](Project& p) { p.results().BeamLines[2].Coords[2].X = 7; }},
    {"ALineOfNoNodes", [](Project& p) { p.results().BeamLines[2].NodeCount = 0; }},
    {"ResultTablesOfFewerLines", [](Project& p) { p.results().BeamAnalysisResults.resize(1); }},
    {"NotANumber", [](Project& p) { p.results().BeamAnalysisResults[2].VLeft[1] = std::nanf(""); }},
};

class BeamDiagramUnreadable : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BeamDiagramUnreadable, GetsTheNoticeAndNothingIsReadPastTheLine) {
    Project p = test::DiagramProject({test::HandWorkedSpan(), test::HandWorkedSpan()});
    GetParam().breakIt(p);
    RecordingSurface s(468, 644);
    EXPECT_EQ(RedrawBeamDiagrams(s, p, 2, 468, 644), 2);
    std::vector<std::string> want = kTitleAndLabels;
    want.push_back(kNotice);
    EXPECT_EQ(Texts(s), want);
    EXPECT_EQ(Shapes(s), 0u);
    // The notice stands in the free-body band, at the left of the band, in 8 points.
    EXPECT_EQ(s.of(Primitive::Text).back().x1, 23);
    EXPECT_EQ(s.of(Primitive::Text).back().font.points, 8);
    if (!p.results().ResultsValid) return;
    // The first line is still shown whole.
    RedrawBeamDiagrams(s, p, 1, 468, 644);
    EXPECT_EQ(s.of(Primitive::Polyline).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Tables, BeamDiagramUnreadable, ::testing::ValuesIn(kBroken),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(BeamDiagramRedraw, AnUnloadedLineLiesOnTheBaselinesWithZeroLabels) {
    test::FixtureLine l = test::HandWorkedSpan();
    l.segLoads = {0, 0};
    for (auto* v : {&l.mMax, &l.xMax, &l.vLeft, &l.vRight}) v->assign(v->size(), 0.0f);
    const Project p = test::DiagramProject({l});
    const ShearMomentDiagrams d = BuildShearMoment(p, 1, BandOf(468, 644));
    EXPECT_EQ(d.shearScale, 0);
    EXPECT_EQ(d.momentScale, 0);
    ASSERT_EQ(d.parts.size(), 1u);
    for (const DiagramPoint& v : d.parts[0].shear) EXPECT_EQ(v.y, 280);
    for (const DiagramPoint& v : d.parts[0].moment) EXPECT_EQ(v.y, 440);

    RecordingSurface s(468, 644);
    RedrawBeamDiagrams(s, p, 1, 468, 644);
    std::vector<std::string> values;
    for (const Primitive& t : s.of(Primitive::Text))
        if (t.y2 >= 230 && t.y2 <= 445 && t.x1 < 397) values.push_back(t.text);
    // Four shear labels, the zero-shear distance, the span maximum.
    EXPECT_EQ(values, (std::vector<std::string>{"0.00", "0.000", "0.000", "0.000", "0.000", "0.000"}));
}

TEST(BeamDiagramRedraw, ALineOfNoLengthDrawsOnlyTheLabels) {
    test::FixtureLine l = test::HandWorkedSpan();
    for (test::FixtureNode& n : l.nodes) n.at = 2;
    l.spanLength = {0, 0, 0};
    const Project p = test::DiagramProject({l});
    RecordingSurface s(468, 644);
    EXPECT_EQ(RedrawBeamDiagrams(s, p, 1, 468, 644), 1);
    EXPECT_EQ(Texts(s), (std::vector<std::string>{"คานหมายเลข  1", "FBD ", "SFD  (T)", "BMD  (T-m)"}));
    EXPECT_EQ(Shapes(s), 0u);
}

}  // namespace
