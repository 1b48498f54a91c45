/*
 * Draws an axis sign: an arrow from (x, y) to the right along X, and one upwards (negative page y)
 * along Y. Each head is two strokes: with length 600, head is 100, reaching back 100 and 50 to
 * each side.
 */
#include "footing/drawings/axissign.h"

namespace dorvek {

void DrawAxisSign(Surface& s, double x, double y, double length, Colour colour) {
    const double head = length / 6.0;
    s.line(x, y, x + length, y, colour);
    s.line(x + length, y, x + length - head, y - head / 2.0, colour);
    s.line(x + length, y, x + length - head, y + head / 2.0, colour);
    s.line(x, y, x, y - length, colour);
    s.line(x, y - length, x - head / 2.0, y - length + head, colour);
    s.line(x, y - length, x + head / 2.0, y - length + head, colour);
}

}  // namespace dorvek
