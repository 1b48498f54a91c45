#include "footing/spreadsketch.h"

#include <algorithm>

namespace dorvek {

namespace {

// An arrow from (x1, y1) to (x2, y2) with a head of two strokes 120 twips long.
void arrow(Surface& s, double x1, double y1, double x2, double y2, Colour colour) {
    s.line(x1, y1, x2, y2, colour);
    if (y1 == y2) {
        const double dir = x2 > x1 ? -1 : 1;
        s.line(x2, y2, x2 + dir * 120, y2 - 60, colour);
        s.line(x2, y2, x2 + dir * 120, y2 + 60, colour);
    } else {
        const double dir = y2 > y1 ? -1 : 1;
        s.line(x2, y2, x2 - 60, y2 + dir * 120, colour);
        s.line(x2, y2, x2 + 60, y2 + dir * 120, colour);
    }
}

}  // namespace

void DrawFootingSketch(Surface& s) {
    s.setWorld(0, 0, kFootingSketchWidth, kFootingSketchHeight);
    s.clear();
    s.setDrawWidth(1);
    // The footing in plan, 1500 twips square, its column in the middle.
    const double left = 600, top = 200, side = 1500, col = 300;
    const double cx = left + side / 2, cy = top + side / 2;
    s.box(left, top, left + side, top + side, Palette::Black);
    s.filledBox(cx - col / 2, cy - col / 2, cx + col / 2, cy + col / 2, Palette::DarkGrey);
    // Bars parallel to X (blue) and to Y (red), three of each.
    for (int k = 1; k <= 3; ++k) {
        const double off = side * k / 4;
        s.line(left + 75, top + off, left + side - 75, top + off, Palette::Blue);
        s.line(left + off, top + 75, left + off, top + side - 75, Palette::Red);
    }
    // The axes from a point to the right of the footing.
    DrawFootingAxes(s, 2700, 1500, 900);
}

void DrawFootingAxes(Surface& s, double x, double y, double length) {
    arrow(s, x, y, x + length, y, Palette::Black);
    arrow(s, x, y, x, y - length, Palette::Black);
    s.setTextColour(Palette::Black);
    s.setFontSize(10);
    s.textAt(x + length + 60, y - s.textHeight("X") / 2, "X");
    s.textAt(x - s.textWidth("Y") / 2, y - length - s.textHeight("Y") - 30, "Y");
}

void DrawColumnSketch(Surface& s, double width, double height) {
    s.setWorld(0, 0, width, height);
    s.clear();
    s.setDrawWidth(1);
    s.setLineStyle(LineStyle::Solid);
    // The column a wide and b deep, a written below it and b beside it.
    const double side = std::min(width, height) * 0.55;
    const double left = (width - side) / 2 - 60, top = (height - side) / 2 - 60;
    s.filledBox(left, top, left + side, top + side, Palette::LightGrey);
    s.box(left, top, left + side, top + side, Palette::Black);
    s.setTextColour(Palette::Black);
    s.setFontName("AngsanaUPC");
    s.setFontSize(12);
    s.setFontBold(false);
    s.setFontUnderline(false);
    s.textAt(left + side / 2 - s.textWidth("a") / 2, top + side + 20, "a");
    s.textAt(left + side + 60, top + side / 2 - s.textHeight("b") / 2, "b");
}

}  // namespace dorvek
