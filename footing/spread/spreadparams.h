#pragma once
// What the spread-footing parameters window does, without the window: the defaults it
// applies, its diameter lists, the percentage it reads and the checks and stores of Next.
#include <cstdint>
#include <string>
#include <vector>

#include "model/project.h"

namespace dorvek {

// The defaults applied when the window loads: a bearing of 6 t/sq.m and a weight estimate
// of 20 % where they are 0 or less, a cover of 0.075 m where it is exactly 0.
void ApplySpreadParameterDefaults(FootingSettings& s);

// The diameters (mm) the window lists for a bar kind when it loads (from the column
// main-bar kind) and when an option button is clicked; empty for another kind. Loading
// selects 12 in both; so does the click, third in the round-bar list.
std::vector<int16_t> LoadedDiameters(uint8_t kind);
std::vector<int16_t> OptionDiameters(uint8_t kind);
inline constexpr int16_t kFootingBarDiaDefault = 12;

// The weight estimate in whole percent, as shown: fraction × 100, halves to even; and the
// fraction of a whole percentage.
int16_t WeightPercentOf(float fraction);
float WeightFractionOf(int16_t percent);
// A typed percentage read by its leading number and rounded, halves to even (12.5 gives
// 12, 13.5 gives 14). False when it is not above 0 or does not fit 16 bits.
bool ReadWeightPercent(const std::string& text, int16_t& percent);

// ReadPositiveReal (footing/shared/footingtexts.h) as a flag: false, with `out` unchanged, when it
// gives nothing.
bool ReadPositiveReal(const std::string& text, float& out);

// What Next reads: the three boxes as typed, and the bars as chosen (kind 0 when neither
// option is set, diameter 0 when the list is empty).
struct SpreadParameterEntry {
    std::string bearing;  // t/sq.m
    std::string cover;    // m
    std::string percent;  // footing weight, % of the column load
    uint8_t longType = 0, shortType = 0;  // X bars, Y bars
    int16_t longDia = 0, shortDia = 0;    // mm
};

// Next: checks everything before it stores anything. A bearing, cover and percentage
// above 0 (the percentage within 16 bits), a bar kind and a diameter in each direction
// and every column load above 0; then stores bearing, cover, fraction, kinds and
// diameters in the shared settings. False, with nothing stored, when a check fails.
bool AcceptSpreadParameters(Project& p, const SpreadParameterEntry& e);

// The window texts of the stored values: bearing "0.00", cover "0.000", percentage.
std::string BearingText(const FootingSettings& s);
std::string CoverText(const FootingSettings& s);

}  // namespace dorvek
