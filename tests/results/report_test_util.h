#pragma once
// The printouts of the results menu printed as jobs on the recording target; the pages
// are read with the helpers of tests/report/printed_pages.h.
#include <string>

#include "common/recording_print_target.h"
#include "results/menu_printouts.h"
#include "tests/report/printed_pages.h"

namespace dorvek::test {

// One printout as a job on a recording target that has a printer.
struct PrintedJob {
    PrintJobResult result;
    std::vector<Page> pages;
};
inline PrintedJob printOn(RecordingPrintTarget& target, ReportId id, Project& p,
                          const std::string& hcdFileName = "C:\\jobs\\house.hcd") {
    PrintedJob job;
    job.result = PrintJob(ReportPrintout(id), p, hcdFileName, target);
    if (!target.jobs().empty()) job.pages = target.jobs().back().pages;
    return job;
}
inline PrintedJob printOn(ReportId id, Project& p) {
    RecordingPrintTarget target;
    return printOn(target, id, p);
}

// The session's display patterns all at `pattern`, as the windows may have left them:
// a printout prints the same and leaves them so.
inline DisplayFormats everyPattern(const std::string& pattern) {
    DisplayFormats f;
    for (std::string* each : {&f.FmtW,    &f.FmtFcu,  &f.FmtFyRB, &f.FmtFyDB, &f.FmtCF,  &f.FmtSF,  &f.FmtPercent,
                              &f.FmtCover, &f.FmtDim, &f.FmtFc,   &f.FmtN,    &f.FmtFsRB, &f.FmtFsDB, &f.FmtKRB,
                              &f.FmtKDB,  &f.FmtJRB, &f.FmtJDB,  &f.FmtRRB,  &f.FmtRDB})
        *each = pattern;
    return f;
}

}  // namespace dorvek::test
