/*
 * Reads the typed span lengths and checks them before replacing the beam. Every length in use is
 * checked before anything is written, so a refusal leaves the old beam intact.
 */
#include "beamcalc/beamshape.h"

#include <limits>

#include "beamcalc/messages.h"
#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"

namespace dorvek::beam {

double ReadSpanLength(const std::string& text) {
    try {
        return readLeadingNumber(text);
    } catch (const RunError&) {
        // An unreadable number becomes infinity, which the too-long check refuses with message 9.
        return std::numeric_limits<double>::infinity();
    }
}

bool StoreBeamShape(Varibles& v, int n, int beamType, const SpanLengths& lengths, Prompt& prompt) {
    SpanRange used;
    if (n < 1 || n > kMaxSpans || !SpansInUse(beamType, n, used)) return false;
    for (int k = used.first; k <= used.last; ++k) {
        const double L = lengths[k];
        // Written as !(L > 0), so NaN is refused here as well.
        if (!(L > 0)) {
            ShowBeamError(prompt, 4, SpanLengthMessage(k));
            return false;
        }
        if (L > kMaxSpanLength) {
            ShowBeamError(prompt, 9, SpanTooLongMessage(k));
            return false;
        }
        if (L < kMinSpanLength) {
            ShowBeamError(prompt, 10, SpanTooShortMessage(k));
            return false;
        }
    }
    // Cleared while NumSpan still holds the old count, so every index of the old beam is reset.
    ClearBeam(v);
    v.NumSpan = toInt16(n);
    v.BeamType = toByte(beamType);
    for (int k = used.first; k <= used.last; ++k) v.Span[k].L = toSingle(lengths[k]);
    v.BeamDefined = true;
    return true;
}

}  // namespace dorvek::beam
