#pragma once
// The beam results table without its window: the grid of one beam line (three rows per
// span and overhang), the texts around it, and the beam line that Next and Select choose.
#include <cstdint>
#include <optional>
#include <string>

#include "common/grid.h"
#include "common/prompt.h"
#include "model/project.h"

namespace dorvek {

// The grid before any beam line: ten columns with their headers and widths, one fixed
// row and column.
Grid BeamResultsGrid();

// The caption of the window showing beam line `beam`.
std::string BeamResultsCaption(int beam);

// lblBeamMain: "เหล็กเสริมหลักใช้ชนิด " with RB or DB by the beam bar kind; "Main Beam"
// for another kind.
std::string BeamMainBarText(const Project& p);

// Fills `grid` with the results of beam line `beam` and gives the type text of lblBeamType.
// False, with grid and text untouched, when the results are not valid or the result
// tables lack the line or any entry of its segments: the window then says to run first.
// A section type outside its table leaves the section cells empty.
bool FillBeamResults(const Project& p, int beam, Grid& grid, std::string& typeText);

// Next: the following beam line, 1 after the last (also from a number past the count).
int16_t NextBeam(const Project& p, int16_t current);

// Select: asks for a beam line (the following one proposed). The whole answer must be a
// number; rounded halves to even it must name a line 1..BeamCount, else
// "การป้อนข้อมูลผิดพลาด กรุณาตรวจสอบอีกครั้ง" is shown. Nothing when the line shown is kept
// (a bad answer, Cancel or an empty answer, the last two without a message).
std::optional<int16_t> SelectBeam(const Project& p, Prompt& prompt, int16_t current);

inline constexpr const char* kSelectBeamTitle = "เลือกแสดงผลลัทธ์คานหมายเลข";
inline constexpr const char* kSelectBeamPrompt = "จำนวนคานตั้งแต่หมายเลข 1-";

}  // namespace dorvek
