#pragma once
// The printed slab results of the last run: type, continuity, spans, thickness and cover;
// the six steel areas; the six bar spacings; then the legend of the steel positions.
#include "report/report_frame.h"

namespace dorvek {

inline constexpr const char* kTitlePrintSlabResults = "ผลลัพธ์แผ่นพื้น";

// Data rows of the three tables counted together, 24 to a page.
inline constexpr int kSlabRowsPerPage = 24;
// The legend's place on its page (cm from the top): it is never printed over table rows.
inline constexpr double kSlabLegendTopCm = 23.5;

void PrintResSlabs(ReportContext& r);

}  // namespace dorvek
