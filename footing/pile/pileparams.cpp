/*
 * Turns the entries of the parameters window into checked values and writes them to the shared
 * footing settings. CheckPileParameters reads the pile choice first, then the cover, the
 * percentage and the bar, and returns nothing at the first value that fails. StorePileChoice
 * copies an accepted record field by field. FillPileChoiceDefaults supplies the values the window
 * starts from.
 */
#include "footing/pile/pileparams.h"

#include <cmath>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"
#include "footing/pile/pilecatalogue.h"
#include "footing/shared/footingtexts.h"
#include "model/records.h"

namespace dorvek {

const std::vector<int16_t>& PileBarDiameters(uint8_t barType) {
    static const std::vector<int16_t> rb = {9, 12, 15, 19, 25};
    static const std::vector<int16_t> db = {10, 12, 16, 20, 25, 28};
    static const std::vector<int16_t> none;
    // Any kind other than RB or DB gets the shared empty list, so no diameter is offered.
    return barType == kBarRB ? rb : barType == kBarDB ? db : none;
}

// The product is taken in double: 0.2f is held as slightly above 0.2, so the product comes out
// just above 20, and toInt16 turns it into 20.
int16_t PercentOfFraction(float fraction) { return toInt16(static_cast<double>(fraction) * 100.0); }

// For example, 20 gives 0.2 as a double, which is then stored as the nearest 32-bit real.
float FractionOfPercent(int16_t percent) { return toSingle(percent / 100.0); }

std::optional<int16_t> ReadWholePercent(const std::string& text) {
    try {
        return toInt16(readLeadingNumber(text));
    } catch (const RunError&) {
        return std::nullopt;
    }
}

std::optional<PileChoice> CheckPileChoice(const PileChoiceEntry& e) {
    PileChoice c;
    std::optional<float> size, safe;
    if (e.Manual) {
        c.Name = e.TypedName;
        size = ReadPositiveReal(e.TypedSize);
        safe = ReadPositiveReal(e.TypedSafe);
    } else {
        // A catalogue row outside 1..kPileRowCount is refused before PileRow is read.
        if (e.Row < 1 || e.Row > kPileRowCount) return std::nullopt;
        c.Name = PileRow(e.Row).Name;
        size = PileRow(e.Row).Size;
        safe = ReadPositiveReal(e.CatalogueSafe);
    }
    // Written as !(*size > 0), the check also refuses a NaN size; a catalogue size is checked here
    // like a typed one.
    if (c.Name.empty() || !size || !(*size > 0) || !safe) return std::nullopt;
    c.Size = *size;
    c.SafeLoad = *safe;
    return c;
}

std::optional<PileParamsAccepted> CheckPileParameters(const PileParamsEntry& e) {
    PileParamsAccepted a;
    const std::optional<PileChoice> pile = CheckPileChoice(e);
    if (!pile) return std::nullopt;
    a.PileTypeName = pile->Name;
    a.PileSize = pile->Size;
    a.PileSafeLoad = pile->SafeLoad;
    const std::optional<float> cover = ReadPositiveReal(e.Cover);
    if (!cover) return std::nullopt;
    a.Cover = *cover;
    const std::optional<int16_t> percent = ReadWholePercent(e.Percent);
    // A percentage of 0 or below is refused, so 1 is the smallest accepted.
    if (!percent || *percent < 1) return std::nullopt;
    a.Percent = *percent;
    if (e.BarType != kBarRB && e.BarType != kBarDB) return std::nullopt;
    // The diameter is only checked to be above 0, not against the list offered for the kind.
    if (e.BarDia <= 0) return std::nullopt;
    a.BarType = e.BarType;
    a.BarDia = e.BarDia;
    return a;
}

void StorePileChoice(const PileParamsAccepted& a, FootingSettings& s) {
    s.PileTypeName = a.PileTypeName;
    s.PileSize = a.PileSize;
    s.PileSafeLoad = a.PileSafeLoad;
    s.PileCapCover = a.Cover;
    s.PileCapWeightFraction = FractionOfPercent(a.Percent);
    s.FootLongBarType = a.BarType;
    s.FootLongBarDia = a.BarDia;
}

void FillPileChoiceDefaults(FootingSettings& s) {
    if (s.PileTypeIndex <= 0) s.PileTypeIndex = 1;
    // Each test is written as !(x > 0), so a NaN cover or fraction also takes its default.
    if (!(s.PileCapCover > 0)) s.PileCapCover = 0.075f;
    if (!(s.PileCapWeightFraction > 0)) s.PileCapWeightFraction = 0.2f;
    // Loading always shows the catalogue frame, whatever was shown before.
    s.PileManualEntry = false;
}

}  // namespace dorvek
