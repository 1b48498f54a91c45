/*
 * Holds the shared, non-virtual parts of drawing: palette lookup, colour text, window and font
 * setters that notify subclasses, the line advance and the arc sweep.
 */
#include "common/surface.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <ostream>

namespace dorvek {

Rgb paletteColour(int index) {
    static constexpr Rgb kPalette[16] = {
        {0, 0, 0},       {0, 0, 128},     {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},     {128, 0, 128},   {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},     {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255},   {255, 255, 0}, {255, 255, 255},
    };
    // Wraps any index into 0..15, so -1 gives 15 and 17 gives 1.
    return kPalette[((index % 16) + 16) % 16];
}

std::string colourText(Colour c) {
    if (c.isPalette()) return std::to_string(static_cast<int>(c.palette()));
    const Rgb v = c.rgb();
    // Eight bytes fit the '#', six hex digits and the terminator, because fromRgb keeps each
    // component within 0..255.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", v.r, v.g, v.b);
    return buf;
}

std::ostream& operator<<(std::ostream& out, Colour c) { return out << colourText(c); }

void Surface::setWorld(double left, double top, double right, double bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    worldChanged();
}

void Surface::setFontName(const std::string& face) {
    font_.face = face;
    fontChanged();
}
void Surface::setFontSize(double points) {
    font_.points = points;
    fontChanged();
}
void Surface::setFontBold(bool bold) {
    font_.bold = bold;
    fontChanged();
}
void Surface::setFontUnderline(bool underline) {
    font_.underline = underline;
    fontChanged();
}

void Surface::advanceLine(double x, double y, const std::string& utf8) {
    // Adds the text height when y runs down and subtracts it when y runs up; equal top and bottom
    // counts as up.
    setCurrent(x, y + (bottom_ > top_ ? 1 : -1) * textHeight(utf8));
}

double arcSweep(double start, double end) {
    constexpr double kTurn = 2 * std::numbers::pi;
    double d = end - start;
    if (!std::isfinite(d)) return std::nan("");
    // A run of one full turn or more stays at 2 pi, where fmod alone would turn exactly 2 pi into
    // 0.
    if (d >= kTurn) return kTurn;
    d = std::fmod(d, kTurn);
    // fmod keeps the sign, so 4.71 to 1.57 gives -3.14, which becomes 3.14, the right half.
    return d < 0 ? d + kTurn : d;
}

}  // namespace dorvek
