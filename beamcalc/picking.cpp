#include "beamcalc/picking.h"

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"

namespace dorvek::beam {

std::vector<int> SpansUnderPointer(const Varibles& v, const SpanEnds& ends, double x, double y) {
    std::vector<int> spans;
    if (formatFixed(y, 0) != formatFixed(v.BeamY, 0)) return spans;
    for (int i = v.FirstSpan; i <= v.LastSpan; ++i)
        if (ends.XL[i] <= x && x <= ends.XR[i]) spans.push_back(i);
    return spans;
}

bool ClickOnBeamRow(double y, float beamY) {
    try {
        return numberText(toInt16(y)) == formatFixed(beamY, 0);
    } catch (const RunError&) {
        return false;
    }
}

int SpanUnderClick(const Varibles& v, const SpanEnds& ends, double x, double y) {
    if (!ClickOnBeamRow(y, v.BeamY)) return -1;
    const std::vector<int> spans = SpansUnderPointer(v, ends, x, v.BeamY);
    return spans.empty() ? -1 : spans.back();
}

}  // namespace dorvek::beam
