/*
 * Draws the screen figure of a cap on one pile: the two plans through DrawOnePilePlans, then a
 * section through the column stub, the cap, the pile, the lean concrete and the sand, with
 * dimension lines, leaders and labels. PlotOnePile fixes the plan box to kPileCapPlanBox, so X1 is
 * 7700, X2 10700, Y1 800 and Y2 3800. The section's column and pile therefore stand at fixed
 * twips, x 8900 to 9500. Only the column boxes, the in-between bars, the dashed bars and the label
 * texts change with the result. Each block sets the draw width it needs, and the next block relies
 * on the width the last one left.
 */
#include "footing/drawings/onepilefigure.h"

#include <string>
#include <utility>
#include <vector>

#include "common/checked.h"
#include "common/numtext.h"
#include "footing/drawings/pilefigures.h"

namespace dorvek {

using namespace pilecap;

namespace {

// Each end is measured from c on its own, so a plan can shorten one arm. With the default ends of
// 200, each stroke is 400 twips long.
void CentreMark(Surface& s, const OnePilePlans::MarkEnds& m, Colour colour, WorldPoint c) {
    s.line(c.x - m.Left, c.y, c.x + m.Right, c.y, colour);
    s.line(c.x, c.y - m.Up, c.x, c.y + m.Down, colour);
}

// Bar centres from the plan's centre: the corners and mid-sides, then the quarter points.
constexpr WorldPoint kBars[16] = {
    {-610, 610},  {-610, -610}, {610, -610}, {610, 610},  {0, 610},    {0, -610},   {-610, 0},  {610, 0},
    {-610, 305},  {-610, -305}, {610, -305}, {610, 305},  {305, 610},  {305, -610}, {-305, 610}, {-305, -610},
};

}  // namespace

void DrawOnePilePlans(Surface& s, const OnePilePlans& p, int bars) {
    const WorldPoint a = p.CapCentre, b = p.SteelCentre;
    s.box(a.x - 750, a.y - 750, a.x + 750, a.y + 750, p.Outline);
    CentreMark(s, p.CapMark, p.Outline, a);

    s.box(b.x - 750, b.y - 750, b.x + 750, b.y + 750, p.Outline);
    s.box(b.x - 650, b.y - 650, b.x + 650, b.y + 650, p.Steel);
    // A count other than 16 draws only the first eight entries of kBars, the corners and
    // mid-sides. The quarter points at ±305 appear only for 16 bars, drawn in InBetweenBars.
    const int drawn = bars == 16 ? 16 : 8;
    // Bar centres at ±610 stand 40 twips inside the 650-twip tie box, so a circle of radius 30
    // leaves a 10-twip gap to it.
    for (int n = 0; n < drawn; ++n) s.circle(b.x + kBars[n].x, b.y + kBars[n].y, 30, n < 8 ? p.Steel : p.InBetweenBars);
    // The diamond tie through the mid-side bars, its hook at the top, the outer tie's
    // hook at the top right corner.
    s.line(b.x - 610, b.y - 50, b.x, b.y - 650, p.Steel);
    s.line(b.x - 655, b.y - 5, b.x - 35, b.y + 615, p.Steel);
    s.line(b.x + 5, b.y - 650, b.x + 650, b.y - 5, p.Steel);
    s.line(b.x + 35, b.y + 610, b.x + 650, b.y, p.Steel);
    s.line(b.x + 40, b.y - 650, b.x + 40, b.y - 480, p.Steel);
    s.line(b.x - 43, b.y - 650, b.x - 43, b.y - 480, p.Steel);
    s.line(b.x + 590, b.y - 650, b.x + 470, b.y - 525, p.Steel);
    s.line(b.x + 650, b.y - 595, b.x + 540, b.y - 465, p.Steel);
    CentreMark(s, p.SteelMark, p.Outline, b);

    // The column boxes come last, so they lie over the bars and centre marks they cross.
    DrawBox(s, p.CapColumn, p.Outline);
    DrawBox(s, p.SteelColumn, p.Outline);
}

// Every column box is centred on y 2300, the plans' centre line. The square box is 600 twips each
// way, the wide one 800 along x and the tall one 800 along y; PlotOnePile picks its label offsets
// to match.
OnePilePlans ScreenOnePilePlans(ColumnShape shape) {
    OnePilePlans p{.CapCentre = {8150, 2300}, .SteelCentre = {10250, 2300}, .Outline = kConcrete,
                   .Steel = kCapSteel, .InBetweenBars = kCapSteel, .CapColumn = {}, .SteelColumn = {}};
    switch (shape) {
        case ColumnShape::Square:
            p.CapColumn = {7850, 2000, 8450, 2600};
            p.SteelColumn = {9950, 2000, 10550, 2600};
            break;
        case ColumnShape::Wide:
            p.CapColumn = {7750, 2000, 8550, 2600};
            p.SteelColumn = {9850, 2000, 10650, 2600};
            break;
        case ColumnShape::Tall:
            p.CapColumn = {7840, 1900, 8440, 2700};
            p.SteelColumn = {9960, 1900, 10560, 2700};
            break;
    }
    return p;
}

void PlotOnePile(const PileFootingResult& r, Surface& s) {
    const FootingDrawLayout g = kPileCapPlanBox;
    const double X1 = g.PlanBoxX1, X2 = g.PlanBoxX2, Y1 = g.PlanBoxY1, Y2 = g.PlanBoxY2;
    // XM is the section's centre line, 9200 for this plan box, where the column stub, the pile and
    // the break mark stand.
    const double XM = X1 + (X2 - X1) / 2;
    const bool sixteen = r.Bars == 16;
    const ColumnShape shape = ColumnCase(r);
    s.setLineStyle(LineStyle::Solid);
    s.setDrawWidth(1);

    DrawOnePilePlans(s, ScreenOnePilePlans(shape), r.Bars);

    // The pile with its leader.
    s.line(8900, Y2 + 2300, 9500, Y2 + 2300, kConcrete);
    // The pile is 600 wide, under the column, and open at the bottom. Its head at Y2 + 2300 lies
    // 500 twips inside the cap, which runs from Y2 + 1800 to Y2 + 2800.
    s.line(8900, Y2 + 2300, 8900, Y2 + 3500, kConcrete);
    s.line(9500, Y2 + 2300, 9500, Y2 + 3500, kConcrete);
    // The pile leader starts at x 8500, drops to Y2 + 3900 and runs to X2 + 800. The pile note
    // rests above that last line and the safe load hangs under it.
    s.line(X1 + 800, Y2 + 3400, X1 + 1500, Y2 + 3400, kPileLeader);
    s.line(X1 + 800, Y2 + 3400, X1 + 800, Y2 + 3900, kPileLeader);
    s.line(X1 + 800, Y2 + 3900, X2 + 800, Y2 + 3900, kPileLeader);
    // The cap with the column stub, cut off with a break mark.
    s.line(8450, Y2 + 1800, 8900, Y2 + 1800, kConcrete);
    s.line(9950, Y2 + 1800, 9500, Y2 + 1800, kConcrete);
    s.line(8900, Y2 + 1800, 8900, Y2 + 400, kConcrete);
    s.line(9500, Y2 + 1800, 9500, Y2 + 400, kConcrete);
    // The column is cut at Y2 + 400: two horizontal stubs with a zigzag through XM between Y2 +
    // 300 and Y2 + 500.
    s.line(8800, Y2 + 400, 9060, Y2 + 400, kConcrete);
    s.line(9600, Y2 + 400, 9350, Y2 + 400, kConcrete);
    s.line(XM, Y2 + 300, XM, Y2 + 500, kConcrete);
    s.line(XM, Y2 + 300, 9040, Y2 + 400, kConcrete);
    s.line(XM, Y2 + 500, 9360, Y2 + 400, kConcrete);
    s.line(X1 + 750, Y2 + 1800, X1 + 750, Y2 + 2800, kConcrete);
    s.line(X2 - 750, Y2 + 1800, X2 - 750, Y2 + 2800, kConcrete);
    // The cap bottom runs from each side only to the pile's faces, leaving the pile's width open.
    s.line(X1 + 750, Y2 + 2800, 8900, Y2 + 2800, kConcrete);
    s.line(X2 - 750, Y2 + 2800, 9500, Y2 + 2800, kConcrete);
    // Column bars with their feet, two pixels wide; then the column ties.
    s.setDrawWidth(2);
    // The column bars run from the cut down to Y2 + 2200, then bend 300 twips outward and turn up
    // 100.
    s.line(9000, Y2 + 2200, 9000, Y2 + 400, kConcrete);
    s.line(9400, Y2 + 2200, 9400, Y2 + 400, kConcrete);
    s.line(9000, Y2 + 2200, 8700, Y2 + 2200, kConcrete);
    s.line(9400, Y2 + 2200, 9700, Y2 + 2200, kConcrete);
    s.line(8700, Y2 + 2200, 8700, Y2 + 2100, kConcrete);
    s.line(9700, Y2 + 2200, 9700, Y2 + 2100, kConcrete);
    s.setDrawWidth(1);
    // Five ties span the column bars, from Y2 + 2100 inside the cap up to Y2 + 550, just below the
    // cut.
    for (double y : {2100.0, 1750.0, 1350.0, 950.0, 550.0}) s.line(8950, Y2 + y, 9450, Y2 + y, kConcrete);
    // The cap's vertical bars with their hooks, two pixels wide; the far face's inner bars dashed.
    s.setDrawWidth(2);
    // The two outer vertical bars stand 900 in from the plan box edges, at 8600 and 9800. The sign
    // of `inward` turns each bar's 100-twip hooks toward the centre.
    for (const auto& [x, inward] : {std::pair{X1 + 900, 100.0}, std::pair{X2 - 900, -100.0}}) {
        s.line(x, Y2 + 2700, x, Y2 + 1950, kCapSteel);
        s.line(x, Y2 + 1950, x + inward, Y2 + 1950, kCapSteel);
        s.line(x, Y2 + 2700, x + inward, Y2 + 2700, kCapSteel);
    }
    // The dashed bars stand on the centre line and, for 16 bars, also at ±305 about it, the same
    // quarter-point offset as kBars.
    const std::vector<double> dashedAt =
        sixteen ? std::vector<double>{X1 + 1500, X1 + 1805, X1 + 1195} : std::vector<double>{X1 + 1500};
    for (double x : dashedAt) {
        // Four dashes run between the hook levels Y2 + 1950 and Y2 + 2700.
        s.line(x, Y2 + 1950, x, Y2 + 2070, kCapSteel);
        s.line(x, Y2 + 2175, x, Y2 + 2275, kCapSteel);
        s.line(x, Y2 + 2375, x, Y2 + 2475, kCapSteel);
        s.line(x, Y2 + 2580, x, Y2 + 2700, kCapSteel);
    }
    s.setDrawWidth(1);
    // Four horizontal ties, about 187 twips apart, reach 50 twips past each outer bar.
    for (double y : {2065.0, 2252.0, 2439.0, 2625.0}) s.line(X1 + 850, Y2 + y, X2 - 850, Y2 + y, kCapSteel);
    // Lean concrete and sand under the cap, each side of the pile.
    s.line(8450, Y2 + 3050, 8900, Y2 + 3050, kConcrete);
    s.line(9500, Y2 + 3050, 9950, Y2 + 3050, kConcrete);
    s.line(8450, Y2 + 3300, 8900, Y2 + 3300, kConcrete);
    s.line(9500, Y2 + 3300, 9950, Y2 + 3300, kConcrete);
    // Dimension lines.
    s.line(7300, Y1 + 100, 9000, Y1 + 100, kConcrete);
    s.line(7400, Y1 + 50, 7400, Y1 + 600, kConcrete);
    s.line(8900, Y1 + 50, 8900, Y1 + 600, kConcrete);
    // The cap-width dimension stands at x 6800, between extension lines at 1550 and 3050, the cap
    // plan's top and bottom (2300 ± 750).
    s.line(6800, Y1 + 700, 6800, Y2 - 700, kConcrete);
    s.line(7200, Y1 + 750, 6700, Y1 + 750, kConcrete);
    s.line(7200, Y2 - 750, 6700, Y2 - 750, kConcrete);
    // The thickness dimension line at X1 - 50 spans the extension lines at the cap's top and
    // bottom. A tick at Y2 + 2300 splits it into the two halves labelled below.
    s.line(X1 - 100, Y2 + 1800, X1 + 600, Y2 + 1800, kConcrete);
    s.line(X1 - 100, Y2 + 2800, X1 + 600, Y2 + 2800, kConcrete);
    s.line(X1 - 50, Y2 + 1750, X1 - 50, Y2 + 2860, kConcrete);
    s.line(X1 + 300, Y2 + 2300, X1 + 600, Y2 + 2300, kConcrete);
    // One vertical at X1 + 500 carries the half-thickness tick and the lean-concrete and sand
    // ticks down to Y2 + 3350.
    s.line(X1 + 500, Y2 + 1750, X1 + 500, Y2 + 3350, kConcrete);
    s.line(X1 + 300, Y2 + 3050, X1 + 600, Y2 + 3050, kConcrete);
    s.line(X1 + 300, Y2 + 3300, X1 + 600, Y2 + 3300, kConcrete);
    // Leaders to the tie, bar and layer notes.
    s.line(X2 - 1100, Y2 + 2065, X2 - 1100, Y2 + 1350, kLeader);
    s.line(X2 - 1100, Y2 + 1350, X2 + 800, Y2 + 1350, kLeader);
    s.line(X2 - 900, Y2 + 2490, X2 + 1180, Y2 + 2490, kLeader);
    s.line(X2 - 900, Y2 + 2930, X2 + 800, Y2 + 2930, kLeader);
    s.line(X2 - 900, Y2 + 3200, X2 + 1000, Y2 + 3200, kLeader);

    // Labels. The plan view's sides: CapLength above it, CapWidth on its left.
    Label(s, Metres2(r.CapLength), Across::CentredOn, 8150, Down::RestsOn, Y1 + 50);
    // CapWidth ends 100 twips left of its dimension line at 6800 and is centred on the plan's
    // middle height, 2300.
    Label(s, Metres2(r.CapWidth), Across::EndsAt, 6700, Down::CentredOn, Y1 + (Y2 - Y1) / 2);
    // cxTop puts the ColA label just under the column box: 20 twips below a square box's bottom at
    // 2600, and 50 below the wide box's 2600 or the tall box's 2700. cyLeft starts ColB right of
    // the box: 8600 clears the wide box's edge at 8550, and 8500 clears 8450 and 8440.
    const double cxTop = shape == ColumnShape::Square ? 2620 : shape == ColumnShape::Wide ? 2650 : 2750;
    const double cyLeft = shape == ColumnShape::Wide ? 8600 : 8500;
    Label(s, Metres2(r.ColA), Across::CentredOn, 8170, Down::TopAt, cxTop);
    Label(s, Metres2(r.ColB), Across::StartsAt, cyLeft, Down::CentredOn, 2300);
    Label(s, Metres2(r.T), Across::EndsAt, X1 - 100, Down::CentredOn, Y2 + 2300);
    // T / 2 is worked in double, then narrowed with toSingle so that the float Metres2 formats it.
    // A thickness of 0.80 gives "0.40" for each half.
    const std::string half = Metres2(toSingle(r.T / 2.0));
    // Each half's label is centred on its half: Y2 + 2050 lies between 1800 and 2300, Y2 + 2550
    // between 2300 and 2800.
    Label(s, half, Across::EndsAt, X1 + 450, Down::CentredOn, Y2 + 2050);
    Label(s, half, Across::EndsAt, X1 + 450, Down::CentredOn, Y2 + 2550);
    // The layer labels are centred on each 250-twip layer.
    Label(s, Metres2(kLayerThickness), Across::EndsAt, X1 + 300, Down::CentredOn, Y2 + 2925);
    Label(s, Metres2(kLayerThickness), Across::EndsAt, X1 + 300, Down::CentredOn, Y2 + 3175);
    Label(s, r.TieText, Across::StartsAt, X2 - 900, Down::RestsOn, Y2 + 1290);
    // The count follows the same test as the plans, so any count other than 16 reads " 8". For 16
    // DB bars of 20 mm the text is the prefix, " 16", "-DB ", "20" and " mm". An unknown kind
    // drops the kind.
    const std::string mainBars = std::string("เหล็กแกน ") + (sixteen ? " 16" : " 8") +
                                 BarKindText(r.BarType, "-RB ", "-DB ") + numberText(r.BarDia) + " mm";
    Label(s, mainBars, Across::StartsAt, X2 - 600, Down::RestsOn, Y2 + 2420);
    Label(s, kLeanConcreteNote, Across::StartsAt, X2 - 200, Down::RestsOn, Y2 + 2875);
    Label(s, kSandNote, Across::StartsAt, X2 - 600, Down::RestsOn, Y2 + 3145);
    // The pile note, for one pile, rests 100 twips above the leader's line at Y2 + 3900; the safe
    // load starts 100 twips below it.
    Label(s, PileNote(r, 1), Across::StartsAt, X1 + 900, Down::RestsOn, Y2 + 3800);
    Label(s, SafeLoadText(r.PileSafeLoad), Across::StartsAt, X1 + 900, Down::TopAt, Y2 + 4000);
}

}  // namespace dorvek
