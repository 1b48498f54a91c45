// The page frame of the printed reports: the header block, the centred title, the left
// margin and the file name the header shows.
#include <gtest/gtest.h>

#include "common/codepage.h"
#include "report/report_frame.h"
#include "tests/report/printed_pages.h"
#include "tests/support/param_names.h"

namespace dorvek {
namespace {

using namespace dorvek::test;

struct FileNameCase {
    const char* name;
    const char* path;
    const char* shown;
};
class HeaderFileNameOf : public ::testing::TestWithParam<FileNameCase> {};
TEST_P(HeaderFileNameOf, TextAfterTheLastSeparator) { EXPECT_EQ(HeaderFileName(GetParam().path), GetParam().shown); }
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderFileNameOf,
    ::testing::Values(FileNameCase{"windows", "D:\\jobs\\b1.hcd", "b1.hcd"},
                      FileNameCase{"dotsAndBlanks", "C:\\my.jobs\\new house 2.0\\house.v2.hcd", "house.v2.hcd"},
                      FileNameCase{"unix", "/home/som/งาน/บ้าน.hcd", "บ้าน.hcd"},
                      // The file name is not taken to be five characters at least.
                      FileNameCase{"short", "C:\\a\\b.h", "b.h"}, FileNameCase{"noFolder", "b1.hcd", "b1.hcd"},
                      FileNameCase{"neverSaved", "", ""}),
    dorvek::test::caseName);

class Frame : public ::testing::Test {
protected:
    Frame() {
        p.change([&](Model& m) {
            m.Heading.ProjectName = fixedText("บ้าน", 80);
            m.Heading.EngineerName = fixedText("สมชาย", 40);
            m.Heading.FloorName = fixedText("ชั้น 2", 40);
        });
        target.begin("frame");
    }
    Page page() const { return target.currentPage(); }
    RecordingPrintTarget target;
    PagePrinter out{target};
    Project p;
};

struct Item {
    const char* text;
    double x, y, points;
    bool bold;
};

// Every item of the header and the title, hand-measured: 16-pt lines 0.5644 cm high
// and characters 0.2822 cm wide, 20-pt ones 0.7056 and 0.3528 cm; the page 21.0079 cm.
TEST_F(Frame, HeaderBlockAndTitle) {
    ReportContext r{out, p, "D:\\jobs\\b1.hcd"};
    StartReportPage(r, "ข้อมูลคาน");
    const std::string rule(75, '=');
    const Item items[] = {
        {rule.c_str(), 0, 2.5, 16, false},
        {"ชื่อโครงการ : ", 0, 3.06444, 16, false},
        {"DORVEK-RC", 8.91646, 3.06444, 20, true},
        {"แฟ้ม : ", 14, 3.06444, 16, false},
        {"b1.hcd", 15.97556, 3.06444, 16, false},
        {"วิศวกร : ", 0, 3.62889, 16, false},
        {"version  1.0", 8.38729, 3.62889, 20, true},
        {"ชั้นที่ : ", 14, 3.62889, 16, false},
        {"ข้อมูลคาน", 8.91646, 4.75778, 20, true},
    };
    const Page pg = page();
    for (const Item& it : items) {
        const Primitive t = textOn(pg, it.text);
        EXPECT_NEAR(t.x1, it.x, 1e-4) << it.text;
        EXPECT_NEAR(t.y1, it.y, 1e-4) << it.text;
        EXPECT_EQ(t.font.face, "AngsanaUPC") << it.text;
        EXPECT_EQ(t.font.points, it.points) << it.text;
        EXPECT_EQ(t.font.bold, it.bold) << it.text;
    }
    std::vector<double> rules;
    for (const Primitive& t : textsOf(pg))
        if (t.text == rule) rules.push_back(t.y1);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_NEAR(rules[1], 4.19333, 1e-4);
    // The values follow their labels as stored, trailing blanks included.
    const Primitive project = textOn(pg, p.model().Heading.ProjectName);
    EXPECT_NEAR(project.x1, 14 * charCm(16), 1e-9);
    EXPECT_NEAR(textOn(pg, p.model().Heading.FloorName).x1, 14 + 10 * charCm(16), 1e-9);
    // Under the title one empty 16-pt line; 16 pt regular from there.
    EXPECT_NEAR(out.y(), 4.75778 + lineCm(20) + lineCm(16), 1e-4);
    EXPECT_EQ(out.x(), 0);
    EXPECT_EQ(target.page().font().points, 16);
    EXPECT_FALSE(target.page().font().bold);
}

TEST_F(Frame, HeaderBeforeTheFirstSavePrintsAnEmptyFileField) {
    ReportContext r{out, p, ""};
    PrintPageHeader(r);
    const Page pg = page();
    EXPECT_TRUE(hasText(pg, "แฟ้ม : "));
    // The floor label follows on the next line: nothing else was printed on the first.
    std::vector<std::string> firstLine;
    for (const Primitive& t : textsOf(pg))
        if (std::abs(t.y1 - 3.06444) < 1e-4) firstLine.push_back(t.text);
    EXPECT_EQ(firstLine,
              (std::vector<std::string>{"ชื่อโครงการ : ", p.model().Heading.ProjectName, "DORVEK-RC", "แฟ้ม : "}));
}

TEST_F(Frame, LongEngineerNameRunsOnUnderTheVersion) {
    p.change([&](Model& m) { m.Heading.EngineerName = fixedText("วิศวกรผู้ออกแบบโครงสร้างอาคารพักอาศัยสองชั้นคนที่หนึ่ง", 40); });
    ReportContext r{out, p, ""};
    PrintPageHeader(r);
    const Primitive name = textOn(page(), p.model().Heading.EngineerName);
    EXPECT_EQ(cp874Length(name.text), 40);
    const Primitive version = textOn(page(), "version  1.0");
    EXPECT_GT(name.x1 + 40 * charCm(16), version.x1);
}

struct MarginCase {
    double n;
    int blanks;
};
class LeftMargin : public ::testing::TestWithParam<MarginCase> {};
TEST_P(LeftMargin, FromTwoAndAHalfCentimetresByWholeBlanks) {
    RecordingPrintTarget target;
    target.begin("margin");
    PagePrinter out(target);
    out.setPageScale(PageUnit::Centimetres);
    out.setFontSize(16);
    out.setX(7);
    out.setY(3);
    SLeft(out, GetParam().n);
    EXPECT_NEAR(out.x(), 2.5 + GetParam().blanks * charCm(16), 1e-9);
    EXPECT_EQ(out.y(), 3);  // stays on the line
    EXPECT_TRUE(textsOf(target.currentPage()).empty());
}
INSTANTIATE_TEST_SUITE_P(Cases, LeftMargin,
                         ::testing::Values(MarginCase{0, 0}, MarginCase{11, 11}, MarginCase{50, 50},
                                           MarginCase{2.5, 2}, MarginCase{3.5, 4}, MarginCase{2.6, 3}),
                         nameFrom(&MarginCase::n, "Blanks"));

}  // namespace
}  // namespace dorvek
