#include "solver/beamstatics.h"

#include "common/checked.h"

namespace dorvek {

void OverhangStatics(const LineReader& ln, BeamAnalysisResult& r, int16_t firstSupport, int16_t lastSupport) {
    const int n = ln.nodeCount();
    const int last = r.SpanCount + 1;

    // The walks of the overhangs: from the free end towards the support, the free end
    // always taken, then while the next position is not the support.
    auto nextLeft = [&](int i) {
        ln.requireOnLine(i + 1, firstSupport);
        return ln.nodeNo(i + 1) != firstSupport;
    };
    auto nextRight = [&](int i) {
        ln.requireOnLine(i - 1, lastSupport);
        return ln.nodeNo(i - 1) != lastSupport;
    };

    // Shears: the end load at the free end, and all the loads at the support.
    if (r.LeftOverhang) {
        r.VLeft[0] = toSingle(-double(ln.nodeLoad(1)));
        float loads = 0, segs = 0;
        for (int k = 1;; ++k) {
            loads = toSingle(double(loads) + ln.nodeLoad(k));
            if (!nextLeft(k)) break;
        }
        for (int k = 1;; ++k) {
            segs = toSingle(segs + double(ln.segLoad(k)) * ln.dist(k, k + 1));
            if (!nextLeft(k)) break;
        }
        r.VRight[0] = toSingle(-(double(loads) + segs));
    }
    if (r.RightOverhang) {
        r.VRight[last] = ln.nodeLoad(n);
        float loads = 0, segs = 0;
        for (int k = n;; --k) {
            loads = toSingle(double(loads) + ln.nodeLoad(k));
            if (!nextRight(k)) break;
        }
        for (int k = n;; --k) {
            segs = toSingle(segs + double(ln.segLoad(k - 1)) * ln.dist(k - 1, k));
            if (!nextRight(k)) break;
        }
        r.VLeft[last] = toSingle(double(loads) + segs);
    }

    // Moments at the supports: point loads first, then each segment's load at its middle.
    if (r.LeftOverhang) {
        const double l0 = r.SpanLength[0];
        float m = 0;
        for (int k = 1;; ++k) {
            m = toSingle(m + double(ln.nodeLoad(k)) * (l0 - ln.dist(1, k)));
            if (!nextLeft(k)) break;
        }
        for (int k = 1;; ++k) {
            const double c = ln.dist(k, k + 1);
            m = toSingle(m + double(ln.segLoad(k)) * c * (0.5 * c + (l0 - ln.dist(1, k) - c)));
            if (!nextLeft(k)) break;
        }
        r.MRight[0] = toSingle(-double(m));
    }
    if (r.RightOverhang) {
        const double lr = r.SpanLength[last];
        float m = 0;
        for (int k = n;; --k) {
            m = toSingle(m + double(ln.nodeLoad(k)) * (lr - ln.dist(k, n)));
            if (!nextRight(k)) break;
        }
        for (int k = n;; --k) {
            const double c = ln.dist(k - 1, k);
            m = toSingle(m + double(ln.segLoad(k - 1)) * c * (0.5 * c + (lr - ln.dist(k, n) - c)));
            if (!nextRight(k)) break;
        }
        r.MLeft[last] = toSingle(-double(m));
    }
}

SpanShears SimpleSpanShears(const LineReader& ln, int left, int right, double len) {
    // Point loads; the load on the left support is no load of the span.
    float a = 0, b = 0;
    for (int k = left; k < right; ++k) {
        const double x = ln.dist(left, k);
        const double load = k == left ? 0.0 : double(ln.nodeLoad(k));
        a = toSingle(a + (len - x) * load);
        b = toSingle(b + x * load);
    }
    SpanShears s{toSingle(cdiv(a, len)), toSingle(cdiv(b, len))};
    // Uniform loads of the segments, each with its distance to the far support.
    float a2 = 0, b2 = 0;
    for (int k = left; k < right; ++k) {
        const float x = ln.dist(left, k);
        const float c = ln.dist(k, k + 1);
        const float toRight = toSingle(len - x - c);
        const double w = ln.segLoad(k);
        a2 = toSingle(a2 + (2.0 * toRight + c) * w * c);
        b2 = toSingle(b2 + (2.0 * x + c) * w * c);
    }
    s.left = toSingle(double(s.left) + cdiv(a2, 2 * len));
    s.right = toSingle(double(s.right) + cdiv(b2, 2 * len));
    return s;
}

void SpanEndShears(const SpanShears& simple, double len, BeamAnalysisResult& r, int span) {
    r.VLeft[span] = toSingle(cdiv(double(r.MRight[span]) - r.MLeft[span], len) + simple.left);
    r.VRight[span] = toSingle(-(cdiv(double(r.MLeft[span]) - r.MRight[span], len) + simple.right));
}

}  // namespace dorvek
