#include "footing/sheets/pilesheets.h"

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "footing/drawings/onepilefigure.h"
#include "footing/drawings/pilecapdraw.h"

namespace dorvek {

namespace {

constexpr Colour kBlack = Palette::Black;
constexpr Colour kBar = Palette::LightMagenta;
constexpr const char* kFace = "AngsanaUPC";
constexpr double kSheetPoints = 10;
constexpr double kHeadingPoints = 16;  // the heading sheet's drawing keeps the heading's type

// Arc angles as the sheets give them, not multiples of pi.
constexpr double kHalf = 3.14, kQuarter = 1.57, kThreeQuarter = 4.71;

// Where a text goes: its left edge and the top of its line, from a measure of it.
struct Measure {
    std::function<double(const std::string&)> width, height;
    double W(const std::string& t) const { return width(t); }
    double H() const { return height("M"); }
};

Measure PrinterMeasure(const Surface& s) {
    return {[&s](const std::string& t) { return s.textWidth(t); }, [&s](const std::string& t) { return s.textHeight(t); }};
}

Measure WindowMeasure(const WindowTextMeasure& w) { return {w.width, w.height}; }

void Put(Surface& s, double x, double y, const std::string& text) { s.textAt(x, y, text); }

void Line(Surface& s, double x1, double y1, double x2, double y2, Colour c = kBlack) { s.line(x1, y1, x2, y2, c); }

struct Segment {
    double x1, y1, x2, y2;
};
void Lines(Surface& s, std::initializer_list<Segment> segments, Colour c = kBlack) {
    for (const Segment& g : segments) s.line(g.x1, g.y1, g.x2, g.y2, c);
}

// A pile's centre mark: two strokes of 400, the horizontal one drawn from the left or
// from the right, the vertical one downwards or upwards.
void PileMark(Surface& s, double x, double y, bool fromRight, bool upwards) {
    if (fromRight) Line(s, x + 200, y, x - 200, y);
    else Line(s, x - 200, y, x + 200, y);
    if (upwards) Line(s, x, y + 200, x, y - 200);
    else Line(s, x, y - 200, x, y + 200);
}

// The box centred on (cx, cy): 720 square, 960 long along the larger side.
void ColumnBox(Surface& s, const PileFootingResult& r, double cx, double cy) {
    const ColumnShape shape = pilecap::ColumnCase(r);
    const double hx = shape == ColumnShape::Wide ? 480 : 360, hy = shape == ColumnShape::Tall ? 480 : 360;
    s.box(cx - hx, cy - hy, cx + hx, cy + hy, kBlack);
}

// ColA centred under the box, ColB right of it, centred on its middle.
void ColumnSizes(Surface& s, const PileFootingResult& r, double cx, double cy) {
    const Measure m = PrinterMeasure(s);
    const ColumnShape shape = pilecap::ColumnCase(r);
    const std::string a = pilecap::Metres2(r.ColA), b = pilecap::Metres2(r.ColB);
    Put(s, cx - m.W(a) / 2, cy + (shape == ColumnShape::Square ? 380 : shape == ColumnShape::Wide ? 410 : 530), a);
    Put(s, cx + (shape == ColumnShape::Wide ? 530 : 410), cy - m.H() / 2, b);
}

// The section every sheet of two to five piles shares, with the heading sheet's three
// piles as a variant.
struct Section {
    int pileCount = 2;          // the cap's piles, in its pile note
    std::vector<double> piles;  // pile axes in the section, in drawing order
    double stubTop = 8760;      // the column stub's broken top
    int ties = 6;               // column ties, every 350 up from 10790
    bool upperBottomBar = false;
    enum class Leaders { Two, ThreeJoined } bottomLeaders = Leaders::Two;
    double groundY = 8860;
    double depthTop = 8800;
    double depthExtensionEnd = 4040;  // the depth's extension line at the cap's underside
    bool capBottomExtension = false;  // an extension line of the thickness at the underside
    double safeLoadY = 12510;
    bool heading = false;  // the heading sheet's variant
};

// The piles' widths across the section, 400 each, from left to right.
std::vector<pilecap::PileSpan> PileWidths(std::vector<double> piles) {
    std::sort(piles.begin(), piles.end());
    std::vector<pilecap::PileSpan> widths;
    for (double p : piles) widths.push_back({p - 200, p + 200});
    return widths;
}

// A line across the cap (x 4140 to 7740) broken at the piles.
void AcrossCap(Surface& s, const std::vector<pilecap::PileSpan>& piles, double y) {
    pilecap::LineBrokenAtPiles(s, 4140, 7740, y, piles, kBlack);
}

void PileHead(Surface& s, double x, double y) {
    if (x > 5940) Line(s, x + 200, y, x - 200, y);
    else Line(s, x - 200, y, x + 200, y);
}

// The texts of the section: the layer figures, the tie note with its leader, the layer
// notes, the pile note and the safe load.
void SectionTexts(Surface& s, const PileFootingResult& r, const Section& c, const WindowTextMeasure& window) {
    const Measure m = PrinterMeasure(s);
    for (const auto& [value, y] : {std::pair{0.05f, 11085.0}, {0.1f, 11285.0}, {0.1f, 11535.0}}) {
        const std::string t = pilecap::Metres2(value);
        Put(s, 3740 - m.W(t), y - m.H() / 2, t);
    }
    if (c.heading) {
        Put(s, 7840, 12060 - m.H(), kLeanConcreteNote);
        Put(s, 6740, 12360 - m.H(), kSandNote);
        Put(s, 5240, 12710 - m.H(), r.PileType);
        return;
    }
    Line(s, 7560, 10540, 9040, 10540);
    Put(s, 7990, 10450 - WindowMeasure(window).H(), std::string("1 - RB 20") + " รัดรอบ");
    Put(s, 7790, 11340 - m.H(), kLeanConcreteNote);
    Put(s, 7790, 11610 - m.H(), kSandNote);
    Put(s, 5340, 12210 - m.H(), pilecap::PileNote(r, c.pileCount));
    Put(s, 5340, c.safeLoadY - m.H(), PileSafeLoadNote(r));
}

void SectionLines(Surface& s, const Section& c) {
    // Piles, cap and column stub.
    for (double p : c.piles) PileHead(s, p, 11060);
    for (double p : c.piles) {
        const double a = p > 5940 ? p + 200 : p - 200, b = p > 5940 ? p - 200 : p + 200;
        Line(s, a, 11060, a, 11860);
        Line(s, b, 11060, b, 11860);
    }
    Line(s, 4140, 10360, 5580, 10360);
    Line(s, 6300, 10360, 7740, 10360);
    const double t = c.stubTop;
    Lines(s, {{5580, 10360, 5580, t}, {6300, 10360, 6300, t}, {5480, t, 5890, t},
               {6390, t, 5980, t}, {5940, t - 100, 5940, t + 100}, {5940, t - 100, 5890, t},
               {5940, t + 100, 5980, t}, {4140, 10360, 4140, 11160}, {7740, 10360, 7740, 11160}});
    const std::vector<pilecap::PileSpan> piles = PileWidths(c.piles);
    AcrossCap(s, piles, 11160);
    Lines(s, {{5680, 10860, 5680, t}, {6190, 10860, 6190, t}, {4980, 10860, 5680, 10860},
               {6190, 10860, 6910, 10860}});

    // The cap's bars, thick.
    s.setDrawWidth(3);
    if (c.upperBottomBar) Line(s, 4290, 10940, 7600, 10940, kBar);
    Lines(s, {{4290, 11010, 7600, 11010}, {4290, 11010, 4290, 10510}, {7600, 11010, 7600, 10510}}, kBar);
    if (!c.heading) {
        for (int k = 0; k < 10; ++k) Line(s, 4290 + 300 * k, 10540, 4540 + 300 * k, 10540, kBar);
        Line(s, 7290, 10540, 7600, 10540, kBar);
    }
    s.setDrawWidth(1);

    for (int k = c.ties - 1; k >= 0; --k) Line(s, 5630, 10790 - 350 * k, 6250, 10790 - 350 * k);
    const double hookBar = c.heading ? 10550 : 10540;
    for (double x : {4320, 7560, 4760, 7120, 5300, 6580, 5940}) s.circle(x, 10975, 20, kBlack);
    s.circle(7560, hookBar, 20, kBlack);
    s.circle(4320, hookBar, 20, kBlack);

    s.setDrawWidth(3);
    s.arc(4320, 10540, 40, kBar, 0, kHalf);
    Line(s, 4360, 10540, 4360, 10630, kBar);
    s.arc(7560, 10540, 40, kBar, 0, kHalf);
    Line(s, 7520, 10540, 7520, 10630, kBar);
    s.setDrawWidth(1);

    s.arc(4980, 10830, 30, kBlack, kQuarter, kThreeQuarter);
    Line(s, 4980, 10800, 5030, 10800);
    s.arc(6910, 10830, 30, kBlack, kThreeQuarter, kQuarter);
    Line(s, 6910, 10800, 6850, 10800);

    for (double y : {11410, 11660}) AcrossCap(s, piles, y);

    // Dimensions of the section.
    Line(s, 3340, 10360, 4040, 10360);
    if (c.capBottomExtension) Line(s, 3340, 11160, 4040, 11160);
    Lines(s, {{3740, 11010, 4040, 11010}, {3740, 11410, 4040, 11410}, {3740, 11660, 4040, 11660},
               {3390, 10310, 3390, 11210}, {3790, 10960, 3790, 11710}});

    if (c.heading) {
        // Light-blue leaders, each to its own level, and the green pile leader.
        const Colour blue = Palette::LightBlue, green = Palette::LightGreen;
        for (const auto& [x, y0, y1] : {std::tuple{7340.0, 11000.0, 10005.0}, {7120.0, 10950.0, 9710.0},
                                       {6900.0, 10940.0, 9415.0}, {6640.0, 11285.0, 12110.0},
                                       {6540.0, 11535.0, 12410.0}}) {
            Line(s, x, y0, x, y1, blue);
            Line(s, x, y1, 8540, y1, blue);
        }
        Line(s, 7580, 10550, 8540, 10550, blue);
        Lines(s, {{4740, 11760, 7140, 11760}, {5140, 11760, 5140, 12760}, {5140, 12760, 8540, 12760}}, green);
        return;
    }
    if (c.bottomLeaders == Section::Leaders::ThreeJoined) {
        Lines(s, {{7340, 11000, 7340, 9415}, {7120, 10950, 7120, 9415}, {6900, 10940, 6900, 9415},
                   {6900, 9415, 8540, 9415}});
    } else {
        Lines(s, {{7340, 11000, 7340, 10005}, {7120, 10950, 7120, 9710}, {7340, 10005, 8540, 10005},
                   {7120, 9710, 8540, 9710}});
    }
    Line(s, 3140, 11160, c.depthExtensionEnd, 11160);
    Line(s, 3240, c.depthTop, 3240, 11220);
    s.setDrawWidth(3);
    Line(s, 3140, c.groundY, 5530, c.groundY);
    s.setDrawWidth(1);
    Lines(s, {{6840, 11340, 8740, 11340}, {6840, 11610, 8990, 11610}, {4740, 11760, 7140, 11760},
               {5140, 11760, 5140, 12260}, {5140, 12260, 7890, 12260}});
}

// The square cap of four and five piles: outline, the corner piles' marks, the overall
// dimensions.
void SquarePlan(Surface& s, const PileFootingResult& r) {
    s.box(4140, 4760, 7740, 8360, kBlack);
    ColumnBox(s, r, 5940, 6560);
    PileMark(s, 4740, 7760, false, true);
    PileMark(s, 7140, 7760, true, true);
    PileMark(s, 4740, 5360, false, false);
    PileMark(s, 7140, 5360, true, false);
}

void SquarePlanDimensions(Surface& s) {
    Lines(s, {{4090, 4310, 7790, 4310}, {4140, 4260, 4140, 4640}, {7740, 4260, 7740, 4640},
               {3390, 4710, 3390, 8410}, {3340, 4760, 4040, 4760}, {3340, 8360, 4040, 8360}});
}

// The three-pile drawing of the sheet and of the heading sheet.
void ThreePileDrawing(Surface& s, const PileFootingResult& r, const WindowTextMeasure& window, bool heading) {
    const Measure m = PrinterMeasure(s);
    // The edge distance at its two intervals of the right dimension.
    const std::string edge = pilecap::Metres2(r.EdgeDist);
    Put(s, 8440 - m.W(edge) / 2, 5540 - m.H(), edge);
    Put(s, 8440 - m.W(edge) / 2, 8170 - m.H(), edge);
    Section c;
    c.pileCount = 3;
    c.piles = {5940, 4740, 7140};
    c.stubTop = 9260;
    c.ties = 5;
    c.upperBottomBar = true;
    c.bottomLeaders = Section::Leaders::ThreeJoined;
    c.groundY = 9310;
    c.depthTop = 9210;
    c.depthExtensionEnd = 3640;
    c.capBottomExtension = true;
    c.safeLoadY = 12525;
    c.heading = heading;
    SectionTexts(s, r, c, window);

    // Plan: a triangle with its corners cut off, the column, the piles, the dimensions.
    Lines(s, {{5592.6, 5110, 6287.4, 5110}, {4090, 7760, 4440, 8360}, {7790, 7760, 7440, 8360},
               {4440, 8360, 7440, 8360}, {4090, 7760, 5592.6, 5110}, {7790, 7760, 6287.4, 5110}});
    ColumnBox(s, r, 5940, 7060);
    Lines(s, {{7740, 5110, 8340, 5110}, {7740, 8360, 8340, 8360}, {8290, 5060, 8290, 8410},
               {8040, 7120, 8340, 7120}, {7940, 7760, 8340, 7760}, {7940, 5660, 8340, 5660},
               {4740, 8460, 4740, 9060}, {7140, 8460, 7140, 9060}, {4690, 8710, 7190, 8710},
               {5940, 8460, 5940, 8760}, {4690, 9010, 7190, 9010}, {3390, 5060, 3390, 8410},
               {3340, 5110, 4040, 5110}, {3340, 8360, 4040, 8360}});
    PileMark(s, 4740, 7760, false, true);
    PileMark(s, 7140, 7760, true, true);
    PileMark(s, 5940, 5660, false, false);

    SectionLines(s, c);
    ColumnSizes(s, r, 5940, 7060);
}

// The one-pile cap's two plans as the screen figure draws them, moved onto the sheet:
// the cap with its column, and the cap with its bars and ties. `bars` 16 adds the eight
// bars between the corner and mid-side bars.
void PrintedOnePilePlans(Surface& s, const PileFootingResult& r, int bars) {
    // The screen figure's plans are centred on (8150, 2300) and (10250, 2300).
    constexpr double lx = -3320, rx = -3200, dy = 2860;
    OnePilePlans p = ScreenOnePilePlans(pilecap::ColumnCase(r));
    auto moved = [](WorldPoint c, double byX, double byY) { return WorldPoint{c.x + byX, c.y + byY}; };
    auto movedBox = [](const pilecap::PlanBox& b, double byX, double byY) {
        return pilecap::PlanBox{b.x1 + byX, b.y1 + byY, b.x2 + byX, b.y2 + byY};
    };
    p.CapCentre = moved(p.CapCentre, lx, dy);
    p.SteelCentre = moved(p.SteelCentre, rx, dy);
    p.CapColumn = movedBox(p.CapColumn, lx, dy);
    p.SteelColumn = movedBox(p.SteelColumn, rx, dy);
    p.Outline = kBlack;
    p.Steel = kBar;
    p.InBetweenBars = kBlack;
    // The horizontal strokes of the centre marks end at 5025 and begin at 6855 on paper.
    p.CapMark.Right = 5025 - p.CapCentre.x;
    p.SteelMark.Left = p.SteelCentre.x - 6855;
    DrawOnePilePlans(s, p, bars);
}

// The column's two sizes beside the left plan's column, where the screen figure puts them.
void OnePileColumnSizes(Surface& s, const PileFootingResult& r, const Measure& m) {
    const ColumnShape shape = pilecap::ColumnCase(r);
    const std::string a = pilecap::Metres2(r.ColA), b = pilecap::Metres2(r.ColB);
    Put(s, 4850 - m.W(a) / 2, shape == ColumnShape::Square ? 5480 : shape == ColumnShape::Wide ? 5510 : 5610, a);
    Put(s, shape == ColumnShape::Wide ? 5280 : 5180, 5160 - m.H() / 2, b);
}

// A vertical bar of the cap seen behind the section: four dashes.
void DashedBar(Surface& s, double x) {
    for (const auto& [a, b] : {std::pair{8610.0, 8730.0}, {8835.0, 8935.0}, {9035.0, 9135.0}, {9240.0, 9360.0}})
        Line(s, x, a, x, b, kBar);
}

}  // namespace

void PileSheetSetup(Surface& s) {
    s.setDrawWidth(1);
    s.setPageScale(PageUnit::Twips);
    UseFont(s, FontSpec{kFace, kSheetPoints, false, false});
}

std::string PileSafeLoadNote(const PileFootingResult& r) {
    return pilecap::kSafeLoadNote + pilecap::Metres2(r.PileSafeLoad) + pilecap::kSafeLoadUnit;
}

void Pile1and16SteelPrn(Surface& s, const PileFootingResult& r, int bars, const WindowTextMeasure& window) {
    PileSheetSetup(s);
    PrintedOnePilePlans(s, r, bars);

    // Section: pile with its leader, cap, column stub with its break mark.
    Lines(s, {{5580, 8960, 6300, 8960}, {5580, 8960, 5580, 10160}, {6300, 8960, 6300, 10160},
               {4940, 10060, 5640, 10060}, {4940, 10060, 4940, 10560}, {4940, 10560, 7640, 10560},
               {4890, 8460, 5580, 8460}, {6990, 8460, 6300, 8460}, {5580, 8460, 5580, 7060},
               {6300, 8460, 6300, 7060}, {5480, 7060, 5740, 7060}, {6400, 7060, 6150, 7060},
               {5940, 6960, 5940, 7160}, {5940, 6960, 5720, 7060}, {5940, 7160, 6160, 7060},
               {4890, 8460, 4890, 9460}, {6990, 8460, 6990, 9460}, {4890, 9460, 5580, 9460},
               {6990, 9460, 6300, 9460}});

    s.setDrawWidth(2);
    Lines(s, {{5680, 8860, 5680, 7060}, {6200, 8860, 6200, 7060}, {5680, 8860, 5380, 8860},
               {6200, 8860, 6500, 8860}, {5380, 8860, 5380, 8760}, {6500, 8860, 6500, 8760}});
    s.setDrawWidth(1);
    for (double y : {8760, 8410, 8010, 7610, 7210}) Line(s, 5630, y, 6250, y);

    s.setDrawWidth(2);
    Lines(s, {{5040, 9360, 5040, 8610}, {5040, 8610, 5140, 8610}, {5040, 9360, 5140, 9360},
               {6840, 9360, 6840, 8610}, {6840, 8610, 6740, 8610}, {6840, 9360, 6740, 9360}}, kBar);
    DashedBar(s, 5940);
    if (bars == 16) {
        DashedBar(s, 5490);
        DashedBar(s, 6390);
    }
    s.setDrawWidth(1);
    for (double y : {8725, 8912, 9099, 9285}) Line(s, 4990, y, 6890, y, kBar);
    Lines(s, {{4900, 9710, 5580, 9710}, {6300, 9710, 6980, 9710}, {4900, 9960, 5580, 9960},
               {6300, 9960, 6980, 9960}});

    // Dimensions without values, the ground line and the leaders.
    Lines(s, {{3980, 3760, 5740, 3760}, {4080, 3710, 4080, 4260}, {5580, 3710, 5580, 4260},
               {3480, 4360, 3480, 5960}, {3880, 4410, 3380, 4410}, {3880, 5910, 3380, 5910},
               {4040, 8460, 4740, 8460}, {4040, 9460, 4740, 9460}, {4090, 8410, 4090, 9520},
               {4440, 8960, 4740, 8960}, {4640, 8410, 4640, 10010}, {4440, 9710, 4740, 9710},
               {4440, 9960, 4740, 9960}});
    s.setDrawWidth(3);
    Line(s, 3140, 7160, 5530, 7160);
    s.setDrawWidth(1);
    Lines(s, {{3140, 9460, 4040, 9460}, {3240, 7100, 3240, 9520}, {6640, 8725, 6640, 8010},
               {6640, 8010, 8540, 8010}, {6840, 9150, 8920, 9150}, {6840, 9560, 8540, 9560},
               {6840, 9860, 8540, 9860}});

    // Texts: the 8-bar sheet measures on the printer, the 16-bar sheet on the window.
    const Measure m = bars == 16 ? WindowMeasure(window) : PrinterMeasure(s);
    OnePileColumnSizes(s, r, m);
    const std::string layer = pilecap::Metres2(0.1f);
    Put(s, 4440 - m.W(layer), 9585 - m.H() / 2, layer);
    Put(s, 4440 - m.W(layer), 9835 - m.H() / 2, layer);
    Put(s, 6840, bars == 16 ? 7950 - m.H() : 7880 - m.H(), r.TieText);
    Put(s, 7810, 9490 - m.H(), kLeanConcreteNote);
    Put(s, 7340, 9790 - m.H(), kSandNote);
    Put(s, 5040, 10455 - m.H(), pilecap::PileNote(r, 1));
    Put(s, 5040, 10660, PileSafeLoadNote(r));
}

void Pile2Prn(Surface& s, const PileFootingResult& r, const WindowTextMeasure& window) {
    PileSheetSetup(s);
    Section c;
    c.piles = {4740, 7140};
    SectionTexts(s, r, c, window);
    s.box(4140, 5510, 7740, 7610, kBlack);
    ColumnBox(s, r, 5940, 6560);
    PileMark(s, 4740, 6560, false, false);
    PileMark(s, 7140, 6560, true, false);
    Lines(s, {{4090, 4860, 7790, 4860}, {4140, 4810, 4140, 5360}, {7740, 4810, 7740, 5360},
               {3390, 5460, 3390, 7660}, {3340, 5510, 4040, 5510}, {3340, 7610, 4040, 7610}});
    SectionLines(s, c);
    ColumnSizes(s, r, 5940, 6560);
}

void Pile3Prn(Surface& s, const PileFootingResult& r, const WindowTextMeasure& window) {
    PileSheetSetup(s);
    ThreePileDrawing(s, r, window, false);
}

void HeadingThreePileDrawing(Surface& s, const PileFootingResult& r) {
    s.setDrawWidth(1);
    s.setPageScale(PageUnit::Twips);
    UseFont(s, FontSpec{kFace, kHeadingPoints, false, false});
    ThreePileDrawing(s, r, {}, true);
}

void Pile4Prn(Surface& s, const PileFootingResult& r, const WindowTextMeasure& window) {
    PileSheetSetup(s);
    Section c;
    c.pileCount = 4;
    c.piles = {4740, 7140};
    SectionTexts(s, r, c, window);
    SquarePlan(s, r);
    SquarePlanDimensions(s);
    SectionLines(s, c);
    ColumnSizes(s, r, 5940, 6560);
}

void Pile5Prn(Surface& s, const PileFootingResult& r, const WindowTextMeasure& window) {
    PileSheetSetup(s);
    Section c;
    c.pileCount = 5;
    c.piles = {5940, 4740, 7140};
    SectionTexts(s, r, c, window);
    SquarePlan(s, r);
    // The pile under the column is marked as the corner piles are.
    PileMark(s, 5940, 6560, false, false);
    SquarePlanDimensions(s);
    SectionLines(s, c);
    ColumnSizes(s, r, 5940, 6560);
}

}  // namespace dorvek
