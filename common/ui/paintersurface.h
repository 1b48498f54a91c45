#pragma once
// The Qt side of the drawing surface: PainterSurface maps a world window onto an area of
// any paint device (the screen image, a printer page) and draws the primitives with a
// QPainter. The devices are its subclasses (ImageSurface, PrinterSurface).
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/surface.h"

namespace dorvek {

// The drawing cache (drawingcache.h).
struct PixelSpan;
struct ShapeCache;
struct TextCache;
struct TextCacheEntry;

class PainterSurface : public Surface {
public:
    ~PainterSurface() override;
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
    double textWidth(const std::string& utf8) const override;
    double textHeight(const std::string& utf8) const override;

    // World point under a device point; false when the world window cannot be mapped
    // (zero width or height).
    bool toWorld(QPointF device, double& x, double& y) const;
    QPointF toDevice(double x, double y) const;

    // Keeps the layout and width of every text drawn or measured, by text and font, and
    // the pixels of lines, boxes and texts drawn more than once, for the next time: a
    // plan redraw writes the same labels and squares again. The pixels are the same with
    // and without (drawingcache.h says what that relies on).
    void setDrawingCache(bool on);

protected:
    // `area`: the device rectangle the world window covers, in device pixels;
    // `dpi`: the device's resolution, for font sizes, page scales and line patterns.
    PainterSurface(QRectF area, double dpi);
    void setArea(QRectF area) { setDevice(area, dpi_); }
    void setDevice(QRectF area, double dpi);
    QRectF area() const { return area_; }
    double dpi() const { return dpi_; }
    // The painter to draw with, begun on the device.
    virtual QPainter& painter() = 0;
    // Measuring needs the device's resolution but no drawing.
    virtual QPaintDevice* device() const = 0;
    void fontChanged() override;
    // Called when the painter begins anew, with none of the state set before.
    void painterBegun();
    // Sets pixels straight on the device; false where the device has no pixels to set.
    virtual bool writeSpans(const std::vector<PixelSpan>&, QPoint, QRgb) { return false; }
    // The image of 32-bit pixels the device is, with the drawing under way, to set
    // pixels straight on; null for a device of another kind.
    virtual QImage* deviceImage() { return nullptr; }

private:
    // Draws a line from p1 to p2, or a box at p1 of width and height p2, from its stamp;
    // false when the painter is to draw it.
    bool stamped(bool rect, QPointF p1, QPointF p2, Colour colour, Qt::BrushStyle brush);
    // Room around a shape on its stamp, whole pattern cells.
    int stampMargin() const { return 8 * (drawWidth() / 8 + 1); }
    QPen makePen(QColor c, Qt::PenCapStyle cap, Qt::PenJoinStyle join) const;
    // Draws the glyphs of a text from their stamps for this colour and subpixel position;
    // false when they are to be drawn by the painter.
    bool stampedText(TextCache& cache, TextCacheEntry& cached, QPointF origin, QColor colour);
    bool mappable() const;
    // The current font and its metrics on the device, built once per font change: a
    // plan writes thousands of labels in one font.
    const QFont& currentFont() const;
    const QFontMetricsF& currentMetrics() const;
    // Advance of a text in the current font, device pixels (kept in `cached` when given).
    double advance(const std::string& utf8) const;
    double advance(const std::string& utf8, TextCacheEntry* cached) const;
    TextCache* currentCache() const;
    // Sets the pen of the current draw width and line style, or the brush, unless the
    // painter has it already.
    void usePen(QPainter& p, Colour colour, Qt::PenCapStyle cap, Qt::PenJoinStyle join = Qt::BevelJoin) const;
    void useBrush(QPainter& p, const QBrush& brush) const;
    void outlineAndFill(double x1, double y1, double x2, double y2, Colour colour, const QBrush& fill);
    // The points on the device; false when there is none, one is not a number, or none
    // of the shape can show.
    bool devicePoints(const std::vector<WorldPoint>& points, QPolygonF& d) const;
    void drawPolygon(const std::vector<WorldPoint>& points, Colour colour, bool filled);
    // Centre and radius on the device of a circle that shows; false when none of it can.
    bool deviceCircle(double x, double y, double radius, QPointF& c, double& r) const;
    void drawCircle(double x, double y, double radius, Colour colour, bool filled);
    QRectF deviceRect(double x1, double y1, double x2, double y2) const;
    QRectF limit() const;

    QRectF area_;
    double dpi_;
    mutable std::optional<QFont> font_;
    mutable std::optional<QFontMetricsF> metrics_;
    mutable double lineAscent_ = 0, lineHeight_ = 0;  // of the current font, device pixels
    bool painterFontSet_ = false;  // the painter has the current font
    bool cacheTexts_ = false;
    mutable LineStyle penStyle_ = LineStyle::Solid;  // of the last pen set
    // One cache per font used, kept across font changes.
    mutable std::vector<std::unique_ptr<TextCache>> caches_;
    mutable TextCache* cache_ = nullptr;
    std::unique_ptr<ShapeCache> shapes_;
};

}  // namespace dorvek
