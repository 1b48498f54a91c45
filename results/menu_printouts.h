#pragma once
// The printouts of the input and result print menus, and what those menus do.
#include <string>
#include <vector>

#include "report/printouts.h"

namespace dorvek {

enum class ReportId {
    Nodes, Slabs, Beams, LineLoads, PointLoads,
    Parameters, SlabResults, BeamResults, ColumnResults,
};

const Printout& ReportPrintout(ReportId id);
// The printouts of the input and result print menus, in menu order.
const std::vector<Printout>& ReportPrintouts();

// What the print menus do: PrintEach (report/printouts.h) of the reports, with
// `hcdFileName` in the report headers and `projectFile` naming the PDFs. Result printouts
// expect the menu's results guard to have passed.
void PrintFromMenu(const std::vector<ReportId>& reports, const Project& p, const std::string& hcdFileName,
                   const std::string& projectFile, PrintTarget& target, Prompt& prompt);

}  // namespace dorvek
