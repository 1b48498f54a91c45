/*
 * Prints the slab results as three tables in turn (general data, steel areas, bar spacings), one
 * row per slab, then a drawn legend of the steel positions. SlabResultsPrinter holds the report
 * context, its page printer and the project. print drives the tables, row writes one slab's cells
 * at fixed x positions in cm, and legend draws the key with lines and spaced labels. One row
 * counter runs across all three tables, so a page break can fall inside any of them; after a
 * break, that table's headings are printed again with the continuation flag set. Only
 * cast-in-place slabs get area and spacing cells.
 */
#include "results/slab_printout.h"

#include <string_view>

#include "results/slabpositions.h"

namespace dorvek {

namespace {

// Font sizes in points: headings go through PrintHeadingLine, rows through setFontSize in row.
constexpr double kHeadingPoints = 14;
constexpr double kRowPoints = 12;
// x (cm) of the columns #1 to #6 of the area and spacing tables.
constexpr double kAreaX[6] = {5.75, 8.0, 10.25, 12.5, 14.75, 17.0};
// Each spacing column starts 0.5 cm left of the matching area column, e.g. #1 at 5.25 against
// 5.75.
constexpr double kSpacingX[6] = {5.25, 7.5, 9.75, 12.0, 14.25, 16.5};
// Spans and thickness (m); the cover (m) and the steel areas (sq.cm).
constexpr std::string_view kGeometryPattern = "0.00";
constexpr std::string_view kCoverPattern = "0.000";
constexpr std::string_view kAreaPattern = "0.000";

// Which table a heading or row belongs to; print walks them in this order.
enum class SlabTable { General, Areas, Spacings };

// The general table has one heading line, and continuation only changes its third column title;
// the area and spacing tables print a title line, then the slab column and #1 to #6.
void printHeadings(PagePrinter& out, SlabTable table, bool continuation) {
    if (table == SlabTable::General) {
        PrintHeadingLine(out, 0,
                         {{"แผ่นพื้นที่"},
                          {"ชนิด", 2},
                          {continuation ? "กรณีการติดต่อ" : "ความต่อเนื่อง", 5},
                          {"ระยะด้าน X(m)", 5},
                          {"ระยะด้าน Y(m)", 2},
                          {"ความหนา(m)", 2},
                          {"ระยะหุ้มเหล็กเสริม(m)", 2}},
                         kHeadingPoints);
        return;
    }
    PrintHeadingLine(out, 50,
                     {{table == SlabTable::Areas ? "พื้นที่หน้าตัดเหล็กเสริม ( As : sq.cm )"
                                                 : "ระยะเรียงเหล็กเสริม ( ST : m )"}},
                     kHeadingPoints);
    PrintHeadingLine(out, 0,
                     {{"แผ่นพื้นที่"}, {" #1", 13}, {" #2", 13}, {" #3", 13}, {" #4", 13}, {" #5", 13}, {" #6", 13}},
                     kHeadingPoints);
}

// Owns no state beyond the shared row count; a printer is built and run once per PrintResSlabs
// call.
class SlabResultsPrinter {
public:
    // Binds references only, so the ReportContext must outlive the printer.
    explicit SlabResultsPrinter(ReportContext& r) : r_(r), out_(r.printer), p_(r.project) {}

    void print() {
        StartReportPage(r_, kTitlePrintSlabResults);
        for (SlabTable table : {SlabTable::General, SlabTable::Areas, SlabTable::Spacings}) {
            printHeadings(out_, table, false);
            // Slab numbers run 1..SlabCount and index Slabs and SlabResults directly.
            for (int i = 1; i <= p_.model().Heading.SlabCount; ++i) {
                row(table, i);
                // The count is not reset between tables: with 10 slabs, General fills rows 1 to 10
                // and Areas rows 11 to 20, so the break falls after Spacings row 4, the 24th row.
                if (++rows_ == kSlabRowsPerPage) {
                    rows_ = 0;
                    BreakReportPage(r_, kTitlePrintSlabResults);
                    printHeadings(out_, table, true);
                }
            }
        }
        // The legend keeps its place: tables that reach it push it to a page of its own.
        if (out_.y() > kSlabLegendTopCm) BreakReportPage(r_, kTitlePrintSlabResults);
        // Starts at kSlabLegendTopCm whether or not a page break came first.
        legend();
    }

private:
    // Every row starts with the slab number at margin 3; the cells after it depend on the table
    // and the slab kind.
    void row(SlabTable table, int i) {
        const int kind = p_.model().Slabs[i].SlabKind;
        const SlabResult& s = p_.results().SlabResults[i];
        out_.setFontSize(kRowPoints);
        SLeft(out_, 3);
        out_.number(static_cast<float>(i));
        if (table == SlabTable::General) {
            if (kind == kSlabCastInPlace) {
                textAt(4.0, s.SpanType);
                textAt(5.65, s.EdgeCase);
                valueAt(9.0, s.LengthX, kGeometryPattern);
                valueAt(11.5, s.LengthY, kGeometryPattern);
                valueAt(13.75, s.Thickness, kGeometryPattern);
                valueAt(16.5, p_.model().Parameters.Cover, kCoverPattern);
            } else if (const char* direction = PrecastDirectionText(kind)) {
                textAt(4.0, kPrecastSlabText);
                textAt(5.65, direction);
            }
        } else if (kind == kSlabCastInPlace) {
            // Position n reads the element SlabPositionElement gives, e.g. position 2 reads As[5]
            // or Spacing[5].
            for (int position = 1; position <= 6; ++position) {
                const int element = SlabPositionElement(position);
                if (table == SlabTable::Areas)
                    valueAt(kAreaX[position - 1], s.As[element], kAreaPattern);
                else
                    textAt(kSpacingX[position - 1], SlabBarText(p_.model().Parameters.SlabMainType,
                                                                p_.model().Parameters.SlabMainDia, s.Spacing[element]));
            }
        }
        out_.endLine();
    }

    // Where the six steel positions lie: the top steel of the four sides on the left, the
    // axes, the two bottom steels on the right, labelled by counts of blanks.
    void legend() {
        // Drawing coordinates are in cm; the boxes span y 24 to 26, so bars crossing them reach
        // from 23.5 to 26.5.
        out_.setY(kSlabLegendTopCm);
        spacedLine(35, {{"#1,N"}, {"y", 23}, {"#2,N", 37}});
        SLeft(out_, 5);
        // Left box, x 5.0 to 7.5: the top steel, centred on x 6.25.
        outline(5.0, 7.5);
        SLeft(out_, 0);
        // Ticks at x 6.25 across the top and bottom edges stand for the N and S top bars.
        out_.line(6.25, 23.5, 6.25, 24.5);
        out_.line(6.25, 25.5, 6.25, 26.5);
        SLeft(out_, 0);
        // Ticks at y 25 across the left and right edges stand for the W and E top bars.
        out_.line(4.5, 25.0, 5.5, 25.0);
        out_.line(6.75, 25.0, 8.0, 25.0);
        // The y axis arrow at x 9.5 goes up from y 25 to 24; the next two strokes form its head.
        out_.line(9.5, 24.0, 9.5, 25.0);
        out_.line(9.5, 24.0, 9.4, 24.4);
        out_.line(9.5, 24.0, 9.6, 24.4);
        // The x axis arrow goes right from x 9.5 to 10.5 at y 25, with its two head strokes.
        out_.line(9.5, 25.0, 10.5, 25.0);
        out_.line(10.5, 25.0, 10.1, 25.1);
        out_.line(10.5, 25.0, 10.1, 24.9);
        // On the line where the last arrow stroke ended.
        spacedLine(16, {{"#4,W"}, {"#6,E", 24}, {"x", 22}, {"#5,W", 9}, {"#5,E", 25}});
        SLeft(out_, 5);
        out_.endLine();
        spacedLine(35, {{"#3,S"}, {"#2,S", 63}});
        spacedLine(28, {{"Top Steel"}, {"Bottom Steel", 55}});
        SLeft(out_, 0);
        // Bottom steel: one bar at x 13.75 and one at y 25 cross the whole right box, which is
        // centred on x 13.75.
        out_.line(13.75, 23.5, 13.75, 26.5);
        SLeft(out_, 0);
        out_.line(12.0, 25.0, 15.5, 25.0);
        SLeft(out_, 0);
        outline(12.5, 15.0);
    }

    // A slab's outline in the legend, from x left to x right.
    void outline(double left, double right) {
        out_.line(left, 24.0, right, 24.0);
        out_.line(left, 24.0, left, 26.0);
        out_.line(right, 24.0, right, 26.0);
        out_.line(left, 26.0, right, 26.0);
    }

    // Prints the items from the given margin and ends the line, so each call takes one printed
    // line.
    void spacedLine(double margin, const std::vector<HeadingItem>& items) {
        SLeft(out_, margin);
        PrintSpaced(out_, items);
        out_.endLine();
    }

    void textAt(double x, const std::string& text) {
        out_.setX(x);
        out_.print(text);
    }
    void valueAt(double x, float value, std::string_view pattern) {
        out_.setX(x);
        out_.formatted(value, pattern);
    }

    ReportContext& r_;
    PagePrinter& out_;
    const Project& p_;
    // Data rows printed since the last page break, across all tables.
    int rows_ = 0;
};

}  // namespace

// Builds a printer for this one report and runs it to the end, legend included.
void PrintResSlabs(ReportContext& r) { SlabResultsPrinter(r).print(); }

}  // namespace dorvek
