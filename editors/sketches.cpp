#include "editors/sketches.h"

namespace dorvek {

namespace {

constexpr Colour kInk = Palette::Black;
constexpr double kPoints = 16;

void start(Surface& s) {
    s.setWorld(0, 0, kSketchWidth, kSketchHeight);
    s.clear();
    s.setFontSize(kPoints);
    s.setFontBold(false);
    s.setTextColour(kInk);
    s.setDrawWidth(1);
}

// Text centred on (x, y).
void centred(Surface& s, double x, double y, const char* t) {
    s.textAt(x - s.textWidth(t) / 2, y - s.textHeight(t) / 2, t);
}

// The section outline between (l, t) and (r, b), drawn heavy.
void outline(Surface& s, double l, double t, double r, double b) {
    s.setDrawWidth(2);
    s.box(l, t, r, b, kInk);
    s.setDrawWidth(1);
}

constexpr Colour kRestingBar = Palette::LightRed;
constexpr double kBar = 8;  // width of a beam's bar
constexpr double kCrossingPoints = 10;

}  // namespace

void DrawCrossingSketch(Surface& s, int kind) {
    start(s);
    switch (kind) {
        case 1: {  // a corner: the beam along Y up the left, the beam along X from its foot
            const double l = 20, t = 8, b = 62;
            s.box(l, t, l + kBar, b, kInk);
            s.filledBox(l + kBar, b - kBar, 88, b, kRestingBar);
            break;
        }
        case 2: {  // a crossing: the beam along X in two pieces either side of the one along Y
            const double l = 46, m = 31;
            s.box(l, 5, l + kBar, 65, kInk);
            s.filledBox(10, m, l, m + kBar, kRestingBar);
            s.filledBox(l + kBar, m, 90, m + kBar, kRestingBar);
            break;
        }
        case 3: {  // a T-junction: I-J ends on the middle of K-L
            const double t = 14, l = 16, r = 84, m = 46, foot = 54;
            s.box(l, t, r, t + kBar, kInk);
            s.filledBox(m, t + kBar, m + kBar, foot, kRestingBar);
            s.setFontSize(kCrossingPoints);
            centred(s, l - 7, t + kBar / 2, "K");
            centred(s, r + 7, t + kBar / 2, "L");
            centred(s, m + kBar + 6, t + kBar + 6, "J");
            centred(s, m + kBar / 2, foot + 8, "I");
            break;
        }
        default: break;
    }
}

void DrawSlabCornerSketch(Surface& s) {
    start(s);
    const double l = 25, r = 75, t = 15, b = 55;
    outline(s, l, t, r, b);
    centred(s, l - 7, t - 5, "L");
    centred(s, r + 7, t - 5, "K");
    centred(s, r + 7, b + 5, "J");
    centred(s, l - 7, b + 5, "I");
}

void DrawColumnSectionSketch(Surface& s) {
    start(s);
    const double l = 30, r = 70, t = 20, b = 60;
    outline(s, l, t, r, b);
    // Dimension lines of the two sides with their names.
    s.line(l, t - 8, r, t - 8, kInk);
    s.line(l, t - 11, l, t - 5, kInk);
    s.line(r, t - 11, r, t - 5, kInk);
    centred(s, (l + r) / 2, t - 14, "a");
    s.line(l - 8, t, l - 8, b, kInk);
    s.line(l - 11, t, l - 5, t, kInk);
    s.line(l - 11, b, l - 5, b, kInk);
    centred(s, l - 15, (t + b) / 2, "b");
}

}  // namespace dorvek
