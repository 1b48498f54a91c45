// The printed beam lines and column design: the beam lines as the input printout prints
// them behind the results guard; the column main-bar and tie tables by bar kind, and
// their page breaks, which keep every row on the page.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/results/report_test_util.h"

namespace dorvek {
namespace {

using namespace dorvek::test;

TEST(BeamResultsPrintout, TheBeamLinesAsEnteredAfterARun) {
    Project p;
    p.change([&](Model& m) {
        m.Heading.BeamCount = 25;
        AllocateModelTables(m);
        for (int i = 1; i <= 25; ++i) {
            m.Beams[i].SectionCount = 1;
            m.Beams[i].Node[0] = static_cast<int16_t>(i);
            m.Beams[i].Node[1] = static_cast<int16_t>(i + 1);
            m.Beams[i].SecType[1] = 1;
        }
    });
    EXPECT_EQ(printOn(ReportId::BeamResults, p).result.status, PrintJobResult::NoResults);
    p.results().ResultsValid = true;
    const PrintedJob results = printOn(ReportId::BeamResults, p);
    const PrintedJob input = printOn(ReportId::Beams, p);
    ASSERT_EQ(results.pages.size(), 2u);
    ASSERT_EQ(results.pages.size(), input.pages.size());
    for (std::size_t k = 0; k < input.pages.size(); ++k) {
        ASSERT_EQ(results.pages[k].size(), input.pages[k].size());
        for (std::size_t i = 0; i < input.pages[k].size(); ++i) {
            EXPECT_EQ(results.pages[k][i].text, input.pages[k][i].text);
            EXPECT_EQ(results.pages[k][i].x1, input.pages[k][i].x1);
            EXPECT_EQ(results.pages[k][i].y1, input.pages[k][i].y1);
        }
    }
    EXPECT_TRUE(hasText(results.pages[0], "ข้อมูลคาน"));
}

// n columns after a run, one per node: column i at node i with load i + 0.3124 t,
// 4 sq.cm, BarCount(k) = k + 3, Pg(k) = k / 100 and TieSpacing(k) = 0.1 + k / 100. Node 2
// has a section of another shape.
Project columnModel(int n, int kind) {
    Project p;
    p.change([&](Model& m) {
        m.Parameters.ColMainType = static_cast<uint8_t>(kind);
        m.Heading.NodeCount = m.Heading.NodeRecordCount = static_cast<int16_t>(std::max(n, 1));
        m.Heading.ColSecTypeCount = 2;
        AllocateModelTables(m);
        m.ColumnSectionTypes[1] = {0.2f, 0.25f, 0, 0, 0, 0.025f};
        m.ColumnSectionTypes[2] = {0.3f, 0.3f, 0, 0, 1, 0.025f};
        for (int i = 1; i <= n; ++i) {
            m.NodeRecords[i].Status = 1;
            m.NodeRecords[i].ColSecType = i == 2 ? 2 : 1;
        }
    });
    p.results().ResultsValid = true;
    DesignTables& r = p.results();
    r.ColumnCount = static_cast<int16_t>(n);
    r.ColumnLoads.reset(n);
    r.ColumnResults.reset(n);
    for (int i = 1; i <= n; ++i) {
        r.ColumnLoads[i] = {static_cast<int16_t>(i), static_cast<float>(i) + 0.3124f};
        ColumnDesignResult& c = r.ColumnResults[i];
        c.Node = static_cast<int16_t>(i);
        c.AsReq = 4;
        for (int k = 1; k <= 6; ++k) {
            c.BarCount[k] = static_cast<int16_t>(k + 3);
            c.Pg[k] = static_cast<float>(k) / 100;
        }
        for (int k = 1; k <= 12; ++k) c.TieSpacing[k] = 0.1f + static_cast<float>(k) / 100;
    }
    return p;
}

// A bar entry at x: the count, ", " and the ratio, in 12-pt characters.
std::vector<Cell> barEntry(double x, const char* count, const char* ratio) {
    const double c = charCm(12);
    return {{count, x}, {", ", x + c}, {ratio, x + 3 * c}};
}

struct KindCase {
    const char* name;
    int kind;
    std::vector<Cell> bars;   // the bar entries of column 1
    std::vector<Cell> ties;   // its tie spacings
    std::vector<std::string> barHeadings, tieHeadings;
};
class ColumnRows : public ::testing::TestWithParam<KindCase> {};
TEST_P(ColumnRows, MainBarAndTieRowsOfTheKind) {
    Project p = columnModel(2, GetParam().kind);
    p.session().Formats = everyPattern("0");  // as the windows may have left them
    const PrintedJob job = printOn(ReportId::ColumnResults, p);
    EXPECT_EQ(p.session().Formats, everyPattern("0"));
    ASSERT_EQ(job.result.status, PrintJobResult::Printed);
    ASSERT_EQ(job.pages.size(), 1u);
    const Page& page = job.pages[0];
    const double c = charCm(12);
    std::vector<Cell> main = {{" 1 ", marginCm(1, 12)}, {"1", 4.5},     {"0.20", 5.7},  {" X ", 5.7 + 4 * c},
                              {"0.25", 5.7 + 7 * c},     {"1.312", 7.75}, {"4.000", 9.5}};
    main.insert(main.end(), GetParam().bars.begin(), GetParam().bars.end());
    std::vector<Cell> tie = {{" 1 ", marginCm(1, 12)}};
    tie.insert(tie.end(), GetParam().ties.begin(), GetParam().ties.end());
    const auto lines = linesNumbered(page, 1);
    ASSERT_EQ(lines.size(), 2u);
    expectLine(lines[0], main, "main bars");
    expectLine(lines[1], tie, "ties");
    // A section of another shape prints no section.
    const auto column2 = linesNumbered(page, 2);
    EXPECT_EQ(column2.at(0).at(2).text, "2.312");
    EXPECT_EQ(column2.at(0).at(2).x, 7.75);

    // Headings: the table names in 14 pt bold, the column headings in 12 pt bold.
    const Primitive bars = textOn(page, "เหล็กยืน"), ties = textOn(page, "เหล็กปลอก");
    EXPECT_EQ(bars.font, (FontSpec{"AngsanaUPC", 14, true, false}));
    EXPECT_EQ(bars.x1, 2.5);
    std::vector<std::string> barHeadings, tieHeadings;
    for (const Primitive& t : textsOf(page)) {
        if (t.font.points != 12 || !t.font.bold) continue;
        EXPECT_NEAR(t.y1, (t.y1 < ties.y1 ? bars.y1 : ties.y1) + lineCm(14), 1e-9) << t.text;
        (t.y1 < ties.y1 ? barHeadings : tieHeadings).push_back(t.text);
    }
    EXPECT_EQ(barHeadings, GetParam().barHeadings);
    EXPECT_EQ(tieHeadings, GetParam().tieHeadings);
    if (!tieHeadings.empty()) {
        // One blank between the tie headings: เสาที่ is 6 characters, each of the others 12.
        const Primitive second = textOn(page, tieHeadings[2]);
        EXPECT_NEAR(second.x1, 2.5 + (6 + 1 + 12 + 1) * c, 1e-9);
        EXPECT_EQ(second.font, (FontSpec{"AngsanaUPC", 12, true, false}));
    }
}
const std::vector<std::string> kFirstBarHeadings = {"เสาที่", "หมายเลขจุดต่อ", "หน้าตัด", "น้ำหนักบรรทุก", "As-req"};
INSTANTIATE_TEST_SUITE_P(
    Kinds, ColumnRows,
    ::testing::Values(
        KindCase{"roundBars", 1,
                 concat<Cell>({barEntry(11.0, "4", "0.01"), barEntry(12.7, "5", "0.02"), barEntry(14.4, "7", "0.04"),
                       barEntry(16.1, "9", "0.06")}),
                 {{"0.110", 3.7}, {"0.170", 5.65}, {"0.120", 7.6}, {"0.180", 9.55}, {"0.140", 11.5}, {"0.200", 13.45},
                  {"0.160", 15.4}, {"0.220", 17.35}},
                 concat<std::string>({kFirstBarHeadings, {"RB 12,Pg", "RB 15,Pg", "RB 19,Pg", "RB 25,Pg"}}),
                 {"เสาที่", "RB 6,M-RB 12", "RB 9,M-RB 12", "RB 6,M-RB 15", "RB 9,M-RB 15", "RB 6,M-RB 19",
                  "RB 9,M-RB 19", "RB 6,M-RB 25", "RB 9,M-RB 25"}},
        KindCase{"deformedBars", 2,
                 concat<Cell>({barEntry(11.0, "4", "0.01"), barEntry(12.7, "6", "0.03"), barEntry(14.4, "8", "0.05"),
                       barEntry(16.1, "9", "0.06")}),
                 {{"0.110", 3.7}, {"0.170", 5.65}, {"0.130", 7.6}, {"0.190", 9.55}, {"0.150", 11.5}, {"0.210", 13.45},
                  {"0.160", 15.4}, {"0.220", 17.35}},
                 concat<std::string>({kFirstBarHeadings, {"DB 12,Pg", "DB 16,Pg", "DB 20,Pg", "DB 25,Pg"}}),
                 {"เสาที่", "RB 6,M-DB 12", "RB 9,M-DB 12", "RB 6,M-DB 16", "RB 9,M-DB 16", "RB 6,M-DB 20",
                  "RB 9,M-DB 20", "RB 6,M-DB 25", "RB 9,M-DB 25"}},
        // A kind no dialog sets: the sizes that do not depend on it, and no column headings.
        KindCase{"otherKind", 0, concat<Cell>({barEntry(11.0, "4", "0.01"), barEntry(16.1, "9", "0.06")}),
                 {{"0.110", 3.7}, {"0.170", 5.65}, {"0.160", 15.4}, {"0.220", 17.35}}, {}, {}}),
    [](const auto& row) { return std::string(row.param.name); });

struct ColumnPagesCase {
    const char* name;
    int columns;
    int pageHeightPx;
    std::vector<std::vector<int>> rowsByPage;
    std::vector<bool> mainHeadings, tieHeadings;  // by page
};
class ColumnPages : public ::testing::TestWithParam<ColumnPagesCase> {};
TEST_P(ColumnPages, BreaksOfThePartAndWhereTheRowsReachTheBottom) {
    Project p = columnModel(GetParam().columns, kBarDB);
    RecordingPrintTarget target(794, GetParam().pageHeightPx);
    const PrintedJob job = printOn(target, ReportId::ColumnResults, p);
    ASSERT_EQ(job.pages.size(), GetParam().rowsByPage.size());
    const double bottom = GetParam().pageHeightPx * kCmPerPx;
    for (std::size_t k = 0; k < job.pages.size(); ++k) {
        const Page& page = job.pages[k];
        EXPECT_EQ(rowNumbers(page), GetParam().rowsByPage[k]) << "page " << k + 1;
        EXPECT_TRUE(hasText(page, "ผลลัพธ์เสา"));
        EXPECT_EQ(hasText(page, "เหล็กยืน"), GetParam().mainHeadings[k]) << "page " << k + 1;
        EXPECT_EQ(hasText(page, "เหล็กปลอก"), GetParam().tieHeadings[k]) << "page " << k + 1;
        for (const Primitive& t : textsOf(page)) EXPECT_LE(t.y1 + lineCm(t.font.points), bottom + 1e-9) << t.text;
    }
}
constexpr int kA4 = 1123;
INSTANTIATE_TEST_SUITE_P(
    Counts, ColumnPages,
    ::testing::Values(
        ColumnPagesCase{"none", 0, kA4, {{}}, {true}, {true}},
        ColumnPagesCase{"twenty", 20, kA4, {concat<int>({rows(1, 20), rows(1, 10)}), rows(11, 20)}, {true, false},
                        {true, true}},
        // Main bars end the first page; the ties break after their seventh row.
        ColumnPagesCase{"twentyThree", 23, kA4, {rows(1, 23), rows(1, 7), rows(8, 23)}, {true, true, false},
                        {false, true, true}},
        // The one fixed break after row 23; the rest where the page is full.
        ColumnPagesCase{"forty", 40, kA4, {rows(1, 23), concat<int>({rows(24, 40), rows(1, 34)}), rows(35, 40)},
                        {true, true, false}, {false, true, true}},
        // A short page: the tie table starts on the next page rather than under the last row.
        ColumnPagesCase{"twentyOnAShortPage", 20, 600, {rows(1, 20), rows(1, 10), rows(11, 20)},
                        {true, false, false}, {false, true, true}}),
    [](const auto& row) { return std::string(row.param.name); });

// A section type that does not fit its table beside valid results (whatever left it so)
// prints no section, and the printout goes on.
TEST(ColumnResultsPrintout, ASectionOutsideItsTablePrintsNone) {
    Project p = columnModel(2, 1);
    p.change([&](Model& m) { m.NodeRecords[1].ColSecType = 7; });
    p.results().ResultsValid = true;
    const PrintedJob job = printOn(ReportId::ColumnResults, p);
    ASSERT_EQ(job.result.status, PrintJobResult::Printed);
    const auto column1 = linesNumbered(job.pages.at(0), 1);
    EXPECT_EQ(column1.at(0).at(2).text, "1.312");
    EXPECT_EQ(column1.at(0).at(2).x, 7.75);
}

}  // namespace
}  // namespace dorvek
