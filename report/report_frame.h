#pragma once
// The frame every printed input and result report shares: the header block at the top
// of each page, the centred title, the left margin that every table line begins with,
// and the page break that repeats them. Positions in cm from the top-left corner of the
// printable area.
#include <string>
#include <string_view>
#include <vector>

#include "common/page_printer.h"
#include "model/project.h"

namespace dorvek {

// One printout under way: where it prints and what its pages show.
struct ReportContext {
    PagePrinter& printer;
    const Project& project;
    // The full path of the project's ".hcd" file; empty before the first open or save.
    std::string hcdFileName;
};

inline constexpr const char* kReportFace = "AngsanaUPC";
inline constexpr double kReportPoints = 16;     // the text of every report
inline constexpr double kTitlePoints = 20;      // titles, the program name and version
inline constexpr double kTableMarginCm = 2.5;   // where SLeft starts a table line

// The file part of a project path: the text after its last "\" or "/", the whole text
// when it has none ("D:\jobs\b1.hcd" gives "b1.hcd"; "" gives "").
std::string HeaderFileName(std::string_view hcdFileName);

// The header block on a fresh page: sets cm units and the report face, prints the two
// rules of "=" around the project, program, file, engineer, version and floor lines, and
// leaves 16 pt regular at the start of the line under the closing rule.
void PrintPageHeader(ReportContext& r);

// A text line of a header block: the texts from x 0, the text centred in 20 pt bold and
// the texts from x 14 cm, each text printed where the one before it ends.
struct HeaderBlockLine {
    std::vector<std::string> left;
    std::string centred;
    std::vector<std::string> right;
};
// Told before each line of a header block: spacing 0 before a rule, 3 before a text line.
using HeaderLineSpacing = void (*)(int& spacing);
// A header block on a page in cm, in the face set: from 2.5 cm down a rule of 75 "=",
// the two lines in 16 pt regular and a second rule; leaves 16 pt regular at the start of
// the line under the closing rule.
void PrintHeaderBlock(PagePrinter& out, const HeaderBlockLine& first, const HeaderBlockLine& second,
                      HeaderLineSpacing beforeLine = nullptr);
// The title centred in 20 pt bold, then back to 16 pt regular and one empty line.
void PrintCenteredTitle(PagePrinter& out, const std::string& title);
// A table line's start: x 2.5 cm, then n blanks (n rounded to a whole number, halves to
// even), staying on the line.
void SLeft(PagePrinter& out, double n);

// The top of a report page: PrintPageHeader, then PrintCenteredTitle with the title.
void StartReportPage(ReportContext& r, const std::string& title);
// A page break within a report: the next page, started as StartReportPage does.
void BreakReportPage(ReportContext& r, const std::string& title);

// A heading line of a table: its texts with the count of blanks before each.
struct HeadingItem {
    std::string text;
    int blanksBefore = 0;
};
// The texts with their blanks, staying on the line.
void PrintSpaced(PagePrinter& out, const std::vector<HeadingItem>& items);
// Margin n, bold on, the size when one is given (after the margin's blanks), the
// texts, end of line, bold off.
void PrintHeadingLine(PagePrinter& out, double margin, const std::vector<HeadingItem>& items, double points = 0);

}  // namespace dorvek
