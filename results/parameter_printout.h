#pragma once
// The printed design constants of the last run: fc', fc and n, fy, fs, k, j and R of
// round and deformed bars side by side, and the allowable shear stresses; one page.
#include "report/report_frame.h"

namespace dorvek {

inline constexpr const char* kTitlePrintParameters = "ผลลัพธ์พารามิเตอร์";

void PrintParameter(ReportContext& r);

}  // namespace dorvek
