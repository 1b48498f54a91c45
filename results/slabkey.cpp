#include "results/slabkey.h"

namespace dorvek {

namespace {

constexpr Colour kOutline = Palette::Black;
constexpr Colour kBar = Palette::Red;
constexpr Colour kAxis = Palette::Blue;

// A square of side `side` with its top-left corner at (x, y), its name centred beneath.
void square(Surface& s, double x, double y, double side, const char* name) {
    s.setDrawWidth(1);
    s.box(x, y, x + side, y + side, kOutline);
    s.textAt(x + side / 2, y + side + 16, name, {HAlign::Centre, VAlign::Top});
}

void bar(Surface& s, double x1, double y1, double x2, double y2) {
    s.setDrawWidth(3);
    s.line(x1, y1, x2, y2, kBar);
    s.setDrawWidth(1);
}

// An arrow from (x1, y1) to its head at (x2, y2), along x or along y.
void arrow(Surface& s, double x1, double y1, double x2, double y2) {
    constexpr double kHead = 5;
    s.line(x1, y1, x2, y2, kAxis);
    if (y1 == y2) {
        const double back = x2 > x1 ? -kHead : kHead;
        s.line(x2, y2, x2 + back, y2 - kHead, kAxis);
        s.line(x2, y2, x2 + back, y2 + kHead, kAxis);
    } else {
        const double back = y2 > y1 ? -kHead : kHead;
        s.line(x2, y2, x2 - kHead, y2 + back, kAxis);
        s.line(x2, y2, x2 + kHead, y2 + back, kAxis);
    }
}

}  // namespace

void DrawSlabKey(Surface& s) {
    constexpr double kSide = 66, kTop = 22;  // px
    s.clear();
    s.setFontName("MS Sans Serif");
    s.setFontSize(8.25);
    s.setFontBold(false);
    s.setTextColour(Palette::Black);

    // Top steel: a short bar across the middle of each side, its position beside it.
    constexpr double tx = 52, tcx = tx + kSide / 2, tcy = kTop + kSide / 2, kReach = 9;
    square(s, tx, kTop, kSide, "Top Steel");
    bar(s, tcx, kTop - kReach, tcx, kTop + kReach);
    s.textAt(tcx + 5, kTop - 16, "#1,N");
    bar(s, tcx, kTop + kSide - kReach, tcx, kTop + kSide + kReach);
    s.textAt(tcx + 5, kTop + kSide + 1, "#3,S");
    bar(s, tx - kReach, tcy, tx + kReach, tcy);
    s.textAt(tx - kReach - 2, tcy - 16, "#4,W", {HAlign::Right, VAlign::Top});
    bar(s, tx + kSide - kReach, tcy, tx + kSide + kReach, tcy);
    s.textAt(tx + kSide + kReach + 2, tcy - 16, "#6,E");

    // The axes between the squares.
    constexpr double ox = 186, oy = kTop + kSide - 4, kAxisLength = 44;
    arrow(s, ox, oy, ox, oy - kAxisLength);
    s.textAt(ox, oy - kAxisLength - 16, "y", {HAlign::Centre, VAlign::Top});
    arrow(s, ox, oy, ox + kAxisLength, oy);
    s.textAt(ox + kAxisLength + 4, oy - 8, "x");

    // Bottom steel: one bar from N to S, one from W to E, named at both ends.
    constexpr double bx = 282, bcx = bx + kSide / 2, bcy = kTop + kSide / 2, kOver = 8;
    square(s, bx, kTop, kSide, "Bottom Steel");
    bar(s, bcx, kTop - kOver, bcx, kTop + kSide + kOver);
    s.textAt(bcx + 5, kTop - 16, "#2,N");
    s.textAt(bcx + 5, kTop + kSide + 1, "#2,S");
    bar(s, bx - kOver, bcy, bx + kSide + kOver, bcy);
    s.textAt(bx - kOver - 2, bcy - 16, "#5,W", {HAlign::Right, VAlign::Top});
    s.textAt(bx + kSide + kOver + 2, bcy - 16, "#5,E");
}

}  // namespace dorvek
