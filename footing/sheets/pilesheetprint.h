#pragma once
// The printed pile-cap sheets as print jobs: each prints one cap of the published run on
// one page of a job of its own. Everything a sheet needs of the cap is checked before the
// job begins, so a refused sheet prints nothing; a printer that fails on the way leaves
// the job aborted, no half-printed page.
#include <string>

#include "common/print_target.h"
#include "footing/sheets/pilesheets.h"
#include "model/project.h"

namespace dorvek {

enum class PileSheetStatus {
    Printed,
    NoRun,          // no published pile-cap run
    NoSuchCap,      // the number is not one of the run's caps (1..groups or 1..columns)
    NotDesigned,    // the cap's design did not complete
    NoDrawing,      // the sheet has no drawing for the cap's piles or bars
    CannotBegin,    // the print job could not begin
    PrinterFailed,  // the printer failed during the sheet: the job was aborted
};
// Why, in a few words, for the harness and the logs of a caller.
const char* PileSheetStatusText(PileSheetStatus status);

// What the sheets take from outside the cap: the date of printing ("dd-mm-yyyy") and the
// pile-cap windows' text measures.
struct PileSheetEnv {
    std::string date;
    WindowTextMeasure window;
};

// The cap number k of the published run (1..its caps), when a sheet can print it: a run
// exists, k is one of its caps and the cap was designed. Sets `cap` only on Printed.
PileSheetStatus PileSheetCap(const Project& p, int k, const PileFootingResult*& cap);

// The one-pile sheet: the footing-sheet header with the cap's name, the drawing of its 8
// or 16 bars and the cap's name as the drawing title. Caps on one pile with 8 or 16 bars
// only.
PileSheetStatus NewGraphicPOPrn(PrintTarget& target, const Project& p, int k, const PileSheetEnv& env);
// The sheet with a heading block: the project's heading with the cap number, the
// three-pile drawing in the heading's type or the four-pile sheet, and the underlined
// title with the cap number. Caps on three or four piles only.
PileSheetStatus GraphicPOPrn(PrintTarget& target, const Project& p, int k, const PileSheetEnv& env);
// The bare drawing sheet of the cap's pile count (one pile by its bars), on a page of its
// own without heading or title.
PileSheetStatus PrintPileSheet(PrintTarget& target, const Project& p, int k, const PileSheetEnv& env);

}  // namespace dorvek
