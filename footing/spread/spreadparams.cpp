/*
 * Holds the parameters window's logic without the window: defaults for unset settings, the
 * diameter list of each bar kind, conversion between the stored weight fraction and the shown
 * whole percent, and the Next step. AcceptSpreadParameters parses the three boxes, then checks the
 * bars and every column load, and only after that writes the shared footing settings, so a refused
 * entry leaves the project as it was.
 */
#include "footing/spread/spreadparams.h"

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"
#include "footing/shared/footingtexts.h"

namespace dorvek {

void ApplySpreadParameterDefaults(FootingSettings& s) {
    // Zero and negative values are both replaced; a NaN compares false and is kept.
    if (s.AllowableBearing <= 0) s.AllowableBearing = 6;
    // Only exactly 0: a negative cover stays, to be refused by Next.
    if (s.FootingCover == 0) s.FootingCover = 0.075f;
    if (s.FootingWeightFraction <= 0) s.FootingWeightFraction = 0.2f;
}

std::vector<int16_t> LoadedDiameters(uint8_t kind) {
    if (kind == kBarRB) return {9, 12, 15, 19, 25};
    if (kind == kBarDB) return {10, 12, 16, 20, 25, 28};
    return {};
}

std::vector<int16_t> OptionDiameters(uint8_t kind) {
    if (kind == kBarRB) return {6, 9, 12, 15, 19, 25};
    if (kind == kBarDB) return {10, 12, 16, 20, 25, 28};
    return {};
}

// The float is widened before the multiply: 0.2f is 0.200000003 in double, ×100 is 20.0000003, and
// toInt16 gives 20.
int16_t WeightPercentOf(float fraction) { return toInt16(static_cast<double>(fraction) * 100.0); }
float WeightFractionOf(int16_t percent) { return toSingle(percent / 100.0); }

bool ReadWeightPercent(const std::string& text, int16_t& percent) {
    try {
        // Rounding comes before the range test, so 0.4 becomes 0 and is refused while 0.6 becomes
        // 1, and 32767.5 rounds to 32768 and is refused; !(v > 0) also refuses a NaN.
        const double v = roundHalfEven(readLeadingNumber(text));
        if (!(v > 0) || v > 32767) return false;
        percent = static_cast<int16_t>(v);
        return true;
    } catch (const RunError&) {  // a number beyond the double range
        return false;
    }
}

bool ReadPositiveReal(const std::string& text, float& out) {
    const std::optional<float> v = ReadPositiveReal(text);
    if (v) out = *v;
    return v.has_value();
}

namespace {

bool KnownKind(uint8_t kind) { return kind == kBarRB || kind == kBarDB; }

}  // namespace

bool AcceptSpreadParameters(Project& p, const SpreadParameterEntry& e) {
    float bearing = 0, cover = 0;
    int16_t percent = 0;
    if (!ReadPositiveReal(e.bearing, bearing) || !ReadPositiveReal(e.cover, cover) || !ReadWeightPercent(e.percent, percent))
        return false;
    // Kinds other than RB and DB are refused here because BarConstantsOf raises on them later;
    // diameters are only checked above 0, not against the lists.
    if (!KnownKind(e.longType) || !KnownKind(e.shortType) || e.longDia <= 0 || e.shortDia <= 0) return false;
    // A column without load would get a footing of no size.
    const Table<ColumnLoad>& loads = p.results().ColumnLoads;
    // The loop below reads slots 1..ColumnCount, so a table with fewer slots is refused before it
    // is read.
    if (p.results().ColumnCount > loads.count()) return false;
    // !(Load > 0) refuses zero, negative and NaN loads alike; with no columns the loop does
    // nothing and Next succeeds.
    for (int i = 1; i <= p.results().ColumnCount; ++i)
        if (!(loads[i].Load > 0)) return false;
    // Reached only after every check; the whole percent goes back as a fraction, so 20 is stored
    // as 0.2f.
    FootingSettings& s = p.session().Footing;
    s.AllowableBearing = bearing;
    s.FootingCover = cover;
    s.FootingWeightFraction = WeightFractionOf(percent);
    s.FootLongBarType = e.longType;
    s.FootShortBarType = e.shortType;
    s.FootLongBarDia = e.longDia;
    s.FootShortBarDia = e.shortDia;
    return true;
}

std::string BearingText(const FootingSettings& s) { return formatFixed(s.AllowableBearing, 2); }
std::string CoverText(const FootingSettings& s) { return formatFixed(s.FootingCover, 3); }

}  // namespace dorvek
