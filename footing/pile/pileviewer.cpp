/*
 * Turns a cap record into the texts of the result panel and gives the viewer its caps. The three
 * Reached tests read the record's status and pile count to decide which values the design wrote,
 * and ResultPF shows "-" for the rest. Only a Designed cap gets a detail frame. ReadTypedNumber
 * checks the whole shape of a typed answer before reading it, so trailing text is refused rather
 * than ignored.
 */
#include "footing/pile/pileviewer.h"

#include <cmath>

#include "common/numtext.h"
#include "common/runerror.h"
#include "footing/pile/piledesign.h"
#include "footing/shared/footingtexts.h"

namespace dorvek {

namespace {
std::string trimmed(const std::string& s) {
    // Only spaces and tabs are trimmed; an all-blank answer becomes empty, which ReadTypedNumber
    // then refuses.
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return std::string();
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}
}  // namespace

// Every status except NotDesigned means the load check ran and wrote DesignLoad.
bool PileCapLoadReached(const PileFootingResult& r) { return r.Status != PileCapStatus::NotDesigned; }

bool PileCapSizeReached(const PileFootingResult& r) {
    switch (r.Status) {
        case PileCapStatus::Designed:
        case PileCapStatus::BarsTooSmall: return true;
        // At a failed load check, only one, four and five piles had already fixed their plan; two
        // and three piles had not.
        case PileCapStatus::LoadCheckFailed: return r.PileCount == 1 || r.PileCount == 4 || r.PileCount == 5;
        default: return false;
    }
}

bool PileCapThicknessReached(const PileFootingResult& r) {
    switch (r.Status) {
        case PileCapStatus::Designed:
        case PileCapStatus::BarsTooSmall: return true;
        // Only the one-pile design had fixed its thickness before its load check.
        case PileCapStatus::LoadCheckFailed: return r.PileCount == 1;
        default: return false;
    }
}

std::string PileCapBarText(const PileFootingResult& r, int16_t n) { return FootingBarText(n, r.BarType, r.BarDia); }

PileCapTexts ResultPF(const PileFootingResult& r) {
    PileCapTexts t;
    t.Caption = r.Name;
    t.Size = PileCapSizeReached(r) ? formatFixed(r.CapWidth, 2) + " x " + formatFixed(r.CapLength, 2) : kNotReached;
    t.T = PileCapThicknessReached(r) ? formatFixed(r.T, 3) : kNotReached;
    t.PileType = r.PileType;
    t.PileCount = numberText(r.PileCount);
    t.DesignLoad = PileCapLoadReached(r) ? formatFixed(r.DesignLoad, 3) : kNotReached;
    t.AllowLoad = formatFixed(r.AllowLoad, 3);
    // A cap that is not Designed shows its status message instead of details, and its Frame stays
    // None.
    if (r.Status != PileCapStatus::Designed) {
        t.Stopped = PileCapStatusMessage(r.Status);
        return t;
    }
    if (r.PileCount == 1) {
        t.Frame = PileDetailFrame::OnePile;
        t.Steel1 = PileCapBarText(r, r.Bars);
        t.Stirrup = r.TieText;
    } else if (r.PileCount > 1) {
        t.Frame = PileDetailFrame::NotOnePile;
        t.Vcp = formatFixed(r.vcp, 2);
        t.Vp = formatFixed(r.vp, 2);
        t.Vcb = formatFixed(r.vcb, 2);
        t.Vb = formatFixed(r.vb, 2);
        t.Mc = formatFixed(r.Mc, 2);
        t.M = formatFixed(r.M, 2);
        t.As = formatFixed(r.AsReq, 2);
        t.O = formatFixed(r.PerimReq, 2);
        t.Steel = PileCapBarText(r, r.Bars);
        // Only two piles carry a second bar count, which is shown as the crack-control row.
        if (r.PileCount == 2) {
            t.CrackControl = true;
            t.TempSteel = PileCapBarText(r, r.Bars2);
        }
    }
    return t;
}

// Without a published run the count is 0, so HasPileCapDetails is false.
int PileViewerCapCount(const Project& p) { return p.results().PileCaps.exists() ? p.results().PileCaps.capsShown() : 0; }

bool HasPileCapDetails(const Project& p) { return PileViewerCapCount(p) > 0; }

std::optional<double> ReadTypedNumber(const std::string& answer) {
    const std::string t = trimmed(answer);
    const auto digits = [&t](std::size_t& i) {
        const std::size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i - from;
    };
    // [sign] digits [. digits] [E [sign] digits], and nothing after it.
    std::size_t i = 0;
    // For example, " -1.5e3 " passes this shape check, while "1.5x", "." and "e5" do not.
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t mantissa = digits(i);
    if (i < t.size() && t[i] == '.') {
        ++i;
        mantissa += digits(i);
    }
    // A bare sign or point with no digit on either side of the point is refused.
    if (mantissa == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        // An exponent mark needs at least one digit after its optional sign.
        if (digits(i) == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    try {
        // Since the shape has already matched, a RunError here, such as one for a value beyond the
        // range of a double, yields nothing.
        return readLeadingNumber(t);
    } catch (const RunError&) {
        return std::nullopt;
    }
}

// k goes to the table unchecked; keeping it within 1..PileViewerCapCount is left to the caller.
const PileFootingResult& PileViewerCap(const Project& p, int k) { return p.results().PileCaps.PileFootingResults[k]; }

}  // namespace dorvek
