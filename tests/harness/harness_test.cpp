/*
 * Tests the results document and the design harness program. ResultsJson and RunFailureJson are
 * checked directly on a hand-filled Project. The fixture then saves a two-slab floor and its
 * parameters to a per-test directory, runs the harness executable through the shell and parses its
 * output as JSON. The --pdf cases also read back the PDF file that was written.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "common/codepage.h"
#include "common/prompt.h"
#include "model/paramfile.h"
#include "model/projectfiles.h"
#include "solver/stages.h"
#include "tests/harness/harness_json.h"
#include "tests/harness/harness_runner.h"
#include "tests/harness/result_json.h"
#include "tests/support/pdf_file.h"
#include "tests/support/project_builder.h"

using namespace dorvek;
using dorvek::test::RunDesignHarness;
namespace fs = std::filesystem;

namespace {

double num(const QJsonValue& v) {
    EXPECT_TRUE(v.isDouble());
    return v.toDouble();
}

}  // namespace

// -- the document layout --

TEST(ResultsJson, LayoutOfTablesAndValues) {
    Project p;
    p.results().ResultsValid = true;
    p.results().Design.fc = 64.875f;
    p.results().Design.RRB = 0.1f;
    // reset(2) gives records 1 and 2; only record 2 is filled, so record 1 is written with default
    // values.
    p.results().SlabResults.reset(2);
    p.results().SlabResults[2].EdgeCase = "a \"quoted\"\\ text\n";
    p.results().SlabResults[2].SpanType = fixedText("สองทาง", 8);
    p.results().SlabResults[2].As[1] = 3.5f;
    p.results().SlabResults[2].As[6] = 6.97f;
    p.results().BeamAnalysisResults.reset(1);
    BeamAnalysisResult& a = p.results().BeamAnalysisResults[1];
    a.SpanCount = 1;
    // An inner table of count 2 has slots 0..2, so three lengths are written below.
    a.SpanLength.reset(2);
    a.SpanLength[0] = 1.5f;  // left overhang
    a.SpanLength[1] = 4;
    a.LeftOverhang = true;
    p.results().ColumnCount = 3;
    // BeamLines, BeamDesignResults, BeamReactions, ColumnLoads, ColumnResults never sized.

    const std::string text = ResultsJson(p);
    const QJsonObject o = test::ParseHarnessJson(text);
    for (const char* key : {"DesignParameters", "SlabResults", "BeamLines", "BeamAnalysisResults",
                            "BeamDesignResults", "BeamReactions", "ColumnCount", "ColumnLoads", "ColumnResults",
                            "ResultsValid"})
        EXPECT_TRUE(o.contains(key)) << key;
    EXPECT_EQ(o.size(), 10);
    EXPECT_EQ(o["ResultsValid"], QJsonValue(true));
    EXPECT_EQ(o["ColumnCount"], QJsonValue(3));
    // Tables that were never sized are written as null, not as empty arrays.
    EXPECT_TRUE(o["BeamLines"].isNull());
    EXPECT_TRUE(o["ColumnResults"].isNull());
    EXPECT_EQ(o["DesignParameters"].toObject().size(), 14);
    EXPECT_EQ(num(o["DesignParameters"]["fc"]), 64.875);

    // Records 1..count: slot 0 is left out.
    const QJsonArray slabs = o["SlabResults"].toArray();
    ASSERT_EQ(slabs.size(), 2);
    const QJsonObject s2 = slabs[1].toObject();
    EXPECT_EQ(s2.size(), 8);
    EXPECT_EQ(s2["EdgeCase"].toString().toStdString(), "a \"quoted\"\\ text\n");
    // The fixed width shows up as two trailing spaces after the text.
    EXPECT_EQ(s2["SpanType"].toString().toStdString(), "สองทาง  ");
    const QJsonArray as = s2["As"].toArray();
    // As is indexed 1..6, so As(1) is as[0] and As(6) is as[5].
    ASSERT_EQ(as.size(), 6);  // As(1..6)
    EXPECT_EQ(num(as[0]), 3.5);
    // Compared as floats: 6.97f written with nine significant digits reads back to the same float,
    // but not to the double 6.97.
    EXPECT_EQ(static_cast<float>(num(as[5])), 6.97f);

    // Inner tables from slot 0.
    const QJsonObject b1 = o["BeamAnalysisResults"].toArray()[0].toObject();
    const QJsonArray spans = b1["SpanLength"].toArray();
    ASSERT_EQ(spans.size(), 3);
    EXPECT_EQ(num(spans[0]), 1.5);
    EXPECT_EQ(num(spans[1]), 4);
    EXPECT_TRUE(b1["MLeft"].isNull());
    EXPECT_EQ(b1["LeftOverhang"], QJsonValue(true));
    EXPECT_EQ(b1["SpanCount"], QJsonValue(1));

    // Nine significant digits: the float 0.1 is 0.100000001.
    EXPECT_NE(text.find("\"RRB\":0.100000001,"), std::string::npos);
    // A member left at zero is written as a bare 0 with no decimal point.
    EXPECT_NE(text.find("\"LengthX\":0,"), std::string::npos);
}

TEST(ResultsJson, FailedRunDocument) {
    // A failed run gives a one-line document that holds only the message and ResultsValid false.
    EXPECT_EQ(RunFailureJson(kMsgRunFailed),
              "{\"error\": \"ข้อมูลไม่สมบูรณ์ กรุณาตรวจสอบข้อมูลอีกครั้ง\", \"ResultsValid\": false}\n");
}

// -- the program on a small floor --

namespace {

// Two 4 x 5 m slabs side by side on six column nodes, beam lines all round and between.
Project fixtureProject() {
    test::ProjectBuilder f;
    f.heading("Harness", "Test", "Two bays");
    const NodeCoord nodes[] = {{0, 0}, {4, 0}, {8, 0}, {0, 5}, {4, 5}, {8, 5}};
    for (const NodeCoord& n : nodes) f.column(f.node(n.X, n.Y));
    f.columnSection({0.2f, 0.2f, 0, 0, 0, 0.03f});
    f.slab(1, 2, 5, 4);
    f.slab(2, 3, 6, 5);
    // The five lines are the two long edges and the three crossings at x = 0, 4 and 8;
    // PrintsTheDesignOfTheFixture checks the count of five.
    const int lines[5][2] = {{1, 3}, {4, 6}, {1, 4}, {2, 5}, {3, 6}};
    for (const auto& l : lines) f.beam(l[0], l[1]);
    return f.build();
}

// fc' 173, fy 2400 / 3000, CF 0.375, SF 0.5, SFc 0.4, w 2.323; slab bars RB 9 mm.
ParameterBlock fixtureParameters() {
    ParameterBlock b = DefaultParameters();
    // Only the continuity percentage differs from the starting parameters.
    b.PercentCont = 20;
    return b;
}

class DesignHarness : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep parallel runs and separate tests from sharing a
        // directory.
        dir_ = fs::temp_directory_path() /
               ("dorvek_harness_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Saves `p` as <dir>/floor.hcd and the fixture parameters as <dir>/floor.dft.
    void save(const Project& p) {
        ASSERT_TRUE(WriteProjectSet(MakeProjectFileNames((dir_ / "floor").string()), p));
        ASSERT_TRUE(WriteParameterFile((dir_ / "floor.dft").string(), fixtureParameters()));
    }
    // Single-quoted because RunDesignHarness hands its arguments to the shell as they stand.
    std::string path(const char* name) const { return "'" + (dir_ / name).string() + "'"; }

    fs::path dir_;
};

}  // namespace

TEST_F(DesignHarness, PrintsTheDesignOfTheFixture) {
    save(fixtureProject());
    const test::HarnessOutput out = RunDesignHarness(path("floor.hcd") + " " + path("floor.dft"));
    ASSERT_EQ(out.status, 0);
    const QJsonObject o = test::ParseHarnessJson(out.text);
    EXPECT_EQ(o["ResultsValid"], QJsonValue(true));
    EXPECT_NEAR(num(o["DesignParameters"]["RRB"]), 10.196, 0.0005);
    EXPECT_NEAR(num(o["DesignParameters"]["jRB"]), 0.8811, 0.00005);

    const QJsonArray slabs = o["SlabResults"].toArray();
    ASSERT_EQ(slabs.size(), 2);
    // Each slab continues into the other across x = 4 only: class 4, group A (N-S) on the
    // long 5 m span, m = 0.8. C = 0.029 0.029 p9 = 0.037 p11 = 0.074 0.044 p10 = 0.056 for
    // slab 1 (side E continuous); Cmax 0.074 takes t to 0.11 m (at 0.10 m dreq 0.0792 > 0.075;
    // at 0.11 m w = 0.564, Mmax = 667.8 kg-m, dreq = 0.0809 <= 0.085).
    // As = C x 0.564 x 16000 / (1200 x 0.88108 x 0.085) = C x 100.47; minimum 2.75.
    struct Expected {
        const char* edgeCase;
        double as[6];
    };
    // Slab 2 mirrors slab 1 across x = 4, so its third and fourth As values swap places and the
    // other four match.
    const Expected expected[2] = {{"ไม่ต่อเนื่องด้าน S, W, N", {2.912, 2.912, 3.715, 7.430, 4.418, 5.623}},
                                  {"ไม่ต่อเนื่องด้าน N, E, S", {2.912, 2.912, 7.430, 3.715, 4.418, 5.623}}};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject s = slabs[i].toObject();
        EXPECT_EQ(s["EdgeCase"].toString().toStdString(), expected[i].edgeCase);
        EXPECT_EQ(s["SpanType"].toString().toStdString(), "สองทาง  ");
        EXPECT_EQ(num(s["LengthX"]), 4);
        EXPECT_EQ(num(s["LengthY"]), 5);
        EXPECT_NEAR(num(s["Thickness"]), 0.11, 1e-6);
        EXPECT_NEAR(num(s["Load"]), 0.564, 1e-6);
        const QJsonArray as = s["As"].toArray(), spacing = s["Spacing"].toArray();
        for (int k = 0; k < 6; ++k) {
            EXPECT_NEAR(num(as[k]), expected[i].as[k], 0.001) << "slab " << i + 1 << " As(" << k + 1 << ")";
            // Ab = 22/7 x 0.9^2 / 4 = 0.63643 sq.cm.
            EXPECT_NEAR(num(spacing[k]), 0.636428571 / expected[i].as[k], 0.0001);
        }
    }
    EXPECT_EQ(o["BeamLines"].toArray().size(), 5);
}

TEST_F(DesignHarness, FailedRunPrintsTheMessage) {
    Project p = fixtureProject();
    p.change([&](Model& m) { m.Slabs[2].NodeJ = 1; });  // corner J left of corner I
    save(p);
    const test::HarnessOutput out = RunDesignHarness(path("floor.hcd") + " " + path("floor.dft"));
    // A failed run still exits 0, and only the failure document is printed.
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.text, "{\"error\": \"ข้อมูลไม่สมบูรณ์ กรุณาตรวจสอบข้อมูลอีกครั้ง\", \"ResultsValid\": false}\n");
}

TEST_F(DesignHarness, RunsWithTheStartingParametersWithoutAParameterFile) {
    save(fixtureProject());
    const test::HarnessOutput out = RunDesignHarness(path("floor.hcd"));
    ASSERT_EQ(out.status, 0);
    const QJsonObject o = test::ParseHarnessJson(out.text);
    ASSERT_TRUE(o.contains("ResultsValid")) << out.text;
    // The expected value comes from solving the default parameters directly, so a harness run
    // without a parameter file must match it.
    const DesignParameters expected = [] {
        Project p;
        p.change([&](Model& m) { m.Parameters = DefaultParameters(); });
        PropertySolve(p);
        return p.results().Design;
    }();
    // Compared as floats because the document prints the stored float with nine digits, which
    // reads back exactly.
    EXPECT_EQ(static_cast<float>(num(o["DesignParameters"]["RRB"])), expected.RRB);
}

TEST_F(DesignHarness, UnreadableFilesExitTwo) {
    save(fixtureProject());
    // Status 2 for a missing project, a missing parameter file and no arguments at all; with
    // errors dropped, nothing reaches the captured text.
    EXPECT_EQ(RunDesignHarness(path("missing.hcd")).status, 2);
    EXPECT_EQ(RunDesignHarness(path("floor.hcd") + " " + path("missing.dft")).status, 2);
    EXPECT_EQ(RunDesignHarness("").status, 2);
    EXPECT_EQ(RunDesignHarness(path("missing.hcd")).text, "");
}

// --pdf: one printout through the printer surface into a PDF file, reported in "pdf".

TEST_F(DesignHarness, PdfOfOneReport) {
    save(fixtureProject());
    // One input report and two results reports, each expected to fit on one page for this floor.
    for (const char* report : {"nodes", "slab-results", "column-results"}) {
        const std::string file = std::string(report) + ".pdf";
        const test::HarnessOutput out = RunDesignHarness(path("floor.hcd") + " " + path("floor.dft") + " --pdf " + report + " " +
                                      path(file.c_str()));
        ASSERT_EQ(out.status, 0) << report;
        const QJsonObject o = test::ParseHarnessJson(out.text);
        EXPECT_EQ(o["ResultsValid"], QJsonValue(true));
        const QJsonObject pdf = o["pdf"].toObject();
        EXPECT_EQ(pdf["report"].toString().toStdString(), report);
        EXPECT_EQ(pdf["printed"], QJsonValue(true)) << report;
        EXPECT_EQ(pdf["pages"], QJsonValue(1)) << report;
        const std::string written = test::fileText((dir_ / file).string());
        // rfind from position 0 checks that the file begins with the PDF header.
        EXPECT_EQ(written.rfind("%PDF-", 0), 0u) << report;
        EXPECT_EQ(test::pdfPages(written), 1) << report;
    }
}

TEST_F(DesignHarness, PdfOfResultsNeedsARun) {
    Project p = fixtureProject();
    p.change([&](Model& m) { m.Slabs[2].NodeJ = 1; });  // corner J left of corner I: the run fails
    save(p);
    const test::HarnessOutput results = RunDesignHarness(path("floor.hcd") + " " + path("floor.dft") + " --pdf parameters " +
                                      path("parameters.pdf"));
    ASSERT_EQ(results.status, 0);
    const QJsonObject pdf = test::ParseHarnessJson(results.text)["pdf"].toObject();
    // With the run failed, a results report is refused with its message while the harness still
    // exits 0, and no file is written.
    EXPECT_EQ(pdf["printed"], QJsonValue(false));
    EXPECT_EQ(pdf["message"].toString().toStdString(), "กรุณาคำนวณก่อนครับ");
    EXPECT_FALSE(fs::exists(dir_ / "parameters.pdf"));
    // The input prints whatever the model holds.
    const test::HarnessOutput input = RunDesignHarness(path("floor.hcd") + " " + path("floor.dft") + " --pdf slabs " + path("slabs.pdf"));
    EXPECT_EQ(test::ParseHarnessJson(input.text)["pdf"].toObject()["printed"], QJsonValue(true));
}

TEST_F(DesignHarness, PdfArgumentsAreChecked) {
    save(fixtureProject());
    // An unknown report name and a missing file argument both exit 2, and neither writes a file.
    EXPECT_EQ(RunDesignHarness(path("floor.hcd") + " --pdf footings " + path("x.pdf")).status, 2);
    EXPECT_EQ(RunDesignHarness(path("floor.hcd") + " --pdf nodes").status, 2);
    EXPECT_FALSE(fs::exists(dir_ / "x.pdf"));
}
