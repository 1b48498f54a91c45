/*
 * Finds the spans under a pointer given in beam coordinates. SpansUnderPointer does the search for
 * pointer moves, and SpanUnderClick runs ClickOnBeamRow's stricter row test before reusing that
 * search and keeping the last span found.
 */
#include "beamcalc/picking.h"

#include <cmath>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"

namespace dorvek::beam {

namespace {

bool withinBand(double y, float beamY, double halfBand) { return std::fabs(y - beamY) <= halfBand; }

}  // namespace

std::vector<int> SpansUnderPointer(const Varibles& v, const SpanEnds& ends, double x, double y, double halfBand) {
    std::vector<int> spans;
    // If neither the rounded text nor the band matches, the pointer is off the row and no span end
    // is read.
    if (formatFixed(y, 0) != formatFixed(v.BeamY, 0) && !withinBand(y, v.BeamY, halfBand)) return spans;
    for (int i = v.FirstSpan; i <= v.LastSpan; ++i)
        if (ends.XL[i] <= x && x <= ends.XR[i]) spans.push_back(i);
    return spans;
}

bool ClickOnBeamRow(double y, float beamY, double halfBand) {
    if (withinBand(y, beamY, halfBand)) return true;
    try {
        return numberText(toInt16(y)) == formatFixed(beamY, 0);
    } catch (const RunError&) {
        return false;
    }
}

int SpanUnderClick(const Varibles& v, const SpanEnds& ends, double x, double y, double halfBand) {
    if (!ClickOnBeamRow(y, v.BeamY, halfBand)) return -1;
    // Passing BeamY as y makes the row test inside always pass, so only x decides; the click's own
    // row was already settled above.
    const std::vector<int> spans = SpansUnderPointer(v, ends, x, v.BeamY);
    return spans.empty() ? -1 : spans.back();
}

}  // namespace dorvek::beam
