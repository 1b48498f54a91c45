#pragma once
// What the pile-cap parameters window decides, free of the window: the diameters offered
// for a bar kind, the reading of the cap-weight percentage, and the checks of Next.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/pilecaps.h"

namespace dorvek {

// Diameters (mm) offered for main bars of the kind: RB 9..25, DB 10..28; none for
// another kind. The lists show their second entry (12 in both) when filled.
const std::vector<int16_t>& PileBarDiameters(uint8_t barType);
inline constexpr int16_t kPileDefaultBarDia = 12;

// A typed whole percentage: the leading number rounded half to even; nothing when it is
// beyond 16 bits.
std::optional<int16_t> ReadWholePercent(const std::string& text);

// The boxes and options of the parameters window when Next is pressed.
struct PileParamsEntry {
    bool Manual = false;        // the typed-pile frame is shown
    int16_t Row = 1;            // catalogue row chosen in the list
    std::string CatalogueSafe;  // the safe-load box of the catalogue frame
    std::string TypedName, TypedSize, TypedSafe;
    std::string Cover;
    std::string Percent;
    uint8_t BarType = 0;  // 1 RB, 2 DB, 0 neither option chosen
    int16_t BarDia = 0;   // mm, the diameter shown in the list (0 none)
};

// What Next stores once every value passed.
struct PileParamsAccepted {
    std::string PileTypeName;
    float PileSize = 0;      // m
    float PileSafeLoad = 0;  // t
    float Cover = 0;         // m
    int16_t Percent = 0;
    uint8_t BarType = 0;
    int16_t BarDia = 0;
};

// Checks every value of Next before anything is stored: a pile name, a size, a safe load
// and a cover above 0, a whole percentage from 1 within 16 bits, a bar kind and a
// diameter. Nothing when any fails (the window shows the input error message).
std::optional<PileParamsAccepted> CheckPileParameters(const PileParamsEntry& e);

// Stores an accepted entry into the pile choice (the bar kind and diameter go to the
// shared footing settings, which the caller holds).
void StorePileChoice(const PileParamsAccepted& a, PileChoice& choice);

// The first opening of the window in a process: row 1, cover 0.075 m, 20 %.
void FillPileChoiceDefaults(PileChoice& choice);

}  // namespace dorvek
