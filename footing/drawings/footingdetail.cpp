/*
 * Draws a footing detail: a plan box with the column outline, a section below it with stub, bars,
 * hooks, ties, lean concrete and sand layers, dimension lines and leaders, then the text labels.
 * Three builders make the style: the viewer style (screen layout, exact pi angles, three-decimal
 * patterns), the designer style (viewer style with a moved rectangular plan box, rounded angles,
 * two-decimal thickness) and the printed style (its own layouts, fixed colours, print fonts,
 * FmtDim patterns). DrawFootingDetail works out the column shape once and passes it to both the
 * figure and the labels, so the outlines and label positions match. Section offsets are added to
 * the layout's plan-box coordinates.
 */
#include "footing/drawings/footingdetail.h"

#include <numbers>

#include "common/numtext.h"
#include "model/records.h"

namespace dorvek {

namespace {

constexpr const char* kTieNote = "1 - RB 9 mm";
constexpr const char* kTieNoteBelow = " รัดรอบ";

// The screen labels use the same font as DetailLabelFont.
FontSpec ScreenFont() { return DetailLabelFont(); }

// Print labels: this face at the given size, not bold, not underlined.
FontSpec PrintFont(double points) { return FontSpec{"AngsanaUPC", points, false, false}; }

void DrawFigure(Surface& s, const FootingDetailStyle& st, ColumnShape shape) {
    const FootingDrawLayout& g = st.Layout;
    const double L = g.PlanBoxX1, R = g.PlanBoxX2, T = g.PlanBoxY1, B = g.PlanBoxY2;
    // e.g. with L 4140 and R 7740, Xm is 5940.
    const double Xm = L + (R - L) / 2;  // middle of plan and section
    // The section stub always takes its width from ColX1..ColX2, e.g. 720 apart gives hw 360, even
    // when the plan draws a wide column.
    const double hw = (g.ColX2 - g.ColX1) / 2.0;  // half the stub, whatever the column's shape
    const Colour ink = st.Outline, bar = st.Bars, lead = st.Leaders;
    s.setLineStyle(LineStyle::Solid);

    // Plan and the outline of the section.
    s.setDrawWidth(st.OutlineWidth);
    s.box(L, T, R, B, ink);
    // Wide swaps in the WideColX range, Tall swaps in the TallColY range, and Square uses the base
    // box.
    switch (shape) {
        case ColumnShape::Wide: s.box(g.WideColX1, g.ColY1, g.WideColX2, g.ColY2, ink); break;
        case ColumnShape::Tall: s.box(g.ColX1, g.TallColY1, g.ColX2, g.TallColY2, ink); break;
        case ColumnShape::Square: s.box(g.ColX1, g.ColY1, g.ColX2, g.ColY2, ink); break;
    }
    // The section's top face at B+2000 is drawn in two pieces, leaving a gap of the stub width
    // where the stub rises to B+900.
    s.line(L, B + 2000, Xm - hw, B + 2000, ink);
    s.line(Xm + hw, B + 2000, R, B + 2000, ink);
    s.line(Xm - hw, B + 2000, Xm - hw, B + 900, ink);
    s.line(Xm + hw, B + 2000, Xm + hw, B + 900, ink);
    // The stub's cut with its break mark.
    s.line(Xm - hw - 100, B + 900, Xm - 50, B + 900, ink);
    s.line(Xm + hw + 90, B + 900, Xm + 40, B + 900, ink);
    s.line(Xm, B + 800, Xm, B + 1000, ink);
    s.line(Xm, B + 800, Xm - 50, B + 900, ink);
    s.line(Xm, B + 1000, Xm + 40, B + 900, ink);
    s.line(L, B + 2000, L, B + 2800, ink);
    s.line(R, B + 2000, R, B + 2800, ink);
    s.line(L, B + 2800, R, B + 2800, ink);

    s.setDrawWidth(st.DetailWidth);
    // Column bars and their feet.
    s.line(Xm - hw + 100, B + 2500, Xm - hw + 100, B + 900, ink);
    s.line(Xm + hw - 110, B + 2500, Xm + hw - 110, B + 900, ink);
    s.line(Xm - hw - 600, B + 2500, Xm - hw + 100, B + 2500, ink);
    s.line(Xm + hw - 110, B + 2500, Xm + hw + 610, B + 2500, ink);
    // The bottom bar along X, turned up at both ends.
    s.line(L + 150, B + 2650, R - 140, B + 2650, bar);
    s.line(L + 150, B + 2650, L + 150, B + 2150, bar);
    s.line(R - 140, B + 2650, R - 140, B + 2150, bar);
    // Five ties across the stub, each 50 inside its faces.
    for (double y : {1030.0, 1380.0, 1730.0, 2080.0, 2430.0}) s.line(Xm - hw + 50, B + y, Xm + hw - 50, B + y, ink);
    // The bars inside the hooks, then the bars along Y seen end-on.
    s.circle(L + 180, B + 2190, 20, ink);
    s.circle(R - 180, B + 2190, 20, ink);
    for (double x : {L + 180, R - 180, L + 620, R - 620, L + 1060, R - 1060, R - 1500}) s.circle(x, B + 2615, 20, ink);
    // Hooks of the bottom bar, then of the column bars' feet.
    s.arc(L + 180, B + 2180, 40, bar, 0, st.HalfTurn);
    s.line(L + 220, B + 2180, L + 220, B + 2270, bar);
    s.arc(R - 180, B + 2180, 40, bar, 0, st.HalfTurn);
    s.line(R - 220, B + 2180, R - 220, B + 2270, bar);
    s.arc(Xm - hw - 600, B + 2470, 30, ink, st.QuarterTurn, st.ThreeQuarterTurn);
    s.line(Xm - hw - 600, B + 2440, Xm - hw - 550, B + 2440, ink);
    s.arc(Xm + hw + 610, B + 2470, 30, ink, st.ThreeQuarterTurn, st.QuarterTurn);
    s.line(Xm + hw + 610, B + 2440, Xm + hw + 550, B + 2440, ink);
    // Bottoms of the lean concrete and of the sand bed.
    s.line(L, B + 3050, R, B + 3050, ink);
    s.line(L, B + 3300, R, B + 3300, ink);

    // Dimension lines, no arrowheads: the X side above the plan, the Y side left of it,
    // the thickness, and the chain of cover, lean concrete and sand.
    const double sideDim = L - st.SideDimensionOffset, sideExt = L - st.SideExtensionOffset;
    const double thickDim = L - st.ThicknessDimensionOffset, thickExt = L - st.ThicknessExtensionOffset;
    s.line(L - 50, T - 450, R + 50, T - 450, ink);
    s.line(L, T - 500, L, T - 120, ink);
    s.line(R, T - 500, R, T - 120, ink);
    s.line(sideDim, T - 50, sideDim, B + 50, ink);
    s.line(sideExt, T, L - 100, T, ink);
    s.line(sideExt, B, L - 100, B, ink);
    s.line(thickDim, B + 1950, thickDim, B + 2850, ink);
    s.line(thickExt, B + 2000, L - 100, B + 2000, ink);
    s.line(thickExt, B + 2800, L - 100, B + 2800, ink);
    // Ticks at the bottom bar, lean-concrete and sand lines, joined by the vertical chain at
    // L−350.
    for (double y : {2650.0, 3050.0, 3300.0}) s.line(L - 400, B + y, L - 100, B + y, ink);
    s.line(L - 350, B + 2600, L - 350, B + 3350, ink);

    // Leaders to the notes on the right.
    s.line(R - 400, B + 2640, R - 400, B + 1645, lead);
    s.line(R - 620, B + 2590, R - 620, B + 1350, lead);
    s.line(R - 400, B + 1645, R + 800, B + 1645, lead);
    s.line(R - 620, B + 1350, R + 800, B + 1350, lead);
    s.line(R - 160, B + 2190, R + 800, B + 2190, lead);
    s.line(R - 1100, B + 2925, R - 1100, B + 3750, lead);
    s.line(R - 1100, B + 3750, R + 800, B + 3750, lead);
    s.line(R - 1300, B + 3175, R - 1300, B + 4050, lead);
    s.line(R - 1300, B + 4050, R + 800, B + 4050, lead);
}

// Where a label goes: its horizontal rule applied to w, its vertical rule to h.
enum class Across { LeftAt, RightAt, CentredOn };
enum class Down { TopAt, BottomAt, CentredOn };

void Label(Surface& s, const FontSpec& font, const std::string& text, Across across, double x, Down down, double y) {
    if (text.empty()) return;
    UseFont(s, font);
    const double w = s.textWidth(text), h = s.textHeight("M");
    const double left = across == Across::LeftAt ? x : across == Across::RightAt ? x - w : x - w / 2;
    const double top = down == Down::TopAt ? y : down == Down::BottomAt ? y - h : y - h / 2;
    s.textAt(left, top, text);
}

void DrawLabels(Surface& s, const FootingDetailStyle& st, const FootingDetail& f, ColumnShape shape) {
    const FootingDrawLayout& g = st.Layout;
    const double L = g.PlanBoxX1, R = g.PlanBoxX2, T = g.PlanBoxY1, B = g.PlanBoxY2;
    const double Xm = L + (R - L) / 2;
    // NoteDrop moves every note down by the same amount; the printed style uses 100.
    const double drop = st.NoteDrop;
    s.setTextColour(st.Text);
    Label(s, st.PlanFont, formatPattern(f.SideY, st.SidePattern), Across::RightAt, L - st.SideLabelOffset,
          Down::CentredOn, T + (B - T) / 2);
    Label(s, st.PlanFont, formatPattern(f.SideX, st.SidePattern), Across::CentredOn, Xm, Down::BottomAt, T - 500);
    // The column-size label goes under the box the plan drew: Wide and Tall at 50 below their
    // bottom edge, Square at 20.
    const double columnBelow = shape == ColumnShape::Wide   ? g.ColY2 + 50
                               : shape == ColumnShape::Tall ? g.TallColY2 + 50
                                                            : g.ColY2 + 20;
    Label(s, st.PlanFont, formatPattern(f.ColumnX, st.SidePattern), Across::CentredOn,
          g.ColX1 + (g.ColX2 - g.ColX1) / 2.0, Down::TopAt, columnBelow);
    // The second size label sits right of the wide box's edge when the column is wide.
    const double columnRight = shape == ColumnShape::Wide ? g.WideColX2 + 50 : g.ColX2 + 50;
    Label(s, st.PlanFont, formatPattern(f.ColumnY, st.SidePattern), Across::LeftAt, columnRight, Down::CentredOn,
          g.ColY1 + (g.ColY2 - g.ColY1) / 2.0);
    Label(s, st.ThicknessFont, formatPattern(f.Thickness, st.ThicknessPattern), Across::RightAt,
          L - st.ThicknessLabelOffset, Down::CentredOn, B + 2400);
    Label(s, st.LayerFont, formatPattern(f.Cover, st.CoverPattern), Across::RightAt, L - 400, Down::CentredOn,
          B + 2725);
    // Both layer labels show kLayerThickness, so lean concrete and sand get the same text.
    Label(s, st.LayerFont, formatPattern(kLayerThickness, st.LayerPattern), Across::RightAt, L - 400,
          Down::CentredOn, B + 2925);
    Label(s, st.LayerFont, formatPattern(kLayerThickness, st.LayerPattern), Across::RightAt, L - 400,
          Down::CentredOn, B + 3175);
    // FootingBarNote returns an empty string for an unknown bar kind, and Label then draws
    // nothing.
    Label(s, st.NoteFont, FootingBarNote(f.BarsX, f.LongBarType, f.LongBarDia), Across::LeftAt, R - 300,
          Down::BottomAt, B + 1595 + drop);
    Label(s, st.NoteFont, FootingBarNote(f.BarsY, f.ShortBarType, f.ShortBarDia), Across::LeftAt, R - 300,
          Down::BottomAt, B + 1300 + drop);
    Label(s, st.NoteFont, kTieNote, Across::LeftAt, R + 100, Down::BottomAt, B + 2140 + drop);
    Label(s, st.NoteFont, kTieNoteBelow, Across::LeftAt, R + 100, Down::BottomAt, B + 2440 + drop);
    Label(s, st.NoteFont, kLeanConcreteNote, Across::LeftAt, R - 1000, Down::BottomAt, B + 3700 + drop);
    Label(s, st.NoteFont, kSandNote, Across::LeftAt, R - 1000, Down::BottomAt, B + 4000 + drop);
}

}  // namespace

FontSpec DetailLabelFont() { return FontSpec{"MS Sans Serif", 8.25, false, false}; }

void UseFont(Surface& s, const FontSpec& f) {
    s.setFontName(f.face);
    s.setFontSize(f.points);
    s.setFontBold(f.bold);
    s.setFontUnderline(f.underline);
}

// Exact equality: 0.3 and 0.3 give Square; 0.4 against 0.3 gives Wide.
ColumnShape ColumnShapeOf(float sideX, float sideY) {
    if (sideX == sideY) return ColumnShape::Square;
    return sideX > sideY ? ColumnShape::Wide : ColumnShape::Tall;
}

FootingDetailStyle ViewerDetailStyle() {
    FootingDetailStyle st;
    st.Layout = kScreenFootingLayout;
    st.HalfTurn = std::numbers::pi;
    st.QuarterTurn = std::numbers::pi / 2;
    st.ThreeQuarterTurn = 3 * std::numbers::pi / 2;
    st.ThicknessPattern = "0.000";
    st.CoverPattern = "0.000";
    st.PlanFont = st.ThicknessFont = st.LayerFont = st.NoteFont = ScreenFont();
    return st;
}

FootingDetailStyle DesignerDetailStyle(bool rectangular) {
    // Starts from the viewer style, so CoverPattern stays "0.000" while thickness drops to two
    // decimals.
    FootingDetailStyle st = ViewerDetailStyle();
    if (rectangular) {
        st.Layout.PlanBoxX1 = 7600;
        st.Layout.PlanBoxX2 = 10800;
        st.Layout.PlanBoxY1 = 1000;
        st.Layout.PlanBoxY2 = 3600;
    }
    st.HalfTurn = 3.14;
    st.QuarterTurn = 1.57;
    st.ThreeQuarterTurn = 4.71;
    st.ThicknessPattern = "0.00";
    return st;
}

FootingDetailStyle PrintedDetailStyle(bool rectangular, const DisplayFormats& formats) {
    FootingDetailStyle st;
    // The two layouts differ only in their first four values.
    st.Layout = rectangular ? FootingDrawLayout{3940, 7940, 5460, 7660, 5580, 6300, 6200, 6920, 5460, 6420, 6080, 7040}
                            : FootingDrawLayout{4140, 7740, 4760, 8360, 5580, 6300, 6200, 6920, 5460, 6420, 6080, 7040};
    st.Outline = Palette::Black;
    st.Bars = Palette::LightMagenta;
    st.Leaders = Palette::LightGreen;
    st.Text = Palette::Black;
    st.OutlineWidth = st.DetailWidth = 1;
    st.SideDimensionOffset = 750;
    st.SideExtensionOffset = 800;
    st.ThicknessDimensionOffset = 750;
    st.ThicknessExtensionOffset = 800;
    st.HalfTurn = 3.14;
    st.QuarterTurn = 1.57;
    st.ThreeQuarterTurn = 4.71;
    st.SideLabelOffset = st.ThicknessLabelOffset = 800;
    st.NoteDrop = 100;
    // All four number patterns follow the user's dimension format.
    st.SidePattern = st.ThicknessPattern = st.CoverPattern = st.LayerPattern = formats.FmtDim;
    st.PlanFont = PrintFont(16);
    st.ThicknessFont = st.NoteFont = PrintFont(14);
    st.LayerFont = PrintFont(10);
    return st;
}

void DrawFootingDetail(Surface& s, const FootingDetailStyle& style, const FootingDetail& f) {
    const ColumnShape shape = ColumnShapeOf(f.ColumnX, f.ColumnY);
    DrawFigure(s, style, shape);
    DrawLabels(s, style, f, shape);
}

std::string FootingBarNote(double count, uint8_t kind, int16_t diaMm) {
    // Only RB and DB have a note; any other kind gives an empty string.
    if (kind != kBarRB && kind != kBarDB) return std::string();
    // e.g. kind RB with diameter 12 gives "<count> - RB 12 mm", where count is formatted with an
    // empty pattern.
    return formatPattern(count, "") + " - " + (kind == kBarRB ? "RB " : "DB ") + numberText(diaMm) + " mm";
}

}  // namespace dorvek
