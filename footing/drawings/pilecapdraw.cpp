/*
 * Builds the pile-cap figures of two to five piles from shared parts: piles, lines broken at the
 * piles, dashes, the column's break mark, and labels placed by their measured size. It also
 * formats the cap's values as text. DrawCapSection draws the whole section from a layout and a
 * SectionParams, and the label groups place the texts those figures share. Positions are taken
 * from the layout's PlanBoxX1, PlanBoxX2 and PlanBoxY2, so the figures move with the plan box.
 * HeadsFirst, SidesAfterBottom and LayersAfterBottom change only the order of drawing;
 * HoopLeaderLast decides whether the hoop leader is drawn here or left to the caller.
 */
#include "footing/drawings/pilecapdraw.h"

#include <algorithm>

#include "common/numtext.h"
#include "model/records.h"

namespace dorvek::pilecap {

void DrawBox(Surface& s, const PlanBox& b, Colour c) { s.box(b.x1, b.y1, b.x2, b.y2, c); }

// Each stroke is 2 × arm long, and the horizontal one is drawn first.
void CrossMark(Surface& s, double x, double y, double arm, Colour c) {
    s.line(x - arm, y, x + arm, y, c);
    s.line(x, y - arm, x, y + arm, c);
}

void PileHead(Surface& s, double xa, double xb, double top) { s.line(xa, top, xb, top, kConcrete); }

void PileSides(Surface& s, double xa, double xb, double top, double bottom) {
    s.line(xa, top, xa, bottom, kConcrete);
    s.line(xb, top, xb, bottom, kConcrete);
}

// Draws from x1 to the first pile's left face, then from each pile's right face to the next pile's
// left face, then to x2; with no piles it draws x1 to x2 whole. For example, x1 7700, x2 10700 and
// piles [8000, 8400] and [10000, 10400] give 7700–8000, 8400–10000 and 10400–10700. The gaps come
// out right only if the piles are sorted by xa and lie within x1 to x2.
void LineBrokenAtPiles(Surface& s, double x1, double x2, double y, const std::vector<PileSpan>& piles, Colour c) {
    double from = x1;
    for (const PileSpan& p : piles) {
        s.line(from, y, p.xa, y, c);
        from = p.xb;
    }
    s.line(from, y, x2, y, c);
}

// Dash k runs from x + step·k to x + step·k + length. With count 10, length 250 and step 300 from
// X1 + 150, the last dash ends at X1 + 3100.
void Dashes(Surface& s, double x, double y, int count, double length, double step, Colour c) {
    for (int k = 0; k < count; ++k) s.line(x + step * k, y, x + step * k + length, y, c);
}

// The cut edge's two stubs stop 50 twips left and 40 twips right of cx. A zigzag through a
// 200-twip vertical joins them.
void BreakMark(Surface& s, double cx, double yc) {
    s.line(cx - 400, yc, cx - 50, yc, kConcrete);
    s.line(cx + 390, yc, cx + 40, yc, kConcrete);
    s.line(cx, yc - 100, cx, yc + 100, kConcrete);
    s.line(cx, yc - 100, cx - 50, yc, kConcrete);
    s.line(cx, yc + 100, cx + 40, yc, kConcrete);
}

// Sets the label font before measuring, so the width matches what Label draws. LabelHeight does
// the same, so either can be called first.
double LabelWidth(Surface& s, const std::string& text) {
    UseFont(s, DetailLabelFont());
    return s.textWidth(text);
}

double LabelHeight(Surface& s) {
    UseFont(s, DetailLabelFont());
    return s.textHeight("M");
}

// Example: a 600-wide text EndsAt x 6700 starts at 6100. RestsOn puts the top at y − h, so the "M"
// height ends on y, and CentredOn halves w or h. The colour is always white.
void Label(Surface& s, const std::string& text, Across across, double x, Down down, double y) {
    const double w = LabelWidth(s, text), h = LabelHeight(s);
    const double left = across == Across::StartsAt ? x : across == Across::EndsAt ? x - w : x - w / 2;
    const double top = down == Down::TopAt ? y : down == Down::RestsOn ? y - h : y - h / 2;
    s.setTextColour(Palette::White);
    s.textAt(left, top, text);
}

// The float overload goes through formatPatternSingle and the double one through formatPattern;
// callers narrow with toSingle to get the float form.
std::string Metres2(float v) { return formatPatternSingle(v, "0.00"); }
std::string Metres3(float v) { return formatPatternSingle(v, "0.000"); }
std::string Metres2(double v) { return formatPattern(v, "0.00"); }

std::string SafeLoadText(float t) { return kSafeLoadNote + singleText(t) + kSafeLoadUnit; }

std::string PileNote(const PileFootingResult& r, int piles) {
    return r.PileType + " จำนวน " + numberText(piles) + " ต้น";
}

std::string BarKindText(uint8_t kind, const char* rb, const char* db) {
    // A kind other than kBarRB or kBarDB gives an empty string, so the caption drops the kind.
    return kind == kBarRB ? rb : kind == kBarDB ? db : "";
}

void DrawCapSection(Surface& s, const FootingDrawLayout& g, const SectionParams& p) {
    const double X1 = g.PlanBoxX1, X2 = g.PlanBoxX2, Y2 = g.PlanBoxY2;
    // cx is the plan box's centre line; the 600-wide column stands at cx ± 300.
    const double cx = (X2 - X1) / 2 + X1;
    const double yc = p.Yc;
    // The cap spans Y2 + 2000 to Y2 + 2800. The piles start at Y2 + 2700, 100 twips inside it, and
    // run down to Y2 + 3500.
    const double capTop = Y2 + 2000, capBottom = Y2 + 2800;

    // Piles, open at the bottom.
    if (p.HeadsFirst) {
        for (const PileSpan& pile : p.Piles) PileHead(s, pile.xa, pile.xb, Y2 + 2700);
        for (const PileSpan& pile : p.Piles) PileSides(s, pile.xa, pile.xb, Y2 + 2700, Y2 + 3500);
    } else {
        for (const PileSpan& pile : p.Piles) {
            PileHead(s, pile.xa, pile.xb, Y2 + 2700);
            PileSides(s, pile.xa, pile.xb, Y2 + 2700, Y2 + 3500);
        }
    }
    // The cap with the column standing on it, cut off at yc.
    s.line(X1, capTop, cx - 300, capTop, kConcrete);
    s.line(cx + 300, capTop, X2, capTop, kConcrete);
    s.line(cx - 300, capTop, cx - 300, yc, kConcrete);
    s.line(cx + 300, capTop, cx + 300, yc, kConcrete);
    BreakMark(s, cx, yc);
    // The broken lines get a copy sorted by xa, because they need the piles from left to right;
    // the piles themselves keep p.Piles' drawing order.
    std::vector<PileSpan> piles = p.Piles;
    std::sort(piles.begin(), piles.end(), [](const PileSpan& a, const PileSpan& b) { return a.xa < b.xa; });
    // sides and layers are lambdas, so the flags can place them before or after other lines
    // without changing what is drawn.
    const auto sides = [&] {
        s.line(X1, capTop, X1, capBottom, kConcrete);
        s.line(X2, capTop, X2, capBottom, kConcrete);
    };
    const auto layers = [&] {
        LineBrokenAtPiles(s, X1, X2, Y2 + 3050, piles, kConcrete);
        LineBrokenAtPiles(s, X1, X2, Y2 + 3300, piles, kConcrete);
    };
    if (!p.SidesAfterBottom) sides();
    LineBrokenAtPiles(s, X1, X2, capBottom, piles, kConcrete);
    if (p.LayersAfterBottom) layers();
    if (p.SidesAfterBottom) sides();

    // Column bars with their feet bent outwards.
    s.line(cx - 200, Y2 + 2500, cx - 200, yc, kConcrete);
    s.line(cx + 190, Y2 + 2500, cx + 190, yc, kConcrete);
    s.line(cx - 900, Y2 + 2500, cx - 200, Y2 + 2500, kConcrete);
    s.line(cx + 190, Y2 + 2500, cx + 910, Y2 + 2500, kConcrete);
    // The bottom bar, its ends bent up; a second layer just above it.
    if (p.SecondLayer) s.line(X1 + 150, Y2 + 2580, X2 - 140, Y2 + 2580, kCapSteel);
    s.line(X1 + 150, Y2 + 2650, X2 - 140, Y2 + 2650, kCapSteel);
    s.line(X1 + 150, Y2 + 2650, X1 + 150, Y2 + 2150, kCapSteel);
    s.line(X2 - 140, Y2 + 2650, X2 - 140, Y2 + 2150, kCapSteel);
    // Tie k stands at Y2 + 2430 − 350k. With the default of 5, the ties run from Y2 + 1030 down to
    // Y2 + 2430; a Ties of 0 or less draws none.
    for (int k = p.Ties - 1; k >= 0; --k) s.line(cx - 250, Y2 + 2430 - 350 * k, cx + 250, Y2 + 2430 - 350 * k, kConcrete);
    // The bars of the other direction, cut by the section.
    for (double x : {X1 + 180, X2 - 180, X1 + 620, X2 - 620, X1 + 1060, X2 - 1060, X2 - 1500})
        s.circle(x, Y2 + 2615, 20, kConcrete);
    s.circle(X2 - 180, Y2 + 2180, 20, kConcrete);
    s.circle(X1 + 180, Y2 + 2180, 20, kConcrete);
    // Hooks of the bottom bar, then of the column bars' feet.
    s.arc(X1 + 180, Y2 + 2180, 40, kCapSteel, 0, 3.14);
    s.line(X1 + 220, Y2 + 2180, X1 + 220, Y2 + 2270, kCapSteel);
    s.arc(X2 - 180, Y2 + 2180, 40, kCapSteel, 0, 3.14);
    s.line(X2 - 220, Y2 + 2180, X2 - 220, Y2 + 2270, kCapSteel);
    s.arc(cx - 900, Y2 + 2470, 30, kConcrete, 1.57, 4.71);
    s.line(cx - 900, Y2 + 2440, cx - 850, Y2 + 2440, kConcrete);
    s.arc(cx + 910, Y2 + 2470, 30, kConcrete, 4.71, 1.57);
    s.line(cx + 910, Y2 + 2440, cx + 850, Y2 + 2440, kConcrete);
    // The hoop: ten dashes whatever the cap's width, the last ending at X1 + 3100.
    Dashes(s, X1 + 150, Y2 + 2180, 10, 250, 300, kCapSteel);
    // With LayersAfterBottom false, the layers come here, after the hoop.
    if (!p.LayersAfterBottom) layers();

    // Thickness, then cover, lean concrete and sand on the left.
    s.line(X1 - 850, Y2 + 1950, X1 - 850, Y2 + 2850, kConcrete);
    s.line(X1 - 900, capTop, X1 - 100, capTop, kConcrete);
    s.line(X1 - 900, capBottom, X1 - 100, capBottom, kConcrete);
    // Ticks mark the bottom bar and the two layer bottoms; with the capBottom extension line they
    // bound the cover (Y2 + 2650 to 2800, labelled at 2725) and the layers (labelled at 2925 and
    // 3175).
    for (double y : {Y2 + 2650, Y2 + 3050, Y2 + 3300}) s.line(X1 - 400, y, X1 - 100, y, kConcrete);
    s.line(X1 - 350, Y2 + 2600, X1 - 350, Y2 + 3350, kConcrete);

    // Leaders to the notes on the right, then to the piles' notes.
    s.line(X2 - 400, Y2 + 2640, X2 - 400, Y2 + 1645, kLeader);
    for (const PlanBox& l : p.BarLeader) s.line(l.x1, l.y1, l.x2, l.y2, kLeader);
    s.line(X2 - 900, Y2 + 2980, X2 + 1000, Y2 + 2980, kLeader);
    s.line(X2 - 900, Y2 + 3250, X2 + 1250, Y2 + 3250, kLeader);
    // Only the pile leader's first horizontal comes from the caller. The drop at X1 + 1000 and the
    // line at Y2 + 3900 are the same for every figure.
    s.line(p.PileLeaderX1, Y2 + 3400, p.PileLeaderX2, Y2 + 3400, kPileLeader);
    s.line(X1 + 1000, Y2 + 3400, X1 + 1000, Y2 + 3900, kPileLeader);
    s.line(X1 + 1000, Y2 + 3900, X2 + 1200, Y2 + 3900, kPileLeader);
    if (p.HoopLeaderLast) HoopLeader(s, g);
}

void HoopLeader(Surface& s, const FootingDrawLayout& g) {
    // Runs from the right hoop bar at X2 − 180, along the hoop's level. HoopLabel rests 60 twips
    // above it.
    s.line(g.PlanBoxX2 - 180, g.PlanBoxY2 + 2180, g.PlanBoxX2 + 1300, g.PlanBoxY2 + 2180, kLeader);
}

void LabelB(Surface& s, const FootingDrawLayout& g, const PileFootingResult& r) {
    const double Y1 = g.PlanBoxY1, Y2 = g.PlanBoxY2;
    // The label is centred on the plan box's middle height, 2300 for kPileCapPlanBox.
    Label(s, Metres2(r.CapWidth), Across::EndsAt, g.PlanBoxX1 - 870, Down::CentredOn, (Y2 - Y1) / 2 + Y1);
}

void ColumnLabels(Surface& s, const PileFootingResult& r, double cxTop, double cyLeft, double cyMiddle) {
    // x 9200 is the centre of kPileCapPlanBox.
    Label(s, Metres2(r.ColA), Across::CentredOn, 9200, Down::TopAt, cxTop);
    Label(s, Metres2(r.ColB), Across::StartsAt, cyLeft, Down::CentredOn, cyMiddle);
}

void SectionSideLabels(Surface& s, const FootingDrawLayout& g, const PileFootingResult& r) {
    const double X1 = g.PlanBoxX1, Y2 = g.PlanBoxY2;
    // Thickness and cover are written to three decimals and the layers to two, each centred on the
    // span its ticks in DrawCapSection bound.
    Label(s, Metres3(r.T), Across::EndsAt, X1 - 900, Down::CentredOn, Y2 + 2400);
    Label(s, Metres3(r.Cover), Across::EndsAt, X1 - 400, Down::CentredOn, Y2 + 2725);
    Label(s, Metres2(kLayerThickness), Across::EndsAt, X1 - 400, Down::CentredOn, Y2 + 2925);
    Label(s, Metres2(kLayerThickness), Across::EndsAt, X1 - 400, Down::CentredOn, Y2 + 3175);
}

void HoopLabel(Surface& s, const FootingDrawLayout& g) {
    Label(s, kHoopNote, Across::StartsAt, g.PlanBoxX2 + 100, Down::RestsOn, g.PlanBoxY2 + 2120);
}

void LayerAndPileLabels(Surface& s, const FootingDrawLayout& g, const PileFootingResult& r, int piles) {
    const double X1 = g.PlanBoxX1, X2 = g.PlanBoxX2, Y2 = g.PlanBoxY2;
    // The layer notes rest on their leaders at Y2 + 2980 and Y2 + 3250. The pile note rests 100
    // twips above the pile leader's line at Y2 + 3900, and the safe load starts 50 twips below it.
    Label(s, kLeanConcreteNote, Across::StartsAt, X2 - 50, Down::RestsOn, Y2 + 2980);
    Label(s, kSandNote, Across::StartsAt, X2 - 370, Down::RestsOn, Y2 + 3250);
    Label(s, PileNote(r, piles), Across::StartsAt, X1 + 1200, Down::RestsOn, Y2 + 3800);
    Label(s, SafeLoadText(r.PileSafeLoad), Across::StartsAt, X1 + 1200, Down::TopAt, Y2 + 3950);
}

}  // namespace dorvek::pilecap
