// The printed pile-cap sheets of the small floor's caps through the harness's --pdf, after
// its grouped pile-cap design: cap 1 on two piles, cap 2 on three (pilecaps_harness_test.cpp).
#include <gtest/gtest.h>

#include <QJsonObject>
#include <string>

#include "tests/harness/harness_json.h"
#include "tests/harness/harness_runner.h"
#include "tests/support/pdf_file.h"
#include "tests/support/param_names.h"
#include "tests/support/scratch_dir.h"

namespace {

const std::string kFloor = std::string(DORVEK_TEST_DATA) + "/smallfloor";

// Runs the small floor through the pile-cap step and then --pdf with the sheet kind, output file
// and cap number. Status 0 is expected even when no sheet is printed, and only the "pdf" object is
// returned.
QJsonObject PrintSheet(const std::string& sheet, const std::string& file, const std::string& cap) {
    const dorvek::test::HarnessOutput run = dorvek::test::RunDesignHarness(
        "'" + kFloor + ".hcd' '" + kFloor + ".dft' --pile-caps --pdf " + sheet + " '" + file + "' " + cap);
    EXPECT_EQ(run.status, 0) << sheet << " " << cap;
    return dorvek::test::ParseHarnessJson(run.text)["pdf"].toObject();
}

// message is empty for a printed case and holds the refusal text otherwise.
struct SheetCase {
    const char* sheet;
    const char* cap;
    bool printed;
    const char* message;
};

class HarnessPileSheets : public ::testing::TestWithParam<SheetCase> {};

// pages must be 1 when printed and 0 otherwise. The file itself is opened only when a page was
// printed.
TEST_P(HarnessPileSheets, PrintTheCapOnOnePageOrSayWhyNot) {
    const SheetCase& c = GetParam();
    dorvek::test::ScratchDir dir;
    const std::string file = dir / "sheet.pdf";
    const QJsonObject pdf = PrintSheet(c.sheet, file, c.cap);
    EXPECT_EQ(pdf["printed"].toBool(), c.printed);
    EXPECT_EQ(pdf["message"].toString().toStdString(), c.message);
    EXPECT_EQ(pdf["pages"].toInt(), c.printed ? 1 : 0);
    if (c.printed) { EXPECT_EQ(dorvek::test::pdfPages(dorvek::test::fileText(file)), 1); }
}

// Cap 2 sits on three piles and has a heading sheet; cap 1 sits on two and has neither the heading
// nor the one-pile sheet. Caps 0 and 3 lie outside the two designed caps.
INSTANTIATE_TEST_SUITE_P(
    SmallFloor, HarnessPileSheets,
    ::testing::Values(SheetCase{"pile-sheet", "1", true, ""}, SheetCase{"pile-sheet", "2", true, ""},
                      SheetCase{"pile-heading-sheet", "2", true, ""},
                      SheetCase{"pile-heading-sheet", "1", false, "no sheet for the cap's piles"},
                      SheetCase{"pile-one-sheet", "1", false, "no sheet for the cap's piles"},
                      SheetCase{"pile-sheet", "3", false, "no cap of that number"},
                      SheetCase{"pile-sheet", "0", false, "no cap of that number"}),
    [](const ::testing::TestParamInfo<SheetCase>& i) {
        // Each case name joins the sheet phrase and the cap text, so every case gets a distinct
        // name.
        return dorvek::test::phraseName(i.param.sheet) + "_cap_" + dorvek::test::textName(i.param.cap);
    });

// Leaving out the cap number stops the harness with status 2 before anything is printed.
TEST(HarnessPileSheets, WantsTheCapNumber) {
    dorvek::test::ScratchDir dir;
    const dorvek::test::HarnessOutput run = dorvek::test::RunDesignHarness(
        "'" + kFloor + ".hcd' '" + kFloor + ".dft' --pile-caps --pdf pile-sheet '" + (dir / "x.pdf") + "'");
    EXPECT_EQ(run.status, 2);
}

}  // namespace
