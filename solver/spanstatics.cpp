#include "solver/spanstatics.h"

#include <string>

#include "common/runerror.h"
#include "common/checked.h"

namespace dorvek {

namespace {

[[noreturn]] void unreadable(int line, const std::string& why) {
    raiseRunError(RunErrorKind::BadData, "beam line " + std::to_string(line) + ": " + why);
}

// The part of `segments` segments from line position `origin`; `firstLoad` tells whether
// the load at the origin acts on it (the free end of a left overhang).
LinePart MakePart(const LineReader& ln, int line, PartKind kind, int entry, int origin, int segments,
                  bool firstLoad) {
    if (segments < 1) unreadable(line, "a part without a segment");
    LinePart part;
    part.kind = kind;
    part.entry = entry;
    part.origin = origin;
    part.segments = segments;
    for (auto* v : {&part.pointLoad, &part.segLoad, &part.segLength, &part.endOffset})
        v->assign(static_cast<std::size_t>(segments) + 1, 0.0f);
    for (int k = 1; k <= segments; ++k) {
        const int pos = origin + k - 1;
        part.pointLoad[k] = k == 1 && !firstLoad ? 0.0f : ln.nodeLoad(pos);
        part.segLoad[k] = ln.segLoad(pos);
        part.segLength[k] = ln.dist(pos, pos + 1);
        part.endOffset[k] = ln.dist(origin, pos + 1);
        // The line runs from its first node towards increasing coordinate.
        if (part.endOffset[k] < part.endOffset[k - 1])
            raiseRunError(RunErrorKind::BadData, "beam line " + std::to_string(line) + " runs backwards");
    }
    return part;
}

// m[t] := op(m[t], xi[t]) for t = 0..n-1, computed in double and stored as a 32-bit
// real. The samples do not depend on one another; written four at a time so that the
// compiler can use packed arithmetic.
template <class Op>
void Sweep(float* __restrict m, const float* __restrict xi, int n, Op op) {
    int t = 0;
    for (; t + 4 <= n; t += 4) {
        const float v0 = static_cast<float>(op(double(m[t]), double(xi[t])));
        const float v1 = static_cast<float>(op(double(m[t + 1]), double(xi[t + 1])));
        const float v2 = static_cast<float>(op(double(m[t + 2]), double(xi[t + 2])));
        const float v3 = static_cast<float>(op(double(m[t + 3]), double(xi[t + 3])));
        m[t] = v0;
        m[t + 1] = v1;
        m[t + 2] = v2;
        m[t + 3] = v3;
    }
    for (; t < n; ++t) m[t] = static_cast<float>(op(double(m[t]), double(xi[t])));
}

}  // namespace

LinePart SpanPart(const LineReader& ln, int line, int span, SpanPositions at) {
    return MakePart(ln, line, PartKind::Span, span, at.left, at.right - at.left, false);
}

std::vector<LinePart> FindLineParts(const Project& p, int line) {
    const LineReader ln(p, line);
    const BeamAnalysisResult& r = p.results().BeamAnalysisResults[line];
    const BeamSupports& sup = p.results().BeamReactions[line];
    if (sup.SupportCount < 1 || r.SpanCount != sup.SupportCount - 1)
        unreadable(line, "the spans and the supports disagree");
    const int count = ln.nodeCount();
    if (ln.line().SegmentCount != count - 1) unreadable(line, "the segments and the nodes disagree");

    std::vector<LinePart> parts;
    if (r.LeftOverhang) {
        const int first = ln.findForward(1, sup.SupportNode[1]);
        parts.push_back(MakePart(ln, line, PartKind::LeftOverhang, 0, 1, first - 1, true));
    }
    int from = 1;
    for (int i = 1; i <= r.SpanCount; ++i) {
        const SpanPositions at = FindSpan(ln, sup, i, from);
        parts.push_back(SpanPart(ln, line, i, at));
        from = at.right;
    }
    if (r.RightOverhang) {
        const int16_t last = sup.SupportNode[sup.SupportCount];
        int left = count - 1;
        while (left >= 1 && ln.nodeNo(left) != last) --left;
        ln.requireOnLine(left, last);
        parts.push_back(MakePart(ln, line, PartKind::RightOverhang, r.SpanCount + 1, left, count - left, false));
    }
    return parts;
}

void PartMoments(const LinePart& g, double startMoment, double startShear, int jlo, int jhi, const float* xi,
                 float* m, int n) {
    Sweep(m, xi, n, [&](double, double at) { return startMoment + startShear * at; });
    // Point loads at the nodes left of the sample, nearest the origin first. The first
    // node of a part that starts at a support carries none.
    const int firstLoad = g.kind == PartKind::LeftOverhang ? 1 : 2;
    for (int j = jlo; j <= jhi; ++j)
        for (int i = firstLoad; i <= j; ++i) {
            const double pl = g.pointLoad[i], from = g.endOffset[i - 1];
            Sweep(m, xi, n, [&](double v, double at) { return v - pl * (at - from); });
        }
    // Uniform loads: whole segments to the left, then the part of the sample's own.
    for (int j = jlo; j <= jhi; ++j) {
        for (int i = 1; i <= j - 1; ++i) {
            const double wi = g.segLoad[i], ai = g.segLength[i], from = g.endOffset[i - 1];
            Sweep(m, xi, n, [&](double v, double at) { return v - wi * ai * (at - from - ai / 2); });
        }
        const double wj = g.segLoad[j], from = g.endOffset[j - 1];
        Sweep(m, xi, n, [&](double v, double at) {
            const double part = at - from;
            return v - wj * (part * part) / 2;
        });
    }
}

std::vector<ShearStep> ShearWalk(const LinePart& g, float start) {
    std::vector<ShearStep> steps(static_cast<std::size_t>(g.segments) + 1);
    float v = start;
    for (int k = 1; k <= g.segments; ++k) {
        v = toSingle(double(v) - double(toSingle(double(g.segLoad[k]) * double(g.segLength[k]))));
        steps[k].before = v;
        if (k < g.segments) v = toSingle(double(v) - double(g.pointLoad[k + 1]));
        steps[k].after = v;
    }
    return steps;
}

}  // namespace dorvek
