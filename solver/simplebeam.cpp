#include "solver/beamline_geometry.h"
#include "solver/beamsolvers.h"
#include "solver/beamstatics.h"

namespace dorvek {

void SimpleBeam(Project& p, int line) {
    const LineReader ln(p, line);
    BeamAnalysisResult& r = p.results().BeamAnalysisResults[line];
    const BeamSupports& sup = p.results().BeamReactions[line];
    const int n = ln.nodeCount();
    const int16_t s1 = sup.SupportNode[1];
    const int16_t s2 = sup.SupportNode[2];

    OverhangStatics(ln, r, s1, s2);

    const double l = r.SpanLength[1];
    if (!r.LeftOverhang && !r.RightOverhang) {
        // A span between the line's end nodes.
        r.MLeft[1] = 0;
        r.MRight[1] = 0;
        if (n == 2) {
            const double w = ln.segLoad(1);
            r.VLeft[1] = toSingle(w * l / 2);
            r.VRight[1] = toSingle(-(w * l / 2));
        } else if (n > 2) {
            const SpanShears s = SimpleSpanShears(ln, 1, n, l);
            r.VLeft[1] = s.left;
            r.VRight[1] = -s.right;
        }
        return;
    }

    // A span with an overhang at one end or both: the overhang moments are its end
    // moments.
    r.MLeft[1] = r.MRight[0];
    r.MRight[1] = r.MLeft[2];
    const SpanPositions span = FindSpan(ln, sup, 1, 1);
    SpanEndShears(SimpleSpanShears(ln, span.left, span.right, l), l, r, 1);
}

}  // namespace dorvek
