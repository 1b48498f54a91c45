// The printed design constants: every item at its x on its line, plain numbers with
// their blanks, k, j and R in three decimals and the shear stresses in two.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/results/report_test_util.h"

namespace dorvek {
namespace {

using namespace dorvek::test;

Project constants() {
    Project p;
    p.change([&](Model& m) {
        m.Parameters.fcu = 240;
        m.Parameters.fyRB = 2400;
        m.Parameters.fyDB = 4000;
    });
    p.results().ResultsValid = true;
    DesignParameters& d = p.results().Design;
    d.fc = 108;
    d.n = 8.710094f;
    d.fsRB = 1200;
    d.fsDB = 1700;
    d.kRB = 0.3479f;
    d.kDB = 0.3231f;
    d.jRB = 0.884f;
    d.jDB = 0.8923f;
    d.RRB = 16.5f;
    d.RDB = 15.5678f;
    d.vcb = 4.493f;
    d.vcp = 8.2f;
    return p;
}

struct Item {
    const char* text;
    double x;
    int line;  // from 1 under the title
};

TEST(ParameterPrintout, OnePageOfConstantsAtTheirPlaces) {
    Project p = constants();
    p.session().Formats = everyPattern("0");  // as the windows may have left them
    const PrintedJob job = printOn(ReportId::Parameters, p);
    ASSERT_EQ(job.result.status, PrintJobResult::Printed);
    ASSERT_EQ(job.pages.size(), 1u);
    const Item items[] = {
        {"fc'", 8, 1}, {"=", 10, 1}, {" 240 ", 12, 1}, {"ksc", 14, 1},
        {"fc", 8, 2}, {" 108 ", 12, 2},
        {"n", 8, 3}, {" 8.710094 ", 12, 3},
        {"เหล็กเส้นกลมผิวเรียบ (RB)", 5, 5}, {"เหล็กข้ออ้อย (DB)", 13, 5},
        {"fy  =", 5.5, 6}, {" 2400 ", 7.5, 6}, {" 4000 ", 15.5, 6},
        {"fs  =", 5.5, 7}, {" 1200 ", 7.5, 7}, {" 1700 ", 15.5, 7},
        {"k   =", 5.5, 8}, {"0.348", 7.5, 8}, {"0.323", 15.5, 8},
        {"j    =", 5.5, 9}, {"0.884", 7.5, 9}, {"0.892", 15.5, 9},
        {"R   =", 5.5, 10}, {"16.500", 7.5, 10}, {"15.568", 15.5, 10},
        {"หน่วยแรงเฉือนแบบคานที่ยอมให้", 5, 12}, {"4.49", 13, 12},
        {"หน่วยแรงเฉือนแบบเจาะทะลุที่ยอมให้", 5, 13}, {"8.20", 13, 13},
    };
    const double top = 2.5 + 5 * lineCm(16) + lineCm(20);
    for (const Item& it : items) {
        const Primitive t = textOn(job.pages[0], it.text);
        EXPECT_NEAR(t.x1, it.x, 1e-9) << it.text;
        EXPECT_NEAR(t.y1, top + (it.line - 1) * lineCm(16), 1e-9) << it.text;
        EXPECT_EQ(t.font.points, 16) << it.text;
        EXPECT_FALSE(t.font.bold) << it.text;
    }
    // Units: fc', fc at 14; fy, fs and R of both kinds at 9.5 and 17.5; the shears at 15.5.
    std::vector<std::pair<double, int>> units;
    for (const Primitive& t : textsOf(job.pages[0]))
        if (t.text == "ksc") units.emplace_back(t.x1, static_cast<int>(std::lround((t.y1 - top) / lineCm(16))) + 1);
    const std::vector<std::pair<double, int>> expected = {{14, 1},  {14, 2},  {9.5, 6},  {17.5, 6},  {9.5, 7},
                                                          {17.5, 7}, {9.5, 10}, {17.5, 10}, {15.5, 12}, {15.5, 13}};
    EXPECT_EQ(units, expected);
    EXPECT_EQ(p.session().Formats, everyPattern("0"));
}

TEST(ParameterPrintout, NothingWithoutARun) {
    Project p = constants();
    p.results().ResultsValid = false;
    RecordingPrintTarget target;
    const PrintedJob job = printOn(target, ReportId::Parameters, p);
    EXPECT_EQ(job.result.status, PrintJobResult::NoResults);
    EXPECT_TRUE(target.jobs().empty());
}

}  // namespace
}  // namespace dorvek
