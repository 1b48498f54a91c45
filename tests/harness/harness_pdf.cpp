/*
 * Prints one report of the harness's project to a PDF file and records the outcome as the "pdf"
 * member. HarnessPdf takes either a report name and a file, looked up among HarnessPrintouts, or
 * one of the pile-sheet names with a file and a cap number, which PrintPileSheetPdf handles. Both
 * paths first make sure a QGuiApplication exists, then print through a QtPrintTarget pointed at
 * the PDF path. Wrong arguments set error and return false with nothing written. A print that
 * fails still returns true, with printed false and a message.
 */
#include "tests/harness/harness_pdf.h"

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#include "common/ui/qtprint.h"
#include "footing/sheets/footingsheets.h"
#include "footing/sheets/pilesheetprint.h"
#include "footing/ui/pilewindowmeasure.h"

namespace dorvek {

namespace {

// For a pile sheet, pages is 1 when it printed and 0 otherwise; for a report it is the print job's
// own page count.
struct PdfOutcome {
    std::string report, file;
    bool printed = false;
    int pages = 0;
    std::string message;  // why nothing was printed
};

// Calls f once for each member, with its JSON name and its value, in a fixed order.
template <class F>
void fields(const PdfOutcome& o, F f) {
    f("report", o.report);
    f("file", o.file);
    f("printed", o.printed);
    f("pages", o.pages);
    f("message", o.message);
}

// The printer surface measures text with the system's fonts: a GUI application, on the
// offscreen platform unless one is chosen.
void ensureGuiApplication() {
    // Only one application is made per process; one that already exists is reused.
    if (QGuiApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // These are static because QGuiApplication keeps referring to argc and argv for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "design_harness";
    static char* argv[] = {name, nullptr};
    // The static unique_ptr keeps the application alive until the program exits.
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

const char* messageOf(PrintJobResult::Status status) {
    switch (status) {
        // An empty text here matches an empty message in PdfOutcome whenever something printed.
        case PrintJobResult::Printed: return "";
        case PrintJobResult::NoResults: return kMsgRunFirst;
        case PrintJobResult::CannotBegin: return kMsgFileError;
        case PrintJobResult::PrinterFailed: return kMsgPrintFailed;
        case PrintJobResult::BadData: return kMsgRunFailed;
    }
    return "";
}

// The pile-cap sheets, each of one cap of the published run, by name.
struct PileSheetRow {
    const char* name;
    PileSheetStatus (*print)(PrintTarget&, const Project&, int, const PileSheetEnv&);
};
// HarnessPdf matches these names before the report names, so they take the FILE CAP form.
const PileSheetRow kPileSheets[] = {
    {"pile-sheet", PrintPileSheet},
    {"pile-one-sheet", NewGraphicPOPrn},
    {"pile-heading-sheet", GraphicPOPrn},
};

bool PrintPileSheetPdf(const Project& p, const PileSheetRow& row, const HarnessArgs& args, Writer& w, std::string& error) {
    char* end = nullptr;
    const long cap = args.size() == 3 ? std::strtol(args[2].c_str(), &end, 10) : 0;
    // args.size() is checked first, so end is read only after strtol has set it. The empty check
    // is needed because strtol on "" leaves end at the terminator. "12" passes, "12a" stops at
    // 'a', and 40000 falls outside the 16-bit range.
    if (args.size() != 3 || *end != '\0' || args[2].empty() || cap < -32768 || cap > 32767) {
        error = std::string("expected ") + row.name + " FILE CAP";
        return false;
    }
    ensureGuiApplication();
    QtPrintTarget target(true);
    target.setPdfPath(args[1]);
    const PileSheetEnv env{FootingSheetToday(), PileWindowTextMeasure()};
    const PileSheetStatus status = row.print(target, p, static_cast<int>(cap), env);
    const bool printed = status == PileSheetStatus::Printed;
    const PdfOutcome outcome{args[0], args[1], printed, printed ? 1 : 0, printed ? "" : PileSheetStatusText(status)};
    w.key("pdf");
    w.value(outcome);
    return true;
}

}  // namespace

std::vector<Printout> HarnessPrintouts() {
    std::vector<Printout> all = ReportPrintouts();
    for (const Printout* footing : {&FootingHeadingPrintout(), &SingleFootingPrintout(), &FootingTitlePrintout()})
        all.push_back(*footing);
    return all;
}

bool HarnessPdf(const Project& p, const std::string& hcdFileName, const HarnessArgs& args, Writer& w, std::string& error) {
    // A pile-sheet name is taken with any number of arguments; PrintPileSheetPdf checks the count
    // itself.
    for (const PileSheetRow& row : kPileSheets)
        if (!args.empty() && args[0] == row.name) return PrintPileSheetPdf(p, row, args, w, error);
    if (args.size() != 2) {
        error = "expected REPORT FILE";
        return false;
    }
    const std::vector<Printout> printouts = HarnessPrintouts();
    const Printout* printout = nullptr;
    // The loop keeps the last match, so if two printouts share a name, the footing printout
    // appended later wins.
    for (const Printout& candidate : printouts)
        if (args[0] == candidate.name) printout = &candidate;
    if (!printout) {
        // The error lists every valid name, and marks the pile sheets with the extra arguments
        // they need.
        error = "unknown report " + args[0] + "; one of:";
        for (const Printout& candidate : printouts) error += std::string(" ") + candidate.name;
        for (const PileSheetRow& row : kPileSheets) error += std::string(" ") + row.name + " (FILE CAP)";
        return false;
    }
    ensureGuiApplication();
    QtPrintTarget target(true);
    target.setPdfPath(args[1]);
    const PrintJobResult result = PrintJob(*printout, p, hcdFileName, target);
    const PdfOutcome outcome{args[0], args[1], result.status == PrintJobResult::Printed, result.pages,
                             messageOf(result.status)};
    w.key("pdf");
    w.value(outcome);
    return true;
}

}  // namespace dorvek
