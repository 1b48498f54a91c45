#pragma once
// An independent calculation of a continuous beam in double precision, for checking
// the program's: slopes of each simply supported span by Gauss quadrature of its
// moment curve, compatibility at the interior supports solved by elimination with
// partial pivoting, the overhangs by statics. It shares no code with the program.
#include <vector>

namespace dorvek::test {

struct RefUniform {
    double w, a, b;  // T/m, start from the span's left end (m), loaded length (m)
};
struct RefPoint {
    double p, d;  // t, m from the span's left end
};
struct RefSpan {
    double L = 0;
    std::vector<RefUniform> uniform;
    std::vector<RefPoint> point;
    double total() const;  // t
};

// spans[0] the left overhang, spans[1..n] the interior spans, spans[n + 1] the right
// overhang; an absent overhang has L = 0 and no load.
struct RefBeam {
    std::vector<RefSpan> spans;
    int n() const { return static_cast<int>(spans.size()) - 2; }
};

struct RefResult {
    std::vector<double> Msup;      // 0..n, sagging positive
    std::vector<double> Reaction;  // 1..n + 1 (slot 0 unused), upward positive
    std::vector<double> Vleft;     // 1..n, shear just inside the left end of span i
};

RefResult SolveReference(const RefBeam& beam);

// Moment of a simply supported span at x (sagging positive).
double SimpleSpanMoment(const RefSpan& s, double x);
// Shear of a simply supported span just right of x.
double SimpleSpanShear(const RefSpan& s, double x);
// Moment in an overhang at x from its free end (hogging, so not above 0); `fromRight`
// for the right overhang, whose loads are measured from its supported end.
double OverhangMoment(const RefSpan& s, double x, bool fromRight);

}  // namespace dorvek::test
