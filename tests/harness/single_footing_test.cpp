// The harness mode --single: the one-footing designer's worked examples from the command
// line, and its sheets into a PDF.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <filesystem>
#include <string>

#include "tests/harness/harness_json.h"
#include "tests/harness/harness_runner.h"
#include "tests/support/pdf_file.h"
#include "tests/support/scratch_dir.h"

using namespace dorvek;
using dorvek::test::ParseHarnessJson;
using dorvek::test::RunDesignHarness;

namespace {

// QJsonValue::toString gives an empty string for a non-string value, so a null member reads here
// as empty.
std::string Str(const QJsonValue& v) { return v.toString().toStdString(); }

}  // namespace

TEST(HarnessSingle, SquareExample) {
    // Three answers go to the three input boxes. After 1.72 is given in the first box, the second
    // box still offers 1.73 as its default. The third box's prompt and its 0.13 default are
    // checked as text.
    const auto out = RunDesignHarness("--single x=RB12 y=RB12 answers=1.72,1.8,0.15");
    ASSERT_EQ(out.status, 0);
    const QJsonObject o = ParseHarnessJson(out.text);
    // 64.875 is 0.375 × 173 and is exact in binary, so plain equality works. RRB is compared to
    // within half a unit of the third decimal.
    EXPECT_EQ(o["SingleFootingConstants"]["fc"].toDouble(), 64.875);
    EXPECT_NEAR(o["SingleFootingConstants"]["RRB"].toDouble(), 10.196, 0.0005);
    const QJsonArray boxes = o["SingleFootingBoxes"].toArray();
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(Str(boxes[0]["Default"]), "1.73");
    EXPECT_EQ(Str(boxes[0]["Answer"]), "1.72");
    EXPECT_EQ(Str(boxes[1]["Default"]), "1.73");
    EXPECT_EQ(Str(boxes[2]["Prompt"]), "ป้อนความลึกประสิทธิผล (m)");
    EXPECT_EQ(Str(boxes[2]["Default"]), "0.13");
    EXPECT_EQ(Str(o["SingleFootingEnd"]), "Designed");
    const QJsonObject r = o["SingleFootingResult"].toObject();
    EXPECT_EQ(r["nX"].toDouble(), 12);
    EXPECT_EQ(r["nY"].toDouble(), 12);
    EXPECT_NEAR(r["Asx"].toDouble(), 12.95, 0.005);
}

TEST(HarnessSingle, AFailedCheckAndItsWarning) {
    // Two answers fill the two input boxes. The third box is an exclamation message, the check
    // fails and no result record is written.
    const QJsonObject o = ParseHarnessJson(RunDesignHarness("--single x=RB12 y=RB12 answers=1.8,0.10").text);
    EXPECT_EQ(Str(o["SingleFootingEnd"]), "CheckFailed");
    EXPECT_EQ(Str(o["SingleFootingWarning"]), "โมเมนต์ดัดด้านขนานแกน X ที่หน้าตัดวิกฤตมากกว่าค่าที่ยอมให้");
    const QJsonArray boxes = o["SingleFootingBoxes"].toArray();
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(Str(boxes[2]["Kind"]), "message");
    EXPECT_EQ(Str(boxes[2]["Title"]), "เปลี่ยนขนาดฐานราก");
    EXPECT_EQ(Str(boxes[2]["Icon"]), "exclamation");
    EXPECT_TRUE(o["SingleFootingResult"].isNull());
}

TEST(HarnessSingle, RectangleExample) {
    const QJsonObject o = ParseHarnessJson(
        RunDesignHarness("--single load=30 a=0.3 b=0.4 shape=rectangle x=DB16 y=DB12 answers=2.6,3.6,0.25").text);
    const QJsonArray boxes = o["SingleFootingBoxes"].toArray();
    ASSERT_EQ(boxes.size(), 4);
    EXPECT_EQ(Str(boxes[0]["Text"]), "พื้นที่หน้าตัด = 9.00 sq.m");
    EXPECT_EQ(Str(boxes[1]["Default"]), "3.00");
    const QJsonObject r = o["SingleFootingResult"].toObject();
    EXPECT_EQ(r["nX"].toDouble(), 21);
    EXPECT_EQ(r["nY"].toDouble(), 23);
    EXPECT_EQ(r["Rectangular"].toBool(), true);
}

TEST(HarnessSingle, CancelAndRefusedEntries) {
    // The single cancel answers the first input box. A cover of 0 is refused before any constant
    // is computed, so the constants are null. A bad shape, a bar kind other than RB or DB, and an
    // unknown key each make the harness exit with status 2.
    const QJsonObject cancelled = ParseHarnessJson(RunDesignHarness("--single answers=cancel").text);
    EXPECT_EQ(Str(cancelled["SingleFootingEnd"]), "Cancelled");
    const QJsonObject refused = ParseHarnessJson(RunDesignHarness("--single cover=0").text);
    EXPECT_EQ(Str(refused["SingleFootingEnd"]), "InputRefused");
    EXPECT_TRUE(refused["SingleFootingConstants"].isNull());
    EXPECT_EQ(RunDesignHarness("--single shape=round").status, 2);
    EXPECT_EQ(RunDesignHarness("--single x=XB12").status, 2);
    EXPECT_EQ(RunDesignHarness("--single colour=red").status, 2);
}

// The design sheets print as two pages. A cancelled run prints nothing and leaves no file, while
// the title page prints as one page even without a design.
TEST(HarnessSingle, TheDesignersSheetsIntoAPdf) {
    test::ScratchDir dir;
    const std::string file = dir / "footing.pdf";
    const QJsonObject o =
        ParseHarnessJson(RunDesignHarness("--single x=RB12 y=RB12 answers=1.8,0.15 --pdf footing-design '" + file + "'").text);
    const QJsonObject pdf = o["pdf"].toObject();
    EXPECT_EQ(pdf["printed"], QJsonValue(true));
    EXPECT_EQ(pdf["pages"], QJsonValue(2));
    EXPECT_EQ(test::pdfPages(test::fileText(file)), 2);
    // Without a design nothing is printed.
    const std::string none = dir / "none.pdf";
    const QJsonObject refused = ParseHarnessJson(RunDesignHarness("--single answers=cancel --pdf footing-design '" + none + "'").text);
    EXPECT_EQ(refused["pdf"]["printed"], QJsonValue(false));
    EXPECT_FALSE(std::filesystem::exists(none));
    // The title page needs no design.
    const std::string title = dir / "title.pdf";
    const QJsonObject t = ParseHarnessJson(RunDesignHarness("--single answers=cancel --pdf footing-title '" + title + "'").text);
    EXPECT_EQ(t["pdf"]["pages"], QJsonValue(1));
}

TEST(HarnessSingle, TheViewersHeadingPagesAfterTheFootingStep) {
    test::ScratchDir dir;
    const std::string file = dir / "headings.pdf";
    // The example floor run with --footings: the heading sheet prints one page per footing group
    // that the run reports.
    const QJsonObject o = ParseHarnessJson(RunDesignHarness(std::string("'") + DORVEK_TEST_DATA +
                                                 "/../../examples/smallfloor.hcd' --footings --pdf footing-headings '" +
                                                 file + "'")
                                    .text);
    const int groups = o["FootingGroupCount"].toInt();
    EXPECT_GT(groups, 0);
    EXPECT_EQ(o["pdf"]["pages"], QJsonValue(groups));
    EXPECT_EQ(test::pdfPages(test::fileText(file)), groups);
}
