/*
 * Prints the footing sheets: heading blocks, drawing titles, the one-footing designer's
 * calculation and drawing sheets, the viewer's heading pages and the title page. It also registers
 * three printouts whose runners call these routines. Helpers set the font and place text in
 * centimetre columns. The sheet routines switch the page to centimetres while printing text and
 * back to twips before drawing or returning. The designer's sheets read the design kept in the
 * project session and raise a RunError when none was designed.
 */
#include "footing/sheets/footingsheets.h"

#include <cstdio>
#include <ctime>

#include "common/numtext.h"
#include "common/runerror.h"
#include "footing/drawings/footingdetail.h"
#include "footing/drawings/spreadfigures.h"
#include "footing/shared/footingtexts.h"
#include "footing/spread/footingviewer.h"
#include "footing/spread/singlefooting.h"
#include "report/report_frame.h"

namespace dorvek {

namespace {

constexpr double kDrawingTitleCm = 23;
// Calculation sheet: where headings, sub-headings, values and units start, cm.
constexpr double kHeadingCm = 2.5, kItemCm = 3, kValueCm = 12, kUnitCm = 16;

// Sets all four font properties on every call, so nothing left by an earlier routine carries into
// the text; underline is off unless asked for.
void UseFace(PagePrinter& out, double points, bool bold, bool underline = false) {
    out.setFontName(kReportFace);
    out.setFontSize(points);
    out.setBold(bold);
    out.setUnderline(underline);
}

// Calculation sheet lines.
void Heading(PagePrinter& out, double x, const char* text) {
    out.setX(x);
    out.print(text);
    out.endLine();
}

// One value line: label at kItemCm, value in the given pattern at kValueCm, unit at kUnitCm. These
// positions need the page in centimetres.
void Item(PagePrinter& out, const char* text, float value, const char* pattern, const char* unit) {
    out.setX(kItemCm);
    out.print(text);
    out.setX(kValueCm);
    out.formatted(value, pattern);
    out.setX(kUnitCm);
    out.print(unit);
    out.endLine();
}

// Prints the bar text of FootingBarText, then the count as the printer prints a number; an unknown
// bar kind prints an empty bar text.
void BarLine(PagePrinter& out, uint8_t kind, int16_t dia, float count) {
    out.setX(kItemCm);
    out.print("ใช้เหล็กเสริม   ");
    out.print(FootingBarText(kind, dia));
    out.print(" จำนวน ");
    out.number(count);
    out.print(" เส้น");
    out.endLine();
}

// Every designer sheet goes through this, so printing with no design raises BadData instead of
// reading an unset result.
const SingleFootingResult& KeptDesign(const Project& p) {
    if (!p.session().SingleFooting.Designed) raiseRunError(RunErrorKind::BadData, "no footing designed by the one-footing designer");
    return p.session().SingleFooting.Result;
}

// Raises BadData before any page is printed when no spread-footing design is committed. Each
// footing after the first begins a new page, and all pages share one date.
void PrintHeadingPages(ReportContext& r) {
    if (!HasFootingDetails(r.project)) raiseRunError(RunErrorKind::BadData, "no committed spread-footing design");
    const std::string date = FootingSheetToday();
    const int count = ViewerFootingCount(r.project);
    for (int n = 1; n <= count; ++n) {
        if (n > 1) r.printer.newPage();
        GraphicGOPrn(r.printer, r.project, n, date);
    }
}

// Calls KeptDesign first so a missing design fails before the calculation sheet starts; the
// drawing follows on a second page.
void PrintSingleFooting(ReportContext& r) {
    KeptDesign(r.project);
    TextGNPrn(r.printer, r.project, FootingSheetToday());
    r.printer.newPage();
    GraphicGNPrn(r.printer, r.project);
}

void PrintTitlePage(ReportContext& r) { TextGNPrnPO(r.printer, r.project, FootingSheetToday()); }

}  // namespace

// The heading block's spacing callback; it leaves the spacing unchanged.
void PrintSpacing(int&) {}

// Pads day and month to at least two digits and year to at least four, day first, with dashes
// between.
std::string FootingSheetDate(int year, int month, int day) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", day, month, year);
    return buf;
}

std::string FootingSheetToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the local copy instead of sharing localtime's static result; tm_year
    // counts from 1900 and tm_mon from 0, hence the corrections.
    localtime_r(&now, &local);
    return FootingSheetDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// Sets centimetres and the regular report face before the block, so its positions and text size do
// not depend on what was printed before.
void PrintFootingHeading(PagePrinter& out, const FootingHeading& h) {
    out.setPageScale(PageUnit::Centimetres);
    UseFace(out, kReportPoints, false);
    PrintHeaderBlock(out, {{"โครงการ : " + h.project}, kFootingProgramName, {"วันที่ : " + h.date}},
                     {{"วิศวกร : " + h.engineer}, h.version, {h.footing}}, PrintSpacing);
}

void PrintFootingSheetHeader(PagePrinter& out, const FootingSettings& s, const std::string& date) {
    PrintFootingHeading(out, {s.FootingProject, s.FootingEngineer, kFootingSheetVersion, "ฐานราก : " + s.FootingName,
                              date});
}

void PrintFootingDrawingTitle(PagePrinter& out, const std::string& footingName) {
    out.setPageScale(PageUnit::Centimetres);
    UseFace(out, kTitlePoints, true, true);
    out.setY(kDrawingTitleCm);
    // Centres by printed width: x is half of what the scale width leaves after the text.
    out.setX((out.scaleWidth() - out.textWidth(footingName)) / 2);
    out.print(footingName);
    UseFace(out, 14, false, false);
    out.setPageScale(PageUnit::Twips);
}

// A non-negative number gets a blank in the sign's place before it, and a blank always follows; a
// negative number carries its minus sign there instead.
std::string FootingNumberHeading(int n) {
    return std::string("ฐานรากที่ : ") + (n < 0 ? "" : " ") + numberText(n) + " ";
}

// The heading takes the model's project and engineer names, not the footing sheet settings, and
// the viewer's version text.
void GraphicGOPrn(PagePrinter& out, const Project& p, int n, const std::string& date) {
    PrintFootingHeading(out, {p.model().Heading.ProjectName, p.model().Heading.EngineerName, kFootingViewerVersion,
                              FootingNumberHeading(n), date});
    // Leaves twips and line width 1 for the figure drawn after the block.
    out.setPageScale(PageUnit::Twips);
    out.page().setDrawWidth(1);
}

// Reads the kept design before printing anything, so a missing design raises before the header.
void TextGNPrn(PagePrinter& out, const Project& p, const std::string& date) {
    const SingleFootingResult& r = KeptDesign(p);
    PrintFootingSheetHeader(out, p.session().Footing, date);
    PrintCenteredTitle(out, "ฐานราก " + p.session().Footing.FootingName);
    Heading(out, kHeadingCm, "ข้อมูลนำเข้า");
    Item(out, "น้ำหนักบรรทุกจากเสา", r.AxialLoad, "0.000", "T");
    Item(out, "หน่วยแรงแบกทานที่ยอมให้ของดิน", r.AllowableBearing, "0.00", "T/sq.m");
    Heading(out, kHeadingCm, "ผลลัพธ์");
    Item(out, "น้ำหนักบรรทุกออกแบบ", r.DesignLoad, "0.000", "T");
    Item(out, "ขนาดหน้าตัดฐานรากทางแกน X", r.SideX, "0.00", "m");
    Item(out, "ขนาดหน้าตัดฐานรากทางแกน Y", r.SideY, "0.00", "m");
    Item(out, "ความหนาของฐานราก", r.Thickness, "0.00", "m");
    Item(out, "หน่วยแรงเฉือนแบบเจาะทะลุที่ยอมให้", r.vcp, "0.00", "ksc");
    Item(out, "หน่วยแรงเฉือนแบบเจาะทะลุที่หน้าตัดวิกฤต", r.PunchStress, "0.00", "ksc");
    Item(out, "หน่วยแรงเฉือนแบบคานที่ยอมให้", r.vcb, "0.00", "ksc");
    // The X and Y sections print the same five lines with their own values, each ending in a bar
    // line: long bars for X, short bars for Y.
    Heading(out, kItemCm, "<ด้านขนานแกน X>");
    Item(out, "หน่วยแรงเฉือนแบบคานที่หน้าตัดวิกฤต", r.ShearStressX, "0.00", "ksc");
    Item(out, "โมเมนต์ดัดที่ยอมให้", r.MRx, "0.000", "T-m");
    Item(out, "โมเมนต์ดัดที่หน้าตัดวิกฤต", r.Mx, "0.000", "T-m");
    Item(out, "เนื้อที่หน้าตัดเหล็กเสริม", r.Asx, "0.00", "sq.cm");
    Item(out, "ผลรวมของเส้นรอบวงเหล็กเสริม", r.Sox, "0.00", "cm");
    BarLine(out, r.LongBarType, r.LongBarDia, r.nX);
    Heading(out, kItemCm, "<ด้านขนานแกน Y>");
    Item(out, "หน่วยแรงเฉือนแบบคานที่หน้าตัดวิกฤต", r.ShearStressY, "0.00", "ksc");
    Item(out, "โมเมนต์ดัดที่ยอมให้", r.MRy, "0.000", "T-m");
    Item(out, "โมเมนต์ดัดที่หน้าตัดวิกฤต", r.My, "0.000", "T-m");
    Item(out, "เนื้อที่หน้าตัดเหล็กเสริม", r.Asy, "0.00", "sq.cm");
    Item(out, "ผลรวมของเส้นรอบวงเหล็กเสริม", r.Soy, "0.00", "cm");
    BarLine(out, r.ShortBarType, r.ShortBarDia, r.nY);
    // Restores twips and the regular face for whatever is drawn after the sheet.
    out.setPageScale(PageUnit::Twips);
    UseFace(out, kReportPoints, false);
}

void GraphicGNPrn(PagePrinter& out, const Project& p) {
    const SingleFootingResult& r = KeptDesign(p);
    out.setPageScale(PageUnit::Twips);
    Surface& page = out.page();
    page.setDrawWidth(1);
    // The detail style depends on whether the footing is rectangular and on the session's formats.
    DrawFootingDetail(page, PrintedDetailStyle(r.Rectangular, p.session().Formats), SingleFootingDetail(r));
    // The title comes after the figure; it switches to centimetres itself and returns the page to
    // twips.
    PrintFootingDrawingTitle(out, p.session().Footing.FootingName);
}

void TextGNPrnPO(PagePrinter& out, const Project& p, const std::string& date) {
    PrintFootingSheetHeader(out, p.session().Footing, date);
    PrintCenteredTitle(out, "ฐานราก" + p.session().Footing.FootingName);
    out.setPageScale(PageUnit::Twips);
}

// Each printout is a function-local static, built on the first call, with the same object returned
// on every later call.
const Printout& FootingHeadingPrintout() {
    static const Printout p{"footing-headings", "แบบรายละเอียดของฐานราก", false, PrintHeadingPages};
    return p;
}

const Printout& SingleFootingPrintout() {
    static const Printout p{"footing-design", "ออกแบบฐานรากวางบนดิน แบบทีละต้น", false, PrintSingleFooting};
    return p;
}

const Printout& FootingTitlePrintout() {
    static const Printout p{"footing-title", "ฐานราก", false, PrintTitlePage};
    return p;
}

}  // namespace dorvek
