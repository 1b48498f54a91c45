/*
 * Lists the nine printouts of the print menus in ReportId order. PrintFromMenu turns a menu
 * selection into the list of printouts that PrintEach prints in turn.
 */
#include "results/menu_printouts.h"

#include "results/beam_column_printouts.h"
#include "results/input_printouts.h"
#include "results/parameter_printout.h"
#include "results/slab_printout.h"

namespace dorvek {

const std::vector<Printout>& ReportPrintouts() {
    // In the order of ReportId.
    static const std::vector<Printout> printouts = {
        {"nodes", kTitlePrintNodes, false, PrintNode},
        {"slabs", kTitlePrintSlabs, false, PrintSlab},
        {"beams", kTitlePrintBeams, false, PrintBeam},
        {"wall-loads", kTitlePrintLineLoads, false, PrintLL},
        {"point-loads", kTitlePrintPointLoads, false, PrintPL},
        {"parameters", kTitlePrintParameters, true, PrintParameter},
        {"slab-results", kTitlePrintSlabResults, true, PrintResSlabs},
        {"beam-results", kTitlePrintBeams, true, PrintResBeams},
        {"column-results", kTitlePrintColumnResults, true, PrintResColumns},
    };
    return printouts;
}

// at() throws std::out_of_range for an id past the nine entries.
const Printout& ReportPrintout(ReportId id) { return ReportPrintouts().at(static_cast<std::size_t>(id)); }

void PrintFromMenu(const std::vector<ReportId>& reports, const Project& p, const std::string& hcdFileName,
                   const std::string& projectFile, PrintTarget& target, Prompt& prompt) {
    std::vector<const Printout*> printouts;
    // The pointers stay valid for the whole call because they point into the function-local static
    // vector, which is built once and never changed.
    for (ReportId id : reports) printouts.push_back(&ReportPrintout(id));
    PrintEach(printouts, p, hcdFileName, projectFile, target, prompt);
}

}  // namespace dorvek
