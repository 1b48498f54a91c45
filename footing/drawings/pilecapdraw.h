#pragma once
// What the pile-cap figures share: their colours, the column case, cross marks, piles,
// lines broken at the piles, the dashed hoop, the column's break mark, the section of the
// caps on two to five piles (one template given what the figures vary), the labels every
// figure of two to five piles carries, and the placing of a label by its measured size.
// The figures stand in twips of the window's client area, origin top left, y down.
#include <string>
#include <vector>

#include "common/surface.h"
#include "footing/drawings/footingdetail.h"
#include "footing/drawings/footingdrawlayout.h"
#include "model/pilecaps.h"

namespace dorvek::pilecap {

inline constexpr Colour kConcrete = Palette::White;        // outlines, dimensions, column and its bars
inline constexpr Colour kCapSteel = Palette::LightMagenta;  // the cap's bars, hooks and ties
inline constexpr Colour kLeader = Palette::Yellow;          // leaders of the bar and layer notes
inline constexpr Colour kPileLeader = Palette::LightGreen;  // leader of the pile notes
inline constexpr Colour kPileLines = Palette::DarkGrey;     // the three-pile triangle

// The notes every figure writes as they are.
inline constexpr const char* kHoopNote = "1 - RB 9 mm รัดรอบ";
inline constexpr const char* kSafeLoadNote = "รับน้ำหนักปลอดภัยไม่น้อยกว่า  ";
inline constexpr const char* kSafeLoadUnit = "  T/ต้น";

// The plan box every pile-cap figure but the three-pile one sets: a 3000-twip square.
inline constexpr FootingDrawLayout kPileCapPlanBox{7700, 10700, 800, 3800};

// The column case of a cap: by exact comparison of the stored sides ColA and ColB.
inline ColumnShape ColumnCase(const PileFootingResult& r) { return ColumnShapeOf(r.ColA, r.ColB); }

// A box of the plan: left, top, right, bottom.
struct PlanBox {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
void DrawBox(Surface& s, const PlanBox& b, Colour c);

// A cross mark centred on (x, y): its horizontal stroke, then its vertical one.
void CrossMark(Surface& s, double x, double y, double arm, Colour c);

// A pile in the section: the head from xa to xb at `top`, then its sides down to `bottom`.
void PileHead(Surface& s, double xa, double xb, double top);
void PileSides(Surface& s, double xa, double xb, double top, double bottom);

// A line at y from x1 to x2, drawn in pieces that leave out the piles' widths (each
// [xa, xb], in order from left to right).
struct PileSpan {
    double xa, xb;
};
void LineBrokenAtPiles(Surface& s, double x1, double x2, double y, const std::vector<PileSpan>& piles, Colour c);

// Dashes along y: `count` of `length` twips, each starting `step` after the last, from x.
void Dashes(Surface& s, double x, double y, int count, double length, double step, Colour c);

// The break mark where the column is cut off at level yc, about the centre line cx.
void BreakMark(Surface& s, double cx, double yc);

// Labels: texts on the surface in the detail windows' label font, white, placed by the
// width w of their own text and the height h of "M" in that font.
enum class Across { StartsAt, CentredOn, EndsAt };
enum class Down { TopAt, CentredOn, RestsOn };
void Label(Surface& s, const std::string& text, Across across, double x, Down down, double y);
// w of a caption and h of "M" in the label font.
double LabelWidth(Surface& s, const std::string& text);
double LabelHeight(Surface& s);

// Texts of a cap's values.
std::string Metres2(float v);        // "0.00"
std::string Metres3(float v);        // "0.000"
std::string Metres2(double v);       // "0.00", a value worked in double
std::string SafeLoadText(float t);   // the safe load in its general form, between the note and the unit
std::string PileNote(const PileFootingResult& r, int piles);  // the pile's name and " จำนวน n ต้น"
// A bar kind between the count and the diameter: `rb` for round bars, `db` for deformed
// bars, nothing for another kind.
std::string BarKindText(uint8_t kind, const char* rb, const char* db);

// What the section of a cap on two to five piles varies.
struct SectionParams {
    std::vector<PileSpan> Piles;  // the piles cut by the section, in drawing order
    bool HeadsFirst = false;      // all heads, then all sides; else pile by pile
    double Yc = 0;                // the column's cut level
    int Ties = 5;                 // column ties k = Ties - 1 down to 0
    bool SecondLayer = false;     // a bar layer at Y2 + 2580 under the bottom bar
    // After the bottom bar's first leader stroke (X2 - 400, Y2 + 2640)-(X2 - 400, Y2 + 1645).
    std::vector<PlanBox> BarLeader;  // segments as (x1, y1, x2, y2)
    double PileLeaderX1 = 0, PileLeaderX2 = 0;  // the pile leader's horizontal at Y2 + 3400
    bool SidesAfterBottom = false;  // cap sides after the cap bottom (else before)
    bool LayersAfterBottom = false;  // lean concrete and sand after the cap bottom (else after the hoop)
    bool HoopLeaderLast = true;      // else the caller draws it between two labels
};
void DrawCapSection(Surface& s, const FootingDrawLayout& g, const SectionParams& p);
// The hoop's leader, the last line of a figure.
void HoopLeader(Surface& s, const FootingDrawLayout& g);

// The labels common to the figures of two to five piles, each placed by its own rule;
// `lblL` and the dimension labels are the figure's.
void LabelB(Surface& s, const FootingDrawLayout& g, const PileFootingResult& r);
// lblCX centred on x 9200 with its top at cxTop, lblCY from cyLeft centred on cyMiddle.
void ColumnLabels(Surface& s, const PileFootingResult& r, double cxTop, double cyLeft, double cyMiddle);
// lbld, lblCov, lblCon and lblSand left of the section.
void SectionSideLabels(Surface& s, const FootingDrawLayout& g, const PileFootingResult& r);
// lblss, lblNCon, lblNSand, lblPile and lblPLoad.
void HoopLabel(Surface& s, const FootingDrawLayout& g);
void LayerAndPileLabels(Surface& s, const FootingDrawLayout& g, const PileFootingResult& r, int piles);

}  // namespace dorvek::pilecap
