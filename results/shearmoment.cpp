#include "results/shearmoment.h"

#include <cmath>
#include <string>

#include "common/checked.h"
#include "common/runerror.h"

namespace dorvek {

namespace {

// A product of two 32-bit reals stored as one, as the diagrams place their points.
float product(float a, float b) { return toSingle(double(a) * double(b)); }

double ShearY(float v, float scale) { return kShearBaseline - std::floor(product(v, scale)); }
double MomentY(float m, float scale) { return kMomentBaseline - roundHalfEven(product(m, scale)); }

// A pixel column must be one of the window's 16-bit positions: a part whose columns
// run beyond them has lengths that disagree with the line's.
double Column(double c) {
    if (!(c >= -32768 && c <= 32767)) raiseRunError(RunErrorKind::Overflow, "a diagram column out of range");
    return c;
}

// A stored value the diagrams draw; one that is not finite cannot be placed.
float Finite(float v) { return static_cast<float>(finite(v)); }

// The largest absolute value of the entries 0..last of the tables, the first of equal
// ones kept.
template <class... T>
float Largest(int last, const T&... tables) {
    float largest = 0;
    for (int i = 0; i <= last; ++i)
        for (const Table<float>* t : {&tables...})
            if (std::fabs(Finite((*t)[i])) > largest) largest = std::fabs((*t)[i]);
    return largest;
}

float ScaleFor(float largest) { return largest == 0 ? 0.0f : toSingle(kLargestOrdinate / double(largest)); }

void BuildShear(const BeamAnalysisResult& r, const ShearMomentDiagrams& d, PartDiagram& g) {
    const LinePart& part = g.part;
    const int m = part.segments;
    float start = 0;
    if (part.kind == PartKind::LeftOverhang)
        start = -part.pointLoad[1];  // the load at the free end
    else
        start = Finite(r.VLeft[part.entry]);
    // An overhang of one segment takes its stored length for that segment.
    LinePart walked = part;
    if (part.kind != PartKind::Span && m == 1)
        walked.segLength[1] = walked.endOffset[1] = Finite(r.SpanLength[part.entry]);
    const std::vector<ShearStep> steps = ShearWalk(walked, start);

    auto vertex = [&](double px, float at, float v) {
        g.shear.push_back({g.x0 + px, ShearY(v, d.shearScale), at, v});
    };
    g.shear.push_back({g.x0, double(kShearBaseline), 0, 0});
    vertex(0, 0, start);
    for (int k = 1; k <= m; ++k) {
        const double px = std::floor(product(d.xScale, walked.endOffset[k]));
        vertex(px, walked.endOffset[k], steps[k].before);
        if (k < m) vertex(px, walked.endOffset[k], steps[k].after);
    }
    g.farShear = steps[m].before;
    const DiagramPoint last = g.shear.back();
    g.shear.push_back({last.x, double(kShearBaseline), last.at, 0});

    if (part.kind == PartKind::Span) {
        g.marker = true;
        g.xMax = Finite(r.XMax[part.entry]);
        g.markerLength = std::floor(product(d.xScale, g.xMax));
    }
}

void BuildMoment(const BeamAnalysisResult& r, bool leftOverhang, const ShearMomentDiagrams& d, PartDiagram& g) {
    const LinePart& part = g.part;
    const bool left = part.kind == PartKind::LeftOverhang;
    const double m0 = left ? 0.0 : Finite(r.MLeft[part.entry]);
    const double v0 = left ? 0.0 : Finite(r.VLeft[part.entry]);
    g.moment.push_back({g.x0, MomentY(float(m0), d.momentScale), 0, float(m0)});

    std::vector<float> xi, values;
    for (int k = 1; k <= part.segments; ++k) {
        const float from = product(d.xScale, part.endOffset[k - 1]);
        const float to = product(d.xScale, part.endOffset[k]);
        // The overhang at the left counts its columns by floor, the other parts by
        // rounding.
        const double lo = left ? std::floor(from) + 1 : roundHalfEven(toSingle(double(from) + 1));
        const double hi = left ? std::floor(to) : roundHalfEven(to);
        if (hi < lo) continue;
        const int first = static_cast<int>(Column(lo)), last = static_cast<int>(Column(hi));
        xi.clear();
        for (int c = first; c <= last; ++c) xi.push_back(toSingle(double(c) / double(d.xScale)));
        values.assign(xi.size(), 0.0f);
        PartMoments(part, m0, v0, k, k, xi.data(), values.data(), static_cast<int>(xi.size()));
        for (std::size_t t = 0; t < xi.size(); ++t)
            g.moment.push_back({g.x0 + first + static_cast<double>(t), MomentY(Finite(values[t]), d.momentScale),
                                xi[t], values[t]});
    }
    const float end = part.endOffset[part.segments];
    PartMoments(part, m0, v0, part.segments, part.segments, &end, &g.farMoment, 1);
    Finite(g.farMoment);

    // The moment at each inner support is printed once, at the start of the span to its
    // right; the first support's only after a left overhang.
    g.startLabel = part.kind == PartKind::RightOverhang ||
                   (part.kind == PartKind::Span && (part.entry >= 2 || leftOverhang));
    if (part.kind == PartKind::Span) {
        g.maxLabel = true;
        g.mMax = Finite(r.MMax[part.entry]);
        g.maxLabelX = g.x0 + std::floor(product(d.xScale, Finite(r.XMax[part.entry])));
        g.maxLabelBottom = kMomentBaseline - std::floor(product(g.mMax, d.momentScale));
    }
}

}  // namespace

DiagramBand BandOf(int width, int height) {
    DiagramBand b;
    b.width = width;
    b.height = height;
    b.plotWidth = static_cast<int>(roundHalfEven(0.75 * width));
    b.plotLeft = static_cast<int>(roundHalfEven(0.05 * width));
    b.plotRight = b.plotLeft + b.plotWidth;
    return b;
}

ShearMomentDiagrams BuildShearMoment(const Project& p, int line, const DiagramBand& band) {
    const BeamAnalysisResult& r = p.results().BeamAnalysisResults[line];
    const int last = r.SpanCount + 1;
    ShearMomentDiagrams d;
    float total = 0;
    for (int i = 0; i <= last; ++i) total = toSingle(double(total) + double(r.SpanLength[i]));
    if (total == 0) return d;
    if (total < 0) raiseRunError(RunErrorKind::BadData, "beam line " + std::to_string(line) + " runs backwards");
    d.drawn = true;
    d.xScale = toSingle(band.plotWidth / double(total));
    d.shearScale = ScaleFor(Largest(last, r.VLeft, r.VRight));
    d.momentScale = ScaleFor(Largest(last, r.MLeft, r.MMax, r.MRight));

    int16_t startPx = 0;  // the running start of the parts, px from PlotLeft
    for (LinePart& part : FindLineParts(p, line)) {
        PartDiagram g;
        g.x0 = band.plotLeft + startPx;
        const float length = Finite(r.SpanLength[part.entry]);
        if (part.kind == PartKind::LeftOverhang)
            startPx = toInt16(product(d.xScale, length));
        else if (part.kind == PartKind::Span)
            startPx = toInt16(toSingle(double(product(d.xScale, length)) + startPx));
        g.part = std::move(part);
        BuildShear(r, d, g);
        BuildMoment(r, r.LeftOverhang, d, g);
        d.parts.push_back(std::move(g));
    }
    return d;
}

}  // namespace dorvek
