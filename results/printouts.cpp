/*
 * Runs report printouts through a print target. ReportPrintout maps a ReportId to its printout.
 * PrintPrintouts walks a selection and, when there is no printer, names a PDF for each printout.
 * It runs each one through PrintJob, which begins, prints and ends or aborts a single job. It
 * stops at the first failure, then lists the PDFs written.
 */
#include "results/printouts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "common/runerror.h"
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

const Printout& ReportPrintout(ReportId id) { return ReportPrintouts().at(static_cast<std::size_t>(id)); }

PrintJobResult PrintJob(const Printout& printout, Project& p, const std::string& hcdFileName, PrintTarget& target) {
    using S = PrintJobResult::Status;
    // This check comes before begin, so a result printout without valid results opens no job at
    // all.
    if (printout.needsResults && !p.ResultsValid) return {S::NoResults, 0};
    if (!target.begin(printout.jobName)) return {S::CannotBegin, 0};
    PagePrinter printer(target);
    ReportContext r{printer, p, hcdFileName};
    try {
        printout.print(r);
    } catch (const PrintAborted&) {
        target.abort();
        return {S::PrinterFailed, printer.pages()};
    } catch (...) {
        // Bad data, and equally a table too large for memory: the job is never left open.
        target.abort();
        return {S::BadData, printer.pages()};
    }
    if (!target.end()) return {S::PrinterFailed, printer.pages()};
    return {S::Printed, printer.pages()};
}

std::string PrintoutPdfPath(const std::string& folder, const Project& p, const std::string& hcdFileName,
                            const Printout& printout) {
    // The base is HeaderFileName's result less a trailing .hcd of any case. "Plan.HCD" gives
    // "Plan", while "Plan.hcd.bak" stays whole.
    std::string base = HeaderFileName(hcdFileName);
    if (base.size() >= 4) {
        std::string ext = base.substr(base.size() - 4);
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".hcd") base.resize(base.size() - 4);
    }
    if (base.empty()) {
        // With no base, the project name is used, trimmed of spaces at both ends: "  Site A  "
        // gives "Site A". An all-space name is emptied first, and min keeps the erase in range
        // when find_first_not_of then returns npos.
        base = p.Heading.ProjectName;
        const auto last = base.find_last_not_of(' ');
        base.resize(last == std::string::npos ? 0 : last + 1);
        base.erase(0, std::min(base.find_first_not_of(' '), base.size()));
    }
    if (base.empty()) base = "DORVEK-RC";
    for (char& c : base) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) c = '_';
    }
    return (std::filesystem::path(folder) / (base + "-" + printout.name + ".pdf")).string();
}

void PrintFromMenu(const std::vector<ReportId>& reports, Project& p, const std::string& hcdFileName,
                   PrintTarget& target, Prompt& prompt) {
    std::vector<const Printout*> printouts;
    for (ReportId id : reports) printouts.push_back(&ReportPrintout(id));
    PrintPrintouts(printouts, p, hcdFileName, target, prompt);
}

void PrintPrintouts(const std::vector<const Printout*>& printouts, Project& p, const std::string& hcdFileName,
                    PrintTarget& target, Prompt& prompt) {
    // Without a printer, each printout's path is set before its job begins.
    const bool toPdf = !target.hasPrinter();
    std::vector<std::string> written;
    for (const Printout* each : printouts) {
        const Printout& printout = *each;
        if (toPdf) {
            const std::string folder = target.documentsFolder();
            target.setPdfPath(folder.empty() ? std::string() : PrintoutPdfPath(folder, p, hcdFileName, printout));
        }
        const PrintJobResult result = PrintJob(printout, p, hcdFileName, target);
        if (result.status == PrintJobResult::Printed) {
            if (toPdf) written.push_back(target.pdfPath());
            continue;
        }
        // A result printout lacking results is skipped silently, and the rest still print.
        if (result.status == PrintJobResult::NoResults) continue;
        // Bad data gives the run-failed message on any target. Other failures report a file error
        // for PDFs or a print failure for a printer.
        const char* message = result.status == PrintJobResult::BadData ? kMsgRunFailed
                              : toPdf                                  ? kMsgFileError
                                                                       : kMsgPrintFailed;
        prompt.message(message, kTitleError, MsgIcon::Critical);
        break;
    }
    // Files written before a failure are still listed, one path per line.
    if (!written.empty()) {
        std::string text = kMsgWrittenAsPdf;
        for (const std::string& path : written) text += "\n" + path;
        prompt.message(text);
    }
}

}  // namespace dorvek
