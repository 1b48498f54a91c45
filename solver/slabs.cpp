#include "solver/slabs.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/checked.h"
#include "common/codepage.h"
#include "common/runerror.h"
#include "model/references.h"
#include "model/rules.h"
#include "solver/materials.h"
#include "solver/stages.h"

namespace dorvek {

namespace {

constexpr double kStartThickness = 0.08;  // m
constexpr double kThicknessStep = 0.01;   // m

// -- corners --

NodeCoord CornerNode(const Project& p, int16_t node) {
    const NodeCoord c = PlanNode(p, node);
    if (!std::isfinite(c.X) || !std::isfinite(c.Y))
        raiseRunError(RunErrorKind::BadData, "node " + std::to_string(node) + " has no finite position");
    return c;
}

// -- continuity --

// One side of a slab on its line: the shared coordinate and its interval along the line.
struct SideEntry {
    float key;
    float a, b;
    int slab;
};

// The sides of one kind (all N sides, say) sorted by line and then by interval start,
// with the running largest interval end within each line: the sides that can overlap a
// query interval form one contiguous run found by two binary searches.
class SideIndex {
public:
    explicit SideIndex(std::vector<SideEntry> entries) : e_(std::move(entries)) {
        std::sort(e_.begin(), e_.end(), [](const SideEntry& x, const SideEntry& y) {
            if (x.key != y.key) return x.key < y.key;
            if (x.a != y.a) return x.a < y.a;
            return x.slab < y.slab;
        });
        maxB_.resize(e_.size());
        for (std::size_t i = 0; i < e_.size(); ++i) {
            const bool lineStart = i == 0 || e_[i - 1].key != e_[i].key;
            maxB_[i] = lineStart ? e_[i].b : std::max(maxB_[i - 1], e_[i].b);
        }
    }

    // Summed overlap with c1..c2 of the sides on line `key`, slab `self` left out, added
    // in slab order as a plain loop over all slabs would add them.
    double summed(float key, float c1, float c2, int self, std::vector<std::pair<int, double>>& hits) const {
        const auto [lo, hi] = std::equal_range(e_.begin(), e_.end(), key, KeyLess{});
        // Sides starting at or after c2 cannot overlap.
        const auto end = std::partition_point(lo, hi, [c2](const SideEntry& s) { return s.a < c2; });
        // Sides before the first whose running end passes c1 all end at or before c1.
        const std::size_t from = static_cast<std::size_t>(lo - e_.begin());
        const std::size_t to = static_cast<std::size_t>(end - e_.begin());
        const std::size_t first = static_cast<std::size_t>(
            std::partition_point(maxB_.begin() + static_cast<std::ptrdiff_t>(from),
                                 maxB_.begin() + static_cast<std::ptrdiff_t>(to),
                                 [c1](float m) { return m <= c1; }) -
            maxB_.begin());
        hits.clear();
        for (std::size_t i = first; i < to; ++i) {
            const SideEntry& s = e_[i];
            if (s.slab == self) continue;
            const double ov = static_cast<double>(std::min(s.b, c2)) - static_cast<double>(std::max(s.a, c1));
            if (ov > 0) hits.emplace_back(s.slab, ov);
        }
        if (hits.size() > 1) std::sort(hits.begin(), hits.end());
        double sum = 0;
        for (const auto& h : hits) sum += h.second;
        return sum;
    }

private:
    struct KeyLess {
        bool operator()(const SideEntry& s, float k) const { return s.key < k; }
        bool operator()(float k, const SideEntry& s) const { return k < s.key; }
    };
    std::vector<SideEntry> e_;
    std::vector<float> maxB_;
};

// -- coefficients --

// c0..c6 of p1..p15 (absent terms zero).
constexpr double kPoly[16][7] = {
    {0, 0, 0, 0, 0, 0, 0},
    {1.8947716, -10.4923074, 23.3596158, -24.3537997, 10.2775488, 0.4197035, -1.0725337},
    {1.1810206, -6.2189847, 13.1660626, -12.9389367, 5.0639921, 0.2169061, -0.4450605},
    {2.1718379, -12.8567584, 30.6613467, -34.3693089, 15.7441491, 0.5653468, -1.875615},
    {2.5455803, -15.8944465, 39.3385918, -45.5872858, 21.5683823, 0.7484081, -2.6882328},
    {1.1222564, -6.9300216, 17.2649866, -20.2243189, 9.6823438, 0.343984, -1.2382314},
    {1.1249303, -6.8253905, 16.6332529, -18.9245369, 8.7424728, 0.3171068, -1.0428365},
    {1.9677603, -12.3608981, 31.1229464, -36.7063071, 17.678214, 0.5993751, -2.2640927},
    {1.3654114, -7.8903312, 19.0024102, -21.6132496, 10.0580798, 0.3727742, -1.2460959},
    {0.0662835, -0.0197277, -0.0609405, 0.0939494, -0.0776498, 0.0321054, -0.0050203},
    {0.1008733, -0.036673, -0.0700962, 0.1080064, -0.0891976, 0.0368338, -0.0057466},
    {0.1325529, -0.0393518, -0.1221849, 0.1883512, -0.1556538, 0.0643443, -0.0100579},
    {0.0110789, -0.1010717, 1.2283207, -2.344077, 1.2861834, 0, 0},
    {0.0415277, -0.0913129, 1.1413963, -2.1617383, 1.1519506, 0, 0},
    {0.0082752, 0.2011583, -0.2802179, 0.1037844, 0, 0, 0},
    {0.020688, 0.2637986, -0.3724199, 0.1379333, 0, 0, 0},
};

// One span's columns of a class row: negative moment at a continuous side, at a
// discontinuous side, positive moment. Short-span cells name a polynomial, long-span
// cells hold the constant; 0 marks a cell the class never reaches.
struct ShortColumns {
    int negCont, negDisc, pos;
};
struct LongColumns {
    float negCont, negDisc, pos;
};
// Rows: classes 1..4, class 5 with m <= 0.8, class 5 with m > 0.8.
constexpr ShortColumns kShort[6] = {{1, 0, 2}, {3, 5, 4}, {8, 6, 7}, {11, 9, 10}, {0, 12, 13}, {0, 14, 15}};
constexpr LongColumns kLong[6] = {{0.033f, 0, 0.025f}, {0.041f, 0.021f, 0.031f}, {0.049f, 0.025f, 0.037f},
                                  {0.058f, 0.029f, 0.044f}, {0, 0.033f, 0.050f}, {0, 0.033f, 0.050f}};

}  // namespace

Table<SlabCorners> CheckedSlabCorners(const Project& p) {
    const int count = std::max<int>(p.model().Heading.SlabCount, 0);
    Table<SlabCorners> out(count);
    for (int i = 1; i <= count; ++i) {
        const SlabRecord& s = p.model().Slabs[i];
        SlabCorners& c = out[i];
        // The rule the slab editor accepts by.
        if (CheckSlabCorners(p, s) != SlabCornerFault::None)
            raiseRunError(RunErrorKind::BadData,
                          "slab " + std::to_string(i) + " does not have its corners I, J, K, L in place");
        c.I = CornerNode(p, s.NodeI);
        c.J = CornerNode(p, s.NodeJ);
        c.K = CornerNode(p, s.NodeK);
        c.L = CornerNode(p, s.NodeL);
    }
    return out;
}

Table<SideOverlaps> SummedSideOverlaps(const Table<SlabCorners>& corners) {
    const int count = corners.count();
    std::vector<SideEntry> nSides, sSides, wSides, eSides;
    nSides.reserve(static_cast<std::size_t>(count));
    sSides.reserve(static_cast<std::size_t>(count));
    wSides.reserve(static_cast<std::size_t>(count));
    eSides.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        const SlabCorners& c = corners[i];
        nSides.push_back({c.L.Y, c.L.X, c.K.X, i});
        sSides.push_back({c.I.Y, c.I.X, c.J.X, i});
        wSides.push_back({c.I.X, c.I.Y, c.L.Y, i});
        eSides.push_back({c.J.X, c.J.Y, c.K.Y, i});
    }
    const SideIndex nIndex(std::move(nSides)), sIndex(std::move(sSides)), wIndex(std::move(wSides)),
        eIndex(std::move(eSides));

    Table<SideOverlaps> out(std::max(count, 0));
    std::vector<std::pair<int, double>> hits;
    for (int i = 1; i <= count; ++i) {
        const SlabCorners& c = corners[i];
        SideOverlaps& o = out[i];
        o.S = nIndex.summed(c.I.Y, c.I.X, c.J.X, i, hits);
        o.N = sIndex.summed(c.L.Y, c.L.X, c.K.X, i, hits);
        o.W = eIndex.summed(c.I.X, c.I.Y, c.L.Y, i, hits);
        o.E = wIndex.summed(c.J.X, c.J.Y, c.K.Y, i, hits);
    }
    return out;
}

bool SideContinuous(double summedOverlap, double sideLength, int percentCont) {
    // The summed overlap of neighbours that tile the side equals its length exactly in
    // double; rounding only the required length to 32 bits could push it above.
    const float required = toSingle(percentCont / 100.0 * sideLength);
    return toSingle(summedOverlap) >= required;
}

const char* EdgeCaseText(unsigned d) {
    switch (d & 15u) {
        case 0: return "ช่วงพื้นภายใน";
        case kSideN: return "ไม่ต่อเนื่องด้าน N";
        case kSideS: return "ไม่ต่อเนื่องด้าน S";
        case kSideW: return "ไม่ต่อเนื่องด้าน W";
        case kSideE: return "ไม่ต่อเนื่องด้าน E";
        case kSideW | kSideE: return "ไม่ต่อเนื่องด้าน W, E";
        case kSideN | kSideS: return "ไม่ต่อเนื่องด้าน N, S";
        case kSideE | kSideS: return "ไม่ต่อเนื่องด้าน E, S";
        case kSideS | kSideW: return "ไม่ต่อเนื่องด้าน S, W";
        case kSideN | kSideE: return "ไม่ต่อเนื่องด้าน N, E";
        case kSideW | kSideN: return "ไม่ต่อเนื่องด้าน W, N";
        case kSideE | kSideS | kSideW: return "ไม่ต่อเนื่องด้าน E, S, W";
        case kSideS | kSideW | kSideN: return "ไม่ต่อเนื่องด้าน S, W, N";
        case kSideW | kSideN | kSideE: return "ไม่ต่อเนื่องด้าน W, N, E";
        case kSideN | kSideE | kSideS: return "ไม่ต่อเนื่องด้าน N, E, S";
        default: return "ไม่ต่อเนื่องทั้ง 4 ด้าน";
    }
}

std::optional<unsigned> EdgeCaseSides(std::string_view text) {
    for (unsigned d = 0; d < 16; ++d)
        if (text == EdgeCaseText(d)) return d;
    return std::nullopt;
}

int CoefficientClass(unsigned d) {
    int sides = 0;
    for (unsigned bit : {kSideN, kSideS, kSideW, kSideE})
        if (d & bit) ++sides;
    return sides + 1;
}

float ShortSpanCoefficient(int poly, double m) {
    if (poly < 1 || poly > 15) raiseSubscript(poly, 1, 15);
    const double x = std::max(m, 0.5);
    const double* c = kPoly[poly];
    double power = 1, sum = 0;
    for (int k = 0; k <= 6; ++k) {
        sum += c[k] * power;
        power *= x;
    }
    return toSingle(sum);
}

Fixed<float, 1, 6> MomentCoefficients(unsigned d, float m, bool groupAShort) {
    const int cls = CoefficientClass(d);
    const int row = cls < 5 ? cls - 1 : (m <= 0.8f ? 4 : 5);
    const ShortColumns& sc = kShort[row];
    const LongColumns& lc = kLong[row];
    // Coefficient of one position: its group's span, its moment, its side's continuity.
    auto coef = [&](bool shortSpan, bool positive, bool continuous) -> float {
        if (shortSpan) {
            const int poly = positive ? sc.pos : continuous ? sc.negCont : sc.negDisc;
            return ShortSpanCoefficient(poly, m);
        }
        return positive ? lc.pos : continuous ? lc.negCont : lc.negDisc;
    };
    const bool aShort = groupAShort, bShort = !groupAShort;
    Fixed<float, 1, 6> c;
    c[1] = coef(aShort, false, !(d & kSideN));
    c[2] = coef(aShort, false, !(d & kSideS));
    c[3] = coef(bShort, false, !(d & kSideW));
    c[4] = coef(bShort, false, !(d & kSideE));
    c[5] = coef(aShort, true, true);
    c[6] = coef(bShort, true, true);
    return c;
}

SlabSpanSteps SlabSpan(float lengthX, float lengthY, unsigned discontinuous, int barKind,
                       const DesignParameters& dp) {
    SlabSpanSteps v;
    v.S = lengthX > lengthY ? lengthY : lengthX;
    v.L = lengthX > lengthY ? lengthX : lengthY;
    v.m = toSingle(cdiv(v.S, v.L));
    v.C = MomentCoefficients(discontinuous, v.m, GroupAShort(lengthX, lengthY));
    v.Cmax = v.C[1];
    for (int k = 2; k <= 6; ++k) v.Cmax = std::max(v.Cmax, v.C[k]);
    const BarConstants bars = BarConstantsOfKind(dp, barKind, "slab");
    v.j = bars.j;
    v.R = bars.R;
    v.fs = bars.fs;
    v.MinSteelRatio = barKind == kBarRB ? 0.25 : 0.20;
    // A resistance that is not positive would never let the depth suffice.
    if (!(v.R > 0)) raiseRunError(RunErrorKind::BadData, "resistance factor R is not positive");
    return v;
}

SlabDepthSteps SlabDepth(const SlabSpanSteps& span, float t, float w, float cover) {
    SlabDepthSteps v;
    v.d = finite(static_cast<double>(t) - cover);
    v.Mmax = finite(static_cast<double>(span.Cmax) * w * (static_cast<double>(span.S) * span.S) * 1000.0);
    v.dreq = csqrt(cdiv(v.Mmax, span.R)) / 100.0;
    return v;
}

SlabSteps SlabThicknessSteps(const SlabSpanSteps& span, float t, float w, float cover) {
    SlabSteps v;
    static_cast<SlabSpanSteps&>(v) = span;
    static_cast<SlabDepthSteps&>(v) = SlabDepth(span, t, w, cover);
    const double s2 = static_cast<double>(span.S) * span.S;
    const double lever = span.fs * span.j * v.d;
    for (int k = 1; k <= 6; ++k) {
        v.M[k] = static_cast<double>(span.C[k]) * w * s2 * 1000.0;
        v.As[k] = toSingle(cdiv(v.M[k], lever));
    }
    v.AsMin = span.MinSteelRatio * (100.0 * t);
    return v;
}

namespace {

// The design of one cast-in-place slab into `r`.
void DesignSlab(const SlabRecord& s, const SlabCorners& c, const SideOverlaps& o, const ParameterBlock& par,
                const DesignParameters& dp, SlabResult& r) {
    float t = s.Thickness == 0 ? toSingle(kStartThickness) : s.Thickness;
    r.Thickness = t;

    const int pc = par.PercentCont;
    unsigned disc = 0;
    if (!SideContinuous(o.S, static_cast<double>(c.J.X) - c.I.X, pc)) disc |= kSideS;
    if (!SideContinuous(o.N, static_cast<double>(c.K.X) - c.L.X, pc)) disc |= kSideN;
    if (!SideContinuous(o.W, static_cast<double>(c.L.Y) - c.I.Y, pc)) disc |= kSideW;
    if (!SideContinuous(o.E, static_cast<double>(c.K.Y) - c.J.Y, pc)) disc |= kSideE;

    r.LengthX = toSingle(static_cast<double>(c.J.X) - c.I.X);
    r.LengthY = toSingle(std::fabs(static_cast<double>(c.K.Y) - c.J.Y));
    const SlabSpanSteps span = SlabSpan(r.LengthX, r.LengthY, disc, par.SlabMainType, dp);

    static const std::string oneWay = fixedText("ทางเดียว", 8), twoWay = fixedText("สองทาง", 8);
    r.SpanType = span.m < 0.5f ? oneWay : twoWay;
    r.EdgeCase = EdgeCaseText(disc);

    const double live = static_cast<double>(s.LiveLoad) + s.AddDeadLoad;  // t/sq.m
    for (;;) {
        r.Load = toSingle(live + ConcreteSelfWeight(1, t));
        if (SlabDepth(span, t, r.Load, par.Cover).DepthSuffices()) break;
        const float thicker = toSingle(static_cast<double>(t) + kThicknessStep);
        // A step that leaves the thickness as it was would repeat for ever.
        if (!(thicker > t)) raiseRunError(RunErrorKind::BadData, "slab thickness does not grow");
        t = thicker;
        if (t > kMaxSlabThickness) raiseRunError(RunErrorKind::BadData, "slab thickness passes 10 m");
        r.Thickness = t;
    }

    const SlabSteps steps = SlabThicknessSteps(span, t, r.Load, par.Cover);
    const double ab = BarArea(par.SlabMainDia);  // sq.cm
    for (int k = 1; k <= 6; ++k) r.As[k] = steps.SteelUsed(k);
    for (int k = 1; k <= 6; ++k) r.Spacing[k] = toSingle(cdiv(ab * 100.0, static_cast<double>(r.As[k]) * 100.0));
}

}  // namespace

void SlabSolve(Project& p) {
    const int count = std::max<int>(p.model().Heading.SlabCount, 0);
    p.results().SlabResults.reset(count);
    const Table<SlabCorners> corners = CheckedSlabCorners(p);
    const Table<SideOverlaps> overlaps = SummedSideOverlaps(corners);
    for (int i = 1; i <= count; ++i) {
        const SlabRecord& s = p.model().Slabs[i];
        SlabResult& r = p.results().SlabResults[i];
        // The thickness grows from the stored one towards 10 m; from outside 0..10 m it
        // would never reach a sound depth.
        if (!SlabThicknessInRange(s.Thickness))
            raiseRunError(RunErrorKind::BadData, "slab " + std::to_string(i) + " has a thickness outside 0..10 m");
        if (s.SlabKind != kSlabCastInPlace) {
            // Precast planks: only the load goes on to the beams.
            r.Load = toSingle(static_cast<double>(s.LiveLoad) + s.AddDeadLoad + ConcreteSelfWeight(1, s.Thickness));
            continue;
        }
        DesignSlab(s, corners[i], overlaps[i], p.model().Parameters, p.results().Design, r);
    }
}

}  // namespace dorvek
