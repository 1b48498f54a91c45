#include "footing/spreadsketch.h"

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
    // The axes: X to the right, Y up, from a point to the right of the footing.
    const double ox = 2700, oy = 1500;
    arrow(s, ox, oy, ox + 900, oy, Palette::Black);
    arrow(s, ox, oy, ox, oy - 900, Palette::Black);
    s.setTextColour(Palette::Black);
    s.setFontSize(10);
    s.textAt(ox + 960, oy - s.textHeight("X") / 2, "X");
    s.textAt(ox - s.textWidth("Y") / 2, oy - 900 - s.textHeight("Y") - 30, "Y");
}

}  // namespace dorvek
