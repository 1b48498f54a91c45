#pragma once
// The drawing surface every drawing routine draws on: the plan, diagrams, footing
// details and printed sheets. It knows no window system; the Qt screen and printer
// surfaces and the recording surface of the tests implement it.
#include <string>

namespace dorvek {

// Colours are indexes of the standard 16-colour palette (0 black .. 15 white).
struct Rgb {
    int r, g, b;
};
Rgb paletteColour(int index);  // index outside 0..15 is taken modulo 16

enum class HatchStyle { Horizontal, Vertical, UpwardDiagonal, DownwardDiagonal, Cross, DiagonalCross };

class Surface {
public:
    virtual ~Surface() = default;

    // World window: coordinates of the left, top, right and bottom edges. For the plan
    // top > bottom (y up); for pixel, twips or cm pages top < bottom (y down).
    virtual void setWorld(double left, double top, double right, double bottom) = 0;
    // Paints the whole surface in its background colour; the current position goes to
    // the top-left corner of the world window.
    virtual void clear() = 0;

    virtual void line(double x1, double y1, double x2, double y2, int colour) = 0;
    virtual void box(double x1, double y1, double x2, double y2, int colour) = 0;
    virtual void filledBox(double x1, double y1, double x2, double y2, int colour) = 0;
    virtual void hatchedBox(double x1, double y1, double x2, double y2, int colour, HatchStyle style) = 0;
    virtual void point(double x, double y, int colour) = 0;
    // Circle of the given radius in world units along x.
    virtual void circle(double x, double y, double radius, int colour) = 0;

    // Text: placed with its top-left corner at the current position, in the text colour.
    virtual void setCurrent(double x, double y) = 0;
    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    virtual void setTextColour(int colour) = 0;
    virtual void text(const std::string& utf8) = 0;
    // Size of a text at the current font, in world units (both positive).
    virtual double textWidth(const std::string& utf8) const = 0;
    virtual double textHeight(const std::string& utf8) const = 0;

    virtual void setFontName(const std::string& face) = 0;
    virtual void setFontSize(double points) = 0;
    virtual double fontSize() const = 0;
    virtual void setFontBold(bool bold) = 0;
    // Line width in device pixels (1 is the thinnest line).
    virtual void setDrawWidth(int width) = 0;
    virtual int drawWidth() const = 0;

    // Convenience: text at (x, y).
    void textAt(double x, double y, const std::string& utf8) {
        setCurrent(x, y);
        text(utf8);
    }
};

}  // namespace dorvek
