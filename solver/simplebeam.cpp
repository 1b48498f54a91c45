#include "solver/beamline_geometry.h"
#include "solver/beamsolvers.h"

namespace dorvek {

void SimpleBeam(Project& p, int line) {
    const LineReader ln(p, line);
    BeamAnalysisResult& r = p.Results.BeamAnalysisResults[line];
    const BeamSupports& sup = p.Results.BeamReactions[line];
    const int n = ln.nodeCount();
    const int16_t s1 = sup.SupportNode[1];
    const int16_t s2 = sup.SupportNode[2];

    // The walks of the overhangs: from the free end towards the support, the free end
    // always taken, then while the next position is not the support.
    auto nextLeft = [&](int i) {
        ln.requireOnLine(i + 1, s1);
        return ln.nodeNo(i + 1) != s1;
    };
    auto nextRight = [&](int i) {
        ln.requireOnLine(i - 1, s2);
        return ln.nodeNo(i - 1) != s2;
    };

    // Left overhang shears.
    if (r.LeftOverhang) {
        r.VLeft[0] = f32(-double(ln.nodeLoad(1)));
        float loads = ln.nodeLoad(1);
        for (int i = 1; nextLeft(i);) {
            ++i;
            loads = f32(double(loads) + ln.nodeLoad(i));
        }
        r.VRight[0] = loads;
        float segs = f32(double(ln.segLoad(1)) * ln.dist(1, 2));
        for (int i = 1; nextLeft(i);) {
            ++i;
            segs = f32(segs + double(ln.segLoad(i)) * ln.dist(i, i + 1));
        }
        r.VRight[0] = f32(-(double(segs) + r.VRight[0]));
    }

    // Right overhang shears.
    if (r.RightOverhang) {
        r.VRight[2] = ln.nodeLoad(n);
        float loads = ln.nodeLoad(n);
        for (int i = n; nextRight(i);) {
            --i;
            loads = f32(double(loads) + ln.nodeLoad(i));
        }
        r.VLeft[2] = loads;
        float segs = f32(double(ln.segLoad(n - 1)) * ln.dist(n - 1, n));
        for (int i = n; nextRight(i);) {
            --i;
            segs = f32(segs + double(ln.segLoad(i - 1)) * ln.dist(i - 1, i));
        }
        r.VLeft[2] = f32(double(segs) + r.VLeft[2]);
    }

    // Left overhang moment at the first support (hogging).
    if (r.LeftOverhang) {
        const double l0 = r.SpanLength[0];
        float m = 0;
        for (int i = 1;; ++i) {
            m = f32(m + double(ln.nodeLoad(i)) * (l0 - ln.dist(1, i)));
            if (!nextLeft(i)) break;
        }
        for (int i = 1;; ++i) {
            const double a = ln.dist(i, i + 1);
            m = f32(m + double(ln.segLoad(i)) * a * (a / 2 + (l0 - ln.dist(1, i) - a)));
            if (!nextLeft(i)) break;
        }
        r.MRight[0] = f32(-double(m));
    }

    // Right overhang moment at the second support (hogging).
    if (r.RightOverhang) {
        const double l2 = r.SpanLength[2];
        float m = 0;
        for (int i = n;; --i) {
            m = f32(m + double(ln.nodeLoad(i)) * (l2 - ln.dist(i, n)));
            if (!nextRight(i)) break;
        }
        for (int i = n;; --i) {
            const double a = ln.dist(i - 1, i);
            m = f32(m + double(ln.segLoad(i - 1)) * a * (a / 2 + (l2 - ln.dist(i, n) - a)));
            if (!nextRight(i)) break;
        }
        r.MLeft[2] = f32(-double(m));
    }

    const float len = r.SpanLength[1];
    const double l = len;
    if (!r.LeftOverhang && !r.RightOverhang) {
        // A span between the line's end nodes.
        r.MLeft[1] = 0;
        r.MRight[1] = 0;
        if (n == 2) {
            const double w = ln.segLoad(1);
            r.VLeft[1] = f32(w * l / 2);
            r.VRight[1] = f32(-(w * l / 2));
        } else if (n > 2) {
            float a = 0, b = 0;
            for (int i = 2; i <= n - 1; ++i) {
                const double x = ln.dist(1, i);
                a = f32(a + double(ln.nodeLoad(i)) * (l - x));
                b = f32(b + double(ln.nodeLoad(i)) * x);
            }
            r.VLeft[1] = f32(cdiv(a, l));
            r.VRight[1] = f32(cdiv(b, l));
            float a2 = 0, b2 = 0;
            const int segments = ln.line().SegmentCount;
            for (int i = 1; i <= segments; ++i) {
                const float x = ln.dist(1, i);
                const float seg = ln.dist(i, i + 1);
                const float toRight = f32(l - x - seg);
                const double w = ln.segLoad(i);
                a2 = f32(a2 + (2.0 * toRight + seg) * w * seg);
                b2 = f32(b2 + (2.0 * x + seg) * w * seg);
            }
            r.VLeft[1] = f32(cdiv(a2, 2 * l) + r.VLeft[1]);
            r.VRight[1] = f32(-(cdiv(b2, 2 * l) + r.VRight[1]));
        }
        return;
    }

    // A span with an overhang at one end or both: the overhang moments are its end
    // moments.
    r.MLeft[1] = r.MRight[0];
    r.MRight[1] = r.MLeft[2];
    const int first = ln.findForward(1, s1);
    auto nextSpan = [&](int i) {
        ln.requireOnLine(i + 1, s2);
        return ln.nodeNo(i + 1) != s2;
    };
    float a = 0, b = 0;
    for (int i = first;; ++i) {
        // The load on the left support is no load of the span.
        const double load = i == first ? 0.0 : double(ln.nodeLoad(i));
        const double x = ln.dist(first, i);
        a = f32(a + load * (l - x));
        b = f32(b + load * x);
        if (!nextSpan(i)) break;
    }
    r.VLeft[1] = f32(cdiv(a, l));
    r.VRight[1] = f32(cdiv(b, l));
    float a2 = 0, b2 = 0;
    for (int i = first;; ++i) {
        const float x = ln.dist(first, i);
        const float seg = ln.dist(i, i + 1);
        const float toRight = f32(l - x - seg);
        const double w = ln.segLoad(i);
        a2 = f32(a2 + (2.0 * toRight + seg) * w * seg);
        b2 = f32(b2 + (2.0 * x + seg) * w * seg);
        if (!nextSpan(i)) break;
    }
    r.VLeft[1] = f32(cdiv(a2, 2 * l) + r.VLeft[1]);
    r.VRight[1] = f32(cdiv(b2, 2 * l) + r.VRight[1]);
    r.VLeft[1] = f32(cdiv(double(r.MRight[1]) - r.MLeft[1], l) + r.VLeft[1]);
    r.VRight[1] = f32(-(cdiv(double(r.MLeft[1]) - r.MRight[1], l) + r.VRight[1]));
}

}  // namespace dorvek
