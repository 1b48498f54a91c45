#include "plan/pileplan.h"

#include <cmath>

#include "plan/planshapes.h"

namespace dorvek {

namespace {

constexpr double kHalfCross = 0.1;  // m, half a pile cross

void pileCross(Surface& s, double px, double py) {
    s.line(px - kHalfCross, py, px + kHalfCross, py, Palette::LightRed);
    s.line(px, py - kHalfCross, px, py + kHalfCross, Palette::LightRed);
}

// The square outline of side L shared by one, four and five piles.
void squareOutline(Surface& s, const NodeCoord& c, float L) {
    const double h = L / 2.0;
    s.box(c.X - h, c.Y + h, c.X + h, c.Y - h, Palette::Black);
}

// The four corner piles of a square cap, S apart.
void cornerPiles(Surface& s, const NodeCoord& c, float S) {
    const double h = S / 2.0;
    pileCross(s, c.X - h, c.Y + h);
    pileCross(s, c.X - h, c.Y - h);
    pileCross(s, c.X + h, c.Y + h);
    pileCross(s, c.X + h, c.Y - h);
}

// The pen of a cap: 2 pixels while it draws, 1 after.
struct CapPen {
    Surface& s;
    explicit CapPen(Surface& surface) : s(surface) { s.setDrawWidth(2); }
    ~CapPen() { s.setDrawWidth(1); }
};

}  // namespace

void PileOneGr(Surface& s, const NodeCoord& c, float L) {
    CapPen pen(s);
    squareOutline(s, c, L);
    pileCross(s, c.X, c.Y);
}

void PileTwoGr(Surface& s, const NodeCoord& c, float L, float W, float S) {
    CapPen pen(s);
    s.box(c.X - L / 2.0, c.Y + W / 2.0, c.X + L / 2.0, c.Y - W / 2.0, Palette::Black);
    pileCross(s, c.X - S / 2.0, c.Y);
    pileCross(s, c.X + S / 2.0, c.Y);
}

void PileThreeGr(Surface& s, const NodeCoord& c, float L, float, float S, float E) {
    CapPen pen(s);
    const double X = c.X, Y = c.Y;
    // The piles stand on an equilateral triangle of side S whose centroid is the node; the
    // outline lies E outside it with its corners cut.
    const double h = std::sqrt(3.0) * S / 6.0;
    const double e = E / std::sqrt(3.0);
    const double base = Y - h - E, top = Y + 2.0 * h + E;
    s.line(X - L / 2.0, base, X + L / 2.0, base, Palette::Black);
    s.line(X - L / 2.0, base, X - S / 2.0 - 2.0 * e, Y - h, Palette::Black);
    s.line(X - S / 2.0 - 2.0 * e, Y - h, X - e, top, Palette::Black);
    s.line(X + L / 2.0, base, X + S / 2.0 + 2.0 * e, Y - h, Palette::Black);
    s.line(X + S / 2.0 + 2.0 * e, Y - h, X + e, top, Palette::Black);
    s.line(X + e, top, X - e, top, Palette::Black);
    pileCross(s, X - S / 2.0, Y - h);
    pileCross(s, X + S / 2.0, Y - h);
    pileCross(s, X, Y + 2.0 * h);
}

void PileFourGr(Surface& s, const NodeCoord& c, float L, float S) {
    CapPen pen(s);
    squareOutline(s, c, L);
    cornerPiles(s, c, S);
}

void PileFiveGr(Surface& s, const NodeCoord& c, float L, float S) {
    CapPen pen(s);
    squareOutline(s, c, L);
    pileCross(s, c.X, c.Y);
    cornerPiles(s, c, S);
}

void PlotPileFooting(const Project& p, Surface& s) {
    const PileCapRun& run = p.results().PileCaps;
    if (!run.exists()) return;
    for (int i = 1; i <= run.rowsShown(); ++i) {
        const PileCapRow row = run.row(i);
        // The node table may have changed since the run.
        if (!row.Cap || row.Node < 1 || !plan::nodeExists(p, row.Node)) continue;
        const PileFootingResult& r = *row.Cap;
        const NodeCoord c = p.model().Nodes[row.Node];
        s.setDrawWidth(2);
        s.box(c.X - plan::kHalfSquare, c.Y + plan::kHalfSquare, c.X + plan::kHalfSquare, c.Y - plan::kHalfSquare,
              Palette::Blue);
        s.setDrawWidth(1);
        const float L = r.CapLength, W = r.CapWidth, S = r.Spacing, E = r.EdgeDist;
        // Only a designed cap has an outline to show.
        if (r.Status == PileCapStatus::Designed) {
            switch (r.PileCount) {
                case 1: PileOneGr(s, c, L); break;
                case 2: PileTwoGr(s, c, L, W, S); break;
                case 3: PileThreeGr(s, c, L, W, S, E); break;
                case 4: PileFourGr(s, c, L, S); break;
                case 5: PileFiveGr(s, c, L, S); break;
                default: break;
            }
        }
        s.setTextColour(Palette::LightBlue);
        s.setFontSize(plan::kTextPoints);
        if (r.PileCount == 3)
            s.setCurrent(c.X + L / 2.0 + E / std::sqrt(3.0), c.Y - W / 3.0);
        else
            s.setCurrent(c.X + L / 2.0, c.Y - W / 2.0);
        s.text(r.Name);
    }
}

}  // namespace dorvek
