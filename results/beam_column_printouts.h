#pragma once
// The printed beam and column parts of the results: the beam lines as entered, and the
// column design of the last run in a main-bar table and a tie table.
#include "report/report_frame.h"

namespace dorvek {

inline constexpr const char* kTitlePrintColumnResults = "ผลลัพธ์เสา";

// The beam lines as entered, exactly as the beam input printout prints them; the print
// menus show it among the results, after a run.
void PrintResBeams(ReportContext& r);

// Main bars (section, load, required steel, bar count and steel ratio for the four bar
// sizes of the column steel kind), then ties (6 and 9 mm spacings with each of those
// sizes). Besides the breaks after main-bar row 23 and where the column count plus the
// tie row is 30, a row that would run off the page starts a new one.
void PrintResColumns(ReportContext& r);

}  // namespace dorvek
