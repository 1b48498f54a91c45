#include <new>
#include <vector>

#include "common/runerror.h"
#include "solver/beamline_geometry.h"
#include "solver/beamsolvers.h"
#include "solver/jointmatrix.h"

namespace dorvek {

namespace {

struct EndMoments {
    float left = 0;   // counter-clockwise positive
    float right = 0;
};

// The positions of span i: its left support, found from `from` on, and the first
// position after it holding the right support.
struct SpanEnds {
    int left = 0;
    int right = 0;
};

SpanEnds findSpan(const LineReader& ln, const BeamSupports& sup, int span, int from) {
    SpanEnds e;
    e.left = ln.findForward(from, sup.SupportNode[span]);
    e.right = ln.findForward(e.left + 1, sup.SupportNode[span + 1]);
    return e;
}

}  // namespace

void ContinuousBeam(Project& p, int line) {
    const LineReader ln(p, line);
    BeamAnalysisResult& r = p.Results.BeamAnalysisResults[line];
    const BeamSupports& sup = p.Results.BeamReactions[line];
    const int spans = r.SpanCount;
    const int m = ln.nodeCount();
    const int16_t firstSupport = sup.SupportNode[1];
    const int16_t lastSupport = sup.SupportNode[spans + 1];

    std::vector<EndMoments> fem(static_cast<std::size_t>(spans) + 2);

    auto nextLeft = [&](int i) {
        ln.requireOnLine(i + 1, firstSupport);
        return ln.nodeNo(i + 1) != firstSupport;
    };
    auto nextRight = [&](int i) {
        ln.requireOnLine(i - 1, lastSupport);
        return ln.nodeNo(i - 1) != lastSupport;
    };

    // Left overhang shears.
    if (r.LeftOverhang) {
        r.VLeft[0] = f32(-double(ln.nodeLoad(1)));
        float loads = 0, segs = 0;
        for (int k = 1;; ++k) {
            loads = f32(double(loads) + ln.nodeLoad(k));
            if (!nextLeft(k)) break;
        }
        for (int k = 1;; ++k) {
            segs = f32(segs + double(ln.segLoad(k)) * ln.dist(k, k + 1));
            if (!nextLeft(k)) break;
        }
        r.VRight[0] = f32(-(double(loads) + segs));
    }

    // Right overhang shears.
    if (r.RightOverhang) {
        r.VRight[spans + 1] = ln.nodeLoad(m);
        float loads = 0, segs = 0;
        for (int k = m;; --k) {
            loads = f32(double(loads) + ln.nodeLoad(k));
            if (!nextRight(k)) break;
        }
        for (int k = m;; --k) {
            segs = f32(segs + double(ln.segLoad(k - 1)) * ln.dist(k - 1, k));
            if (!nextRight(k)) break;
        }
        r.VLeft[spans + 1] = f32(double(loads) + segs);
    }

    // Left overhang moment: a known moment at the first support.
    if (r.LeftOverhang) {
        const double l0 = r.SpanLength[0];
        float m0 = 0;
        for (int k = 1;; ++k) {
            m0 = f32(m0 + double(ln.nodeLoad(k)) * (l0 - ln.dist(1, k)));
            if (!nextLeft(k)) break;
        }
        for (int k = 1;; ++k) {
            const double c = ln.dist(k, k + 1);
            m0 = f32(m0 + double(ln.segLoad(k)) * c * (0.5 * c + (l0 - ln.dist(1, k) - c)));
            if (!nextLeft(k)) break;
        }
        r.MRight[0] = f32(-double(m0));
        fem[0].right = f32(-double(m0));
    }

    // Right overhang moment: a known moment at the last support.
    if (r.RightOverhang) {
        const double lr = r.SpanLength[spans + 1];
        float mr = 0;
        for (int k = m;; --k) {
            mr = f32(mr + double(ln.nodeLoad(k)) * (lr - ln.dist(k, m)));
            if (!nextRight(k)) break;
        }
        for (int k = m;; --k) {
            const double c = ln.dist(k - 1, k);
            mr = f32(mr + double(ln.segLoad(k - 1)) * c * (0.5 * c + (lr - ln.dist(k, m) - c)));
            if (!nextRight(k)) break;
        }
        r.MLeft[spans + 1] = f32(-double(mr));
        fem[static_cast<std::size_t>(spans) + 1].left = mr;
    }

    // Fixed-end moments of the spans.
    {
        int from = 1;
        for (int i = 1; i <= spans; ++i) {
            const SpanEnds e = findSpan(ln, sup, i, from);
            from = e.right;
            const double len = r.SpanLength[i];
            const double len2 = len * len;
            float fl = 0, fr = 0;
            for (int k = e.left; k < e.right; ++k) {
                const double a = ln.dist(e.left, k);
                const double load = k == e.left ? 0.0 : double(ln.nodeLoad(k));
                const double b = f32(len - a);
                fl = f32(fl + b * b * (a * load));
                fr = f32(fr + a * a * (b * load));
            }
            fl = f32(cdiv(fl, len2));
            fr = f32(cdiv(fr, len2));
            float ul = 0, ur = 0;
            for (int k = e.left; k < e.right; ++k) {
                const double a = ln.dist(e.left, k);
                const double a2 = ln.dist(e.left, k + 1);
                const double sq = a2 * a2 - a * a;
                const double cube = a2 * a2 * a2 - a * a * a;
                const double fourth = (a2 * a2) * (a2 * a2) - (a * a) * (a * a);
                const double w = ln.segLoad(k);
                ul = f32(ul + w * (6.0 * len * len * sq - 8.0 * len * cube + 3.0 * fourth));
                ur = f32(ur + w * (4.0 * len * cube - 3.0 * fourth));
            }
            ul = f32(cdiv(ul, 12.0 * len2));
            ur = f32(cdiv(ur, 12.0 * len2));
            fem[i].left = f32(double(ul) + fl);
            fem[i].right = f32(-(double(ur) + fr));
        }
    }

    // Joint loads, one joint per support.
    const int joints = spans + 1;
    std::vector<float> q(static_cast<std::size_t>(joints) + 1);
    for (int j = 1; j <= joints; ++j) {
        const float f = f32(double(fem[j].left) + fem[j - 1].right);
        q[j] = f32(-double(f));
    }

    // Member stiffness: 4EI/L at the near end, 2EI/L at the far end. EI is relative and
    // the same for every span, so a line entered with several sections takes 1 as well.
    struct Stiffness {
        float k1 = 0, k2 = 0, k3 = 0, k4 = 0;
    };
    std::vector<Stiffness> st(static_cast<std::size_t>(spans) + 2);
    const float ei = 1.0f;
    for (int i = 1; i <= spans; ++i) {
        const float t = f32(cdiv(double(ei) + ei, r.SpanLength[i]));
        st[i].k1 = f32(double(t) + t);
        st[i].k2 = t;
        st[i].k3 = st[i].k2;
        st[i].k4 = st[i].k1;
    }

    // Joint stiffness matrix (0-based storage of joints 1..joints), then its inverse.
    // A line of some ten thousand supports needs gigabytes here; without them the run
    // fails like any other.
    std::vector<float> km;
    try {
        km.assign(static_cast<std::size_t>(joints) * joints, 0.0f);
    } catch (const std::bad_alloc&) {
        raise(RunErrorKind::Overflow, "joint matrix too large");
    }
    auto at = [&](int row, int col) -> float& {
        return km[static_cast<std::size_t>(row - 1) * joints + (col - 1)];
    };
    for (int j = 1; j <= joints; ++j) {
        at(j, j) = f32(double(st[j].k1) + st[j - 1].k4);
        if (j + 1 <= joints) at(j, j + 1) = st[j].k2;
        if (j - 1 >= 1) at(j, j - 1) = st[j - 1].k3;
    }
    InvertJointMatrix(km, joints);

    // Joint rotations.
    std::vector<float> theta(static_cast<std::size_t>(joints) + 1);
    for (int j = 1; j <= joints; ++j) {
        float s = 0;
        for (int c = 1; c <= joints; ++c) s = f32(s + double(q[c]) * at(j, c));
        theta[j] = s;
    }

    // Bending moments at the span ends.
    for (int i = 1; i <= spans; ++i) {
        r.MLeft[i] = f32(-((double(theta[i + 1]) * st[i].k2 + double(theta[i]) * st[i].k1) +
                           fem[i].left));
        r.MRight[i] = f32((double(st[i].k4) * theta[i + 1] + double(st[i].k3) * theta[i]) +
                          fem[i].right);
    }

    // End shears: simple-beam shears of the span loads plus the end-moment term.
    int from = 1;
    for (int i = 1; i <= spans; ++i) {
        const SpanEnds e = findSpan(ln, sup, i, from);
        from = e.right;
        const double len = r.SpanLength[i];
        float sl = 0, sr = 0;
        for (int k = e.left; k < e.right; ++k) {
            const double a = ln.dist(e.left, k);
            const double load = k == e.left ? 0.0 : double(ln.nodeLoad(k));
            sl = f32(sl + (len - a) * load);
            sr = f32(sr + a * load);
        }
        r.VLeft[i] = f32(cdiv(sl, len));
        r.VRight[i] = f32(cdiv(sr, len));
        float sl2 = 0, sr2 = 0;
        for (int k = e.left; k < e.right; ++k) {
            const float a = ln.dist(e.left, k);
            const float c = ln.dist(k, k + 1);
            const float g = f32(len - a - c);
            const double w = ln.segLoad(k);
            sl2 = f32(sl2 + (2.0 * g + c) * w * c);
            sr2 = f32(sr2 + (2.0 * a + c) * w * c);
        }
        r.VLeft[i] = f32(double(r.VLeft[i]) + cdiv(sl2, 2 * len));
        r.VRight[i] = f32(double(r.VRight[i]) + cdiv(sr2, 2 * len));
        r.VLeft[i] = f32(cdiv(double(r.MRight[i]) - r.MLeft[i], len) + r.VLeft[i]);
        r.VRight[i] = f32(-(cdiv(double(r.MLeft[i]) - r.MRight[i], len) + r.VRight[i]));
    }
}

}  // namespace dorvek
