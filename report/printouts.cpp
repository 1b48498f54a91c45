#include "report/printouts.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "common/runerror.h"

namespace dorvek {

PrintJobResult PrintJob(const Printout& printout, const Project& p, const std::string& hcdFileName, PrintTarget& target) {
    using S = PrintJobResult::Status;
    if (printout.needsResults && !p.results().ResultsValid) return {S::NoResults, 0};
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

namespace {

constexpr std::size_t kMaxFileNameBytes = 255;

}  // namespace

std::string PrintoutPdfPath(const std::string& folder, const Project& p, const std::string& projectFile,
                            const Printout& printout) {
    std::string base = HeaderFileName(projectFile);
    if (base.size() >= 4) {
        std::string ext = base.substr(base.size() - 4);
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".hcd") base.resize(base.size() - 4);
    }
    if (base.empty()) {
        base = p.model().Heading.ProjectName;
        const auto last = base.find_last_not_of(' ');
        base.resize(last == std::string::npos ? 0 : last + 1);
        base.erase(0, std::min(base.find_first_not_of(' '), base.size()));
    }
    if (base.empty()) base = "DORVEK-RC";
    for (char& c : base) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) c = '_';
    }
    // A file name holds at most 255 bytes, and 80 Thai letters are 240: a long name is cut
    // at a letter, leaving room for a free name's "-999" and the ".part" of the file while
    // it is written.
    const std::size_t room = kMaxFileNameBytes - std::string_view("-").size() - std::strlen(printout.name) -
                             std::string_view("-999.pdf.part").size();
    if (base.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80) --cut;  // within a letter
        base.resize(cut);
    }
    return (std::filesystem::path(folder) / (base + "-" + printout.name + ".pdf")).string();
}

namespace {

// Copies of one printout kept side by side before the names run out.
constexpr int kMaxPdfCopies = 999;

// `path` when nothing of that name is there, or else the first free of "<name>-2.pdf",
// "<name>-3.pdf", ...: a printout never replaces an earlier one. Empty when none is free.
std::string FreePdfPath(const PrintTarget& target, const std::string& path) {
    if (!target.exists(path)) return path;
    const std::string stem = path.substr(0, path.size() - std::string_view(".pdf").size());
    for (int copy = 2; copy <= kMaxPdfCopies; ++copy) {
        std::string candidate = stem + "-" + std::to_string(copy) + ".pdf";
        if (!target.exists(candidate)) return candidate;
    }
    return {};
}

}  // namespace

void PrintEach(const std::vector<const Printout*>& printouts, const Project& p, const std::string& hcdFileName,
               const std::string& projectFile, PrintTarget& target, Prompt& prompt) {
    const bool toPdf = !target.hasPrinter();
    std::string folder;
    bool folderReady = false;  // looked for, and made, before the first PDF only
    std::vector<std::string> written;
    for (const Printout* each : printouts) {
        const Printout& printout = *each;
        if (toPdf && !(printout.needsResults && !p.results().ResultsValid)) {
            if (!folderReady) {
                folder = target.documentsFolder();
                if (!folder.empty() && !target.makeFolder(folder)) {
                    prompt.message(std::string(kMsgNoPdfFolder) + "\n" + folder, kTitleError, MsgIcon::Critical);
                    break;
                }
                folderReady = true;
            }
            // Without a folder or a free name the job cannot begin: the file message says so.
            target.setPdfPath(folder.empty() ? std::string()
                                             : FreePdfPath(target, PrintoutPdfPath(folder, p, projectFile, printout)));
        }
        const PrintJobResult result = PrintJob(printout, p, hcdFileName, target);
        if (result.status == PrintJobResult::Printed) {
            if (toPdf) written.push_back(target.pdfPath());
            continue;
        }
        if (result.status == PrintJobResult::NoResults) continue;
        const char* message = result.status == PrintJobResult::BadData ? kMsgRunFailed
                              : toPdf                                  ? kMsgFileError
                                                                       : kMsgPrintFailed;
        prompt.message(message, kTitleError, MsgIcon::Critical);
        break;
    }
    if (!written.empty()) {
        std::string text = kMsgWrittenAsPdf;
        for (const std::string& path : written) text += "\n" + path;
        prompt.message(text);
    }
}

void PrintPrintouts(const std::vector<const Printout*>& printouts, const Project& p, const std::string& projectFile,
                    PrintTarget& target, Prompt& prompt) {
    PrintEach(printouts, p, projectFile, projectFile, target, prompt);
}

}  // namespace dorvek
