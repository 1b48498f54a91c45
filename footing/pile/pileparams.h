#pragma once
// What the pile-cap parameters window decides, free of the window: the diameters offered
// for a bar kind, the reading of the cap-weight percentage, and the checks of Next.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/footingdata.h"

namespace dorvek {

// Diameters (mm) offered for main bars of the kind: RB 9..25, DB 10..28; none for
// another kind. The lists show their second entry (12 in both) when filled.
const std::vector<int16_t>& PileBarDiameters(uint8_t barType);
inline constexpr int16_t kPileDefaultBarDia = 12;

// The cap weight fraction as a whole percentage (0.2 gives 20), and back.
int16_t PercentOfFraction(float fraction);
float FractionOfPercent(int16_t percent);

// A typed whole percentage: the leading number rounded half to even; nothing when it is
// beyond 16 bits.
std::optional<int16_t> ReadWholePercent(const std::string& text);

// The pile frames of a window: a catalogue row with its safe-load box, or the typed pile.
struct PileChoiceEntry {
    bool Manual = false;        // the typed-pile frame is shown
    int16_t Row = 1;            // catalogue row chosen in the list
    std::string CatalogueSafe;  // the safe-load box of the catalogue frame
    std::string TypedName, TypedSize, TypedSafe;
};
struct PileChoice {
    std::string Name;
    float Size = 0;      // m
    float SafeLoad = 0;  // t
};
// A row of the catalogue or a typed name, and a size and a safe load above 0; nothing
// when any fails.
std::optional<PileChoice> CheckPileChoice(const PileChoiceEntry& e);

// The boxes and options of the parameters window when Next is pressed.
struct PileParamsEntry : PileChoiceEntry {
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

// Stores an accepted entry: the pile choice, the caps' cover and weight estimate, and the
// main-bar kind and diameter of the shared footing settings.
void StorePileChoice(const PileParamsAccepted& a, FootingSettings& s);

// What the window's loading does to the settings: row 1 when none was chosen, cover
// 0.075 m and 20 % when not above 0, the catalogue frame shown.
void FillPileChoiceDefaults(FootingSettings& s);

}  // namespace dorvek
