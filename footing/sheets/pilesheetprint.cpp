/*
 * Turns a cap number into a printed pile-cap sheet. PileSheetCap looks the cap up in the project's
 * published pile-cap run and refuses a missing run, a number out of range or a cap whose design
 * did not complete. Each entry point then checks that a drawing exists for the cap's piles and
 * bars, and only after that does PrintOnePage open a job. The drawing runs inside a try, so any
 * exception aborts the job, and Printed is returned only when the job also ends cleanly.
 */
#include "footing/sheets/pilesheetprint.h"

#include "common/page_printer.h"
#include "common/runerror.h"
#include "footing/sheets/footingsheets.h"

namespace dorvek {

namespace {

using Status = PileSheetStatus;

// A cap on one pile has a drawing for 8 and 16 bars, the others one for their count.
bool HasBareSheet(const PileFootingResult& r) {
    // A one-pile cap with any other bar count, for example 12, gets NoDrawing from PrintPileSheet.
    if (r.PileCount == 1) return r.Bars == 8 || r.Bars == 16;
    return r.PileCount >= 2 && r.PileCount <= 5;
}

// Its one caller checks HasBareSheet first, so the default branch is reached only with five piles.
void BareSheet(Surface& s, const PileFootingResult& r, const WindowTextMeasure& window) {
    switch (r.PileCount) {
        case 1: Pile1and16SteelPrn(s, r, r.Bars, window); break;
        case 2: Pile2Prn(s, r, window); break;
        case 3: Pile3Prn(s, r, window); break;
        case 4: Pile4Prn(s, r, window); break;
        default: Pile5Prn(s, r, window); break;
    }
}

// One page in a job of its own: the job ends only when the page is whole, and is
// abandoned when the printer or anything on the way fails.
template <class Draw>
Status PrintOnePage(PrintTarget& target, const PileFootingResult& r, Draw&& draw) {
    // When begin fails, nothing has been drawn, so there is no job to abort.
    if (!target.begin("แบบรายละเอียดของฐานราก " + r.Name)) return Status::CannotBegin;
    try {
        PagePrinter out(target);
        draw(out);
    } catch (...) {
        target.abort();
        return Status::PrinterFailed;
    }
    // Even when the whole page has been drawn, a failing end reports PrinterFailed.
    return target.end() ? Status::Printed : Status::PrinterFailed;
}

}  // namespace

const char* PileSheetStatusText(PileSheetStatus status) {
    switch (status) {
        case Status::Printed: return "printed";
        case Status::NoRun: return "no pile caps designed";
        case Status::NoSuchCap: return "no cap of that number";
        case Status::NotDesigned: return "the cap's design did not complete";
        case Status::NoDrawing: return "no sheet for the cap's piles";
        case Status::CannotBegin: return "the print job could not begin";
        case Status::PrinterFailed: return "the printer failed";
    }
    return "";
}

PileSheetStatus PileSheetCap(const Project& p, int k, const PileFootingResult*& cap) {
    const PileCapRun& run = p.results().PileCaps;
    if (!run.exists()) return Status::NoRun;
    // k counts from 1 and must fit both the run's cap count and the stored results, so the smaller
    // of the two limits it.
    if (k < 1 || k > run.capCount() || k > run.PileFootingResults.count()) return Status::NoSuchCap;
    const PileFootingResult& r = run.PileFootingResults[k];
    if (r.Status != PileCapStatus::Designed) return Status::NotDesigned;
    // Here Printed only means the cap was found. Every caller stops on any other status and
    // returns it unchanged.
    cap = &r;
    return Status::Printed;
}

PileSheetStatus NewGraphicPOPrn(PrintTarget& target, const Project& p, int k, const PileSheetEnv& env) {
    const PileFootingResult* cap = nullptr;
    if (const Status s = PileSheetCap(p, k, cap); s != Status::Printed) return s;
    if (cap->PileCount != 1 || (cap->Bars != 8 && cap->Bars != 16)) return Status::NoDrawing;
    return PrintOnePage(target, *cap, [&](PagePrinter& out) {
        // The header and the title name the cap printed, not the designers' footing.
        FootingSettings named = p.session().Footing;
        // The settings are a copy, so the session's footing name is left as it was.
        named.FootingName = cap->Name;
        PrintFootingSheetHeader(out, named, env.date);
        Pile1and16SteelPrn(out.page(), *cap, cap->Bars, env.window);
        PrintFootingDrawingTitle(out, cap->Name);
    });
}

PileSheetStatus GraphicPOPrn(PrintTarget& target, const Project& p, int k, const PileSheetEnv& env) {
    const PileFootingResult* cap = nullptr;
    if (const Status s = PileSheetCap(p, k, cap); s != Status::Printed) return s;
    if (cap->PileCount != 3 && cap->PileCount != 4) return Status::NoDrawing;
    return PrintOnePage(target, *cap, [&](PagePrinter& out) {
        // The heading takes the cap number k rather than the cap.
        GraphicGOPrn(out, p, k, env.date);
        if (cap->PileCount == 3) HeadingThreePileDrawing(out.page(), *cap);
        else Pile4Prn(out.page(), *cap, env.window);
        PrintFootingDrawingTitle(out, FootingNumberHeading(k));
    });
}

PileSheetStatus PrintPileSheet(PrintTarget& target, const Project& p, int k, const PileSheetEnv& env) {
    const PileFootingResult* cap = nullptr;
    if (const Status s = PileSheetCap(p, k, cap); s != Status::Printed) return s;
    if (!HasBareSheet(*cap)) return Status::NoDrawing;
    return PrintOnePage(target, *cap, [&](PagePrinter& out) { BareSheet(out.page(), *cap, env.window); });
}

}  // namespace dorvek
