#pragma once
// The pile-cap result viewer and the result page of the one-cap designer without their
// windows: the texts of the result panel of one cap record, which values a design that
// stopped did not reach, and the caps the viewer steps through.
#include <optional>
#include <string>

#include "model/project.h"

namespace dorvek {

// Which values of a cap its design wrote: the design load once the load check ran; the
// size and thickness of a cap that passed it. A cap stopped at its load check wrote what
// its count fixes before the check: one pile its size and thickness, four and five piles
// their size (two piles only their length, three piles nothing of their plan).
bool PileCapLoadReached(const PileFootingResult& r);
bool PileCapSizeReached(const PileFootingResult& r);
bool PileCapThicknessReached(const PileFootingResult& r);
// What a view shows for a value the design did not reach.
inline constexpr const char* kNotReached = "-";

// The bar text of n main bars of the cap: "16 - DB 20 mm", from the bars it was designed
// with.
std::string PileCapBarText(const PileFootingResult& r, int16_t n);

// Which frame stands below the general values.
enum class PileDetailFrame {
    None,        // a cap not designed: its message (if any) in red instead
    OnePile,     // fmeOnePile
    NotOnePile,  // fmeNotOnePile
};

// The texts of the result panel (ResultPF) of one cap.
struct PileCapTexts {
    std::string Caption;  // the cap's name
    // The general frame.
    std::string Size, T, PileType, PileCount, DesignLoad, AllowLoad;
    PileDetailFrame Frame = PileDetailFrame::None;
    std::string Stopped;  // the message that stopped the design; empty for one designed or never run
    // One pile.
    std::string Steel1, Stirrup;
    // Two or more piles; the crack-control row for two piles only.
    std::string Vcp, Vp, Vcb, Vb, Mc, M, As, O, Steel;
    bool CrackControl = false;
    std::string TempSteel;
};
PileCapTexts ResultPF(const PileFootingResult& r);

// The viewer opens on a published run with at least one cap.
bool HasPileCapDetails(const Project& p);
// The caps the viewer steps through (FootingTotal): the run's groups or columns.
int PileViewerCapCount(const Project& p);

// The viewer's cap k of the published run, 1..PileViewerCapCount.
const PileFootingResult& PileViewerCap(const Project& p, int k);

// Stepping and Select: both viewers' (footing/shared/viewerstepping.h).
// A typed answer that is a number and nothing else (blanks around it allowed): its value;
// nothing for an empty text, another text or a number beyond the range of a double.
std::optional<double> ReadTypedNumber(const std::string& answer);

}  // namespace dorvek
