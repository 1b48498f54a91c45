/*
 * Turns each beam line's analysed moments and end shears into steel areas and stirrup spacings by
 * working-stress design. BeamDesign walks the lines and skips any line whose span range is empty.
 * For every other line it checks the section, then, for each span DesignedSpans returns, designs
 * the left, right and largest moments with DesignMoment and both end shears with DesignShear,
 * writing into BeamDesignResults. DesignMoment and DesignShear read nothing but their arguments.
 */
#include "solver/beamdesign.h"

#include <cmath>
#include <string>

#include "common/runerror.h"
#include "common/checked.h"
#include "model/references.h"
#include "solver/stages.h"

namespace dorvek {

void CheckBeamSection(const BeamSectionType& t, int line) {
    auto finite = [](float v) { return std::isfinite(v); };
    // Comparisons alone already reject NaN, since every comparison with NaN is false; the isfinite
    // tests are what reject an infinite width, depth or cover.
    const bool sound = finite(t.Width) && finite(t.Depth) && finite(t.TopCover) && finite(t.BottomCover) &&
                       t.Width > 0 && t.Depth > 0 && t.TopCover >= 0 && t.BottomCover >= 0 &&
                       t.TopCover < t.Depth && t.BottomCover < t.Depth;
    if (!sound)
        raiseRunError(RunErrorKind::BadData, "beam line " + std::to_string(line) +
                                                 ": its section needs a width, and a depth beyond its covers");
}

SpanRange DesignedSpans(const BeamAnalysisResult& r) {
    // Example: SpanCount 3 with only a right overhang gives 1..4, and with no overhangs 1..3;
    // SpanCount 0 with no overhangs gives 1..0, which BeamDesign skips.
    return {r.LeftOverhang ? 0 : 1, r.RightOverhang ? r.SpanCount + 1 : r.SpanCount};
}

SteelAreas DesignMoment(float M, const BeamSection& s, const BarConstants& c) {
    // A zero moment needs no steel, and returning here keeps the sign test below from picking a
    // face.
    if (M == 0) return {};
    const bool sagging = M > 0;
    // Effective depth runs to the tension steel: sagging puts it at the bottom, so the bottom
    // cover comes off; hogging takes off the top cover.
    const float d = toSingle(double(s.h) - (sagging ? s.bottomCover : s.topCover));
    const float dc = sagging ? s.topCover : s.bottomCover;  // depth of the compression steel
    const double absM = std::fabs(double(M));
    // Balanced capacity R b d^2 in t-m: R in ksc is 10 t/sq.m, hence the factor 10 with b and d in
    // m.
    const float mc = toSingle(10.0 * c.R * s.b * d * d);
    float tension = 0, compression = 0;
    if (absM <= mc) {
        // As = M / (fs j d), with 1000 M in kg-m over ksc and m giving sq.cm. Example: M 5, fs
        // 1200, j 0.87, d 0.45 gives 5000 / 469.8, about 10.64 sq.cm.
        tension = toSingle(cdiv(1000.0 * absM, double(c.fs) * c.j * d));
    } else {
        // Above capacity, as1 carries mc at lever arm j d and the excess m2 is carried by a steel
        // couple of lever arm d - dc.
        const float as1 = toSingle(cdiv(1000.0 * mc, double(c.fs) * c.j * d));
        const float m2 = toSingle(absM - mc);
        // Scales fs by the compression steel's distance from the neutral axis over the tension
        // steel's, times 2. Example: k 0.4, dc/d 0.1 gives 2 fs 0.3 / 0.6 = fs, kept by the cap
        // below.
        float fsc = toSingle(cdiv(2.0 * c.fs * (c.k - cdiv(dc, d)), 1.0 - c.k));
        // Compression steel at or below the neutral axis carries nothing.
        if (!(fsc > 0))
            raiseRunError(RunErrorKind::BadData, "compression steel at or below the neutral axis");
        // Steel in compression cannot be stressed beyond the allowable tension.
        if (fsc > c.fs) fsc = c.fs;
        tension = toSingle(as1 + cdiv(1000.0 * m2, double(c.fs) * (double(d) - dc)));
        compression = toSingle(cdiv(1000.0 * m2, double(fsc) * (double(d) - dc)));
    }
    // Hogging swaps the faces, so the tension area goes on top.
    return sagging ? SteelAreas{tension, compression} : SteelAreas{compression, tension};
}

StirrupSpacings DesignShear(float V, const BeamSection& s, float fsRB, double vAllowed) {
    // The shear depth takes off the bottom cover whatever the sign of V.
    const float dv = toSingle(double(s.h) - s.bottomCover);
    // Concrete capacity in kg: ksc times b and dv converted to cm.
    const float vc = toSingle(vAllowed * (100.0 * s.b) * (100.0 * dv));
    const float vk = toSingle(1000.0 * std::fabs(double(V)));
    // Two legs of a stirrup of `db` mm stressed to fsRB over the depth dv.
    auto spacing = [&](int db) -> float {
        float sp;
        if (vk > vc) {
            // Spacing = 2 Ab fsRB dv / (V - Vc); sq.cm times ksc gives kg, so kg over kg leaves
            // the units of dv, m.
            sp = toSingle(cdiv(2.0 * BarArea(db) * fsRB * dv, double(vk) - vc));
            // The dv/2 cap applies first, then the 0.3 m cap, so the smaller of the two wins.
            if (sp > double(dv) / 2) sp = toSingle(double(dv) / 2);
            if (sp > 0.3) sp = toSingle(0.3);
        } else {
            // Concrete alone carries the shear: dv 0.5 gives 0.25 m, dv 0.8 gives 0.3 m.
            sp = toSingle(double(dv) / 2);
            if (double(dv) / 2 > 0.3) sp = toSingle(0.3);
        }
        return sp;
    };
    return {spacing(6), spacing(9), spacing(12)};
}

void BeamDesign(Project& p) {
    const int beams = p.model().Heading.BeamCount;
    for (int i = 1; i <= beams; ++i) {
        const BeamAnalysisResult& r = p.results().BeamAnalysisResults[i];
        BeamDesignResult& out = p.results().BeamDesignResults[i];
        const SpanRange spans = DesignedSpans(r);
        // An empty range skips the line before its section is checked.
        if (spans.first > spans.last) continue;

        const BarConstants bars = BarConstantsOfKind(p.results().Design, p.model().Parameters.BeamMainType, "beam");
        const BeamSectionType& type = BeamLineSection(p, i);
        CheckBeamSection(type, i);
        const BeamSection sec{type.Width, type.Depth, type.TopCover, type.BottomCover};

        // Depends only on fcu, so every line gets the same value.
        const double vAllowed = AllowableBeamShearStress(p.model().Parameters.fcu);
        for (int s = spans.first; s <= spans.last; ++s) {
            const SteelAreas left = DesignMoment(r.MLeft[s], sec, bars);
            out.AsBotLeft[s] = left.bottom;
            out.AsTopLeft[s] = left.top;
            const SteelAreas right = DesignMoment(r.MRight[s], sec, bars);
            out.AsBotRight[s] = right.bottom;
            out.AsTopRight[s] = right.top;
            // MMax is the largest span moment, so the mid steel serves the span's maximum rather
            // than its middle point.
            const SteelAreas mid = DesignMoment(r.MMax[s], sec, bars);
            out.AsBotMid[s] = mid.bottom;
            out.AsTopMid[s] = mid.top;

            const float fsRB = p.results().Design.fsRB;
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
