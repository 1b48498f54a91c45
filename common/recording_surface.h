#pragma once
// A surface that remembers what was drawn, primitive by primitive, with deterministic
// text metrics: tests assert on it, and it measures layouts without a window system.
#include <functional>
#include <string>
#include <vector>

#include "common/surface.h"

namespace dorvek {

struct Primitive {
    enum Kind {
        World, Clear, Line, Box, FilledBox, HatchedBox, Point, Circle, Text,
        FilledCircle, Arc, Polyline, Polygon, FilledPolygon,
    };
    Kind kind = Line;
    // World: left, top, right, bottom. Circle, FilledCircle, Arc: x, y, radius.
    // Text: the position given (x1, y1) and the top-left corner of the text as the
    // anchor and the metrics place it (x2, y2).
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double start = 0, end = 0;       // Arc, radians as given
    std::vector<WorldPoint> points;  // Polyline, Polygon, FilledPolygon
    Colour colour = Palette::Black;  // Clear: the background; Text: the text colour
    int drawWidth = 1;
    LineStyle lineStyle = LineStyle::Solid;
    HatchStyle hatch = HatchStyle::Horizontal;
    std::string text;
    TextAnchor anchor;
    FontSpec font;
};

// The size of a text in device pixels: its advance, the height of its line and the
// distance from the top of the line to the baseline.
struct TextExtent {
    double width = 0, height = 0, ascent = 0;
};
using TextMetrics = std::function<TextExtent(const std::string& utf8, const FontSpec& font)>;

// The recording surface's own metrics: a line is the font size in points x 4/3 pixels
// high with its baseline at 0.8 of that, and every code-page character is half as wide
// as the line is high, whatever the face.
TextExtent roundTextMetrics(const std::string& utf8, const FontSpec& font);

class RecordingSurface : public Surface {
public:
    // The device the world window is mapped onto, in pixels (96 per inch).
    explicit RecordingSurface(int widthPx = 800, int heightPx = 600);

    void setPageScale(PageUnit unit) override;
    void clear() override;
    void line(double x1, double y1, double x2, double y2, Colour colour) override;
    void box(double x1, double y1, double x2, double y2, Colour colour) override;
    void filledBox(double x1, double y1, double x2, double y2, Colour colour) override;
    void hatchedBox(double x1, double y1, double x2, double y2, Colour colour, HatchStyle style) override;
    void point(double x, double y, Colour colour) override;
    void polyline(const std::vector<WorldPoint>& points, Colour colour) override;
    void polygon(const std::vector<WorldPoint>& points, Colour colour) override;
    void filledPolygon(const std::vector<WorldPoint>& points, Colour colour) override;
    void circle(double x, double y, double radius, Colour colour) override;
    void filledCircle(double x, double y, double radius, Colour colour) override;
    void arc(double x, double y, double radius, Colour colour, double start, double end) override;
    void text(const std::string& utf8, TextAnchor anchor = {}) override;
    // Through the metrics (roundTextMetrics unless a test set others), converted to
    // world units by the world window.
    double textWidth(const std::string& utf8) const override;
    double textHeight(const std::string& utf8) const override;
    void setTextMetrics(TextMetrics metrics) { metrics_ = std::move(metrics); }

    const std::vector<Primitive>& primitives() const { return prims_; }
    void reset() { prims_.clear(); }
    // Hands the primitives over and starts an empty record.
    std::vector<Primitive> take();
    // Primitives of one kind, in drawing order.
    std::vector<Primitive> of(Primitive::Kind kind) const;
    // The texts written, in order.
    std::vector<std::string> texts() const;

protected:
    void worldChanged() override;

private:
    Primitive make(Primitive::Kind kind, double x1, double y1, double x2, double y2, Colour colour) const;
    Primitive& record(Primitive p);
    void recordPoints(Primitive::Kind kind, const std::vector<WorldPoint>& points, Colour colour);
    double xPerPx() const;
    double yPerPx() const;
    int widthPx_, heightPx_;
    TextMetrics metrics_ = roundTextMetrics;
    std::vector<Primitive> prims_;
};

}  // namespace dorvek
