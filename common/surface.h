#pragma once
// The drawing surface every drawing routine draws on: the plan, diagrams, footing
// details and printed sheets. It knows no window system; the Qt screen and printer
// surfaces and the recording surface of the tests implement it.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace dorvek {

struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The standard 16-colour palette, by index.
enum class Palette : std::uint8_t {
    Black, Blue, Green, Cyan, Red, Magenta, DarkYellow, LightGrey,
    DarkGrey, LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White,
};
Rgb paletteColour(int index);  // index outside 0..15 is taken modulo 16
inline Rgb paletteColour(Palette p) { return paletteColour(static_cast<int>(p)); }

// A colour: a palette colour by name, or a colour of its own (a few drawings use a
// grey or a blue that the palette does not hold).
class Colour {
public:
    constexpr Colour(Palette p) : palette_(p) {}  // NOLINT(google-explicit-constructor): drawings name palette colours
    // Components are clamped to 0..255.
    static constexpr Colour fromRgb(int r, int g, int b) { return Colour(Rgb{clamp(r), clamp(g), clamp(b)}); }

    constexpr bool isPalette() const { return !own_; }
    // The palette colour; Black for a colour of its own.
    constexpr Palette palette() const { return palette_; }
    Rgb rgb() const { return own_ ? rgb_ : paletteColour(palette_); }

    friend constexpr bool operator==(const Colour& a, const Colour& b) {
        return a.own_ == b.own_ && (a.own_ ? a.rgb_ == b.rgb_ : a.palette_ == b.palette_);
    }

private:
    explicit constexpr Colour(Rgb own) : own_(true), rgb_(own) {}
    static constexpr int clamp(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }
    bool own_ = false;
    Palette palette_ = Palette::Black;
    Rgb rgb_{0, 0, 0};
};
// "12" for a palette colour, "#e0e0e0" for a colour of its own.
std::string colourText(Colour c);
std::ostream& operator<<(std::ostream& out, Colour c);

enum class HatchStyle { Horizontal, Vertical, UpwardDiagonal, DownwardDiagonal, Cross, DiagonalCross };
enum class LineStyle { Solid, Dashed, Dotted };

// Where the position given for a text lies on the text: its left edge, centre or right
// edge, and the top of its line or its baseline.
enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Baseline };
struct TextAnchor {
    HAlign h = HAlign::Left;
    VAlign v = VAlign::Top;
    friend bool operator==(const TextAnchor&, const TextAnchor&) = default;
};

struct FontSpec {
    std::string face = "AngsanaUPC";
    double points = 8.25;
    bool bold = false;
    bool underline = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// A point in world units.
struct WorldPoint {
    double x, y;
    friend bool operator==(const WorldPoint&, const WorldPoint&) = default;
};

// Units of a page's world window: its top-left corner is the top-left corner of the
// device area (the printable area of a printer page), y runs down.
enum class PageUnit { Centimetres, Twips };

class Surface {
public:
    virtual ~Surface() = default;

    // World window: coordinates of the left, top, right and bottom edges. For the plan
    // top > bottom (y up); for pixel, twips or cm pages top < bottom (y down).
    void setWorld(double left, double top, double right, double bottom);
    double worldLeft() const { return left_; }
    double worldTop() const { return top_; }
    double worldRight() const { return right_; }
    double worldBottom() const { return bottom_; }
    // The world window becomes the device area in centimetres or twips (1440 per inch).
    virtual void setPageScale(PageUnit unit) = 0;

    // Paints the whole surface in the background colour (white unless set); the current
    // position goes to the top-left corner of the world window.
    virtual void clear() = 0;
    void setBackground(Colour c) { background_ = c; }
    Colour background() const { return background_; }

    // Every line, outline, circle and arc is drawn in the current draw width and line
    // style; a filled shape is filled in its own colour and outlined in it.
    virtual void line(double x1, double y1, double x2, double y2, Colour colour) = 0;
    virtual void box(double x1, double y1, double x2, double y2, Colour colour) = 0;
    virtual void filledBox(double x1, double y1, double x2, double y2, Colour colour) = 0;
    virtual void hatchedBox(double x1, double y1, double x2, double y2, Colour colour, HatchStyle style) = 0;
    virtual void point(double x, double y, Colour colour) = 0;
    // Open chain of lines through the points.
    virtual void polyline(const std::vector<WorldPoint>& points, Colour colour) = 0;
    // Closed outline through the points.
    virtual void polygon(const std::vector<WorldPoint>& points, Colour colour) = 0;
    virtual void filledPolygon(const std::vector<WorldPoint>& points, Colour colour) = 0;
    // Circles and arcs are round on the device, the radius given in world units along x.
    virtual void circle(double x, double y, double radius, Colour colour) = 0;
    virtual void filledCircle(double x, double y, double radius, Colour colour) = 0;
    // Part of a circle's outline, running counter-clockwise as seen on the drawing (0
    // pointing right, pi/2 up, whatever the y direction of the world window) from
    // `start` to `end`, in radians; past 0 when end < start (4.71 to 1.57 is the right
    // half). A run of 2 pi or more is the whole circle.
    virtual void arc(double x, double y, double radius, Colour colour, double start, double end) = 0;

    // Current position: where the next text goes, and the end of the last shape drawn.
    void setCurrent(double x, double y) { curX_ = x; curY_ = y; }
    double currentX() const { return curX_; }
    double currentY() const { return curY_; }

    // Text at the current position in the text colour and current font, the anchor
    // saying which point of the text the position is. The current position then moves
    // one text height down (like the next printed line); x stays.
    virtual void text(const std::string& utf8, TextAnchor anchor = {}) = 0;
    void textAt(double x, double y, const std::string& utf8, TextAnchor anchor = {}) {
        setCurrent(x, y);
        text(utf8, anchor);
    }
    void setTextColour(Colour c) { textColour_ = c; }
    Colour textColour() const { return textColour_; }
    // Size of a text at the current font, in world units (both positive). The height
    // is the height of a line of the font.
    virtual double textWidth(const std::string& utf8) const = 0;
    virtual double textHeight(const std::string& utf8) const = 0;

    void setFontName(const std::string& face);
    void setFontSize(double points);
    void setFontBold(bool bold);
    void setFontUnderline(bool underline);
    const FontSpec& font() const { return font_; }
    double fontSize() const { return font_.points; }

    // Line width in device pixels (printer dots on paper); 1 is the thinnest line and
    // any smaller width draws as 1.
    void setDrawWidth(int width) { drawWidth_ = width < 1 ? 1 : width; }
    int drawWidth() const { return drawWidth_; }
    void setLineStyle(LineStyle style) { lineStyle_ = style; }
    LineStyle lineStyle() const { return lineStyle_; }

protected:
    // Told after the world window or the font changed.
    virtual void worldChanged() {}
    virtual void fontChanged() {}
    // Moves the current position one line of this text down from (x, y).
    void advanceLine(double x, double y, const std::string& utf8);

private:
    double left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
    double curX_ = 0, curY_ = 0;
    Colour background_ = Palette::White;
    Colour textColour_ = Palette::Black;
    FontSpec font_;
    int drawWidth_ = 1;
    LineStyle lineStyle_ = LineStyle::Solid;
};

// The counter-clockwise run of an arc from `start` to `end`, in 0..2 pi (radians);
// NaN when an angle is not finite.
double arcSweep(double start, double end);

}  // namespace dorvek
