/*
 * Forwards each printing call to the surface of the target's current page and uses the surface's
 * current position as the print position. Every item is drawn at that position and then moves it
 * along the line; endLine moves it down to the left edge. newPage counts only the pages the target
 * accepted.
 */
#include "common/page_printer.h"

#include <cmath>

#include "common/numtext.h"

namespace dorvek {

double PagePrinter::scaleWidth() const {
    const Surface& s = page();
    return std::fabs(s.worldRight() - s.worldLeft());
}

double PagePrinter::scaleHeight() const {
    const Surface& s = page();
    return std::fabs(s.worldBottom() - s.worldTop());
}

void PagePrinter::setX(double x) { page().setCurrent(x, y()); }
void PagePrinter::setY(double y) { page().setCurrent(x(), y); }

void PagePrinter::print(std::string_view text) {
    Surface& s = page();
    // The start is saved before drawing and the position is set from it afterwards, so each item
    // ends exactly its text width to the right, on the same line.
    const double x = s.currentX(), y = s.currentY();
    const std::string t(text);
    if (!t.empty()) s.text(t, TextAnchor{HAlign::Left, VAlign::Top});
    s.setCurrent(x + s.textWidth(t), y);
}

void PagePrinter::blanks(int count) {
    if (count <= 0) return;
    Surface& s = page();
    s.setCurrent(s.currentX() + s.textWidth(std::string(static_cast<std::size_t>(count), ' ')), s.currentY());
}

void PagePrinter::number(float value) {
    const std::string digits = singleText(value);
    print(digits[0] == '-' ? digits + " " : " " + digits + " ");
}

void PagePrinter::formatted(float value, std::string_view pattern) { print(formatPatternSingle(value, pattern)); }

void PagePrinter::digits(long long value) { print(numberText(value)); }

double PagePrinter::lineHeight() const { return page().textHeight(" "); }

double PagePrinter::lineHeightAt(double points) const {
    Surface& s = page();
    // The size is restored afterwards, so measuring leaves the font as it was.
    const double was = s.fontSize();
    s.setFontSize(points);
    const double h = lineHeight();
    s.setFontSize(was);
    return h;
}

double PagePrinter::textWidth(std::string_view text) const { return page().textWidth(std::string(text)); }

void PagePrinter::endLine() {
    Surface& s = page();
    s.setCurrent(s.worldLeft(), s.currentY() + lineHeight());
}

void PagePrinter::line(double x1, double y1, double x2, double y2) {
    page().line(x1, y1, x2, y2, Palette::Black);
    page().setCurrent(x2, y2);
}

void PagePrinter::newPage() {
    // The count grows only after the target has accepted the page.
    if (!target_.newPage()) throw PrintAborted();
    ++pages_;
}

}  // namespace dorvek
