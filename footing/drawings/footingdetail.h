#pragma once
// The detail figure of one spread footing: a plan of the footing with its column above a
// section through the column stub, the footing with its bars and hooks, the lean concrete
// and the sand bed, with dimension lines, leaders and fourteen labels that carry the
// footing's values. The figure is a fixed schematic, not drawn to scale: every line stands
// at a layout position in twips; only the plan box (square or rectangular footing), the
// column box (square, wide or tall column) and the label texts change. The viewer of the
// frame's footings, the one-footing designer and its printed sheet draw it, each in its
// own style.
#include <cstdint>
#include <string>

#include "common/surface.h"
#include "footing/drawings/footingdrawlayout.h"
#include "model/displayformats.h"

namespace dorvek {

// Which column box the plan shows, by exact comparison of the stored sides: wide when
// the side along X is the larger, tall when it is the smaller.
enum class ColumnShape { Square, Wide, Tall };
ColumnShape ColumnShapeOf(float sideX, float sideY);

// The labels' font of the detail windows on screen (spread footings and pile caps alike):
// the windows' own 8-point text, which surfaceFont draws with Thai glyphs.
FontSpec DetailLabelFont();

// Sets the face, size, bold and underline of the font on the surface.
void UseFont(Surface& s, const FontSpec& f);

// The notes under every footing and pile-cap section, and the thickness of each of the
// two layers they name.
inline constexpr const char* kLeanConcreteNote = "คอนกรีตหยาบ";
inline constexpr const char* kSandNote = "ทรายหยาบกระทุ้งแน่น";
inline constexpr double kLayerThickness = 0.1;  // m, lean concrete and sand alike

// The values the labels show.
struct FootingDetail {
    float SideX = 0, SideY = 0;      // m, footing sides along X and Y
    float ColumnX = 0, ColumnY = 0;  // m, column sides along X and Y
    float Thickness = 0;             // m
    float Cover = 0;                 // m
    double BarsX = 0, BarsY = 0;     // bar counts, whole numbers
    uint8_t LongBarType = 0;         // X bars: kBarRB or kBarDB
    int16_t LongBarDia = 0;          // mm
    uint8_t ShortBarType = 0;        // Y bars
    int16_t ShortBarDia = 0;         // mm
};

// What the screen drawings and the printed sheet draw differently.
struct FootingDetailStyle {
    FootingDrawLayout Layout;
    Colour Outline = Palette::White;      // plan, section, column bars, ties, dots, dimensions
    Colour Bars = Palette::LightMagenta;  // the bottom bar with its hooks
    Colour Leaders = Palette::Yellow;
    Colour Text = Palette::White;
    int OutlineWidth = 2;  // pixels or printer dots: the plan and the footing outline
    int DetailWidth = 1;   // everything from the column bars on
    // Twips left of PlanBoxX1: the dimension line of the Y side and the outer end of its
    // extension lines, the thickness dimension line and the outer end of its extension lines.
    double SideDimensionOffset = 400, SideExtensionOffset = 450;
    double ThicknessDimensionOffset = 850, ThicknessExtensionOffset = 900;
    // Arc angles, radians: half, quarter and three-quarter turns.
    double HalfTurn = 0, QuarterTurn = 0, ThreeQuarterTurn = 0;
    // Twips left of PlanBoxX1 where the Y side and the thickness labels end; how far below
    // the screen's places the notes on the right stand.
    double SideLabelOffset = 450, ThicknessLabelOffset = 900, NoteDrop = 0;
    std::string SidePattern = "0.00";  // footing and column sides
    std::string ThicknessPattern, CoverPattern;
    std::string LayerPattern = "0.00";  // lean concrete and sand, always 0.1 m
    // The plan labels (sides), the thickness label, the cover and layer labels, the notes.
    FontSpec PlanFont, ThicknessFont, LayerFont, NoteFont;
};

// The detail windows' background, RGB(128, 128, 255).
inline constexpr Colour kFootingDetailBackground = Colour::fromRgb(128, 128, 255);

// The viewer of the frame's footings: white on the window's blue, plan outline 2 pixels
// wide, thickness and cover to three decimals.
FootingDetailStyle ViewerDetailStyle();
// The one-footing designer on screen: the viewer's style with the thickness to two
// decimals and a wider, lower plan box for a rectangular footing.
FootingDetailStyle DesignerDetailStyle(bool rectangular);
// The designer's printed drawing sheet: black, light magenta and light green lines one
// dot wide, its own page positions, dimension offsets and label offsets, every number in
// the pattern FmtDim, the sides in 16-pt "AngsanaUPC", the notes in 14 pt, cover and
// layers in 10 pt.
FootingDetailStyle PrintedDetailStyle(bool rectangular, const DisplayFormats& formats);

// The figure on `s`, whose world is in twips, then its labels: each measured in its font
// (w the width of its text, h the height of "M") and placed as its rule says.
void DrawFootingDetail(Surface& s, const FootingDetailStyle& style, const FootingDetail& f);

// A direction's bar note: the count, " - ", "RB " or "DB ", the diameter and " mm"
// ("12 - DB 16 mm"); empty for any other kind.
std::string FootingBarNote(double count, uint8_t kind, int16_t diaMm);

}  // namespace dorvek
