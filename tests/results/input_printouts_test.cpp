// The printed input tables: their rows (x in cm, texts, patterns), headings and the
// break after every 24th row.
#include <gtest/gtest.h>

#include <cmath>

#include "common/codepage.h"
#include "tests/results/report_test_util.h"

namespace dorvek {
namespace {

using namespace dorvek::test;

// The header block and title end here (cm); the heading line follows, then row 1.
const double kTableTop = 2.5 + 5 * lineCm(16) + lineCm(20);
// kTableTop adds five 16-point header lines and a 20-point title line to the 2.5 cm top margin.
// Row 1 lies one 16-point line below the heading line.
const double kRow1 = kTableTop + lineCm(16);

// A model with `n` records in every input table, record 1 filled.
Project inputModel(int n) {
    Project p;
    p.change([&](Model& m) {
        m.Heading.ProjectName = fixedText("บ้าน", kProjectNameLength);
        // Every input table gets n records, with one beam section type and one column section
        // type.
        m.Heading.NodeCount = m.Heading.SlabCount = m.Heading.BeamCount = m.Heading.LineLoadCount =
            m.Heading.NodeRecordCount = static_cast<int16_t>(n);
        m.Heading.BeamSecTypeCount = m.Heading.ColSecTypeCount = 1;
        // Allocation must follow the counts, because they size the tables.
        AllocateModelTables(m);
        // n = 0 leaves the allocated tables empty, so only the headings print.
        if (n == 0) return;
        m.Nodes[1] = {12.5f, 0};
        // The eighth field, 0, has no cell in the expected slab row, which ends at 0.12.
        m.Slabs[1] = {1, 2, 5, 4, 0.1f, 0.2f, 0.12f, 0};
        // Printed as 1, 3, 2, 7: the section count, Node[0], SecType[1], then Node[1].
        m.Beams[1].SectionCount = 1;
        m.Beams[1].Node[0] = 3;
        m.Beams[1].Node[1] = 7;
        m.Beams[1].SecType[1] = 2;
        m.LineLoads[1] = {4, 9, 1.2f};
        // Printed as 2.5, 7, 2.500, 1, 2: the first value in its shortest form, the third at three
        // decimals.
        m.NodeRecords[1] = {2.5f, 7, 2.5f, 1, 2};
    });
    return p;
}

// row1 holds each expected cell of row 1: its text and its x in cm.
struct RowCase {
    const char* name;
    ReportId report;
    std::vector<Cell> row1;
};
class InputRow : public ::testing::TestWithParam<RowCase> {};
TEST_P(InputRow, NumberThenValuesAtTheirPositions) {
    Project p = inputModel(1);
    // Every session pattern is set to 0, yet 12.5 still prints as 12.5. The patterns must also be
    // left as they were found.
    p.session().Formats = everyPattern("0");  // as the windows may have left them
    const PrintedJob job = printOn(GetParam().report, p);
    EXPECT_EQ(p.session().Formats, everyPattern("0"));
    ASSERT_EQ(job.result.status, PrintJobResult::Printed);
    ASSERT_EQ(job.pages.size(), 1u);
    expectLine(lineAt(job.pages[0], kRow1), GetParam().row1, GetParam().name);
    // Every text on row 1 must carry the same 16-point AngsanaUPC font spec.
    for (const Primitive& t : textsOf(job.pages[0]))
        if (std::abs(t.y1 - kRow1) < 1e-6) {
            EXPECT_EQ(t.font, (FontSpec{"AngsanaUPC", 16, false, false})) << t.text;
        }
}
// marginCm(k, 16) is k characters of a 16-point line in from the left margin, as the heading tests
// show by summing character counts. The row number prints as " 1 ", with a space on each side.
INSTANTIATE_TEST_SUITE_P(
    Printouts, InputRow,
    ::testing::Values(
        // Coordinates in their shortest form, through the empty input pattern.
        RowCase{"nodes", ReportId::Nodes, {{" 1 ", marginCm(11, 16)}, {"12.5", 7.35}, {"0", 10.55}}},
        RowCase{"slabs",
                ReportId::Slabs,
                {{" 1 ", marginCm(3, 16)},
                 {"1", 5},
                 {"2", 6.5},
                 {"5", 8},
                 {"4", 9.5},
                 {"0.100", 11.5},
                 {"0.200", 14},
                 {"0.12", 16}}},
        RowCase{"beams",
                ReportId::Beams,
                {{" 1 ", marginCm(5, 16)}, {"1", 6}, {"3", 8.5}, {"2", 10.5}, {"7", 12.5}}},
        RowCase{"wallLoads", ReportId::LineLoads, {{" 1 ", marginCm(4, 16)}, {"4", 5.5}, {"9", 8}, {"1.200", 10.5}}},
        RowCase{"pointLoads",
                ReportId::PointLoads,
                {{" 1 ", marginCm(5, 16)}, {"2.5", 6}, {"7", 8.5}, {"2.500", 11}, {"1", 13.5}, {"2", 15.5}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(InputHeadings, NodeHeadingsAreSeparatedByTenBlanks) {
    // With no records, only the headings print.
    Project p = inputModel(0);
    const PrintedJob job = printOn(ReportId::Nodes, p);
    const std::vector<Cell> line = lineAt(job.pages[0], kTableTop);
    ASSERT_EQ(line.size(), 3u);
    // "จุดต่อที่" is 9 code-page characters, "พิกัด X (m)" 11.
    EXPECT_EQ(line[0].text, "จุดต่อที่");
    EXPECT_NEAR(line[0].x, marginCm(8, 16), 1e-9);
    // Each heading starts 10 blanks after the one before it ends: 8, then 8 + 9 + 10, then that +
    // 11 + 10.
    EXPECT_NEAR(line[1].x, marginCm(8 + 9 + 10, 16), 1e-9);
    EXPECT_NEAR(line[2].x, marginCm(8 + 9 + 10 + 11 + 10, 16), 1e-9);
    EXPECT_TRUE(textOn(job.pages[0], "จุดต่อที่").font.bold);
}

// Second pages: the slab headings 3 blanks further right, the beam headings with 2
// blanks where the first page has 3.
TEST(InputHeadings, ContinuationPages) {
    // 24 records fill the first page exactly and still bring a second page, which repeats the
    // headings.
    Project p = inputModel(24);
    const PrintedJob slabs = printOn(ReportId::Slabs, p);
    ASSERT_EQ(slabs.pages.size(), 2u);
    // The slab heading starts at the 2.5 cm margin on page 1 and three characters in on page 2.
    EXPECT_NEAR(textOn(slabs.pages[0], "แผ่นพื้นที่").x1, 2.5, 1e-9);
    EXPECT_NEAR(textOn(slabs.pages[1], "แผ่นพื้นที่").x1, marginCm(3, 16), 1e-9);

    const PrintedJob beams = printOn(ReportId::Beams, p);
    ASSERT_EQ(beams.pages.size(), 2u);
    // หมายเลขคาน 10 characters, จำนวนหน้าตัด 12, จุดต่อแรก 9, หน้าตัดที่ 10.
    EXPECT_NEAR(textOn(beams.pages[0], "จุดต่อแรก").x1, marginCm(10 + 2 + 12 + 3, 16), 1e-9);
    EXPECT_NEAR(textOn(beams.pages[1], "จุดต่อแรก").x1, marginCm(10 + 2 + 12 + 2, 16), 1e-9);
    EXPECT_NEAR(textOn(beams.pages[0], "จุดต่อปลาย").x1, marginCm(27 + 9 + 2 + 10 + 3, 16), 1e-9);
    EXPECT_NEAR(textOn(beams.pages[1], "จุดต่อปลาย").x1, marginCm(26 + 9 + 2 + 10 + 2, 16), 1e-9);
}

// rowsByPage holds the row numbers expected on each page, in page order.
struct BreakCase {
    const char* name;
    ReportId report;
    const char* title;
    const char* firstHeading;
    int count;
    std::vector<std::vector<int>> rowsByPage;
};
class InputPages : public ::testing::TestWithParam<BreakCase> {};
TEST_P(InputPages, NewPageAfterEveryTwentyFourthRow) {
    Project p = inputModel(GetParam().count);
    const PrintedJob job = printOn(GetParam().report, p);
    ASSERT_EQ(job.result.status, PrintJobResult::Printed);
    ASSERT_EQ(job.pages.size(), GetParam().rowsByPage.size());
    // The job's reported page count must match the pages drawn.
    EXPECT_EQ(job.result.pages, static_cast<int>(job.pages.size()));
    for (std::size_t k = 0; k < job.pages.size(); ++k) {
        const Page& page = job.pages[k];
        EXPECT_EQ(rowNumbers(page), GetParam().rowsByPage[k]) << "page " << k + 1;
        // Every page: the header block, the title and the heading line, in that order.
        EXPECT_EQ(textOn(page, "DORVEK-RC").y1, 2.5 + 16 * 4.0 / 3 * kCmPerPx);
        EXPECT_NEAR(textOn(page, GetParam().title).y1, 4.75778, 1e-4);
        EXPECT_NEAR(textOn(page, GetParam().firstHeading).y1, kTableTop, 1e-4);
    }
}
// 0 records still give one page. 24 give a second page with headings but no rows, so the break
// follows the 24th row even when it is the last. 25 put row 25 alone on page 2, and 49 run to a
// third page holding row 49.
INSTANTIATE_TEST_SUITE_P(
    Counts, InputPages,
    ::testing::Values(
        BreakCase{"Nodes0", ReportId::Nodes, "ข้อมูลพิกัดจุดต่อ", "จุดต่อที่", 0, {{}}},
        BreakCase{"Nodes24", ReportId::Nodes, "ข้อมูลพิกัดจุดต่อ", "จุดต่อที่", 24, {rows(1, 24), {}}},
        BreakCase{"Nodes25", ReportId::Nodes, "ข้อมูลพิกัดจุดต่อ", "จุดต่อที่", 25, {rows(1, 24), {25}}},
        BreakCase{"Slabs0", ReportId::Slabs, "ข้อมูลแผ่นพื้น", "แผ่นพื้นที่", 0, {{}}},
        BreakCase{"Slabs24", ReportId::Slabs, "ข้อมูลแผ่นพื้น", "แผ่นพื้นที่", 24, {rows(1, 24), {}}},
        BreakCase{"Beams25", ReportId::Beams, "ข้อมูลคาน", "หมายเลขคาน", 25, {rows(1, 24), {25}}},
        BreakCase{"LineLoads24", ReportId::LineLoads, "ข้อมูลน้ำหนักผนังตามแนวคาน", "หมายเลข", 24, {rows(1, 24), {}}},
        BreakCase{"PointLoads49", ReportId::PointLoads, "ข้อมูลน้ำหนักกระทำที่จุดต่อ", "หมายเลขจุดต่อ", 49,
                  {rows(1, 24), rows(25, 48), {49}}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace dorvek
