#pragma once
// The printed input tables: nodes, slabs, beam lines, wall loads and point loads with the
// node records, as the model holds them (no run needed), 24 rows to a page.
#include "report/report_frame.h"

namespace dorvek {

inline constexpr const char* kTitlePrintNodes = "ข้อมูลพิกัดจุดต่อ";
inline constexpr const char* kTitlePrintSlabs = "ข้อมูลแผ่นพื้น";
inline constexpr const char* kTitlePrintBeams = "ข้อมูลคาน";
inline constexpr const char* kTitlePrintLineLoads = "ข้อมูลน้ำหนักผนังตามแนวคาน";
inline constexpr const char* kTitlePrintPointLoads = "ข้อมูลน้ำหนักกระทำที่จุดต่อ";

// Input tables break the page after every 24th row, the last one included.
inline constexpr int kInputRowsPerPage = 24;

void PrintNode(ReportContext& r);
void PrintSlab(ReportContext& r);
void PrintBeam(ReportContext& r);
void PrintLL(ReportContext& r);
void PrintPL(ReportContext& r);

}  // namespace dorvek
