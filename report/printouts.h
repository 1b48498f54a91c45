#pragma once
// A printout and how one is printed: each is one print job of its pages, sent to the
// default printer or, on a machine without one, written as a PDF file in the user's
// documents folder. The input and result reports list theirs in results/menu_printouts.h,
// the footing sheets theirs beside them.
#include <string>
#include <vector>

#include "common/print_target.h"
#include "common/prompt.h"
#include "report/report_frame.h"

namespace dorvek {

// A printout: its name (the design harness's --pdf word and the end of its PDF file's
// name), the job's name, whether it prints results of a run, and the routine that draws
// its pages.
struct Printout {
    const char* name;
    const char* jobName;
    bool needsResults;
    void (*print)(ReportContext&);
};

inline constexpr const char* kMsgPrintFailed = "การพิมพ์มีข้อผิดพลาด กรุณาตรวจสอบเครื่องพิมพ์อีกครั้ง";
inline constexpr const char* kMsgWrittenAsPdf = "ไม่พบเครื่องพิมพ์ บันทึกรายงานเป็นแฟ้ม PDF ที่";
// Followed by a line break and the folder.
inline constexpr const char* kMsgNoPdfFolder =
    "ไม่พบเครื่องพิมพ์ และไม่สามารถสร้างโฟลเดอร์สำหรับบันทึกรายงานเป็นแฟ้ม PDF ได้ กรุณาตรวจสอบโฟลเดอร์";

struct PrintJobResult {
    enum Status {
        Printed,    // every page reached the printer or the whole file was written
        NoResults,  // a result printout without valid results: nothing printed
        CannotBegin,
        PrinterFailed,  // the printer or the file failed on the way: the job was abandoned
        BadData,        // the data broke a rule of the printout: the job was abandoned
    } status = Printed;
    int pages = 0;
};

// One printout as one job on the target as it is set up (its printer, or the PDF path
// when it has none). No message; a job that fails is abandoned, nothing of it kept.
PrintJobResult PrintJob(const Printout& printout, const Project& p, const std::string& hcdFileName, PrintTarget& target);

// The file a printout is written to where there is no printer: the project's own file
// name (without ".hcd"), or its project name while it has none (before the first save,
// after New), then "-" and the printout's name, in `folder`. Characters no file name may
// hold become "_".
std::string PrintoutPdfPath(const std::string& folder, const Project& p, const std::string& projectFile,
                            const Printout& printout);

// Each printout as a job of its own, in order, with `hcdFileName` in the report headers.
// Without a printer each is written as a PDF in the documents folder, which is made when
// it is missing, named after `projectFile` (the file the model in hand was opened from or
// saved to; empty when it has none); a name already taken gets "-2", "-3", ... before
// ".pdf", so no earlier file is written over. One plain message then says where. A job
// that fails shows a critical message titled "เกิดข้อผิดพลาด" and the ones after it are not
// started; a documents folder that cannot be made is named in its message. Result
// printouts expect their caller's results guard to have passed; without valid results
// they print nothing.
void PrintEach(const std::vector<const Printout*>& printouts, const Project& p, const std::string& hcdFileName,
               const std::string& projectFile, PrintTarget& target, Prompt& prompt);
// What a window's print command does: PrintEach for sheets that print no file name, so
// `projectFile` only names the PDFs.
void PrintPrintouts(const std::vector<const Printout*>& printouts, const Project& p, const std::string& projectFile,
                    PrintTarget& target, Prompt& prompt);

}  // namespace dorvek
