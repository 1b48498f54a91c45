/*
 * Keeps one rule per typed parameter, indexed by the ParameterInput value, and runs every dialog
 * step through it: display patterns, pending values read from control text, the two-stage check
 * and the store. A pending value is checked against its bounds as typed, then again after
 * conversion to its field's type. So AcceptParameters converts only values that ParameterRefusal
 * has already passed, and it stores nothing unless all nine pass.
 */
#include "editors/parameters.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"
#include "model/paramfile.h"

namespace dorvek {

namespace {

// Marks an absent upper bound; withinBounds detects it by equality, not by comparison.
constexpr double kNoBound = std::numeric_limits<double>::infinity();

// One typed input: its display pattern, its field's kind and its check. Every value must
// be above 0; `upper` bounds it from above (included or not). A value within the bounds
// that the field cannot hold within them (beyond the field, or held as 0 or as the bound
// itself) is refused with `fieldMessage`, which tells the field's range within the bounds.
struct InputRule {
    // Member pointer to the DisplayFormats field this input sets and formats with; SF and SFc
    // share FmtSF.
    std::string DisplayFormats::* format;
    const char* pattern;
    bool int16;  // a 16-bit integer field, else a 32-bit real
    double upper;
    bool upperIncluded;
    const char* message;
    const char* fieldMessage;
};

const char* const kMsgFactor = "ตัวประกอบที่ยอมให้ต้องมีค่า > 0 และ < 1";
const char* const kMsgFy = "กำลังครากของเหล็กเสริมต้องมีค่า > 0";
// The ends written as the fields hold them: 1 and 32767 for the whole numbers; the
// smallest and largest 32-bit reals, and the largest below 1, in seven digits.
const char* const kMsgFactorField = "ตัวประกอบที่ยอมให้ต้องมีค่า >= 1.401298E-45 และ <= 0.9999999";
const char* const kMsgFyField = "กำลังครากของเหล็กเสริมต้องมีค่า >= 1 และ <= 32767";

const InputRule& rule(ParameterInput input) {
    // Entries must follow ParameterInput's order, because lookup casts the enum to an index; a new
    // input needs its rule at the same position.
    static const InputRule rules[kParameterInputCount] = {
        {&DisplayFormats::FmtW, "0.000", false, kNoBound, false, "หน่วยน้ำหนักของคอนกรีตต้องมีค่า > 0",
         "หน่วยน้ำหนักของคอนกรีตต้องมีค่า >= 1.401298E-45 และ <= 3.402823E+38"},
        {&DisplayFormats::FmtFcu, "0", true, kNoBound, false, "กำลังอัดของคอนกรีตต้องมีค่า > 0",
         "กำลังอัดของคอนกรีตต้องมีค่า >= 1 และ <= 32767"},
        {&DisplayFormats::FmtFyRB, "0", true, kNoBound, false, kMsgFy, kMsgFyField},
        {&DisplayFormats::FmtFyDB, "0", true, kNoBound, false, kMsgFy, kMsgFyField},
        {&DisplayFormats::FmtCF, "0.000", false, 1.0, false, kMsgFactor, kMsgFactorField},
        {&DisplayFormats::FmtSF, "0.00", false, 1.0, false, kMsgFactor, kMsgFactorField},
        // column steel shares SF's pattern
        {&DisplayFormats::FmtSF, "0.00", false, 1.0, false, kMsgFactor, kMsgFactorField},
        {&DisplayFormats::FmtPercent, "0", true, 100.0, true, "เปอร์เซนต์การต่อเนื่องต้องมีค่า > 0 และ <= 100",
         "เปอร์เซนต์การต่อเนื่องต้องมีค่า >= 1 และ <= 100"},
        {&DisplayFormats::FmtCover, "0.000", false, kNoBound, false, "ระยะหุ้มเหล็กเสริมต้องมีค่า > 0",
         "ระยะหุ้มเหล็กเสริมต้องมีค่า >= 1.401298E-45 และ <= 3.402823E+38"},
    };
    return rules[static_cast<int>(input)];
}

// Infinity (a number beyond any range) meets an absent upper bound; the field refuses it.
bool withinBounds(const InputRule& r, double v) {
    // Written as a negated test so that NaN fails along with 0 and negatives.
    if (!(v > 0)) return false;
    if (r.upper == kNoBound) return true;
    // PercentCont 100 passes because its bound is included; CF 1.0 fails because its bound is
    // excluded.
    return r.upperIncluded ? v <= r.upper : v < r.upper;
}

// The value as the input's field holds it; nullopt when it does not fit the field.
std::optional<double> asStored(const InputRule& r, double v) {
    try {
        // Both conversions raise RunError when v does not fit. The 16-bit one rounds, so 0.4 comes
        // back as 0 and then fails the second bounds check.
        return r.int16 ? static_cast<double>(toInt16(v)) : static_cast<double>(toSingle(v));
    } catch (const RunError&) {
        return std::nullopt;
    }
}

// The selected diameter when it belongs to the kind's list, else the list's first.
uint8_t slabDiameter(uint8_t kind, int selected) {
    const std::vector<int>& list = SlabDiameters(kind);
    if (std::find(list.begin(), list.end(), selected) != list.end()) return toByte(selected);
    return toByte(list.front());
}

// Any selection but RB, including 0 for no option, is stored as DB.
uint8_t chosenKind(uint8_t selected) { return selected == kBarRB ? kBarRB : kBarDB; }
// A stored kind that is neither RB nor DB shows as 0, so no option button is selected.
uint8_t shownKind(uint8_t stored) { return stored == kBarRB || stored == kBarDB ? stored : 0; }

}  // namespace

const std::array<ParameterInput, kParameterInputCount>& ParameterInputs() {
    using I = ParameterInput;
    static const std::array<ParameterInput, kParameterInputCount> all = {
        I::W, I::Fcu, I::FyRB, I::FyDB, I::CF, I::SF, I::SFc, I::PercentCont, I::Cover};
    return all;
}

const std::vector<std::string>& ParameterSuggestions(ParameterInput input) {
    // FyRB, SF, SFc and Cover get this shared empty list, so their controls offer no items.
    static const std::vector<std::string> none;
    static const std::vector<std::string> w = {"1.450", "2.323", "2.480"};
    static const std::vector<std::string> fcu = {"145", "173", "210", "240", "280", "320", "350"};
    static const std::vector<std::string> fyDB = {"3000", "4000", "5000"};
    static const std::vector<std::string> cf = {"0.375", "0.45"};
    static const std::vector<std::string> percent = {"50", "60", "70", "80", "90", "100"};
    switch (input) {
        case ParameterInput::W: return w;
        case ParameterInput::Fcu: return fcu;
        case ParameterInput::FyDB: return fyDB;
        case ParameterInput::CF: return cf;
        case ParameterInput::PercentCont: return percent;
        default: return none;
    }
}

const std::vector<int>& SlabDiameters(uint8_t barKind) {
    static const std::vector<int> none;
    static const std::vector<int> rb = {6, 9, 12, 15, 19, 25};
    static const std::vector<int> db = {10, 12, 16, 20, 25, 28};
    return barKind == kBarRB ? rb : barKind == kBarDB ? db : none;
}

void SetParameterFormats(DisplayFormats& formats) {
    // Writes each rule's pattern through its member pointer; SF and SFc write the same field with
    // the same pattern.
    for (ParameterInput input : ParameterInputs()) formats.*rule(input).format = rule(input).pattern;
    formats.FmtDim = "0";
}

std::string ParameterText(const DisplayFormats& formats, ParameterInput input, double value) {
    return formatPattern(value, formats.*rule(input).format);
}

double ParameterFieldValue(const ParameterBlock& p, ParameterInput input) {
    switch (input) {
        case ParameterInput::W: return p.w;
        case ParameterInput::Fcu: return p.fcu;
        case ParameterInput::FyRB: return p.fyRB;
        case ParameterInput::FyDB: return p.fyDB;
        case ParameterInput::CF: return p.CF;
        case ParameterInput::SF: return p.SF;
        case ParameterInput::SFc: return p.SFc;
        case ParameterInput::PercentCont: return p.PercentCont;
        case ParameterInput::Cover: return p.Cover;
    }
    return 0;
}

double PendingValue(std::string_view text) {
    try {
        // readLeadingNumber raises RunError on a number beyond any range; infinity is returned
        // instead, so the field check refuses it later.
        return readLeadingNumber(text);
    } catch (const RunError&) {
        return std::numeric_limits<double>::infinity();
    }
}

ParameterEntries EntriesFromParameters(const DisplayFormats& formats, const ParameterBlock& p) {
    ParameterEntries e;
    for (ParameterInput input : ParameterInputs())
        e.pending(input) = PendingValue(ParameterText(formats, input, ParameterFieldValue(p, input)));
    e.SlabMainType = shownKind(p.SlabMainType);
    const std::vector<int>& list = SlabDiameters(e.SlabMainType);
    // The diameter stays 0 (none selected) unless it is in the shown kind's list; a shown kind of
    // 0 has an empty list.
    if (std::find(list.begin(), list.end(), p.SlabMainDia) != list.end()) e.SlabMainDia = p.SlabMainDia;
    e.BeamMainType = shownKind(p.BeamMainType);
    e.BeamTempType = shownKind(p.BeamTempType);
    e.ColMainType = shownKind(p.ColMainType);
    e.ColTempType = shownKind(p.ColTempType);
    return e;
}

const char* ParameterRefusal(ParameterInput input, double pending) {
    const InputRule& r = rule(input);
    // For CF, 1.2 fails here and gets message, while 0.5 passes both stages.
    if (!withinBounds(r, pending)) return r.message;
    const std::optional<double> stored = asStored(r, pending);
    // The second bounds test catches values rounded onto a bound. For example, a CF a little under
    // 1 that a 32-bit real rounds to exactly 1.0 is refused with fieldMessage.
    if (!stored || !withinBounds(r, *stored)) return r.fieldMessage;
    return nullptr;
}

double ParameterDefault(ParameterInput input) { return ParameterFieldValue(DefaultParameters(), input); }

std::optional<ParameterInput> AcceptParameters(Project& p, ParameterEntries& entries, Prompt& prompt) {
    for (ParameterInput input : ParameterInputs()) {
        const char* refusal = ParameterRefusal(input, entries.pending(input));
        if (!refusal) continue;
        prompt.message(refusal, kTitleError, MsgIcon::Critical);
        // The reset goes through the default's display text, so the pending value matches what the
        // control will show; inputs after this one are not checked.
        entries.pending(input) = PendingValue(ParameterText(p.session().Formats, input, ParameterDefault(input)));
        return input;
    }

    // Starts from the stored record so that fields the dialog does not set keep their values.
    ParameterBlock b = p.model().Parameters;  // Reserved1 kept
    // These conversions do not raise here, because every pending value has already passed the same
    // conversions in ParameterRefusal.
    const auto real = [&](ParameterInput i) { return toSingle(entries.pending(i)); };
    const auto whole = [&](ParameterInput i) { return toInt16(entries.pending(i)); };
    b.w = real(ParameterInput::W);
    b.fcu = whole(ParameterInput::Fcu);
    b.fyRB = whole(ParameterInput::FyRB);
    b.fyDB = whole(ParameterInput::FyDB);
    b.CF = real(ParameterInput::CF);
    b.SF = real(ParameterInput::SF);
    b.SFc = real(ParameterInput::SFc);
    b.PercentCont = whole(ParameterInput::PercentCont);
    b.Cover = real(ParameterInput::Cover);
    b.SlabMainType = chosenKind(entries.SlabMainType);
    // Uses the kind just chosen, so a diameter from the other list falls back: with kind DB, a
    // selected 9 (an RB size) becomes 10.
    b.SlabMainDia = slabDiameter(b.SlabMainType, entries.SlabMainDia);
    b.BeamMainType = chosenKind(entries.BeamMainType);
    b.BeamTempType = chosenKind(entries.BeamTempType);
    b.ColMainType = chosenKind(entries.ColMainType);
    b.ColTempType = chosenKind(entries.ColTempType);
    b.Reserved2 = 0;
    b.Reserved3 = 0;
    // The whole record is written in one change rather than field by field.
    p.change([&](Model& m) { m.Parameters = b; });
    return std::nullopt;
}

}  // namespace dorvek
