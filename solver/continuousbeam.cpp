#include <vector>

#include "common/runerror.h"
#include "solver/beamline_geometry.h"
#include "solver/beamsolvers.h"
#include "solver/beamstatics.h"
#include "solver/jointmatrix.h"

namespace dorvek {

namespace {

struct EndMoments {
    float left = 0;   // counter-clockwise positive
    float right = 0;
};

}  // namespace

void ContinuousBeam(Project& p, int line) {
    const LineReader ln(p, line);
    BeamAnalysisResult& r = p.results().BeamAnalysisResults[line];
    const BeamSupports& sup = p.results().BeamReactions[line];
    const int spans = r.SpanCount;
    const int16_t firstSupport = sup.SupportNode[1];
    const int16_t lastSupport = sup.SupportNode[spans + 1];

    std::vector<EndMoments> fem(static_cast<std::size_t>(spans) + 2);

    OverhangStatics(ln, r, firstSupport, lastSupport);
    // An overhang is a known moment at its end support.
    if (r.LeftOverhang) fem[0].right = r.MRight[0];
    if (r.RightOverhang) fem[static_cast<std::size_t>(spans) + 1].left = -r.MLeft[spans + 1];

    // Fixed-end moments of the spans.
    {
        int from = 1;
        for (int i = 1; i <= spans; ++i) {
            const SpanPositions e = FindSpan(ln, sup, i, from);
            from = e.right;
            const double len = r.SpanLength[i];
            const double len2 = len * len;
            float fl = 0, fr = 0;
            for (int k = e.left; k < e.right; ++k) {
                const double a = ln.dist(e.left, k);
                const double load = k == e.left ? 0.0 : double(ln.nodeLoad(k));
                const double b = toSingle(len - a);
                fl = toSingle(fl + b * b * (a * load));
                fr = toSingle(fr + a * a * (b * load));
            }
            fl = toSingle(cdiv(fl, len2));
            fr = toSingle(cdiv(fr, len2));
            float ul = 0, ur = 0;
            for (int k = e.left; k < e.right; ++k) {
                const double a = ln.dist(e.left, k);
                const double a2 = ln.dist(e.left, k + 1);
                const double sq = a2 * a2 - a * a;
                const double cube = a2 * a2 * a2 - a * a * a;
                const double fourth = (a2 * a2) * (a2 * a2) - (a * a) * (a * a);
                const double w = ln.segLoad(k);
                ul = toSingle(ul + w * (6.0 * len * len * sq - 8.0 * len * cube + 3.0 * fourth));
                ur = toSingle(ur + w * (4.0 * len * cube - 3.0 * fourth));
            }
            ul = toSingle(cdiv(ul, 12.0 * len2));
            ur = toSingle(cdiv(ur, 12.0 * len2));
            fem[i].left = toSingle(double(ul) + fl);
            fem[i].right = toSingle(-(double(ur) + fr));
        }
    }

    // Joint loads, one joint per support.
    const int joints = spans + 1;
    std::vector<float> q(static_cast<std::size_t>(joints) + 1);
    for (int j = 1; j <= joints; ++j) {
        const float f = toSingle(double(fem[j].left) + fem[j - 1].right);
        q[j] = toSingle(-double(f));
    }

    // Member stiffness: 4EI/L at the near end, 2EI/L at the far end. EI is relative and
    // the same for every span, so a line entered with several sections takes 1 as well.
    struct Stiffness {
        float k1 = 0, k2 = 0, k3 = 0, k4 = 0;
    };
    std::vector<Stiffness> st(static_cast<std::size_t>(spans) + 2);
    const float ei = 1.0f;
    for (int i = 1; i <= spans; ++i) {
        const float t = toSingle(cdiv(double(ei) + ei, r.SpanLength[i]));
        st[i].k1 = toSingle(double(t) + t);
        st[i].k2 = t;
        st[i].k3 = st[i].k2;
        st[i].k4 = st[i].k1;
    }

    // Joint stiffness matrix (0-based storage of joints 1..joints), then its inverse.
    // A line of some ten thousand supports needs gigabytes here; without them the run
    // fails through its one failure path like any other.
    std::vector<float> km(static_cast<std::size_t>(joints) * joints, 0.0f);
    auto at = [&](int row, int col) -> float& {
        return km[static_cast<std::size_t>(row - 1) * joints + (col - 1)];
    };
    for (int j = 1; j <= joints; ++j) {
        at(j, j) = toSingle(double(st[j].k1) + st[j - 1].k4);
        if (j + 1 <= joints) at(j, j + 1) = st[j].k2;
        if (j - 1 >= 1) at(j, j - 1) = st[j - 1].k3;
    }
    InvertJointMatrix(km, joints);

    // Joint rotations.
    std::vector<float> theta(static_cast<std::size_t>(joints) + 1);
    for (int j = 1; j <= joints; ++j) {
        float s = 0;
        for (int c = 1; c <= joints; ++c) s = toSingle(s + double(q[c]) * at(j, c));
        theta[j] = s;
    }

    // Bending moments at the span ends.
    for (int i = 1; i <= spans; ++i) {
        r.MLeft[i] = toSingle(-((double(theta[i + 1]) * st[i].k2 + double(theta[i]) * st[i].k1) +
                           fem[i].left));
        r.MRight[i] = toSingle((double(st[i].k4) * theta[i + 1] + double(st[i].k3) * theta[i]) +
                          fem[i].right);
    }

    // End shears: simple-beam shears of the span loads plus the end-moment term.
    int from = 1;
    for (int i = 1; i <= spans; ++i) {
        const SpanPositions e = FindSpan(ln, sup, i, from);
        from = e.right;
        const double len = r.SpanLength[i];
        SpanEndShears(SimpleSpanShears(ln, e.left, e.right, len), len, r, i);
    }
}

}  // namespace dorvek
