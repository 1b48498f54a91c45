// The printed slab results: the three tables (x in cm, texts, sizes), the positions #1
// to #6 taken from their stored elements, the page breaks counted across the tables, and
// the legend, which keeps clear of the table rows.
#include <gtest/gtest.h>

#include <cmath>

#include "common/codepage.h"
#include "tests/results/report_test_util.h"

namespace dorvek {
namespace {

using namespace dorvek::test;

constexpr const char* kTitle = "ผลลัพธ์แผ่นพื้น";

// n slabs after a run: slab 1 cast in place with As(k) = k + 0.25 and Spacing(k) = k / 10,
// slab 2 precast along x, slab 3 along y, the others cast in place.
Project slabModel(int n) {
    Project p;
    p.change([&](Model& m) {
        m.Heading.SlabCount = static_cast<int16_t>(n);
        AllocateModelTables(m);
    });
    p.results().SlabResults.reset(n);
    p.change([&](Model& m) {
        m.Parameters.Cover = 0.025f;
        m.Parameters.SlabMainType = kBarRB;
        m.Parameters.SlabMainDia = 9;
    });
    for (int i = 1; i <= n; ++i) {
        SlabResult& s = p.results().SlabResults[i];
        s.SpanType = fixedText("สองทาง", 8);
        s.EdgeCase = "ช่วงพื้นภายใน";
        s.LengthX = 4;
        s.LengthY = 5.5f;
        s.Thickness = 0.1f;
        for (int k = 1; k <= 6; ++k) {
            s.As[k] = static_cast<float>(k) + 0.25f;
            s.Spacing[k] = static_cast<float>(k) / 10;
        }
    }
    p.change([n](Model& m) {
        if (n >= 2) m.Slabs[2].SlabKind = kSlabPrecastX;
        if (n >= 3) m.Slabs[3].SlabKind = kSlabPrecastY;
    });
    p.results().ResultsValid = true;
    return p;
}

TEST(SlabPrintout, RowsOfTheThreeTables) {
    Project p = slabModel(3);
    p.session().Formats = everyPattern("0");  // as the windows may have left them
    const PrintedJob job = printOn(ReportId::SlabResults, p);
    EXPECT_EQ(p.session().Formats, everyPattern("0"));
    ASSERT_EQ(job.result.status, PrintJobResult::Printed);
    ASSERT_EQ(job.pages.size(), 1u);
    const Page& page = job.pages[0];
    const double number = marginCm(3, 12);

    const auto slab1 = linesNumbered(page, 1);
    ASSERT_EQ(slab1.size(), 3u);
    expectLine(slab1[0],
               {{" 1 ", number}, {fixedText("สองทาง", 8), 4.0}, {"ช่วงพื้นภายใน", 5.65}, {"4.00", 9.0}, {"5.50", 11.5},
                {"0.10", 13.75}, {"0.025", 16.5}},
               "table 1");
    // Columns #1..#6 show the stored elements 1, 5, 2, 3, 6, 4.
    expectLine(slab1[1],
               {{" 1 ", number}, {"1.250", 5.75}, {"5.250", 8.0}, {"2.250", 10.25}, {"3.250", 12.5}, {"6.250", 14.75},
                {"4.250", 17.0}},
               "table 2");
    expectLine(slab1[2],
               {{" 1 ", number}, {"RB 9 @ 0.100", 5.25}, {"RB 9 @ 0.500", 7.5}, {"RB 9 @ 0.200", 9.75},
                {"RB 9 @ 0.300", 12.0}, {"RB 9 @ 0.600", 14.25}, {"RB 9 @ 0.400", 16.5}},
               "table 3");
    // Precast slabs: their kind and direction, then only their number.
    const auto slab2 = linesNumbered(page, 2), slab3 = linesNumbered(page, 3);
    expectLine(slab2[0], {{" 2 ", number}, {"พื้นสำเร็จรูป", 4.0}, {"วางขนานแกน x", 5.65}}, "precast x");
    expectLine(slab3[0], {{" 3 ", number}, {"พื้นสำเร็จรูป", 4.0}, {"วางขนานแกน y", 5.65}}, "precast y");
    for (int table = 1; table <= 2; ++table) {
        expectLine(slab2[table], {{" 2 ", number}}, "precast x");
        expectLine(slab3[table], {{" 3 ", number}}, "precast y");
    }
    for (const Primitive& t : textsOf(page))
        if (t.text == " 1 ") {
            EXPECT_EQ(t.font, (FontSpec{"AngsanaUPC", 12, false, false}));
        }
}

TEST(SlabPrintout, HeadingsInFourteenPointBold) {
    Project p = slabModel(1);
    const Page page = printOn(ReportId::SlabResults, p).pages.at(0);
    const double top = 2.5 + 5 * lineCm(16) + lineCm(20);
    const Primitive first = textOn(page, "แผ่นพื้นที่");
    EXPECT_EQ(first.x1, 2.5);
    EXPECT_NEAR(first.y1, top, 1e-9);
    EXPECT_EQ(first.font, (FontSpec{"AngsanaUPC", 14, true, false}));
    // แผ่นพื้นที่ is 11 characters, ชนิด 4, ความต่อเนื่อง 13.
    EXPECT_NEAR(textOn(page, "ความต่อเนื่อง").x1, 2.5 + (11 + 2 + 4 + 5) * charCm(14), 1e-9);
    EXPECT_NEAR(textOn(page, "ระยะด้าน X(m)").x1, 2.5 + (11 + 2 + 4 + 5 + 13 + 5) * charCm(14), 1e-9);
    // The title of table 2 is set off by 50 blanks of the row font before it.
    const Primitive areas = textOn(page, "พื้นที่หน้าตัดเหล็กเสริม ( As : sq.cm )");
    EXPECT_NEAR(areas.x1, marginCm(50, 12), 1e-9);
    EXPECT_NEAR(areas.y1, top + lineCm(14) + lineCm(12), 1e-9);
    EXPECT_EQ(areas.font, (FontSpec{"AngsanaUPC", 14, true, false}));
    EXPECT_NEAR(textOn(page, " #1").x1, 2.5 + (11 + 13) * charCm(14), 1e-9);
    EXPECT_NEAR(textOn(page, " #6").x1, 2.5 + (11 + 13 + 5 * (3 + 13)) * charCm(14), 1e-9);
    EXPECT_TRUE(hasText(page, "ระยะเรียงเหล็กเสริม ( ST : m )"));
}

// The legend: its texts by blanks from their margins, its lines where the slabs and axes
// are drawn, black.
TEST(SlabPrintout, LegendOfTheSteelPositions) {
    Project p = slabModel(1);
    const Page page = printOn(ReportId::SlabResults, p).pages.at(0);
    const double c = charCm(12), l = lineCm(12);
    const struct {
        const char* text;
        double x, y;
    } texts[] = {
        {"#1,N", marginCm(35, 12), 23.5},
        {"y", marginCm(35, 12) + (4 + 23) * c, 23.5},
        {"#2,N", marginCm(35, 12) + (4 + 23 + 1 + 37) * c, 23.5},
        {"#4,W", marginCm(16, 12), 24.9},
        {"#6,E", marginCm(16, 12) + (4 + 24) * c, 24.9},
        {"x", marginCm(16, 12) + (8 + 24 + 22) * c, 24.9},
        {"#5,W", marginCm(16, 12) + (9 + 24 + 22 + 9) * c, 24.9},
        {"#5,E", marginCm(16, 12) + (13 + 24 + 22 + 9 + 25) * c, 24.9},
        {"#3,S", marginCm(35, 12), 24.9 + 2 * l},
        {"#2,S", marginCm(35, 12) + (4 + 63) * c, 24.9 + 2 * l},
        {"Top Steel", marginCm(28, 12), 24.9 + 3 * l},
        {"Bottom Steel", marginCm(28, 12) + (9 + 55) * c, 24.9 + 3 * l},
    };
    for (const auto& t : texts) {
        const Primitive got = textOn(page, t.text);
        EXPECT_NEAR(got.x1, t.x, 1e-9) << t.text;
        EXPECT_NEAR(got.y1, t.y, 1e-9) << t.text;
        EXPECT_EQ(got.font.points, 12) << t.text;
    }
    const double lines[][4] = {
        {5.0, 24.0, 7.5, 24.0},    {5.0, 24.0, 5.0, 26.0},    {7.5, 24.0, 7.5, 26.0},    {5.0, 26.0, 7.5, 26.0},
        {6.25, 23.5, 6.25, 24.5},  {6.25, 25.5, 6.25, 26.5},  {4.5, 25.0, 5.5, 25.0},    {6.75, 25.0, 8.0, 25.0},
        {9.5, 24.0, 9.5, 25.0},    {9.5, 24.0, 9.4, 24.4},    {9.5, 24.0, 9.6, 24.4},    {9.5, 25.0, 10.5, 25.0},
        {10.5, 25.0, 10.1, 25.1},  {10.5, 25.0, 10.1, 24.9},  {13.75, 23.5, 13.75, 26.5}, {12.0, 25.0, 15.5, 25.0},
        {12.5, 24.0, 15.0, 24.0},  {12.5, 24.0, 12.5, 26.0},  {15.0, 24.0, 15.0, 26.0},  {12.5, 26.0, 15.0, 26.0},
    };
    std::vector<Primitive> drawn;
    for (const Primitive& q : page)
        if (q.kind == Primitive::Line) drawn.push_back(q);
    ASSERT_EQ(drawn.size(), std::size(lines));
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        EXPECT_EQ(drawn[k].x1, lines[k][0]) << k;
        EXPECT_EQ(drawn[k].y1, lines[k][1]) << k;
        EXPECT_EQ(drawn[k].x2, lines[k][2]) << k;
        EXPECT_EQ(drawn[k].y2, lines[k][3]) << k;
        EXPECT_EQ(drawn[k].colour, Colour(Palette::Black)) << k;
    }
}

struct SlabPagesCase {
    const char* name;
    int slabs;
    std::vector<std::vector<int>> rowsByPage;
    // Page 2 starts with the headings of this table (1..3).
    int continuedTable;
    double legendPoints;
};
class SlabPages : public ::testing::TestWithParam<SlabPagesCase> {};
TEST_P(SlabPages, TwentyFourRowsAPageAcrossTheTables) {
    Project p = slabModel(GetParam().slabs);
    const PrintedJob job = printOn(ReportId::SlabResults, p);
    ASSERT_EQ(job.pages.size(), GetParam().rowsByPage.size());
    for (std::size_t k = 0; k < job.pages.size(); ++k) {
        EXPECT_EQ(rowNumbers(job.pages[k]), GetParam().rowsByPage[k]) << "page " << k + 1;
        EXPECT_TRUE(hasText(job.pages[k], "DORVEK-RC"));
        EXPECT_TRUE(hasText(job.pages[k], kTitle));
    }
    for (const char* heading : {"ความต่อเนื่อง", "พื้นที่หน้าตัดเหล็กเสริม ( As : sq.cm )", "ระยะเรียงเหล็กเสริม ( ST : m )"}) {
        int pages = 0;
        for (const Page& page : job.pages) pages += hasText(page, heading);
        EXPECT_GE(pages, 1) << heading;
    }
    const Page& last = job.pages.back();
    EXPECT_EQ(textOn(last, "#1,N").font.points, GetParam().legendPoints);
    if (job.pages.size() < 2) return;
    const Page& second = job.pages[1];
    const int t = GetParam().continuedTable;
    EXPECT_EQ(hasText(second, "กรณีการติดต่อ"), t == 1);
    EXPECT_FALSE(hasText(second, "ความต่อเนื่อง"));
    EXPECT_EQ(hasText(second, "พื้นที่หน้าตัดเหล็กเสริม ( As : sq.cm )"), t <= 2);
    EXPECT_EQ(hasText(second, "ระยะเรียงเหล็กเสริม ( ST : m )"), t == 3);
    EXPECT_TRUE(hasText(second, " #1"));
}
INSTANTIATE_TEST_SUITE_P(
    Counts, SlabPages,
    ::testing::Values(
        // Every heading and the legend, in the size the headings left.
        SlabPagesCase{"none", 0, {{}}, 0, 14},
        SlabPagesCase{"tenSlabs", 10, {concat<int>({rows(1, 10), rows(1, 10), rows(1, 4)}), rows(5, 10)}, 3, 12},
        // The 24th row is the last: a page of table 3 headings and the legend, in 14 pt.
        SlabPagesCase{"eightSlabs", 8, {concat<int>({rows(1, 8), rows(1, 8), rows(1, 8)}), {}}, 3, 14},
        SlabPagesCase{"twentyFiveSlabs", 25,
                      {rows(1, 24), concat<int>({{25}, rows(1, 23)}), concat<int>({{24, 25}, rows(1, 22)}), rows(23, 25)}, 1,
                      12}),
    [](const auto& row) { return std::string(row.param.name); });

// Text half as tall again as the recording surface's own: seven slabs' tables then reach
// below 23.5 cm, and the legend goes to a page of its own under the header and title.
TEST(SlabPrintout, LegendNeverOverprintsTheTables) {
    for (double tall : {1.0, 1.6}) {
        Project p = slabModel(7);
        RecordingPrintTarget target;
        target.setTextMetrics([tall](const std::string& s, const FontSpec& f) {
            TextExtent e = roundTextMetrics(s, f);
            e.height *= tall;
            e.ascent *= tall;
            return e;
        });
        const PrintedJob job = printOn(target, ReportId::SlabResults, p);
        const Page& tables = job.pages.front();
        const Page& legend = job.pages.back();
        EXPECT_EQ(rowNumbers(tables).size(), 21u) << tall;
        double bottom = 0;
        for (const Primitive& t : textsOf(tables))
            if (t.font.points == 12 && t.y1 < 23) bottom = std::max(bottom, t.y1 + lineCm(12) * tall);
        EXPECT_NEAR(textOn(legend, "#1,N").y1, 23.5, 1e-9);
        if (tall == 1.0) {
            EXPECT_EQ(job.pages.size(), 1u);
            EXPECT_LT(bottom, 23.5);
        } else {
            ASSERT_EQ(job.pages.size(), 2u);
            EXPECT_GT(bottom, 23.5);  // the tables went past the legend's top
            EXPECT_TRUE(rowNumbers(legend).empty());
            EXPECT_TRUE(hasText(legend, kTitle));
            EXPECT_FALSE(hasText(legend, "แผ่นพื้นที่"));
            for (const Primitive& t : textsOf(tables)) EXPECT_FALSE(t.text == "#1,N");
        }
    }
}

}  // namespace
}  // namespace dorvek
