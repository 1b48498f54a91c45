/*
 * Prints the model's input tables, page by page, straight from the project's tables. Each public
 * printer describes its table as an InputTable. printInputTable then walks rows 1..count, numbers
 * each row and places its cells. After every kInputRowsPerPage rows it starts a page that carries
 * the later headings.
 */
#include "results/input_printouts.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/numtext.h"

namespace dorvek {

namespace {

// A value of a row and the x (cm) it is printed at.
struct Cell {
    double x;
    std::string text;
};

// One printable input table. Only printInputTable reads it, and it calls the values function once
// per row, so that function may build fresh strings each time.
struct InputTable {
    const char* title;
    double headingMargin;
    std::vector<HeadingItem> headings;
    // The second and later pages, where their headings differ.
    double laterHeadingMargin;
    std::vector<HeadingItem> laterHeadings;
    double rowMargin;
    // The number of rows, taken from the model's heading counts. A count of 0 prints the title and
    // the headings alone.
    int count;
    // The values of row i after its number.
    std::function<std::vector<Cell>(int)> values;
};

// Starts the first page and prints its headings. Then it prints one line per row: the row's number
// first, then each cell at its own x, in the order the values function returns them.
void printInputTable(ReportContext& r, const InputTable& t) {
    PagePrinter& out = r.printer;
    StartReportPage(r, t.title);
    PrintHeadingLine(out, t.headingMargin, t.headings);
    // The same 1-based number indexes the model table inside every values function, so entry 0 of
    // those tables is never printed.
    for (int i = 1; i <= t.count; ++i) {
        SLeft(out, t.rowMargin);
        out.number(static_cast<float>(i));
        for (const Cell& c : t.values(i)) {
            out.setX(c.x);
            out.print(c.text);
        }
        out.endLine();
        // The break follows the row that fills a page. With count 50, breaks come after rows 24
        // and 48, and rows 49 and 50 stand under the later headings. With count 48 the second
        // break still happens, and those headings get no rows.
        if (i % kInputRowsPerPage == 0) {
            BreakReportPage(r, t.title);
            PrintHeadingLine(out, t.laterHeadingMargin, t.laterHeadings);
        }
    }
}

// Node numbers, counts and statuses: their digits, through no pattern.
std::string whole(long long value) { return numberText(value); }

// Coordinates have no pattern: the general form of the value, up to 7 significant digits
// ("2.5", "12.35").
constexpr std::string_view kCoordinatePattern = "";
// Loads in tonnes (per metre) to the kilogram.
constexpr std::string_view kLoadPattern = "0.000";

}  // namespace

void PrintNode(ReportContext& r) {
    const Project& p = r.project;
    // The node table uses these headings on every page, at margin 8 both times, with a row margin
    // of 11.
    const std::vector<HeadingItem> headings = {{"จุดต่อที่"}, {"พิกัด X (m)", 10}, {"พิกัด Y (m)", 10}};
    printInputTable(r, {kTitlePrintNodes, 8, headings, 8, headings, 11, p.model().Heading.NodeCount, [&](int i) {
                            const NodeCoord& n = p.model().Nodes[i];
                            return std::vector<Cell>{{7.35, formatPatternSingle(n.X, kCoordinatePattern)},
                                                     {10.55, formatPatternSingle(n.Y, kCoordinatePattern)}};
                        }});
}

void PrintSlab(ReportContext& r) {
    const Project& p = r.project;
    const std::vector<HeadingItem> headings = {
        {"แผ่นพื้นที่"}, {"จุดต่อ I", 2}, {"จุดต่อ J", 2}, {"จุดต่อ K", 2}, {"จุดต่อ L", 2},
        {"นน.คงที่เพิ่มเติม", 3}, {"นน.จร", 3}, {"ความหนา", 3}};
    // Slabs print their four corner node numbers as whole numbers and both loads to three
    // decimals, but the thickness to two.
    printInputTable(r, {kTitlePrintSlabs, 0, headings, 3, headings, 3, p.model().Heading.SlabCount, [&](int i) {
                            const SlabRecord& s = p.model().Slabs[i];
                            return std::vector<Cell>{{5, whole(s.NodeI)},
                                                     {6.5, whole(s.NodeJ)},
                                                     {8, whole(s.NodeK)},
                                                     {9.5, whole(s.NodeL)},
                                                     {11.5, formatPatternSingle(s.AddDeadLoad, kLoadPattern)},
                                                     {14, formatPatternSingle(s.LiveLoad, kLoadPattern)},
                                                     {16, formatPatternSingle(s.Thickness, "0.00")}};
                        }});
}

void PrintBeam(ReportContext& r) {
    const Project& p = r.project;
    // Beam lines space their later-page headings differently: the third and fifth items step by 2
    // instead of 3.
    printInputTable(r, {kTitlePrintBeams, 0,
                        {{"หมายเลขคาน"}, {"จำนวนหน้าตัด", 2}, {"จุดต่อแรก", 3}, {"หน้าตัดที่", 2}, {"จุดต่อปลาย", 3}},
                        0,
                        {{"หมายเลขคาน"}, {"จำนวนหน้าตัด", 2}, {"จุดต่อแรก", 2}, {"หน้าตัดที่", 2}, {"จุดต่อปลาย", 2}},
                        5, p.model().Heading.BeamCount, [&](int i) {
                            const BeamRecord& b = p.model().Beams[i];
                            return std::vector<Cell>{{6, whole(b.SectionCount)},
                                                     {8.5, whole(b.Node[0])},
                                                     {10.5, whole(b.SecType[1])},
                                                     {12.5, whole(b.Node[1])}};
                        }});
}

void PrintLL(ReportContext& r) {
    const Project& p = r.project;
    const std::vector<HeadingItem> headings = {
        {"หมายเลข"}, {"จุดต่อแรก", 5}, {"จุดต่อปลาย", 5}, {"น้ำหนัก (T/m)", 5}};
    printInputTable(r, {kTitlePrintLineLoads, 0, headings, 0, headings, 4, p.model().Heading.LineLoadCount, [&](int i) {
                            const WallLineLoad& w = p.model().LineLoads[i];
                            return std::vector<Cell>{{5.5, whole(w.FirstNode)},
                                                     {8, whole(w.EndNode)},
                                                     {10.5, formatPatternSingle(w.Load, kLoadPattern)}};
                        }});
}

void PrintPL(ReportContext& r) {
    const Project& p = r.project;
    const std::vector<HeadingItem> headings = {{"หมายเลขจุดต่อ"}, {"พิกัด X (m)", 3}, {"พิกัด Y (m)", 5},
                                               {"น้ำหนัก (T)", 5},  {"สถานะ", 4},       {"หน้าตัดเสาที่", 3}};
    // Point loads are counted by NodeRecordCount, not NodeCount. Each record prints its status and
    // its column section number as whole numbers.
    printInputTable(r, {kTitlePrintPointLoads, 0, headings, 0, headings, 5, p.model().Heading.NodeRecordCount, [&](int i) {
                            const NodeRecord& n = p.model().NodeRecords[i];
                            return std::vector<Cell>{{6, formatPatternSingle(n.X, kCoordinatePattern)},
                                                     {8.5, formatPatternSingle(n.Y, kCoordinatePattern)},
                                                     {11, formatPatternSingle(n.PointLoad, kLoadPattern)},
                                                     {13.5, whole(n.Status)},
                                                     {15.5, whole(n.ColSecType)}};
                        }});
}

}  // namespace dorvek
