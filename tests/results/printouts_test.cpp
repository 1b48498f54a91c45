// How the print menus print: one job per printout, to the printer or, without one, to a
// PDF in the documents folder with a message saying where; failures cancel the job and
// say so, and nothing half-printed is reported as done.
#include <gtest/gtest.h>

#include <new>

#include "common/codepage.h"
#include "common/scripted_prompt.h"
#include "tests/results/report_test_util.h"

namespace dorvek {
namespace {

using namespace dorvek::test;
using State = RecordingPrintTarget::JobState;

Project smallProject(bool results) {
    Project p;
    p.change([](Model& m) {
        m.Heading.ProjectName = fixedText("บ้าน 2 ชั้น", kProjectNameLength);
        m.Heading.NodeCount = m.Heading.NodeRecordCount = 30;
        AllocateModelTables(m);
    });
    p.results().ResultsValid = results;
    p.results().SlabResults.reset(0);
    return p;
}

const std::vector<ReportId> kAllResults = {ReportId::Parameters, ReportId::SlabResults, ReportId::BeamResults,
                                           ReportId::ColumnResults};

TEST(PrintFromMenu, EachPrintoutAJobOfItsOwnOnThePrinter) {
    Project p = smallProject(true);
    RecordingPrintTarget target;
    ScriptedPrompt prompt;
    PrintFromMenu({ReportId::Nodes}, p, "", "", target, prompt);
    PrintFromMenu(kAllResults, p, "", "", target, prompt);
    ASSERT_EQ(target.jobs().size(), 5u);
    const char* names[] = {"ข้อมูลพิกัดจุดต่อ", "ผลลัพธ์พารามิเตอร์", "ผลลัพธ์แผ่นพื้น", "ข้อมูลคาน", "ผลลัพธ์เสา"};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(target.jobs()[k].name, names[k]);
        EXPECT_EQ(target.jobs()[k].state, State::Ended);
    }
    // 30 nodes: one job of two pages, not a job per page.
    EXPECT_EQ(target.jobs()[0].pages.size(), 2u);
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_TRUE(target.pdfPath().empty());
}

TEST(PrintFromMenu, WithoutAPrinterPdfFilesInTheDocumentsFolderAndOneMessage) {
    Project p = smallProject(true);
    RecordingPrintTarget target;
    target.printerPresent = false;
    ScriptedPrompt prompt;
    PrintFromMenu(kAllResults, p, "D:\\jobs\\b1.hcd", "D:\\jobs\\b1.hcd", target, prompt);
    ASSERT_EQ(target.jobs().size(), 4u);
    for (const auto& job : target.jobs()) EXPECT_EQ(job.state, State::Ended);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text,
              "ไม่พบเครื่องพิมพ์ บันทึกรายงานเป็นแฟ้ม PDF ที่\n"
              "/home/user/Documents/b1-parameters.pdf\n/home/user/Documents/b1-slab-results.pdf\n"
              "/home/user/Documents/b1-beam-results.pdf\n/home/user/Documents/b1-column-results.pdf");
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::None);
}

// No earlier file is written over: a taken name gets the first free "-2", "-3", ...,
// whatever took it (an earlier printout, a file of the user's, a folder).
TEST(PrintFromMenu, WithoutAPrinterEarlierFilesAreKept) {
    Project p = smallProject(true);
    RecordingPrintTarget target;
    target.printerPresent = false;
    target.files = {"/home/user/Documents/b1-parameters.pdf", "/home/user/Documents/b1-slab-results.pdf",
                    "/home/user/Documents/b1-slab-results-2.pdf", "/home/user/Documents/b1-column-results-2.pdf"};
    ScriptedPrompt prompt;
    PrintFromMenu(kAllResults, p, "D:\\jobs\\b1.hcd", "D:\\jobs\\b1.hcd", target, prompt);
    PrintFromMenu(kAllResults, p, "D:\\jobs\\b1.hcd", "D:\\jobs\\b1.hcd", target, prompt);
    EXPECT_EQ(prompt.messages(),
              (std::vector<std::string>{
                  "ไม่พบเครื่องพิมพ์ บันทึกรายงานเป็นแฟ้ม PDF ที่\n"
                  "/home/user/Documents/b1-parameters-2.pdf\n/home/user/Documents/b1-slab-results-3.pdf\n"
                  "/home/user/Documents/b1-beam-results.pdf\n/home/user/Documents/b1-column-results.pdf",
                  "ไม่พบเครื่องพิมพ์ บันทึกรายงานเป็นแฟ้ม PDF ที่\n"
                  "/home/user/Documents/b1-parameters-3.pdf\n/home/user/Documents/b1-slab-results-4.pdf\n"
                  "/home/user/Documents/b1-beam-results-2.pdf\n/home/user/Documents/b1-column-results-3.pdf"}));
}

// Without a printer the documents folder is made before the first file; where it cannot
// be, the message names it and nothing is printed. A machine that names no documents
// folder at all keeps the plain file message.
struct FolderCase {
    const char* name;
    const char* documents;
    std::string message;
};
class PdfFolder : public ::testing::TestWithParam<FolderCase> {};
TEST_P(PdfFolder, CannotBeMadeNothingPrinted) {
    Project p = smallProject(true);
    RecordingPrintTarget target;
    target.printerPresent = false;
    target.documents = GetParam().documents;
    target.folderCannotBeMade = true;
    ScriptedPrompt prompt;
    PrintFromMenu(kAllResults, p, "", "", target, prompt);
    EXPECT_TRUE(target.jobs().empty());
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, GetParam().message);
    EXPECT_EQ(prompt.asked[0].title, "เกิดข้อผิดพลาด");
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, PdfFolder,
    ::testing::Values(FolderCase{"cannotBeMade", "/home/user/Documents",
                                 "ไม่พบเครื่องพิมพ์ และไม่สามารถสร้างโฟลเดอร์สำหรับบันทึกรายงานเป็นแฟ้ม PDF ได้ "
                                 "กรุณาตรวจสอบโฟลเดอร์\n/home/user/Documents"},
                      FolderCase{"noneKnown", "", "การจัดการไฟล์มีข้อผิดพลาด กรุณาตรวจสอบอีกครั้ง"}),
    [](const auto& row) { return std::string(row.param.name); });

// The folder is wanted only for a file: with a printer, or with nothing to print, it is
// not looked at.
TEST(PrintFromMenu, TheFolderOnlyForAFile) {
    RecordingPrintTarget target;
    target.folderCannotBeMade = true;
    ScriptedPrompt prompt;
    Project withResults = smallProject(true);
    PrintFromMenu({ReportId::Nodes}, withResults, "", "", target, prompt);
    EXPECT_EQ(target.jobs().size(), 1u);
    target.printerPresent = false;
    Project withoutResults = smallProject(false);
    PrintFromMenu(kAllResults, withoutResults, "", "", target, prompt);
    EXPECT_EQ(target.jobs().size(), 1u);
    EXPECT_TRUE(prompt.asked.empty());
}

struct FailureCase {
    const char* name;
    bool printer, refuseBegin, failNewPage, failEnd;
    const char* message;
    State state;  // of the failed job
};
class PrintFailure : public ::testing::TestWithParam<FailureCase> {};
TEST_P(PrintFailure, CriticalMessageJobCancelledNothingReportedDone) {
    const FailureCase& c = GetParam();
    Project p = smallProject(true);
    RecordingPrintTarget target;
    target.printerPresent = c.printer;
    target.refuseBegin = c.refuseBegin;
    target.failNewPage = c.failNewPage;
    target.failEnd = c.failEnd;
    ScriptedPrompt prompt;
    // Thirty nodes need a page break; the printouts after the failed one do not start.
    PrintFromMenu({ReportId::Nodes, ReportId::Slabs}, p, "", "", target, prompt);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, c.message);
    EXPECT_EQ(prompt.asked[0].title, "เกิดข้อผิดพลาด");
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    if (c.refuseBegin) {
        EXPECT_TRUE(target.jobs().empty());
    } else {
        ASSERT_EQ(target.jobs().size(), 1u);
        EXPECT_EQ(target.jobs()[0].state, c.state);
    }
}
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintFailure,
    ::testing::Values(
        // No printer and no file that can be made in the documents folder.
        FailureCase{"noPrinterNoFolder", false, true, false, false, "การจัดการไฟล์มีข้อผิดพลาด กรุณาตรวจสอบอีกครั้ง",
                    State::Aborted},
        FailureCase{"printerRefusesTheJob", true, true, false, false,
                    "การพิมพ์มีข้อผิดพลาด กรุณาตรวจสอบเครื่องพิมพ์อีกครั้ง", State::Aborted},
        FailureCase{"printerFailsAtThePageBreak", true, false, true, false,
                    "การพิมพ์มีข้อผิดพลาด กรุณาตรวจสอบเครื่องพิมพ์อีกครั้ง", State::Aborted},
        FailureCase{"printerFailsAtTheEnd", true, false, false, true,
                    "การพิมพ์มีข้อผิดพลาด กรุณาตรวจสอบเครื่องพิมพ์อีกครั้ง", State::Aborted},
        FailureCase{"pdfFailsAtTheEnd", false, false, false, true, "การจัดการไฟล์มีข้อผิดพลาด กรุณาตรวจสอบอีกครั้ง",
                    State::Aborted}),
    [](const auto& row) { return std::string(row.param.name); });

// A count beyond its table (a model no editor makes) abandons the job with the message
// of incomplete data rather than reading outside the table.
TEST(PrintFromMenu, DataBeyondItsTableCancelsTheJob) {
    Project p = smallProject(true);
    p.change([&](Model& m) { m.Heading.NodeCount = 40; });  // the table holds 30
    RecordingPrintTarget target;
    ScriptedPrompt prompt;
    PrintFromMenu({ReportId::Nodes}, p, "", "", target, prompt);
    ASSERT_EQ(target.jobs().size(), 1u);
    EXPECT_EQ(target.jobs()[0].state, State::Aborted);
    EXPECT_EQ(prompt.messages(), (std::vector<std::string>{"ข้อมูลไม่สมบูรณ์ กรุณาตรวจสอบข้อมูลอีกครั้ง"}));
}

// Whatever else stops a printout (here memory running out) cancels its job the same way:
// a job left open would keep the printer from the next one.
TEST(PrintJob, AnyFailureOfThePrintoutCancelsTheJob) {
    Project p = smallProject(true);
    const Printout failing{"failing", "failing", false, [](ReportContext&) { throw std::bad_alloc(); }};
    RecordingPrintTarget target;
    EXPECT_EQ(PrintJob(failing, p, "", target).status, PrintJobResult::BadData);
    ASSERT_EQ(target.jobs().size(), 1u);
    EXPECT_EQ(target.jobs()[0].state, State::Aborted);
}

TEST(PrintFromMenu, ResultPrintoutsWithoutResultsPrintNothing) {
    Project p = smallProject(false);
    RecordingPrintTarget target;
    ScriptedPrompt prompt;
    PrintFromMenu(kAllResults, p, "", "", target, prompt);
    EXPECT_TRUE(target.jobs().empty());
    EXPECT_TRUE(prompt.asked.empty());  // the menu's guard has said why
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int k = 0; k < times; ++k) out += text;
    return out;
}

struct PdfNameCase {
    const char* name;
    const char* hcd;
    std::string project;
    std::string file;
};
class PdfName : public ::testing::TestWithParam<PdfNameCase> {};
TEST_P(PdfName, ProjectThenPrintout) {
    Project p;
    p.change([&](Model& m) { m.Heading.ProjectName = fixedText(GetParam().project, kProjectNameLength); });
    EXPECT_EQ(PrintoutPdfPath("/docs", p, GetParam().hcd, ReportPrintout(ReportId::SlabResults)),
              std::string("/docs/") + GetParam().file);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, PdfName,
    ::testing::Values(PdfNameCase{"savedProject", "D:\\jobs\\b1.hcd", "บ้าน", "b1-slab-results.pdf"},
                      PdfNameCase{"upperCaseExtension", "/home/som/B1.HCD", "", "B1-slab-results.pdf"},
                      PdfNameCase{"neverSaved", "", "  บ้าน 2 ชั้น", "บ้าน 2 ชั้น-slab-results.pdf"},
                      PdfNameCase{"unsafeCharacters", "", "a/b:c*?", "a_b_c__-slab-results.pdf"},
                      PdfNameCase{"nothingToNameItBy", "", "", "DORVEK-RC-slab-results.pdf"},
                      // 80 Thai letters are 240 bytes: cut to leave room for the printout's
                      // name, a "-999" and ".part" within the 255 bytes of a file name.
                      PdfNameCase{"longThaiName", "", repeated("ก", 80), repeated("ก", 76) + "-slab-results.pdf"},
                      PdfNameCase{"cutAtALetter", "", "x" + repeated("ก", 79),
                                  "x" + repeated("ก", 76) + "-slab-results.pdf"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace dorvek
