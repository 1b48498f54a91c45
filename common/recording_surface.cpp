/*
 * Records each drawing call as a Primitive stamped with the current width, line style and font.
 * Text is measured by replaceable metrics that default to a fixed pixel formula. Pixel sizes
 * become world units through the ratio of the world window to the device size, so tests can check
 * a layout in any world window.
 */
#include "common/recording_surface.h"

#include <cmath>

#include "common/codepage.h"

namespace dorvek {

TextExtent roundTextMetrics(const std::string& utf8, const FontSpec& font) {
    // At the default 8.25 points a line is 11 px high with its baseline at 8.8 px, and three
    // code-page characters are 16.5 px wide.
    const double height = font.points * 4.0 / 3.0;
    return TextExtent{0.5 * height * cp874Length(utf8), height, 0.8 * height};
}

RecordingSurface::RecordingSurface(int widthPx, int heightPx) : widthPx_(widthPx), heightPx_(heightPx) {}

// World units per device pixel, taken from the window's span whatever its direction; on a twips
// page this is 15.
double RecordingSurface::xPerPx() const { return std::fabs(worldRight() - worldLeft()) / widthPx_; }
double RecordingSurface::yPerPx() const { return std::fabs(worldBottom() - worldTop()) / heightPx_; }

Primitive RecordingSurface::make(Primitive::Kind kind, double x1, double y1, double x2, double y2,
                                 Colour colour) const {
    Primitive p;
    p.kind = kind;
    p.x1 = x1; p.y1 = y1; p.x2 = x2; p.y2 = y2;
    p.colour = colour;
    // Width, line style and font are copied when the shape is drawn, so later changes leave
    // earlier primitives as they were.
    p.drawWidth = drawWidth();
    p.lineStyle = lineStyle();
    p.font = font();
    return p;
}

Primitive& RecordingSurface::record(Primitive p) {
    // The reference points into the vector and holds only until the next record, so callers set
    // their extra fields at once.
    prims_.push_back(std::move(p));
    return prims_.back();
}

void RecordingSurface::worldChanged() {
    record(make(Primitive::World, worldLeft(), worldTop(), worldRight(), worldBottom(), Palette::Black));
}

void RecordingSurface::setPageScale(PageUnit unit) {
    // At 96 px per inch, twips come to 15 per pixel, so the default 794 px A4 width becomes 11910
    // twips.
    const double perPx = unit == PageUnit::Centimetres ? 2.54 / 96 : 1440.0 / 96;
    setWorld(0, 0, widthPx_ * perPx, heightPx_ * perPx);
}

void RecordingSurface::clear() {
    // The position moves before the Clear is recorded, so text after a clear starts at the world's
    // top-left corner.
    setCurrent(worldLeft(), worldTop());
    record(make(Primitive::Clear, 0, 0, 0, 0, background()));
}

void RecordingSurface::line(double x1, double y1, double x2, double y2, Colour colour) {
    record(make(Primitive::Line, x1, y1, x2, y2, colour));
    setCurrent(x2, y2);
}
void RecordingSurface::box(double x1, double y1, double x2, double y2, Colour colour) {
    record(make(Primitive::Box, x1, y1, x2, y2, colour));
    setCurrent(x2, y2);
}
void RecordingSurface::filledBox(double x1, double y1, double x2, double y2, Colour colour) {
    record(make(Primitive::FilledBox, x1, y1, x2, y2, colour));
    setCurrent(x2, y2);
}
void RecordingSurface::hatchedBox(double x1, double y1, double x2, double y2, Colour colour, HatchStyle style) {
    record(make(Primitive::HatchedBox, x1, y1, x2, y2, colour)).hatch = style;
    setCurrent(x2, y2);
}
void RecordingSurface::point(double x, double y, Colour colour) {
    record(make(Primitive::Point, x, y, x, y, colour));
    setCurrent(x, y);
}

void RecordingSurface::recordPoints(Primitive::Kind kind, const std::vector<WorldPoint>& points, Colour colour) {
    record(make(kind, 0, 0, 0, 0, colour)).points = points;
    // An empty point list still records a primitive but leaves the current position where it was.
    if (!points.empty()) setCurrent(points.back().x, points.back().y);
}
void RecordingSurface::polyline(const std::vector<WorldPoint>& points, Colour colour) {
    recordPoints(Primitive::Polyline, points, colour);
}
void RecordingSurface::polygon(const std::vector<WorldPoint>& points, Colour colour) {
    recordPoints(Primitive::Polygon, points, colour);
}
void RecordingSurface::filledPolygon(const std::vector<WorldPoint>& points, Colour colour) {
    recordPoints(Primitive::FilledPolygon, points, colour);
}

void RecordingSurface::circle(double x, double y, double radius, Colour colour) {
    // The radius goes in x2, and the current position stays at the centre.
    record(make(Primitive::Circle, x, y, radius, 0, colour));
    setCurrent(x, y);
}
void RecordingSurface::filledCircle(double x, double y, double radius, Colour colour) {
    record(make(Primitive::FilledCircle, x, y, radius, 0, colour));
    setCurrent(x, y);
}
void RecordingSurface::arc(double x, double y, double radius, Colour colour, double start, double end) {
    Primitive& p = record(make(Primitive::Arc, x, y, radius, 0, colour));
    p.start = start;
    p.end = end;
    setCurrent(x, y);
}

void RecordingSurface::text(const std::string& utf8, TextAnchor anchor) {
    const double x = currentX(), y = currentY();
    const TextExtent e = metrics_(utf8, font());
    // Offsets towards the right and the bottom as seen, whatever the world's directions.
    const double right = worldRight() >= worldLeft() ? 1 : -1;
    const double down = worldBottom() >= worldTop() ? 1 : -1;
    double left = x, top = y;
    if (anchor.h == HAlign::Centre) left -= right * e.width * xPerPx() / 2;
    if (anchor.h == HAlign::Right) left -= right * e.width * xPerPx();
    if (anchor.v == VAlign::Baseline) top -= down * e.ascent * yPerPx();
    Primitive& p = record(make(Primitive::Text, x, y, left, top, textColour()));
    p.text = utf8;
    p.anchor = anchor;
    // The next line starts one text height below the given position, not below the anchored
    // corner.
    advanceLine(x, y, utf8);
}

double RecordingSurface::textWidth(const std::string& utf8) const { return metrics_(utf8, font()).width * xPerPx(); }
double RecordingSurface::textHeight(const std::string& utf8) const {
    return metrics_(utf8, font()).height * yPerPx();
}

std::vector<Primitive> RecordingSurface::take() {
    // A moved-from vector has no guaranteed contents, so it is cleared explicitly.
    std::vector<Primitive> out = std::move(prims_);
    prims_.clear();
    return out;
}

std::vector<Primitive> RecordingSurface::of(Primitive::Kind kind) const {
    std::vector<Primitive> out;
    for (const auto& p : prims_)
        if (p.kind == kind) out.push_back(p);
    return out;
}

std::vector<std::string> RecordingSurface::texts() const {
    std::vector<std::string> out;
    for (const auto& p : prims_)
        if (p.kind == Primitive::Text) out.push_back(p.text);
    return out;
}

}  // namespace dorvek
