#pragma once
// The printed footing sheets: the heading block of the footing calculation sheets, the
// title of a drawing sheet, the heading pages of the footing viewer, the one-footing
// designer's calculation and drawing sheets and the footing title page. Each draws on
// the page the caller has begun and leaves the page to its caller; every routine sets the
// face, size, bold and underline it prints with.
#include <string>

#include "common/page_printer.h"
#include "model/project.h"
#include "report/printouts.h"

namespace dorvek {

// Before each line of a heading block: 0 before a rule, 3 before a text line. No effect.
void PrintSpacing(int& spacing);

// A date as the footing sheets print it: "dd-mm-yyyy".
std::string FootingSheetDate(int year, int month, int day);
// Today, in the machine's time zone.
std::string FootingSheetToday();

// The texts of a heading block.
struct FootingHeading {
    std::string project;   // after "โครงการ : "
    std::string engineer;  // after "วิศวกร : "
    std::string version;   // centred in 20 pt bold on the engineer's line
    std::string footing;   // the last text of the engineer's line, label included
    std::string date;      // dd-mm-yyyy
};
// The heading block 2.5 cm from the top of the page: a rule of 75 "=", the project with
// "VAQ-RC" centred and the date from 14 cm, the engineer with the version centred and the
// footing from 14 cm, a second rule. Leaves cm, 16-pt regular "AngsanaUPC" at the start
// of the line under the rule.
void PrintFootingHeading(PagePrinter& out, const FootingHeading& h);
// The heading block of a footing calculation sheet from the footing sheet settings
// ("Version  1.5", "ฐานราก : " and the footing name).
void PrintFootingSheetHeader(PagePrinter& out, const FootingSettings& s, const std::string& date);
// The footing name centred 23 cm from the top in 20-pt bold underlined "AngsanaUPC";
// leaves 14 pt, regular, not underlined, and the page in twips.
void PrintFootingDrawingTitle(PagePrinter& out, const std::string& footingName);

// "ฐานรากที่ : " and footing n as the printer prints a number, a blank for its sign and
// one after it: the last text of the viewer's heading block and the pile-cap heading
// sheet's title.
std::string FootingNumberHeading(int n);

// The viewer's heading page of footing n: the heading block with the project's heading,
// "Version  1.00" and "ฐานรากที่ : " with n as a plain number, then the page in twips and
// a line width of 1.
void GraphicGOPrn(PagePrinter& out, const Project& p, int n, const std::string& date);
// The designer's calculation sheet of its kept design: the heading block, "ฐานราก " and
// the footing name as title, and the 25 lines of input and results; leaves twips and
// 16-pt regular "AngsanaUPC".
void TextGNPrn(PagePrinter& out, const Project& p, const std::string& date);
// The designer's drawing sheet: the detail figure of the kept design in its printed
// style, then the drawing title; leaves twips.
void GraphicGNPrn(PagePrinter& out, const Project& p);
// The footing title page: the heading block and "ฐานราก" with the footing name, no blank
// between, as title; then the page in twips. No command prints it.
void TextGNPrnPO(PagePrinter& out, const Project& p, const std::string& date);

// The footing printouts, each one job: the viewer's heading pages (one per footing of the
// committed design), the designer's two sheets, the title page. A printout without its
// design raises RunError.
const Printout& FootingHeadingPrintout();
const Printout& SingleFootingPrintout();
const Printout& FootingTitlePrintout();

inline constexpr const char* kFootingProgramName = "VAQ-RC";
inline constexpr const char* kFootingSheetVersion = "Version  1.5";
inline constexpr const char* kFootingViewerVersion = "Version  1.00";

}  // namespace dorvek
