/*
 * Derives the drawing frame from the model. FindTotalLength picks the spans in use and sums their
 * lengths; SetDrawScale calls it first, so the frame's width follows the current spans. FindXref
 * relies on the FirstSpan and LastSpan set there and lays those spans end to end from x = 0.
 */
#include "beamcalc/drawframe.h"

#include <cmath>

#include "common/checked.h"

namespace dorvek::beam {

void FindTotalLength(Varibles& v) {
    SpanRange r;
    if (SpansInUse(v.BeamType, v.NumSpan, r)) {
        v.FirstSpan = toInt16(r.first);
        v.LastSpan = toInt16(r.last);
    }
    float total = 0;
    for (int i = v.FirstSpan; i <= v.LastSpan; ++i) total = toSingle(static_cast<double>(total) + v.Span[i].L);
    v.TotalLength = total;
}

void SetDrawScale(Varibles& v, double screenWidth, double screenHeight) {
    FindTotalLength(v);
    const double xl = -3;
    const double xr = v.TotalLength <= 40 ? 40.0 : static_cast<double>(v.TotalLength) + 15;
    const double w = xr - xl;
    const double h = cdiv(screenHeight * w, screenWidth);
    const double yb = -h / 2;
    // For example, a 30 m beam on an 800 by 600 screen gives w = 43, h = 32.25, yb = -16.125, yt =
    // 15.875, BeamY = floor(7.75) = 7, ShearY = -2 and MomentY = -9.
    const double yt = std::floor(h) + yb;
    v.DrawXL = toSingle(xl);
    v.DrawXR = toSingle(xr);
    v.DrawYB = toSingle(yb);
    v.DrawYT = toSingle(yt);
    v.BeamY = toSingle(std::floor(static_cast<double>(v.DrawYT) - (h - 16) / 2));
    v.ShearY = toSingle(static_cast<double>(v.BeamY) - 9);
    v.MomentY = toSingle(static_cast<double>(v.ShearY) - 7);
}

SpanEnds FindXref(const Varibles& v) {
    SpanEnds e;
    float s = 0;
    for (int i = v.FirstSpan; i <= v.LastSpan; ++i) {
        e.XL[i] = s;
        s = toSingle(static_cast<double>(s) + v.Span[i].L);
        e.XR[i] = s;
    }
    return e;
}

}  // namespace dorvek::beam
