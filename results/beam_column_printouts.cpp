/*
 * Prints the beam and column parts of the design results into the report. The beam part forwards
 * to PrintBeam; the column part uses a private printer that writes a main-bar table and then a tie
 * table, one row per column from 1 to ColumnCount. The printer holds the report context, its page
 * printer, the project, the bar sizes of the column steel kind and a count of the rows placed on
 * the current page. Before each row, keepRowOnPage sets the row font and, when the row would pass
 * the page bottom, starts a new page and reprints that table's headings.
 */
#include "results/beam_column_printouts.h"

#include <string>
#include <string_view>
#include <vector>

#include "results/columnbars.h"
#include "results/input_printouts.h"

namespace dorvek {

// Forwards to PrintBeam unchanged, so the results menu prints the beam lines exactly as the input
// printout does.
void PrintResBeams(ReportContext& r) { PrintBeam(r); }

namespace {

// Font sizes of the table headings and of their rows; the fit test before the tie table measures
// one heading line and two row lines at these sizes.
constexpr double kHeadingPoints = 14;
constexpr double kRowPoints = 12;
// The main-bar table ends its first page after this row.
constexpr int kMainRowsOnFirstPage = 23;
// The tie table breaks after the row whose number plus the column count is this.
constexpr int kTieBreakSum = 30;
// Loads, steel areas and tie spacings; bar counts; steel ratios.
constexpr std::string_view kValuePattern = "0.000";
constexpr std::string_view kBarCountPattern = "0";
constexpr std::string_view kRatioPattern = "0.00";

class ColumnResultsPrinter {
public:
    // sizes_ is taken once from the column main-bar kind, so both tables and their headings agree
    // on which four elements and labels appear.
    explicit ColumnResultsPrinter(ReportContext& r)
        : r_(r), out_(r.printer), p_(r.project), sizes_(ColumnBarSizesOf(p_.model().Parameters.ColMainType)) {}

    void print() {
        StartReportPage(r_, kTitlePrintColumnResults);
        const int count = p_.results().ColumnCount;

        mainHeadings();
        for (int i = 1; i <= count; ++i) {
            keepRowOnPage(&ColumnResultsPrinter::mainHeadings);
            mainRow(i);
            // This fixed break comes on top of the fit check: the page ends after row 23 even when
            // it still has room.
            if (i == kMainRowsOnFirstPage) breakPage(&ColumnResultsPrinter::mainHeadings);
        }

        // The tie headings with at least their first row, or on the next page.
        if (out_.y() + out_.lineHeightAt(kHeadingPoints) + 2 * out_.lineHeightAt(kRowPoints) > out_.scaleHeight())
            breakPage(nullptr);
        // breakPage(nullptr) above prints no headings, so they are printed here exactly once,
        // whether or not the page changed.
        tieHeadings();
        for (int i = 1; i <= count; ++i) {
            keepRowOnPage(&ColumnResultsPrinter::tieHeadings);
            tieRow(i);
            // The break depends on the count: with 10 columns it follows tie row 20, with 29 it
            // follows row 1, and with 30 or more no row matches, so only the fit check breaks the
            // tie table.
            if (count + i == kTieBreakSum) breakPage(&ColumnResultsPrinter::tieHeadings);
        }
    }

private:
    using Headings = void (ColumnResultsPrinter::*)();

    // Zeroes the row count so the first row on the new page is always printed; callers that print
    // their own headings pass nullptr.
    void breakPage(Headings headings) {
        BreakReportPage(r_, kTitlePrintColumnResults);
        rowsOnPage_ = 0;
        if (headings) (this->*headings)();
    }

    // A row that would run past the bottom of the page goes to the next one, under the
    // table's headings (unless the page holds no row yet: it would fit nowhere).
    void keepRowOnPage(Headings headings) {
        out_.setFontSize(kRowPoints);
        if (rowsOnPage_ > 0 && out_.y() + out_.lineHeight() > out_.scaleHeight()) breakPage(headings);
        ++rowsOnPage_;
    }

    void mainHeadings() {
        out_.setFontSize(kHeadingPoints);
        PrintHeadingLine(out_, 0, {{"เหล็กยืน"}});
        // For a kind other than RB or DB only the table title is printed; the rows still print the
        // 12 and 25 mm cells under it.
        if (!sizes_.known) return;
        std::vector<HeadingItem> items = {
            {"เสาที่"}, {"หมายเลขจุดต่อ", 4}, {"หน้าตัด", 4}, {"น้ำหนักบรรทุก", 4}, {"As-req", 4}};
        // One heading per size label, matching the "count, ratio" cell that mainRow prints for
        // that size.
        for (const char* label : sizes_.label) items.push_back({std::string(label) + ",Pg", 4});
        out_.setFontSize(kRowPoints);
        PrintHeadingLine(out_, 0, items);
    }

    void tieHeadings() {
        out_.setFontSize(kHeadingPoints);
        PrintHeadingLine(out_, 0, {{"เหล็กปลอก"}});
        if (!sizes_.known) return;
        std::vector<HeadingItem> items = {{"เสาที่"}};
        for (const char* label : sizes_.label) {
            // Two headings per size, the 6 mm tie and then the 9 mm tie, in the order tieRow
            // prints them at x[2k] and x[2k+1].
            items.push_back({std::string("RB 6,M-") + label, 1});
            items.push_back({std::string("RB 9,M-") + label, 1});
        }
        out_.setFontSize(kRowPoints);
        PrintHeadingLine(out_, 0, items);
    }

    void mainRow(int i) {
        // Both tables are read at the column number; the load entry gives the node used to find
        // the section and the load, and the design entry gives the printed node, steel and bars.
        const ColumnLoad& load = p_.results().ColumnLoads[i];
        const ColumnDesignResult& c = p_.results().ColumnResults[i];
        SLeft(out_, 1);
        out_.number(static_cast<float>(i));
        out_.setX(4.5);
        out_.digits(c.Node);
        const ColumnSectionType* section = ColumnSectionAt(p_, load.Node);
        out_.setX(5.7);
        // Only a section of Shape 0 prints its two sides; a missing section or another shape
        // leaves the cell blank.
        if (section && section->Shape == 0) {
            out_.formatted(section->SideA, "0.00");
            out_.print(" X ");
            out_.formatted(section->SideB, "0.00");
        }
        out_.setX(7.75);
        out_.formatted(load.Load, kValuePattern);
        out_.setX(9.5);
        out_.formatted(c.AsReq, kValuePattern);
        const double x[4] = {11.0, 12.7, 14.4, 16.1};
        for (int k = 0; k < 4; ++k) {
            // Slots 1 and 2 hold element 0 for an unknown kind and are skipped; slots 0 and 3
            // still print elements 1 and 6.
            if (!sizes_.known && (k == 1 || k == 2)) continue;
            const int e = sizes_.element[k];
            out_.setX(x[k]);
            out_.formatted(c.BarCount[e], kBarCountPattern);
            out_.print(", ");
            out_.formatted(c.Pg[e], kRatioPattern);
        }
        out_.endLine();
    }

    void tieRow(int i) {
        const ColumnDesignResult& c = p_.results().ColumnResults[i];
        SLeft(out_, 1);
        out_.number(static_cast<float>(i));
        // 6 mm then 9 mm ties with each main-bar size.
        const double x[8] = {3.7, 5.65, 7.6, 9.55, 11.5, 13.45, 15.4, 17.35};
        for (int k = 0; k < 4; ++k) {
            if (!sizes_.known && (k == 1 || k == 2)) continue;
            const int e = sizes_.element[k];
            out_.setX(x[2 * k]);
            out_.formatted(c.TieSpacing[e], kValuePattern);
            out_.setX(x[2 * k + 1]);
            // The 9 mm spacing sits six elements after the 6 mm one: for DB 16 (element 3) they
            // are TieSpacing[3] and TieSpacing[9].
            out_.formatted(c.TieSpacing[e + 6], kValuePattern);
        }
        out_.endLine();
    }

    ReportContext& r_;
    PagePrinter& out_;
    const Project& p_;
    ColumnBarSizes sizes_;
    int rowsOnPage_ = 0;
};

}  // namespace

// Each call builds a new printer, so the page row count always starts at zero.
void PrintResColumns(ReportContext& r) { ColumnResultsPrinter(r).print(); }

}  // namespace dorvek
