/*
 * Prints the frame shared by the reports through a PagePrinter. PrintPageHeader sets cm units and
 * the report face, leaves one 20-pt blank line, then has PrintHeaderBlock print a rule, two header
 * lines and a rule from a fixed 2.5 cm down. StartReportPage adds the centred title, and
 * BreakReportPage does the same after newPage, so every page starts alike. Each step ends in 16 pt
 * regular, which the table helpers SLeft, PrintSpaced and PrintHeadingLine print in.
 */
#include "report/report_frame.h"

#include "common/checked.h"

namespace dorvek {

namespace {

constexpr const char* kProgramName = "DORVEK-RC";
constexpr const char* kVersionText = "version  1.0";
constexpr double kHeaderTopCm = 2.5;
constexpr double kHeaderRightColumnCm = 14;
constexpr int kRuleLength = 75;

// A rule of 75 "=" in the current font, ended with a line break.
void printRule(PagePrinter& out, HeaderLineSpacing beforeLine) {
    int spacing = 0;
    if (beforeLine) beforeLine(spacing);
    out.print(std::string(kRuleLength, '='));
    out.endLine();
}

// The centred text is measured after the switch to 20 pt bold, so its width is that of the text as
// printed. For example, a 19 cm page and a 5 cm text give x 7. The size then goes back to 16 pt
// regular for the right texts from 14 cm.
void printHeaderLine(PagePrinter& out, const HeaderBlockLine& line, HeaderLineSpacing beforeLine) {
    int spacing = 3;
    if (beforeLine) beforeLine(spacing);
    out.setX(0);
    for (const std::string& text : line.left) out.print(text);
    out.setFontSize(kTitlePoints);
    out.setBold(true);
    out.setX((out.scaleWidth() - out.textWidth(line.centred)) / 2);
    out.print(line.centred);
    out.setFontSize(kReportPoints);
    out.setBold(false);
    out.setX(kHeaderRightColumnCm);
    for (const std::string& text : line.right) out.print(text);
    out.endLine();
}

}  // namespace

std::string HeaderFileName(std::string_view hcdFileName) {
    const auto slash = hcdFileName.find_last_of("\\/");
    return std::string(slash == std::string_view::npos ? hcdFileName : hcdFileName.substr(slash + 1));
}

void PrintPageHeader(ReportContext& r) {
    PagePrinter& out = r.printer;
    const HeadingBlock& h = r.project.model().Heading;
    out.setPageScale(PageUnit::Centimetres);
    out.setFontName(kReportFace);
    out.setFontSize(kTitlePoints);
    out.setBold(true);
    // A 20-pt line at the top of the page, then the block from 2.5 cm down.
    out.blanks(1);
    out.endLine();
    // The file field shows only the file part of the path, empty while the project has none.
    PrintHeaderBlock(out, {{"ชื่อโครงการ : ", h.ProjectName}, kProgramName, {"แฟ้ม : ", HeaderFileName(r.hcdFileName)}},
                     {{"วิศวกร : ", h.EngineerName}, kVersionText, {"ชั้นที่ : ", h.FloorName}});
}

void PrintHeaderBlock(PagePrinter& out, const HeaderBlockLine& first, const HeaderBlockLine& second,
                      HeaderLineSpacing beforeLine) {
    // The block always starts at x 0, 2.5 cm down, whatever the page printed before.
    out.setX(0);
    out.setY(kHeaderTopCm);
    out.setBold(false);
    out.setFontSize(kReportPoints);
    printRule(out, beforeLine);
    printHeaderLine(out, first, beforeLine);
    printHeaderLine(out, second, beforeLine);
    printRule(out, beforeLine);
}

// Measured after the switch to 20 pt bold so the title is centred as printed; the second endLine
// leaves the empty line.
void PrintCenteredTitle(PagePrinter& out, const std::string& title) {
    out.setFontSize(kTitlePoints);
    out.setBold(true);
    out.setX((out.scaleWidth() - out.textWidth(title)) / 2);
    out.print(title);
    out.endLine();
    out.setFontSize(kReportPoints);
    out.setBold(false);
    out.endLine();
}

void SLeft(PagePrinter& out, double n) {
    out.setX(kTableMarginCm);
    out.blanks(toInt16(n));
}

void StartReportPage(ReportContext& r, const std::string& title) {
    PrintPageHeader(r);
    PrintCenteredTitle(r.printer, title);
}

void BreakReportPage(ReportContext& r, const std::string& title) {
    // newPage comes first, so the header lands on the new page.
    r.printer.newPage();
    StartReportPage(r, title);
}

void PrintSpaced(PagePrinter& out, const std::vector<HeadingItem>& items) {
    for (const HeadingItem& item : items) {
        out.blanks(item.blanksBefore);
        out.print(item.text);
    }
}

void PrintHeadingLine(PagePrinter& out, double margin, const std::vector<HeadingItem>& items, double points) {
    SLeft(out, margin);
    out.setBold(true);
    if (points > 0) out.setFontSize(points);
    PrintSpaced(out, items);
    out.endLine();
    // Only bold is undone; a size given in `points` stays in force for the lines after.
    out.setBold(false);
}

}  // namespace dorvek
