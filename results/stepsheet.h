#pragma once
// The step-by-step slab design sheet without its window: the lines of one slab's sheet,
// how the window's slab number moves (activation, Next, Select) and the drawing of the
// lines on a surface scaled in centimetres.
#include <cstdint>
#include <string>
#include <vector>

#include "common/prompt.h"
#include "common/surface.h"
#include "model/project.h"

namespace dorvek {

// One line: `label` at x = 0, then `text` from `fromCm` (a line without a label and at 0
// is all text).
struct SheetLine {
    std::string label;
    double fromCm = 0;
    std::string text;
    bool bold = false;
    friend bool operator==(const SheetLine&, const SheetLine&) = default;
};

enum class SheetState {
    Shown,     // the slab's sheet
    RunFirst,  // no slab results to show: the one line "กรุณาคำนวณก่อนครับ"
    Failed,    // the step computation failed: the title, then "การป้อนข้อมูลผิดพลาด ..."
};

struct StepSheet {
    SheetState state = SheetState::Shown;
    std::vector<SheetLine> lines;
};

// The sheet of slab `slab`: title, then the precast slab's kind and direction, or the
// design steps of a cast-in-place slab. RunFirst when the results are not valid, when
// `slab` lies outside the slabs or their results, or when the last run did not design a
// cast-in-place slab as such.
StepSheet SlabStepSheet(const Project& p, int slab);

// What an activation shows: `currentSlab` is first brought into 1..SlabCount (kept when
// there are no slabs), then its sheet.
StepSheet ActivatedStepSheet(const Project& p, int16_t& currentSlab);

// Next: the following slab, 1 after the last.
int16_t NextSlab(const Project& p, int16_t currentSlab);

// Select: asks for a slab (the following one proposed) and sets `currentSlab` to the
// answer, rounded halves to even and brought into 1..SlabCount. An answer that is not a
// number as a whole (Cancel and an empty answer included), lies outside 16 bits, or names
// a slab whose sheet fails, shows "การป้อนข้อมูลผิดพลาด กรุณาตรวจสอบอีกครั้ง" and sets slab 1.
void SelectSlab(const Project& p, Prompt& prompt, int16_t& currentSlab);

// A line as one text: the label, then a tab before the text placed from its own x.
std::string SheetLineText(const SheetLine& line);

// Draws the lines from the top of a surface scaled in centimetres, one line of the
// window's font ("MS Sans Serif" 9.75 pt) below the other, after clearing it.
void DrawStepSheet(Surface& s, const StepSheet& sheet);

inline constexpr const char* kSelectSlabTitle = "เลือกแสดงแผ่นพื้น";
inline constexpr const char* kSelectSlabPrompt = "จำนวนแผ่นพื้นตั้งแต่หมายเลข 1-";

}  // namespace dorvek
