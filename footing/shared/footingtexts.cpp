/*
 * Text helpers both footing families share: default sheet names, reading a typed positive real,
 * and the bar texts of results and sheets.
 */
#include "footing/shared/footingtexts.h"

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"
#include "model/records.h"

namespace dorvek {

namespace {

// A typed number, or nothing when it is beyond the range of a double or of a 32-bit real.
std::optional<float> ReadReal(const std::string& text) {
    try {
        return toSingle(readLeadingNumber(text));
    } catch (const RunError&) {
        return std::nullopt;
    }
}

}  // namespace

// Fills each name only when it is empty, so names already set are kept.
void FillFootingSheetNames(FootingSettings& s) {
    if (s.FootingProject.empty()) s.FootingProject = "Project01";
    if (s.FootingEngineer.empty()) s.FootingEngineer = "Noname";
    if (s.FootingName.empty()) s.FootingName = "F1";
}

// Zero, negative and out-of-range entries all give nothing; "2.5" gives 2.5 and "0" gives nothing.
std::optional<float> ReadPositiveReal(const std::string& text) {
    const std::optional<float> v = ReadReal(text);
    if (v && *v > 0) return v;
    return std::nullopt;
}

// Example: DB with 16 mm gives "DB-16 mm".
std::string FootingBarText(uint8_t kind, int16_t diaMm) {
    if (kind != kBarRB && kind != kBarDB) return std::string();
    return (kind == kBarRB ? "RB-" : "DB-") + numberText(diaMm) + " mm";
}

// Example: 8 RB bars of 12 mm give "8 - RB 12 mm".
std::string FootingBarText(int16_t count, uint8_t kind, int16_t diaMm) {
    if (kind != kBarRB && kind != kBarDB) return std::string();
    return numberText(count) + (kind == kBarRB ? " - RB " : " - DB ") + numberText(diaMm) + " mm";
}

}  // namespace dorvek
