/*
 * Runs the one-pile-cap designer: it checks the entries, works out material constants and the
 * fewest piles, asks the user for a pile count, designs the cap, and keeps the accepted inputs.
 * ComputePileCap drives these steps in that order and stops at the first failure, with a critical
 * message for bad input, too many piles or a refused design. A cancelled or blank count answer
 * ends without a message. The designer and settings are written only once the cap's status is
 * Designed, so a failed run leaves the previous design and entries untouched.
 */
#include "footing/pile/pilealone.h"

#include <cmath>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"
#include "common/trap.h"
#include "footing/pile/pilecatalogue.h"
#include "footing/pile/pilerun.h"
#include "footing/pile/pileviewer.h"
#include "footing/shared/footingrules.h"
#include "footing/shared/footingtexts.h"
#include "solver/constants.h"
#include "solver/materials.h"

namespace dorvek {

void LoadPileCapDesigner(PileCapDesigner& d, FootingSettings& s) {
    // An index outside 1..kPileRowCount falls back to the first pile row. Manual pile entry is
    // always switched off on load.
    if (s.PileTypeIndex <= 0 || s.PileTypeIndex > kPileRowCount) s.PileTypeIndex = 1;
    s.PileManualEntry = false;
    // Zero means never set: load 20, column sides 0.2, cover 0.075.
    if (d.CapColumnLoad == 0) d.CapColumnLoad = 20;
    if (d.ColumnSideA == 0) d.ColumnSideA = 0.2f;
    if (d.ColumnSideB == 0) d.ColumnSideB = 0.2f;
    if (s.FootingCover == 0) s.FootingCover = 0.075f;
    FillFootingSheetNames(s);
}

PileAloneConstants SolveParameter(const PileCapMaterial& m, uint8_t barType, int16_t barDia) {
    PileAloneConstants c;
    PileCapConstants& k = c.cap;
    k.fcu = m.fcu;
    c.fc = AllowableConcreteStress(m.fcu, m.CF);
    c.n = ModularRatio(m.w, m.fcu);
    // fs, k, j and R are set only for RB or DB bars; for any other type they keep their defaults.
    if (barType == kBarRB || barType == kBarDB) {
        k.fs = AllowableBarStress(barType == kBarRB ? m.fyRB : m.fyDB, m.SF);
        NeutralAxisConstants(k.fs, c.n, c.fc, c.k, k.j, k.R);
    }
    k.vcb = toSingle(AllowableBeamShearStress(m.fcu));
    k.vcp = toSingle(AllowablePunchingShearStress(m.fcu));
    k.BarType = barType;
    k.BarDia = barDia;
    SetBarGeometry(k);
    return c;
}

// Any failing check returns nullopt, and the caller shows one bad-input message for all of them.
std::optional<PileAloneAccepted> CheckPileAlone(const PileAloneEntry& e) {
    PileAloneAccepted a;
    const std::optional<PileChoice> pile = CheckPileChoice(e);
    if (!pile) return std::nullopt;
    a.PileTypeName = pile->Name;
    a.PileSize = pile->Size;
    a.PileSafeLoad = pile->SafeLoad;
    const std::optional<float> load = ReadPositiveReal(e.Load), sideA = ReadPositiveReal(e.SideA),
                               sideB = ReadPositiveReal(e.SideB), cover = ReadPositiveReal(e.Cover);
    if (!load || !sideA || !sideB || !cover) return std::nullopt;
    a.Load = *load;
    a.SideA = *sideA;
    a.SideB = *sideB;
    a.Cover = *cover;
    if (e.BarType != kBarRB && e.BarType != kBarDB) return std::nullopt;
    if (e.BarDia <= 0) return std::nullopt;
    a.BarType = e.BarType;
    a.BarDia = e.BarDia;
    const PileCapMaterial& m = e.Material;
    const float fy = e.BarType == kBarRB ? m.fyRB : m.fyDB;
    // Written as !(x > 0) so that a NaN fails the check as well as zero or a negative value.
    if (!(m.w > 0) || !(m.fcu > 0) || !(fy > 0) || !(m.CF > 0) || !(m.SF > 0)) return std::nullopt;
    a.Material = m;
    return a;
}

int16_t SmallestPileCount(float estLoad, float safeLoad) {
    // One more than the whole quotient, even when the division is exact. For example, 45 / 20 =
    // 2.25 gives 3, and 40 / 20 = 2 also gives 3.
    const double count = std::floor(cdiv(estLoad, safeLoad)) + 1.0;
    // Far beyond five piles: the 16-bit count only has to say so, as the frame's does.
    if (count >= 32767.0) return INT16_MAX;
    return toInt16(count);
}

std::string PileCountTitle(int16_t smallest) { return "จำนวนเสาเข็มน้อยสุดเท่ากับ " + numberText(smallest); }

PileCountAnswer ReadPileCount(const std::optional<std::string>& answer, int16_t smallest, int16_t& count) {
    // A cancelled box or an answer of only spaces and tabs ends the dialogue.
    if (!answer || answer->find_first_not_of(" \t") == std::string::npos) return PileCountAnswer::Ended;
    const std::optional<double> v = ReadTypedNumber(*answer);
    if (!v) return PileCountAnswer::AskAgain;
    // Rounds half to even: 2.5 becomes 2, 3.5 becomes 4. The range test then rejects NaN, counts
    // below `smallest` and counts above kMostPiles.
    double whole = roundHalfEven(*v);
    if (!(whole >= smallest) || !(whole <= kMostPiles)) return PileCountAnswer::AskAgain;
    // `count` is written only on Accepted.
    count = static_cast<int16_t>(whole);
    return PileCountAnswer::Accepted;
}

PileFootingResult FootingDesign(const PileAloneAccepted& a, const PileAloneConstants& k, int16_t count,
                                const std::string& name, Prompt& prompt) {
    PileCapSource src;
    src.columnLoad = a.Load;
    // The pile count was chosen against this same estimated load in ComputePileCap.
    src.estLoad = CapEstimatedLoad(a.Load);
    src.count = count;
    src.a = a.SideA;
    src.b = a.SideB;
    const PileCapSettings s{a.PileTypeName, a.PileSafeLoad, a.PileSize, a.Cover, a.BarType, a.BarDia};
    PileFootingResult r;
    DesignCapRecord(name, src, s, k.cap, r, prompt);
    return r;
}

PileAloneOutcome ComputePileCap(const PileAloneEntry& e, PileCapDesigner& d, FootingSettings& s, Prompt& prompt) {
    PileAloneOutcome out;
    const std::optional<PileAloneAccepted> a = CheckPileAlone(e);
    if (!a) {
        prompt.message(kMsgBadInput, kTitleError, MsgIcon::Critical);
        return out;
    }
    // trapped reports kMsgBadInput and returns false if either step fails.
    const bool worked = trapped(prompt, kMsgBadInput, [&] {
        out.Constants = SolveParameter(a->Material, a->BarType, a->BarDia);
        out.SmallestCount = SmallestPileCount(CapEstimatedLoad(a->Load), a->PileSafeLoad);
    });
    if (!worked) return out;
    if (out.SmallestCount > kMostPiles) {
        prompt.message(kMsgPilesBeyondFive, kTitleError, MsgIcon::Critical);
        return out;
    }
    int16_t count = 0;
    // Repeats the prompt until the answer is accepted or the dialogue is ended.
    for (;;) {
        const std::optional<std::string> answer =
            prompt.input(kAskPileCount, PileCountTitle(out.SmallestCount), numberText(out.SmallestCount));
        const PileCountAnswer read = ReadPileCount(answer, out.SmallestCount, count);
        if (read == PileCountAnswer::Ended) return out;
        if (read == PileCountAnswer::Accepted) break;
    }
    PileFootingResult r;
    try {
        r = FootingDesign(*a, *out.Constants, count, s.FootingName, prompt);
    } catch (const RunError& failure) {  // the cap named, with the rule that refused it
        prompt.message(PileCapFailureText(failure), kTitleError, MsgIcon::Critical);
        return out;
    } catch (...) {  // memory: nothing may escape into the window
        prompt.message(kMsgBadInput, kTitleError, MsgIcon::Critical);
        return out;
    }
    // A record that comes back with any other status ends the run without touching the designer or
    // the settings.
    if (r.Status != PileCapStatus::Designed) return out;

    s.FootLongBarType = a->BarType;
    s.FootLongBarDia = a->BarDia;
    s.FootingCover = a->Cover;
    s.PileTypeName = a->PileTypeName;
    s.PileSize = a->PileSize;
    s.PileSafeLoad = a->PileSafeLoad;
    d.CapColumnLoad = a->Load;
    d.ColumnSideA = a->SideA;
    d.ColumnSideB = a->SideB;
    d.PileCapResult = std::move(r);
    out.Designed = true;
    return out;
}

}  // namespace dorvek
