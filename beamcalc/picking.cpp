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

}  // namespace dorvek::beam
