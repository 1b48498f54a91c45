#include "footing/drawings/spreadsketch.h"

#include <algorithm>

#include "footing/drawings/axissign.h"

namespace dorvek {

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
    DrawAxisSign(s, x, y, length, Palette::Black);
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
