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

}  // namespace dorvek::test
