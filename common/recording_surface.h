#pragma once
// A surface that remembers what was drawn, primitive by primitive, with deterministic
// text metrics: tests assert on it, and it measures layouts without a window system.
#include <string>
#include <vector>

#include "common/surface.h"

namespace dorvek {

struct Primitive {
    enum Kind { World, Clear, Line, Box, FilledBox, HatchedBox, Point, Circle, Text };
    Kind kind = Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // World: left, top, right, bottom; Circle: x, y, radius
    int colour = 0;
    std::string text;
    double fontSize = 0;
    bool bold = false;
    int drawWidth = 1;
    HatchStyle hatch = HatchStyle::Horizontal;
};

class RecordingSurface : public Surface {
public:
    // The device the world window is mapped onto, in pixels (96 per inch).
    explicit RecordingSurface(int widthPx = 800, int heightPx = 600);

    void setWorld(double left, double top, double right, double bottom) override;
    void clear() override;
    void line(double x1, double y1, double x2, double y2, int colour) override;
    void box(double x1, double y1, double x2, double y2, int colour) override;
    void filledBox(double x1, double y1, double x2, double y2, int colour) override;
    void hatchedBox(double x1, double y1, double x2, double y2, int colour, HatchStyle style) override;
    void point(double x, double y, int colour) override;
    void circle(double x, double y, double radius, int colour) override;
    void setCurrent(double x, double y) override;
    double currentX() const override { return curX_; }
    double currentY() const override { return curY_; }
    void setTextColour(int colour) override { textColour_ = colour; }
    void text(const std::string& utf8) override;
    // Text metrics: height = font size in points x 4/3 pixels; width = 0.5 x that per
    // code-page character. Converted to world units by the world window.
    double textWidth(const std::string& utf8) const override;
    double textHeight(const std::string& utf8) const override;
    void setFontName(const std::string& face) override { fontName_ = face; }
    void setFontSize(double points) override { fontSize_ = points; }
    double fontSize() const override { return fontSize_; }
    void setFontBold(bool bold) override { bold_ = bold; }
    void setDrawWidth(int width) override { drawWidth_ = width; }
    int drawWidth() const override { return drawWidth_; }

    const std::vector<Primitive>& primitives() const { return prims_; }
    void reset() { prims_.clear(); }
    // Primitives of one kind, in drawing order.
    std::vector<Primitive> of(Primitive::Kind kind) const;
    // The texts written, in order.
    std::vector<std::string> texts() const;

private:
    Primitive make(Primitive::Kind kind, double x1, double y1, double x2, double y2, int colour) const;
    int widthPx_, heightPx_;
    double left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
    double curX_ = 0, curY_ = 0;
    int textColour_ = 0;
    std::string fontName_ = "AngsanaUPC";
    double fontSize_ = 8.25;
    bool bold_ = false;
    int drawWidth_ = 1;
    std::vector<Primitive> prims_;
};

}  // namespace dorvek
