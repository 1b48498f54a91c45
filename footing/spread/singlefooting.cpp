/*
 * Designs one spread footing through interactive prompts. LoadSingleFooting fills the form from
 * session state and gives defaults to zero fields. ComputeSingleFooting parses the typed entries,
 * derives material constants and runs DesignSingleFooting, which asks for the sides and the depth,
 * checks the bearing and the stresses, and designs the bars. Inputs go back to the session once
 * the design reaches its checks; the result is stored only when the footing was designed.
 */
#include "footing/spread/singlefooting.h"

#include <cfloat>
#include <cmath>
#include <optional>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"
#include "footing/shared/footingrules.h"
#include "footing/shared/footingtexts.h"
#include "footing/spread/spreadparams.h"

namespace dorvek {

// The index after the items is the entry shown by default. Shown formats that item's leading
// number; here it is the second item.
const MaterialList& UnitWeightList() {
    static const MaterialList l{{"1.450", "2.323", "2.480"}, 1};
    return l;
}
const MaterialList& ConcreteList() {
    static const MaterialList l{{"145", "173", "210", "240", "280", "320", "350"}, 1};
    return l;
}
const MaterialList& DeformedYieldList() {
    static const MaterialList l{{"3000", "4000", "5000"}, 0};
    return l;
}
const MaterialList& ConcreteFactorList() {
    static const MaterialList l{{"0.375", "0.45"}, 0};
    return l;
}

namespace {

std::string Shown(const MaterialList& l, const std::string& pattern) {
    return formatPattern(readLeadingNumber(l.items.at(static_cast<std::size_t>(l.shown))), pattern);
}

bool KnownKind(uint8_t kind) { return kind == kBarRB || kind == kBarDB; }

// One answer of an input box: a number, or the box was cancelled. An answer that is not
// a number brings the same box again; one beyond the double range reads as an infinity,
// which no side or depth passes.
std::optional<double> AskNumber(Prompt& prompt, const std::string& text, const std::string& title,
                                const std::string& shown) {
    // The loop repeats until the answer reads as a number or the box is cancelled. An answer that
    // is not a number brings the same box back with the same shown text.
    for (;;) {
        const std::optional<std::string> answer = prompt.input(text, title, shown);
        if (!answer) return std::nullopt;
        try {
            if (const std::optional<double> v = readWholeNumber(*answer)) return v;
        } catch (const RunError&) {
            return HUGE_VAL;
        }
    }
}

// A side or a depth the design can work with: above 0 (as the 32-bit real it is kept
// as) and above `floor`.
bool Usable(double v, float floor) {
    // The negated comparison also rejects NaN. Values beyond float range are refused here instead
    // of becoming an infinity on the cast.
    if (!(std::fabs(v) <= FLT_MAX)) return false;
    const float single = static_cast<float>(v);
    // The comparison is made after narrowing. For example, a 0.2 column side as the floor and a
    // typed 0.2 give equal floats, so that side is refused.
    return single > 0 && single > floor;
}

void Refuse(Prompt& prompt) { prompt.message(kMsgBadInput, kTitleError, MsgIcon::Critical); }

SingleFootingOutcome Ended(SingleFootingEnd end) {
    SingleFootingOutcome o;
    o.End = end;
    return o;
}

SingleFootingOutcome CheckFailed(Prompt& prompt, const std::string& warning) {
    prompt.message(warning, kTitleChangeFooting, MsgIcon::Exclamation);
    SingleFootingOutcome o = Ended(SingleFootingEnd::CheckFailed);
    o.Warning = warning;
    return o;
}

}  // namespace

// The display patterns are reset every time the form loads, before the shown material values are
// formatted with them.
SingleFootingForm LoadSingleFooting(Project& p) {
    DisplayFormats& f = p.session().Formats;
    f.FmtW = "0.000";
    f.FmtFcu = "0";
    f.FmtFyRB = "0";
    f.FmtFyDB = "0";
    f.FmtCF = "0.000";
    f.FmtSF = "0.00";
    f.FmtDim = "0.00";
    SingleFootingForm form;
    form.w = Shown(UnitWeightList(), f.FmtW);
    form.fcu = Shown(ConcreteList(), f.FmtFcu);
    form.fyRB = formatPattern(kRoundYieldDefault, f.FmtFyRB);
    form.fyDB = Shown(DeformedYieldList(), f.FmtFyDB);
    form.CF = Shown(ConcreteFactorList(), f.FmtCF);
    form.SF = formatPattern(kSteelFactorDefault, f.FmtSF);

    FootingSettings& s = p.session().Footing;
    // A column bar kind other than RB or DB becomes 0. Only a known kind resets both footing bar
    // diameters to the default.
    form.BarKind = KnownKind(p.model().Parameters.ColMainType) ? p.model().Parameters.ColMainType : 0;
    if (form.BarKind != 0) s.FootLongBarDia = s.FootShortBarDia = kFootingBarDiaDefault;

    SingleFootingState& st = p.session().SingleFooting;
    // Zero means unset: each zero field gets its default, and any nonzero stored value, even a
    // negative one, is kept.
    if (st.AxialLoad == 0) st.AxialLoad = 10;
    if (s.AllowableBearingSingle == 0) s.AllowableBearingSingle = 4;
    if (st.ColumnSideX == 0) st.ColumnSideX = 0.2f;
    if (st.ColumnSideY == 0) st.ColumnSideY = 0.2f;
    if (s.FootingCover == 0) s.FootingCover = 0.05f;
    form.Load = formatFixed(st.AxialLoad, 2);
    form.Bearing = formatFixed(s.AllowableBearingSingle, 2);
    form.ColumnX = formatFixed(st.ColumnSideX, 2);
    form.ColumnY = formatFixed(st.ColumnSideY, 2);
    form.Cover = formatFixed(s.FootingCover, 3);

    FillFootingSheetNames(s);
    form.ProjectName = s.FootingProject;
    form.Engineer = s.FootingEngineer;
    form.FootingName = s.FootingName;
    return form;
}

FootingMaterial ComputeMaterialConstants(const WorkingStressMaterial& m) {
    FootingMaterial out;
    ComputeWorkingStressConstants(m, out);
    out.fcu = m.fcu;
    return out;
}

std::string LongSidePrompt(float shortSide) {
    return "ป้อนขนาดหน้าตัดฐานรากด้านยาว (m)\r\nต้องมากกว่าด้านสั้น (" + formatFixed(shortSide, 2) + " m)";
}

SingleFootingOutcome DesignSingleFooting(const SingleFootingInputs& in, const FootingMaterial& m, Prompt& prompt) {
    const float R1 = BarConstantsOf(m, in.LongBarType).R;
    const float R2 = BarConstantsOf(m, in.ShortBarType).R;
    // The first estimate of the footing's weight: a fifth of the load.
    const float Pd = CapEstimatedLoad(in.P);
    const float Areq = toSingle(cdiv(Pd, in.qa));
    // For example, an Areq of 2.25 gives a B0 of 1.5, offered as 1.50.
    const float B0 = toSingle(csqrt(Areq));
    const std::string minimumShown = formatFixed(B0, 2);

    FootingGeometry g{0, 0, in.a, in.b};
    if (!in.Rectangular) {
        // The side offered is the least accepted, as shown (rounded to 0.01 m).
        const float minimum = toSingle(readBackFixed(B0, 2));
        for (;;) {
            const std::optional<double> x = AskNumber(prompt, kAskSide, kTitleSide, minimumShown);
            if (!x) return Ended(SingleFootingEnd::Cancelled);
            // A square side must exceed the larger column side. The same value is set on both
            // axes, so the plan stays square.
            if (!Usable(*x, std::max(in.a, in.b))) {
                Refuse(prompt);
                continue;
            }
            g.X = g.Y = static_cast<float>(*x);
            // A side below the rounded minimum brings the box back without a message. For example,
            // B0 1.734 is shown as 1.73, and 1.73 is accepted.
            if (!(g.X < minimum)) break;
        }
    } else {
        prompt.message("พื้นที่หน้าตัด = " + formatFixed(Areq, 2) + " sq.m", kTitleMinimumArea);
        for (;;) {
            // The short side must exceed column side b and the long side column side a. The
            // long-side box offers the short side's value.
            const std::optional<double> y = AskNumber(prompt, kAskShortSide, kTitleSide, minimumShown);
            if (!y) return Ended(SingleFootingEnd::Cancelled);
            if (!Usable(*y, in.b)) {
                Refuse(prompt);
                continue;
            }
            g.Y = static_cast<float>(*y);
            const std::string shortShown = formatFixed(g.Y, 2);
            const std::optional<double> x = AskNumber(prompt, LongSidePrompt(g.Y), kTitleSide, shortShown);
            if (!x) return Ended(SingleFootingEnd::Cancelled);
            if (!Usable(*x, in.a)) {
                Refuse(prompt);
                continue;
            }
            g.X = static_cast<float>(*x);
            // A long side that is not greater than the short one shows a warning and restarts from
            // the short side.
            if (g.Y < g.X) break;
            prompt.message(kMsgShortSideFirst, kTitleError, MsgIcon::Exclamation);
        }
    }

    // Depths under the pressure of the estimated weight; the largest is offered.
    const DepthEstimates est = EstimateDepths(g, FootingPressure(g, Pd), R1, R2, m.vcb, m.vcp);
    float d = 0;
    for (;;) {
        // The box offers est.d0, but any positive depth is accepted; the estimates set no minimum.
        const std::optional<double> answer = AskNumber(prompt, kAskDepth, kTitleDepth, formatFixed(est.d0, 2));
        if (!answer) return Ended(SingleFootingEnd::Cancelled);
        if (Usable(*answer, 0)) {
            d = static_cast<float>(*answer);  // used as typed
            break;
        }
        Refuse(prompt);
    }

    // The load is recomputed at the chosen depth and cover. A soil pressure above qa ends the
    // design before any stress check.
    const FootingLoad load = FootingLoadAtDepth(g, in.P, in.cover, d);
    if (load.q > in.qa) return CheckFailed(prompt, kMsgBearingExceeded);
    const FootingStresses st = FootingStressesAt(g, load.q, d, R1, R2);
    const std::vector<FootingCheck> failed = FailedChecks(st, m.vcb, m.vcp);
    // Only the first failed check is reported.
    if (!failed.empty()) return CheckFailed(prompt, FootingCheckText(failed.front()));
    const BarDesign bx = DesignBars(m, in.LongBarType, in.LongBarDia, st.Mx, st.Vx, d);
    const BarDesign by = DesignBars(m, in.ShortBarType, in.ShortBarDia, st.My, st.Vy, d);

    SingleFootingOutcome o = Ended(SingleFootingEnd::Designed);
    SingleFootingResult& r = o.Result;
    r.Rectangular = in.Rectangular;
    r.AxialLoad = in.P;
    r.AllowableBearing = in.qa;
    r.ColumnSideX = in.a;
    r.ColumnSideY = in.b;
    r.Cover = in.cover;
    r.SideX = g.X;
    r.SideY = g.Y;
    r.EffectiveDepth = d;
    r.Thickness = load.T;
    r.DesignLoad = load.Pd;
    r.SoilPressure = load.q;
    r.vcb = m.vcb;
    r.vcp = m.vcp;
    RecordFootingDesign(r, st, bx, by, in.LongBarType, in.LongBarDia, in.ShortBarType, in.ShortBarDia);
    return o;
}

SingleFootingOutcome ComputeSingleFooting(Project& p, const SingleFootingEntry& e, Prompt& prompt) {
    SingleFootingInputs in;
    float w = 0, fcu = 0, fyRB = 0, fyDB = 0, CF = 0, SF = 0;
    // && stops at the first entry that does not read, and any failure refuses the whole form.
    const bool read = ReadPositiveReal(e.Load, in.P) && ReadPositiveReal(e.Bearing, in.qa) &&
                      ReadPositiveReal(e.ColumnX, in.a) && ReadPositiveReal(e.ColumnY, in.b) &&
                      ReadPositiveReal(e.Cover, in.cover) && ReadPositiveReal(e.w, w) && ReadPositiveReal(e.fcu, fcu) &&
                      ReadPositiveReal(e.fyRB, fyRB) && ReadPositiveReal(e.fyDB, fyDB) && ReadPositiveReal(e.CF, CF) &&
                      ReadPositiveReal(e.SF, SF);
    const bool bars = KnownKind(e.LongBarType) && KnownKind(e.ShortBarType) && e.LongBarDia > 0 && e.ShortBarDia > 0;
    if (!read || !bars) {
        Refuse(prompt);
        return Ended(SingleFootingEnd::InputRefused);
    }
    in.Rectangular = e.Rectangular;
    in.LongBarType = e.LongBarType;
    in.ShortBarType = e.ShortBarType;
    in.LongBarDia = e.LongBarDia;
    in.ShortBarDia = e.ShortBarDia;

    SingleFootingOutcome o;
    FootingMaterial m;
    // A RunError from the material constants or from the design shows the input-error message and
    // ends as Failed.
    try {
        m = ComputeMaterialConstants({fcu, w, fyRB, fyDB, CF, SF});
        o = DesignSingleFooting(in, m, prompt);
    } catch (const RunError&) {
        Refuse(prompt);
        o = Ended(SingleFootingEnd::Failed);
    }
    // The constants are recorded even on cancellation or failure. When their own computation
    // threw, m keeps its default state.
    o.Constants = m;
    // A failed check still saves the inputs, so the form reopens with them. A cancellation or
    // failure leaves the session unchanged.
    if (o.End == SingleFootingEnd::Designed || o.End == SingleFootingEnd::CheckFailed) {
        SingleFootingState& st = p.session().SingleFooting;
        st.AxialLoad = in.P;
        st.ColumnSideX = in.a;
        st.ColumnSideY = in.b;
        p.session().Footing.AllowableBearingSingle = in.qa;
        p.session().Footing.FootingCover = in.cover;
    }
    // Only a completed design replaces the stored result.
    if (o.End == SingleFootingEnd::Designed) {
        p.session().SingleFooting.Designed = true;
        p.session().SingleFooting.Result = o.Result;
    }
    return o;
}

// Stresses, areas and perimeters print with two decimals, moments with three, and the bar count as
// a whole number.
DirectionTexts DirectionResultTexts(float shearStress, float resistingMoment, float moment, float steelArea,
                                    float perimeter, uint8_t barKind, int16_t barDia, double barCount) {
    return {formatFixed(shearStress, 2), formatFixed(resistingMoment, 3), formatFixed(moment, 3),
            formatFixed(steelArea, 2), formatFixed(perimeter, 2), FootingBarText(barKind, barDia),
            formatFixed(barCount, 0)};
}

SingleFootingTexts SingleFootingResultTexts(const SingleFootingResult& r) {
    SingleFootingTexts t;
    t.Ly = formatFixed(r.SideY, 2);
    t.Lx = formatFixed(r.SideX, 2);
    t.T = formatFixed(r.Thickness, 2);
    t.Rows = StressResultTexts(r, r.AllowableBearing, r.SoilPressure, r.vcb, r.vcp);
    return t;
}

}  // namespace dorvek
