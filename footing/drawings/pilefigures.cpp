/*
 * Draws the plan-and-section detail figure of a designed pile cap on a twip surface, picked by
 * pile count, and records which number patterns a drawn figure leaves behind. GraphicPF always
 * clears the area first, then hands the record to one Plot function. The two-, four- and five-pile
 * figures lay out on the fixed plan box kPileCapPlanBox; the three-pile figure works out its own
 * box around a pile triangle. Each Plot function draws in the same order: plan outline, column box
 * and pile marks, then dimension lines, then the section through DrawCapSection, then the text
 * labels. The anonymous helpers hold the geometry that the square caps share.
 */
#include "footing/drawings/pilefigures.h"

#include <cmath>
#include <string>

#include "common/checked.h"
#include "common/numtext.h"
#include "footing/drawings/pilecapdraw.h"

namespace dorvek {

// Sets the scale before clearing, so the clear and every later coordinate are in twips.
void ClearPileCapArea(Surface& s) {
    s.setPageScale(PageUnit::Twips);
    s.setBackground(kFootingDetailBackground);
    s.clear();
}

PileFigure GraphicPF(const PileFootingResult& r, Surface& s) {
    // The area is cleared before the status check, so a cap that is not designed still leaves an
    // empty blue area behind.
    ClearPileCapArea(s);
    if (r.Status != PileCapStatus::Designed) return PileFigure::None;
    switch (r.PileCount) {
        case 1:
            // A one-pile cap with any other bar count returns None after the clear and draws
            // nothing.
            if (r.Bars != 8 && r.Bars != 16) return PileFigure::None;
            PlotOnePile(r, s);
            return r.Bars == 8 ? PileFigure::OnePile8Bars : PileFigure::OnePile16Bars;
        case 2: PlotTwoPile(r, s); return PileFigure::TwoPile;
        case 3: PlotThreePile(r, s); return PileFigure::ThreePile;
        case 4: PlotFourPile(r, s); return PileFigure::FourPile;
        case 5: PlotFivePile(r, s); return PileFigure::FivePile;
        default: return PileFigure::None;
    }
}

// A caller passes GraphicPF's result here; None leaves both patterns as they were.
void LeaveFigureFormats(PileFigure figure, DisplayFormats& formats) {
    if (figure == PileFigure::None) return;
    formats.FmtDim = "0.00";
    if (figure == PileFigure::ThreePile) formats.FmtSF = "0.00";
}

using namespace pilecap;

namespace {

// The column box of a cap on two, four or five piles, with the places of its labels.
struct ColumnPlace {
    // The column outline in plan, drawn with DrawBox.
    PlanBox box;
    // Passed unchanged to ColumnLabels as the anchors of the column's two size labels.
    double cxTop, cyLeft;
};
// Column box for the caps laid out on kPileCapPlanBox, by the column's shape. The Square case
// breaks out of the switch to the shared return below, so it gets the same box as any value the
// switch does not name.
ColumnPlace SquarePlanColumn(ColumnShape shape) {
    switch (shape) {
        case ColumnShape::Wide: return {{8800, 2000, 9600, 2600}, 2650, 9650};
        case ColumnShape::Tall: return {{8900, 1900, 9500, 2700}, 2750, 9550};
        case ColumnShape::Square: break;
    }
    return {{8900, 2000, 9500, 2600}, 2620, 9550};
}

// The cap width's dimension line left of the plan with its extension lines.
void LeftDimension(Surface& s, const FootingDrawLayout& g) {
    const double X1 = g.PlanBoxX1, Y1 = g.PlanBoxY1, Y2 = g.PlanBoxY2;
    // The dimension line runs 50 past each edge; the two extension lines stop 100 short of the
    // outline.
    s.line(X1 - 750, Y1 - 50, X1 - 750, Y2 + 50, kConcrete);
    s.line(X1 - 800, Y1, X1 - 100, Y1, kConcrete);
    s.line(X1 - 800, Y2, X1 - 100, Y2, kConcrete);
}

// The pile rows' dimension line right of the plan, with ticks from X2 + 100 to tickEnd.
void RightDimension(Surface& s, const FootingDrawLayout& g, std::initializer_list<double> ticks, double tickEnd) {
    const double X2 = g.PlanBoxX2, Y1 = g.PlanBoxY1, Y2 = g.PlanBoxY2;
    s.line(X2 + 150, Y1 - 50, X2 + 150, Y2 + 50, kConcrete);
    for (double y : ticks) s.line(X2 + 100, y, tickEnd, y, kConcrete);
}

// Along x above a square plan: the overall line with its extension lines, then the chain
// line with ticks at the pile columns.
void TopDimensions(Surface& s, const FootingDrawLayout& g, std::initializer_list<double> ticks) {
    const double X1 = g.PlanBoxX1, X2 = g.PlanBoxX2, Y1 = g.PlanBoxY1;
    // Overall line at Y1 − 450 and chain line at Y1 − 170. Both extension lines run from Y1 − 500
    // to Y1 − 120, so they cross both lines.
    s.line(X1 - 50, Y1 - 450, X2 + 50, Y1 - 450, kConcrete);
    s.line(X1, Y1 - 500, X1, Y1 - 120, kConcrete);
    s.line(X2, Y1 - 500, X2, Y1 - 120, kConcrete);
    s.line(X1 - 50, Y1 - 170, X2 + 50, Y1 - 170, kConcrete);
    // Each tick spans 50 either side of the chain line.
    for (double x : ticks) s.line(x, Y1 - 220, x, Y1 - 120, kConcrete);
}

// The plan of a square cap on four or five piles: its outline, the column box, the pile
// centre marks, the dimensions along x above it with ticks at the pile columns, the cap
// width's on the left and the pile rows' on the right.
void SquareCapPlan(Surface& s, const FootingDrawLayout& g, const PlanBox& column, std::initializer_list<WorldPoint> piles,
                   double arm, std::initializer_list<double> columns, std::initializer_list<double> rows) {
    s.box(g.PlanBoxX1, g.PlanBoxY1, g.PlanBoxX2, g.PlanBoxY2, kConcrete);
    DrawBox(s, column, kConcrete);
    for (const WorldPoint& c : piles) CrossMark(s, c.x, c.y, arm, kConcrete);
    TopDimensions(s, g, columns);
    LeftDimension(s, g);
    // The row ticks end at X2 + 250, 100 past the dimension line.
    RightDimension(s, g, rows, g.PlanBoxX2 + 250);
}

// A bar note of the caps on two, four and five piles: count, kind, diameter, " mm"; the
// kind left out, not the note, when it is neither RB nor DB.
std::string CapBarNote(int bars, const PileFootingResult& r) {
    // BarKindText picks one of the two kind texts by r.BarType. The count comes from the argument,
    // so the two-pile figure can pass Bars and Bars2 with the same type and diameter.
    return numberText(bars) + BarKindText(r.BarType, " - RB ", " - DB ") + numberText(r.BarDia) + " mm";
}

// The note of the bottom bars of four and five piles: the bar note and " #".
std::string SquareCapBarNote(const PileFootingResult& r) { return CapBarNote(r.Bars, r) + " #"; }

// The section of a square cap on four or five piles: the column cut at Y2 + 400 with six
// ties, one bar layer, the bars' leader to both directions' bars, the pile leader across
// from the outer piles' centres, `inset` inside the cap's sides.
SectionParams SquareCapSection(const FootingDrawLayout& g, std::vector<PileSpan> piles, double inset) {
    // `piles` is taken by value and moved in. Callers set the remaining SectionParams flags on the
    // returned value before DrawCapSection.
    const double X1 = g.PlanBoxX1, X2 = g.PlanBoxX2, Y2 = g.PlanBoxY2;
    SectionParams sec;
    sec.Piles = std::move(piles);
    // The section sits 400 below the plan.
    sec.Yc = Y2 + 400;
    sec.Ties = 6;
    // Two legs: down from Y2 + 2590 to Y2 + 1645, then right to X2 + 1100. The bar note is written
    // 50 above that run, at Y2 + 1595.
    sec.BarLeader = {{X2 - 620, Y2 + 2590, X2 - 620, Y2 + 1645}, {X2 - 620, Y2 + 1645, X2 + 1100, Y2 + 1645}};
    sec.PileLeaderX1 = X1 + inset;
    sec.PileLeaderX2 = X2 - inset;
    return sec;
}

}  // namespace

void PlotTwoPile(const PileFootingResult& r, Surface& s) {
    const FootingDrawLayout g = kPileCapPlanBox;
    const double X1 = g.PlanBoxX1, X2 = g.PlanBoxX2, Y1 = g.PlanBoxY1, Y2 = g.PlanBoxY2;
    // XM and YM are the midpoints of the plan box. XM centres the length and spacing labels; YM
    // goes to ColumnLabels.
    const double XM = X1 + (X2 - X1) / 2, YM = Y1 + (Y2 - Y1) / 2;
    const ColumnPlace col = SquarePlanColumn(ColumnCase(r));
    s.setLineStyle(LineStyle::Solid);
    s.setDrawWidth(1);

    // Plan: the cap, 3000 by 1500, with the column and the two piles on its long axis.
    s.box(X1, Y1 + 750, X2, Y2 - 750, kConcrete);
    DrawBox(s, col.box, kConcrete);
    // Pile centres sit 600 inside each end on the line Y1 + 1500, the cap's long axis.
    CrossMark(s, X1 + 600, Y1 + 1500, 200, kConcrete);
    CrossMark(s, X2 - 600, Y1 + 1500, 200, kConcrete);
    // Overall length line at Y1 + 100 and chain line at Y1 + 550, each overshooting by 50. The
    // extension lines span both, and the ticks at the pile centres mark the chain.
    s.line(X1 - 50, Y1 + 100, X2 + 50, Y1 + 100, kConcrete);
    s.line(X1, Y1 + 50, X1, Y1 + 600, kConcrete);
    s.line(X2, Y1 + 50, X2, Y1 + 600, kConcrete);
    s.line(X1 - 50, Y1 + 550, X2 + 50, Y1 + 550, kConcrete);
    s.line(X1 + 600, Y1 + 500, X1 + 600, Y1 + 600, kConcrete);
    s.line(X2 - 600, Y1 + 500, X2 - 600, Y1 + 600, kConcrete);
    // Cap-width dimension on the left, between the cap's edges at Y1 + 750 and Y2 − 750.
    s.line(X1 - 750, Y1 + 700, X1 - 750, Y2 - 700, kConcrete);
    s.line(X1 - 800, Y1 + 750, X1 - 100, Y1 + 750, kConcrete);
    s.line(X1 - 800, Y2 - 750, X1 - 100, Y2 - 750, kConcrete);
    s.line(X2 + 150, Y1 + 700, X2 + 150, Y2 - 700, kConcrete);
    // Right-hand ticks at both cap edges and at the pile axis split the width into two halves.
    // Each half is labelled below with CapWidth / 2.
    for (double y : {Y1 + 750, Y1 + 1500, Y2 - 750}) s.line(X2 + 100, y, X2 + 250, y, kConcrete);

    SectionParams sec;
    // Each pile is drawn 400 wide, centred on its plan mark at X1 + 600 and X2 − 600.
    sec.Piles = {{X1 + 400, X1 + 800}, {X2 - 800, X2 - 400}};
    sec.HeadsFirst = true;
    sec.Yc = Y2 + 400;
    sec.Ties = 6;
    // Three legs: one down leg shared by both notes, and one run at each note's height. Runs at Y2
    // + 1645 and Y2 + 1350 carry the Bars note and the Bars2 note, written 50 above each at Y2 +
    // 1595 and Y2 + 1300.
    sec.BarLeader = {{X2 - 620, Y2 + 2590, X2 - 620, Y2 + 1350},
                     {X2 - 400, Y2 + 1645, X2 + 1100, Y2 + 1645},
                     {X2 - 620, Y2 + 1350, X2 + 1100, Y2 + 1350}};
    sec.PileLeaderX1 = X1 + 600;
    sec.PileLeaderX2 = X2 - 600;
    sec.HoopLeaderLast = false;
    DrawCapSection(s, g, sec);

    // Each label rests 50 above its line: the length above the overall line at Y1 + 100, the edge
    // and spacing labels above the chain at Y1 + 550.
    Label(s, Metres2(r.CapLength), Across::CentredOn, XM, Down::RestsOn, Y1 + 50);
    const std::string edge = Metres2(r.EdgeDist);
    Label(s, edge, Across::CentredOn, X1 + 300, Down::RestsOn, Y1 + 500);
    Label(s, Metres2(r.Spacing), Across::CentredOn, XM, Down::RestsOn, Y1 + 500);
    Label(s, edge, Across::CentredOn, X2 - 300, Down::RestsOn, Y1 + 500);
    LabelB(s, g, r);
    // Half the width is rounded to a 32-bit real before Metres3 formats it.
    const std::string halfWidth = Metres3(toSingle(r.CapWidth / 2.0));
    // Centred on each half's midpoint, 375 below its upper tick.
    Label(s, halfWidth, Across::StartsAt, X2 + 200, Down::CentredOn, Y1 + 750 + 375);
    Label(s, halfWidth, Across::StartsAt, X2 + 200, Down::CentredOn, Y1 + 1500 + 375);
    ColumnLabels(s, r, col.cxTop, col.cyLeft, YM);
    SectionSideLabels(s, g, r);
    Label(s, CapBarNote(r.Bars, r), Across::StartsAt, X2 + 100, Down::RestsOn, Y2 + 1595);
    Label(s, CapBarNote(r.Bars2, r), Across::StartsAt, X2 + 100, Down::RestsOn, Y2 + 1300);
    HoopLeader(s, g);
    HoopLabel(s, g);
    LayerAndPileLabels(s, g, r, 2);
}

void PlotThreePile(const PileFootingResult& r, Surface& s) {
    // The pile triangle of 1800-twip sides, the cap 600 outside it with its corners cut.
    const double d = std::sqrt(1440000.0 / 3.0);
    // d = √480000 ≈ 692.8, which is 1200 / √3. The box runs from lround(7607.18) = 7607 to
    // lround(10792.82) = 10793 across, and from 1041 to 3800 down.
    const FootingDrawLayout g{static_cast<int16_t>(std::lround(8300 - d)), static_cast<int16_t>(std::lround(10100 + d)),
                              1041, 3800};
    const double X1 = g.PlanBoxX1, X2 = g.PlanBoxX2, Y1 = g.PlanBoxY1, Y2 = g.PlanBoxY2;
    // The outline's corners off the plan box, stored as 32-bit reals.
    const double V2x = toSingle(8300 - d / 2), V3x = toSingle(10100 + d / 2), V5x = toSingle(9200 + d / 2),
                 V6x = toSingle(9200 - d / 2);
    s.setDrawWidth(1);

    s.setLineStyle(LineStyle::Dashed);
    // Pile centres at (8300, 3200), (10100, 3200) and the apex (9200, 1641). The triangle joining
    // them is dashed, and the style returns to solid before the outline.
    s.line(8300, 3200, 10100, 3200, kPileLines);
    s.line(8300, 3200, 9200, 1641, kPileLines);
    s.line(10100, 3200, 9200, 1641, kPileLines);
    s.setLineStyle(LineStyle::Solid);
    // The outline is a hexagon. Its side points (X1, 3200) and (X2, 3200) lie level with the lower
    // piles, and its short edges run along Y2 and Y1.
    s.line(X1, 3200, V2x, Y2, kConcrete);
    s.line(X2, 3200, V3x, Y2, kConcrete);
    s.line(V2x, Y2, V3x, Y2, kConcrete);
    s.line(X1, 3200, V6x, Y1, kConcrete);
    s.line(X2, 3200, V5x, Y1, kConcrete);
    s.line(V6x, Y1, V5x, Y1, kConcrete);

    const ColumnShape shape = ColumnCase(r);
    // The column box is picked here rather than by SquarePlanColumn, since this plan is laid out
    // around the triangle and not on kPileCapPlanBox.
    const ColumnPlace col = shape == ColumnShape::Tall   ? ColumnPlace{{9000, 2450, 9400, 3050}, 3070, 9450}
                            : shape == ColumnShape::Wide ? ColumnPlace{{8900, 2550, 9500, 2950}, 2970, 9550}
                                                         : ColumnPlace{{8900, 2450, 9500, 3050}, 3070, 9550};
    DrawBox(s, col.box, kConcrete);

    // Ticks at the box's top, the apex pile, 2750, the lower pile row and the box's bottom. Labels
    // are centred on the midpoint of each gap below.
    RightDimension(s, g, {Y1, 1641, 2750, 3200, Y2}, X2 + 200);
    LeftDimension(s, g);
    // The length dimensions sit below this plan rather than above it: overall line at Y2 + 650,
    // chain at Y2 + 300 with ticks at the three pile columns.
    s.line(X1 - 50, Y2 + 650, X2 + 50, Y2 + 650, kConcrete);
    s.line(X1, Y2 + 700, X1, Y2 + 200, kConcrete);
    s.line(X2, Y2 + 700, X2, Y2 + 200, kConcrete);
    s.line(X1 - 50, Y2 + 300, X2 + 50, Y2 + 300, kConcrete);
    for (double x : {8300.0, 9200.0, 10100.0}) s.line(x, Y2 + 250, x, Y2 + 350, kConcrete);
    CrossMark(s, 9200, 1641, 200, kConcrete);
    CrossMark(s, 8300, 3200, 200, kConcrete);
    CrossMark(s, 10100, 3200, 200, kConcrete);

    SectionParams sec;
    sec.Piles = {{9000, 9400}, {8100, 8500}, {9900, 10300}};
    // The section starts at Y2 + 900, lower than the square caps' + 400, to clear the dimension
    // lines under the plan.
    sec.Yc = Y2 + 900;
    sec.Ties = 5;
    sec.SecondLayer = true;
    // Seven leader segments. The last runs at Y2 + 1055, 50 under the fan-bar note written at Y2 +
    // 1005.
    sec.BarLeader = {{X2 - 620, Y2 + 2590, X2 - 620, Y2 + 1350}, {X2 - 400, Y2 + 1645, X2 + 1100, Y2 + 1645},
                     {X2 - 620, Y2 + 1350, X2 + 1100, Y2 + 1350}, {X2 - 400, Y2 + 2640, X2 - 400, Y2 + 1055},
                     {X2 - 620, Y2 + 2590, X2 - 620, Y2 + 1055}, {X2 - 840, Y2 + 2580, X2 - 840, Y2 + 1055},
                     {X2 - 840, Y2 + 1055, X2 + 1150, Y2 + 1055}};
    sec.PileLeaderX1 = X1 + 600;
    sec.PileLeaderX2 = X2 - 600;
    sec.HoopLeaderLast = false;
    DrawCapSection(s, g, sec);

    Label(s, Metres2(r.CapLength), Across::CentredOn, 9200, Down::RestsOn, Y2 + 630);
    LabelB(s, g, r);
    const std::string edge = Metres2(r.EdgeDist);
    // lbl3 worked in double; lbl2 the rest of the width less the number lbl3 shows.
    const std::string toLowerRow = Metres2(static_cast<double>(r.Spacing) * std::sqrt(3.0) / 6);
    const float inside = toSingle(r.CapWidth - 2 * r.EdgeDist);
    // Reading back the printed text rather than using the computed number makes the two labels add
    // up to `inside` as they are displayed. For example, if toLowerRow reads 0.43 and inside is
    // 1.30, this label shows 0.87.
    const std::string upperToColumn = Metres2(static_cast<double>(inside) - readLeadingNumber(toLowerRow));
    Label(s, edge, Across::StartsAt, X2 + 250, Down::CentredOn, (Y1 + 1641) / 2);
    Label(s, upperToColumn, Across::StartsAt, X2 + 250, Down::CentredOn, (1641 + 2750) / 2.0);
    Label(s, toLowerRow, Across::StartsAt, X2 + 250, Down::CentredOn, (2750 + 3200) / 2.0);
    Label(s, edge, Across::StartsAt, X2 + 250, Down::CentredOn, (3200 + Y2) / 2);
    // The corner label is 2 × EdgeDist / √3, the same relation that gives d from the 600-twip
    // edge.
    const std::string corner = Metres2(2 * static_cast<double>(r.EdgeDist) / std::sqrt(3.0));
    const std::string halfSpacing = Metres3(toSingle(r.Spacing / 2.0f));
    Label(s, corner, Across::CentredOn, (X1 + 8300) / 2, Down::RestsOn, Y2 + 290);
    Label(s, halfSpacing, Across::CentredOn, (8300 + 9200) / 2.0, Down::RestsOn, Y2 + 290);
    Label(s, halfSpacing, Across::CentredOn, (9200 + 10100) / 2.0, Down::RestsOn, Y2 + 290);
    Label(s, corner, Across::CentredOn, (10100 + X2) / 2, Down::RestsOn, Y2 + 290);
    ColumnLabels(s, r, col.cxTop, col.cyLeft, 2750);
    SectionSideLabels(s, g, r);
    // Joined by hand rather than with CapBarNote: the kind texts have no spaces around the dash,
    // and a fixed note follows the diameter.
    const std::string bars = numberText(r.Bars) + BarKindText(r.BarType, "-RB ", "-DB ") + numberText(r.BarDia) +
                             " mm" + " 3 ชั้น แผ่เป็นรูปพัด";
    Label(s, bars, Across::StartsAt, X2 - 800, Down::RestsOn, Y2 + 1005);
    HoopLeader(s, g);
    HoopLabel(s, g);
    LayerAndPileLabels(s, g, r, 3);
}

void PlotFourPile(const PileFootingResult& r, Surface& s) {
    const FootingDrawLayout g = kPileCapPlanBox;
    const double X1 = g.PlanBoxX1, X2 = g.PlanBoxX2, Y1 = g.PlanBoxY1, Y2 = g.PlanBoxY2;
    // cx is the plan's centre across; it centres the length and spacing labels.
    const double cx = (X2 - X1) / 2 + X1;
    const ColumnPlace col = SquarePlanColumn(ColumnCase(r));
    s.setLineStyle(LineStyle::Solid);
    s.setDrawWidth(1);

    // Piles 600 inside each corner with 200-twip marks. Column ticks at the two pile columns; row
    // ticks at the edges and the two pile rows.
    SquareCapPlan(s, g, col.box, {{X1 + 600, Y2 - 600}, {X2 - 600, Y2 - 600}, {X1 + 600, Y1 + 600}, {X2 - 600, Y1 + 600}},
                  200, {X1 + 600, X2 - 600}, {Y1, Y1 + 600, Y2 - 600, Y2});

    // Section piles 400 wide, centred on the pile columns X1 + 600 and X2 − 600; the pile leader
    // runs between those centres.
    SectionParams sec = SquareCapSection(g, {{X1 + 400, X1 + 800}, {X2 - 800, X2 - 400}}, 600);
    sec.HeadsFirst = true;
    DrawCapSection(s, g, sec);

    // Labels rest 50 above TopDimensions' lines: overall at Y1 − 450, chain at Y1 − 170.
    Label(s, Metres2(r.CapLength), Across::CentredOn, cx, Down::RestsOn, Y1 - 500);
    const std::string edge = Metres2(r.EdgeDist), spacing = Metres2(r.Spacing);
    Label(s, edge, Across::CentredOn, X1 + 300, Down::RestsOn, Y1 - 220);
    Label(s, spacing, Across::CentredOn, cx, Down::RestsOn, Y1 - 220);
    Label(s, edge, Across::CentredOn, X2 - 300, Down::RestsOn, Y1 - 220);
    LabelB(s, g, r);
    Label(s, edge, Across::StartsAt, X2 + 200, Down::CentredOn, Y1 + 300);
    Label(s, spacing, Across::StartsAt, X2 + 200, Down::CentredOn, (Y2 - Y1) / 2 + Y1);
    Label(s, edge, Across::StartsAt, X2 + 200, Down::CentredOn, Y2 - 300);
    ColumnLabels(s, r, col.cxTop, col.cyLeft, 2300);
    SectionSideLabels(s, g, r);
    Label(s, SquareCapBarNote(r), Across::StartsAt, X2, Down::RestsOn, Y2 + 1595);
    HoopLabel(s, g);
    LayerAndPileLabels(s, g, r, 4);
}

void PlotFivePile(const PileFootingResult& r, Surface& s) {
    const FootingDrawLayout g = kPileCapPlanBox;
    const double X1 = g.PlanBoxX1, X2 = g.PlanBoxX2, Y1 = g.PlanBoxY1, Y2 = g.PlanBoxY2;
    const double cx = (X2 - X1) / 2 + X1;
    const ColumnPlace col = SquarePlanColumn(ColumnCase(r));
    s.setLineStyle(LineStyle::Solid);
    s.setDrawWidth(1);

    // A centre pile at (X1 + 1500, Y2 − 1500) and four corner piles 500 inside. Their marks use a
    // 150 arm, smaller than the other figures' 200.
    SquareCapPlan(s, g, col.box,
                  {{X1 + 1500, Y2 - 1500}, {X1 + 500, Y2 - 500}, {X2 - 500, Y2 - 500}, {X1 + 500, Y1 + 500},
                   {X2 - 500, Y1 + 500}},
                  150, {X1 + 500, X1 + 1500, X2 - 500}, {Y1, Y1 + 500, Y1 + 1500, Y2 - 500, Y2});

    // Section piles are 300 wide here, against 400 elsewhere: the middle pile's span is listed
    // first, then the two outer ones.
    SectionParams sec = SquareCapSection(g, {{X1 + 1350, X1 + 1650}, {X1 + 350, X1 + 650}, {X2 - 650, X2 - 350}}, 500);
    // Both flags are set on top of SquareCapSection's values; the four-pile figure sets HeadsFirst
    // instead.
    sec.SidesAfterBottom = true;
    sec.LayersAfterBottom = true;
    DrawCapSection(s, g, sec);

    // The hoop and layer labels are drawn here, before the dimension labels, whereas the four-pile
    // figure draws them last.
    HoopLabel(s, g);
    LayerAndPileLabels(s, g, r, 5);
    Label(s, Metres2(r.CapLength), Across::CentredOn, cx, Down::RestsOn, Y1 - 500);
    const std::string edge = Metres2(r.EdgeDist), half = Metres2(toSingle(r.Spacing / 2.0f));
    Label(s, edge, Across::CentredOn, X1 + 250, Down::RestsOn, Y1 - 220);
    // Half-spacing labels at X1 + 1000 and X1 + 2000 are centred between the ticks at X1 + 500, X1
    // + 1500 and X2 − 500. The right-hand labels repeat this down the rows.
    Label(s, half, Across::CentredOn, X1 + 1000, Down::RestsOn, Y1 - 220);
    Label(s, half, Across::CentredOn, X1 + 2000, Down::RestsOn, Y1 - 220);
    Label(s, edge, Across::CentredOn, X2 - 250, Down::RestsOn, Y1 - 220);
    LabelB(s, g, r);
    Label(s, edge, Across::StartsAt, X2 + 200, Down::CentredOn, Y1 + 250);
    Label(s, half, Across::StartsAt, X2 + 200, Down::CentredOn, Y1 + 1000);
    Label(s, half, Across::StartsAt, X2 + 200, Down::CentredOn, Y1 + 2000);
    Label(s, edge, Across::StartsAt, X2 + 200, Down::CentredOn, Y2 - 250);
    ColumnLabels(s, r, col.cxTop, col.cyLeft, 2300);
    SectionSideLabels(s, g, r);
    Label(s, SquareCapBarNote(r), Across::StartsAt, X2, Down::RestsOn, Y2 + 1595);
}

}  // namespace dorvek
