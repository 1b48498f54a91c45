#include "solver/beamdesign.h"

#include <cmath>
#include <string>

#include "common/runerror.h"
#include "common/checked.h"
#include "model/references.h"
#include "solver/stages.h"

namespace dorvek {

SteelAreas DesignMoment(float M, const BeamSection& s, const BarConstants& c) {
    if (M == 0) return {};
    const bool sagging = M > 0;
    const float d = toSingle(double(s.h) - (sagging ? s.bottomCover : s.topCover));
    const float dc = sagging ? s.topCover : s.bottomCover;  // depth of the compression steel
    const double absM = std::fabs(double(M));
    const float mc = toSingle(10.0 * c.R * s.b * d * d);
    float tension = 0, compression = 0;
    if (absM <= mc) {
        tension = toSingle(cdiv(1000.0 * absM, double(c.fs) * c.j * d));
    } else {
        const float as1 = toSingle(cdiv(1000.0 * mc, double(c.fs) * c.j * d));
        const float m2 = toSingle(absM - mc);
        float fsc = toSingle(cdiv(2.0 * c.fs * (c.k - cdiv(dc, d)), 1.0 - c.k));
        // Compression steel at or below the neutral axis carries nothing.
        if (!(fsc > 0))
            raiseRunError(RunErrorKind::BadData, "compression steel at or below the neutral axis");
        // Steel in compression cannot be stressed beyond the allowable tension.
        if (fsc > c.fs) fsc = c.fs;
        tension = toSingle(as1 + cdiv(1000.0 * m2, double(c.fs) * (double(d) - dc)));
        compression = toSingle(cdiv(1000.0 * m2, double(fsc) * (double(d) - dc)));
    }
    return sagging ? SteelAreas{tension, compression} : SteelAreas{compression, tension};
}

StirrupSpacings DesignShear(float V, const BeamSection& s, float fsRB, double vAllowed) {
    const float dv = toSingle(double(s.h) - s.bottomCover);
    const float vc = toSingle(vAllowed * (100.0 * s.b) * (100.0 * dv));
    const float vk = toSingle(1000.0 * std::fabs(double(V)));
    // Two legs of a stirrup of `db` mm stressed to fsRB over the depth dv.
    auto spacing = [&](int db) -> float {
        float sp;
        if (vk > vc) {
            sp = toSingle(cdiv(2.0 * BarArea(db) * fsRB * dv, double(vk) - vc));
            if (sp > double(dv) / 2) sp = toSingle(double(dv) / 2);
            if (sp > 0.3) sp = toSingle(0.3);
        } else {
            sp = toSingle(double(dv) / 2);
            if (double(dv) / 2 > 0.3) sp = toSingle(0.3);
        }
        return sp;
    };
    return {spacing(6), spacing(9), spacing(12)};
}

void BeamDesign(Project& p) {
    const int beams = p.Heading.BeamCount;
    for (int i = 1; i <= beams; ++i) {
        const BeamAnalysisResult& r = p.Results.BeamAnalysisResults[i];
        BeamDesignResult& out = p.Results.BeamDesignResults[i];
        const int firstIndex = r.LeftOverhang ? 0 : 1;
        const int lastIndex = r.RightOverhang ? r.SpanCount + 1 : r.SpanCount;
        if (firstIndex > lastIndex) continue;

        const BarConstants bars = BarKindConstants(p.Results.Design, p.Parameters.BeamMainType, "beam");
        const BeamSectionType& type = BeamLineSection(p, i);
        const BeamSection sec{type.Width, type.Depth, type.TopCover, type.BottomCover};
        // A section without width or depth would give negative steel and spacings.
        if (!(sec.b > 0) || !(double(sec.h) - sec.topCover > 0) || !(double(sec.h) - sec.bottomCover > 0))
            raiseRunError(RunErrorKind::BadData, "beam line " + std::to_string(i) + " has no effective section");

        const double vAllowed = AllowableBeamShearStress(p.Parameters.fcu);
        for (int s = firstIndex; s <= lastIndex; ++s) {
            const SteelAreas left = DesignMoment(r.MLeft[s], sec, bars);
            out.AsBotLeft[s] = left.bottom;
            out.AsTopLeft[s] = left.top;
            const SteelAreas right = DesignMoment(r.MRight[s], sec, bars);
            out.AsBotRight[s] = right.bottom;
            out.AsTopRight[s] = right.top;
            const SteelAreas mid = DesignMoment(r.MMax[s], sec, bars);
            out.AsBotMid[s] = mid.bottom;
            out.AsTopMid[s] = mid.top;

            const float fsRB = p.Results.Design.fsRB;
            const StirrupSpacings sl = DesignShear(r.VLeft[s], sec, fsRB, vAllowed);
            out.StirLeft6[s] = sl.s6;
            out.StirLeft9[s] = sl.s9;
            out.StirLeft12[s] = sl.s12;
            const StirrupSpacings sr = DesignShear(r.VRight[s], sec, fsRB, vAllowed);
            out.StirRight6[s] = sr.s6;
            out.StirRight9[s] = sr.s9;
            out.StirRight12[s] = sr.s12;
        }
    }
}

}  // namespace dorvek
