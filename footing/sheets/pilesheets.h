#pragma once
// The printed detail sheets of the frame's pile caps: fixed schematics drawn on an open
// printer page in twips from the top-left corner of the printable area, y down. Only the
// column box and a few texts follow the cap: its column sides, the pile it was designed
// with, its safe load, its edge distance (three piles) and its tie note (one pile). Every
// number prints with two decimals. A sheet neither begins nor ends a page.
#include <functional>
#include <string>

#include "common/surface.h"
#include "model/pilecaps.h"

namespace dorvek {

// The width of a text and the height of a line of it in the pile-cap windows' 8-point
// label font, in twips, taken without a window (Wv and the height of "M", Hv). Some
// texts of the sheets are placed with these rather than with the printer's measures.
struct WindowTextMeasure {
    std::function<double(const std::string& utf8)> width;
    std::function<double(const std::string& utf8)> height;
};

// The set-up every sheet begins with: twips, pen width 1, "AngsanaUPC" 10 pt, regular,
// not underlined.
void PileSheetSetup(Surface& s);

// One pile, 8 or 16 vertical bars: the two plans, the section and their texts.
void Pile1and16SteelPrn(Surface& s, const PileFootingResult& r, int bars, const WindowTextMeasure& window);
inline void Pile1Prn(Surface& s, const PileFootingResult& r, const WindowTextMeasure& window) {
    Pile1and16SteelPrn(s, r, 8, window);
}

// Two to five piles: the plan and the section with their texts.
void Pile2Prn(Surface& s, const PileFootingResult& r, const WindowTextMeasure& window);
void Pile3Prn(Surface& s, const PileFootingResult& r, const WindowTextMeasure& window);
void Pile4Prn(Surface& s, const PileFootingResult& r, const WindowTextMeasure& window);
void Pile5Prn(Surface& s, const PileFootingResult& r, const WindowTextMeasure& window);

// The three-pile drawing of the sheet with a heading block: the three-pile sheet in the
// heading's 16-pt type, its leaders in light blue and light green, its notes at their
// own places, without the dashed top bar, the tie note, the safe load, the ground line
// and the depth.
void HeadingThreePileDrawing(Surface& s, const PileFootingResult& r);

// The safe-load line of the sheets: the safe load of one pile as the cap was designed.
std::string PileSafeLoadNote(const PileFootingResult& r);

}  // namespace dorvek
