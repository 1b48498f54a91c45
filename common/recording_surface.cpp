#include "common/recording_surface.h"

#include <cmath>

#include "common/codepage.h"

namespace dorvek {

RecordingSurface::RecordingSurface(int widthPx, int heightPx) : widthPx_(widthPx), heightPx_(heightPx) {}

Primitive RecordingSurface::make(Primitive::Kind kind, double x1, double y1, double x2, double y2,
                                 int colour) const {
    Primitive p;
    p.kind = kind;
    p.x1 = x1; p.y1 = y1; p.x2 = x2; p.y2 = y2;
    p.colour = colour;
    p.fontSize = fontSize_;
    p.bold = bold_;
    p.drawWidth = drawWidth_;
    return p;
}

void RecordingSurface::setWorld(double left, double top, double right, double bottom) {
    left_ = left; top_ = top; right_ = right; bottom_ = bottom;
    prims_.push_back(make(Primitive::World, left, top, right, bottom, 0));
}

void RecordingSurface::clear() {
    curX_ = left_;
    curY_ = top_;
    prims_.push_back(make(Primitive::Clear, 0, 0, 0, 0, 0));
}

void RecordingSurface::line(double x1, double y1, double x2, double y2, int colour) {
    prims_.push_back(make(Primitive::Line, x1, y1, x2, y2, colour));
    curX_ = x2; curY_ = y2;
}
void RecordingSurface::box(double x1, double y1, double x2, double y2, int colour) {
    prims_.push_back(make(Primitive::Box, x1, y1, x2, y2, colour));
    curX_ = x2; curY_ = y2;
}
void RecordingSurface::filledBox(double x1, double y1, double x2, double y2, int colour) {
    prims_.push_back(make(Primitive::FilledBox, x1, y1, x2, y2, colour));
    curX_ = x2; curY_ = y2;
}
void RecordingSurface::hatchedBox(double x1, double y1, double x2, double y2, int colour, HatchStyle style) {
    Primitive p = make(Primitive::HatchedBox, x1, y1, x2, y2, colour);
    p.hatch = style;
    prims_.push_back(p);
    curX_ = x2; curY_ = y2;
}
void RecordingSurface::point(double x, double y, int colour) {
    prims_.push_back(make(Primitive::Point, x, y, x, y, colour));
    curX_ = x; curY_ = y;
}
void RecordingSurface::circle(double x, double y, double radius, int colour) {
    prims_.push_back(make(Primitive::Circle, x, y, radius, 0, colour));
    curX_ = x; curY_ = y;
}
void RecordingSurface::setCurrent(double x, double y) { curX_ = x; curY_ = y; }

void RecordingSurface::text(const std::string& utf8) {
    Primitive p = make(Primitive::Text, curX_, curY_, curX_, curY_, textColour_);
    p.text = utf8;
    prims_.push_back(p);
    // Like a printed line: the next text goes below, at the same left edge.
    curY_ += (bottom_ > top_ ? 1 : -1) * textHeight(utf8);
}

double RecordingSurface::textWidth(const std::string& utf8) const {
    const double px = 0.5 * fontSize_ * 4.0 / 3.0 * cp874Length(utf8);
    return px * std::fabs(right_ - left_) / widthPx_;
}
double RecordingSurface::textHeight(const std::string&) const {
    const double px = fontSize_ * 4.0 / 3.0;
    return px * std::fabs(bottom_ - top_) / heightPx_;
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
