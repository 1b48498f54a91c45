// The printed reports through the printer surface, written as PDF files: every printout
// of the example floor, and long tables that run over several pages. The page counts of
// the files are those the printouts report. DORVEK_SCREENSHOTS=<folder> keeps the files
// there for a person to look at.
#include <gtest/gtest.h>

#include "common/ui/qtprint.h"
#include "model/paramfile.h"
#include "model/projectfiles.h"
#include "results/menu_printouts.h"
#include "solver/run.h"
#include "tests/support/pdf_file.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screenshots.h"

namespace dorvek {
namespace {

// Prints into <dir>/<prefix><name>.pdf; returns the pages the printout reported.
int printToPdf(const test::ScratchDir& dir, const std::string& prefix, const Printout& printout, Project& p,
               const std::string& hcd) {
    QtPrintTarget target(true);
    const std::string file = dir / (prefix + printout.name + ".pdf");
    target.setPdfPath(file);
    const PrintJobResult result = PrintJob(printout, p, hcd, target);
    EXPECT_EQ(result.status, PrintJobResult::Printed) << printout.name;
    EXPECT_EQ(test::pdfPages(test::fileText(file)), result.pages) << printout.name;
    test::KeepPrinted(file);
    return result.pages;
}

TEST(PrintoutsAsPdf, EveryPrintoutOfTheExampleFloor) {
    const std::string hcd = DORVEK_TEST_DATA "/smallfloor.hcd";
    Project p;
    p.change([&](Model& m) { m.Parameters = DefaultParameters(); });
    ASSERT_TRUE(ReadProjectSet(MakeProjectFileNames(NormaliseProjectPath(hcd)), p));
    ASSERT_TRUE(RunDesign(p, RunObserver{}));
    test::ScratchDir dir;
    for (const Printout& printout : ReportPrintouts())
        EXPECT_EQ(printToPdf(dir, "smallfloor-", printout, p, hcd), 1) << printout.name;
}

// Thirty nodes and forty columns: the tables go on to later pages with their headings.
TEST(PrintoutsAsPdf, LongTables) {
    Project p;
    constexpr int n = 40;
    p.change([](Model& m) {
        m.Parameters = DefaultParameters();
        m.Parameters.ColMainType = kBarDB;
        m.Heading.NodeCount = m.Heading.NodeRecordCount = n;
        m.Heading.ColSecTypeCount = 1;
        AllocateModelTables(m);
        m.ColumnSectionTypes[1] = {0.25f, 0.3f, 0, 0, 0, 0.03f};
        for (int i = 1; i <= n; ++i) {
            m.Nodes[i] = {static_cast<float>((i - 1) % 8) * 2.5f, static_cast<float>((i - 1) / 8) * 4};
            m.NodeRecords[i] = {m.Nodes[i].X, m.Nodes[i].Y, 1.5f, 1, 1};
        }
    });
    p.results().ResultsValid = true;
    DesignTables& r = p.results();
    r.ColumnCount = n;
    r.ColumnLoads.reset(n);
    r.ColumnResults.reset(n);
    for (int i = 1; i <= n; ++i) {
        r.ColumnLoads[i] = {static_cast<int16_t>(i), 10 + 0.37f * static_cast<float>(i)};
        ColumnDesignResult& c = r.ColumnResults[i];
        c.Node = static_cast<int16_t>(i);
        c.AsReq = 7.5f;
        for (int k = 1; k <= 6; ++k) {
            c.BarCount[k] = static_cast<int16_t>(4 + k % 3);
            c.Pg[k] = 0.01f * static_cast<float>(k);
        }
        for (int k = 1; k <= 12; ++k) c.TieSpacing[k] = 0.15f + 0.005f * static_cast<float>(k);
    }
    test::ScratchDir dir;
    EXPECT_EQ(printToPdf(dir, "long-", ReportPrintout(ReportId::Nodes), p, ""), 2);
    EXPECT_GE(printToPdf(dir, "long-", ReportPrintout(ReportId::ColumnResults), p, ""), 3);
}

}  // namespace
}  // namespace dorvek
