#include "common/ui/paintersurface.h"

#include <QBrush>
#include <QGlyphRun>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/ui/clipping.h"
#include "common/ui/drawingcache.h"
#include "common/ui/surfacefont.h"

namespace dorvek {

namespace {

QColor colourOf(Colour colour) {
    const Rgb c = colour.rgb();
    return QColor(c.r, c.g, c.b);
}

bool finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// Device coordinates are kept within this distance of the drawing area: a node typed
// far away must not reach the rasteriser as a huge number.
constexpr double kDeviceMargin = 4096;

Qt::BrushStyle brushOf(HatchStyle style) {
    switch (style) {
        case HatchStyle::Horizontal: return Qt::HorPattern;
        case HatchStyle::Vertical: return Qt::VerPattern;
        case HatchStyle::UpwardDiagonal: return Qt::BDiagPattern;    // "/"
        case HatchStyle::DownwardDiagonal: return Qt::FDiagPattern;  // "\"
        case HatchStyle::Cross: return Qt::CrossPattern;
        case HatchStyle::DiagonalCross: return Qt::DiagCrossPattern;
    }
    return Qt::NoBrush;
}

}  // namespace

PainterSurface::PainterSurface(QRectF area, double dpi) : area_(area), dpi_(dpi) {}
PainterSurface::~PainterSurface() = default;

void PainterSurface::setDevice(QRectF area, double dpi) {
    area_ = area;
    dpi_ = dpi;
    fontChanged();
}

void PainterSurface::fontChanged() {
    font_.reset();
    metrics_.reset();
    cache_ = nullptr;
    painterFontSet_ = false;
}

void PainterSurface::setDrawingCache(bool on) {
    cacheTexts_ = on;
    cache_ = nullptr;
    if (!on) caches_.clear();
    shapes_.reset(on ? new ShapeCache : nullptr);
}

bool PainterSurface::stamped(bool rect, QPointF p1, QPointF p2, Colour colour, Qt::BrushStyle brush) {
    if (!shapes_) return false;
    const int w = drawWidth();
    const int margin = stampMargin();
    // Only a shape wholly inside the device: where the device edge clips, the pixels
    // differ from those of the whole shape. Away from the top-left corner, the shift
    // to the stamp and back is exact in floating point.
    const QRectF bounds = rect ? QRectF(p1, QSizeF(p2.x(), p2.y())) : QRectF(p1, p2).normalized();
    // (Compared edge by edge: QRectF::contains refuses a line's flat bounds.)
    if (bounds.width() > ShapeCache::kMaxExtent || bounds.height() > ShapeCache::kMaxExtent ||
        bounds.left() < area_.left() + margin + 8 || bounds.top() < area_.top() + margin + 8 ||
        bounds.right() > area_.right() - w - 2 || bounds.bottom() > area_.bottom() - w - 2)
        return false;
    // The pattern of a hatch lies on an 8-pixel grid of the device.
    const bool hatch = brush != Qt::NoBrush && brush != Qt::SolidPattern;
    const double cell = hatch ? 8 : 1;
    const QPoint shift(static_cast<int>(cell * std::floor(bounds.left() / cell)),
                       static_cast<int>(cell * std::floor(bounds.top() / cell)));
    // A box keeps its width and height as given; a line its two ends.
    ShapeKey key{rect, w, lineStyle(), brush, p1.x() - shift.x(), p1.y() - shift.y(), p2.x(), p2.y()};
    if (!rect) {
        key.x2 -= shift.x();
        key.y2 -= shift.y();
    }
    ShapeCache::Stamp& stamp = shapes_->stamp(key);
    if (!stamp.made) {
        // A shape seen once is drawn as it comes; the second time it is worth a stamp.
        if (++stamp.seen < 2) return false;
        stamp.spans = rect ? shapeStamp(key, makePen(Qt::white, Qt::SquareCap, Qt::MiterJoin), margin)
                           : shapeStamp(key, makePen(Qt::white, Qt::RoundCap, Qt::BevelJoin), margin);
        stamp.made = true;
    }
    const Rgb c = colour.rgb();
    return writeSpans(stamp.spans, shift, qRgb(c.r, c.g, c.b));
}

bool PainterSurface::stampedText(TextCache& cache, TextCacheEntry& cached, QPointF origin, QColor colour) {
    QPoint whole;
    const TextStamp* stamp = cache.stamp(cached, origin, colour, whole);
    if (!stamp) return false;
    if (stamp->parts.empty()) return true;
    // Only where the device edge cuts none of it (text() keeps the origin near the
    // device): then every glyph's spans lie inside, and all are laid or none.
    QImage* image = deviceImage();
    if (!image || !image->rect().contains(stamp->bounds.translated(whole))) return false;
    stamp->layOnto(*image, whole);
    return true;
}

TextCache* PainterSurface::currentCache() const {
    if (!cacheTexts_) return nullptr;
    if (!cache_) {
        for (auto& c : caches_)
            if (c->font == font()) cache_ = c.get();
        if (!cache_) cache_ = caches_.emplace_back(std::make_unique<TextCache>(font())).get();
    }
    return cache_;
}

void PainterSurface::setPageScale(PageUnit unit) {
    const double perInch = unit == PageUnit::Centimetres ? 2.54 : 1440.0;
    setWorld(0, 0, area_.width() / dpi_ * perInch, area_.height() / dpi_ * perInch);
}

bool PainterSurface::mappable() const {
    const double w = worldRight() - worldLeft(), h = worldBottom() - worldTop();
    return std::isfinite(w) && std::isfinite(h) && w != 0 && h != 0 && area_.width() > 0 && area_.height() > 0;
}

QPointF PainterSurface::toDevice(double x, double y) const {
    return QPointF(area_.left() + (x - worldLeft()) * area_.width() / (worldRight() - worldLeft()),
                   area_.top() + (y - worldTop()) * area_.height() / (worldBottom() - worldTop()));
}

bool PainterSurface::toWorld(QPointF device, double& x, double& y) const {
    if (!mappable()) return false;
    x = worldLeft() + (device.x() - area_.left()) * (worldRight() - worldLeft()) / area_.width();
    y = worldTop() + (device.y() - area_.top()) * (worldBottom() - worldTop()) / area_.height();
    return true;
}

QRectF PainterSurface::limit() const {
    return area_.adjusted(-kDeviceMargin, -kDeviceMargin, kDeviceMargin, kDeviceMargin);
}

QRectF PainterSurface::deviceRect(double x1, double y1, double x2, double y2) const {
    const QRectF lim = limit();
    auto clampPt = [&](QPointF p) {
        return QPointF(std::clamp(p.x(), lim.left(), lim.right()), std::clamp(p.y(), lim.top(), lim.bottom()));
    };
    return QRectF(clampPt(toDevice(x1, y1)), clampPt(toDevice(x2, y2))).normalized();
}

QPen PainterSurface::makePen(QColor c, Qt::PenCapStyle cap, Qt::PenJoinStyle join) const {
    const int width = drawWidth();
    QPen pen(c, width, Qt::SolidLine, cap, join);
    if (lineStyle() != LineStyle::Solid) {
        // The system's dash and dot of a thin line, 18 on 6 off and 3 on 3 off pixels of
        // a 96-dpi screen, kept at that length on any device; Qt counts in pen widths.
        const double unit = dpi_ / 96.0 / width;
        if (lineStyle() == LineStyle::Dashed)
            pen.setDashPattern({18 * unit, 6 * unit});
        else
            pen.setDashPattern({3 * unit, 3 * unit});
        pen.setCapStyle(Qt::FlatCap);  // dashes of their exact length
    }
    return pen;
}

void PainterSurface::usePen(QPainter& p, Colour colour, Qt::PenCapStyle cap, Qt::PenJoinStyle join) const {
    const QColor c = colourOf(colour);
    const LineStyle style = lineStyle();
    // A plan sets the same pen thousands of times over; building one costs more than
    // drawing a short line.
    const QPen& current = p.pen();
    const Qt::PenStyle qtStyle = style == LineStyle::Solid ? Qt::SolidLine : Qt::CustomDashLine;
    if (style != LineStyle::Solid) cap = Qt::FlatCap;
    if (current.color() == c && current.widthF() == drawWidth() && current.capStyle() == cap &&
        current.joinStyle() == join && current.style() == qtStyle && style == penStyle_)
        return;
    p.setPen(makePen(c, cap, join));
    penStyle_ = style;
}

void PainterSurface::useBrush(QPainter& p, const QBrush& brush) const {
    const QBrush& current = p.brush();
    if (current.style() != brush.style() || current.color() != brush.color()) p.setBrush(brush);
}

void PainterSurface::clear() {
    QPainter& p = painter();
    p.fillRect(area_, colourOf(background()));
    setCurrent(worldLeft(), worldTop());
    // A new drawing: the caches look along the last one's trail from its start.
    for (auto& c : caches_) c->trail.restart();
    if (shapes_) shapes_->trail.restart();
}

void PainterSurface::line(double x1, double y1, double x2, double y2, Colour colour) {
    setCurrent(x2, y2);
    if (!mappable()) return;
    QPointF a = toDevice(x1, y1), b = toDevice(x2, y2);
    if (!finite(a) || !finite(b)) return;
    if (!clipSegment(a, b, limit())) return;
    if (stamped(false, a, b, colour, Qt::NoBrush)) return;
    QPainter& p = painter();
    usePen(p, colour, Qt::RoundCap);
    p.drawLine(a, b);
}

void PainterSurface::outlineAndFill(double x1, double y1, double x2, double y2, Colour colour, const QBrush& fill) {
    setCurrent(x2, y2);
    if (!mappable()) return;
    const QRectF r = deviceRect(x1, y1, x2, y2);
    if (!std::isfinite(r.x()) || !std::isfinite(r.y()) || !std::isfinite(r.width()) || !std::isfinite(r.height()))
        return;
    const int w = drawWidth();
    if (!r.adjusted(-w, -w, w, w).intersects(area_)) return;
    if (stamped(true, r.topLeft(), QPointF(r.width(), r.height()), colour, fill.style())) return;
    QPainter& p = painter();
    usePen(p, colour, Qt::SquareCap, Qt::MiterJoin);
    useBrush(p, fill);
    p.drawRect(r);
}

void PainterSurface::box(double x1, double y1, double x2, double y2, Colour colour) {
    outlineAndFill(x1, y1, x2, y2, colour, Qt::NoBrush);
}

void PainterSurface::filledBox(double x1, double y1, double x2, double y2, Colour colour) {
    outlineAndFill(x1, y1, x2, y2, colour, QBrush(colourOf(colour)));
}

void PainterSurface::hatchedBox(double x1, double y1, double x2, double y2, Colour colour, HatchStyle style) {
    outlineAndFill(x1, y1, x2, y2, colour, QBrush(colourOf(colour), brushOf(style)));
}

void PainterSurface::point(double x, double y, Colour colour) {
    setCurrent(x, y);
    if (!mappable()) return;
    const QPointF d = toDevice(x, y);
    const int w = drawWidth();
    if (!area_.adjusted(-w, -w, w, w).contains(d)) return;
    QPainter& p = painter();
    if (w <= 1) {
        p.setPen(colourOf(colour));
        p.drawPoint(QPointF(std::floor(d.x()), std::floor(d.y())));
    } else {
        const double h = w / 2.0;
        p.fillRect(QRectF(d.x() - h, d.y() - h, w, w), colourOf(colour));
    }
}

bool PainterSurface::devicePoints(const std::vector<WorldPoint>& points, QPolygonF& d) const {
    if (!mappable() || points.empty()) return false;
    d.reserve(static_cast<qsizetype>(points.size()));
    for (const WorldPoint& w : points) {
        d << toDevice(w.x, w.y);
        if (!finite(d.back())) return false;
    }
    const int w = drawWidth();
    return d.boundingRect().adjusted(-w, -w, w, w).intersects(area_);
}

void PainterSurface::polyline(const std::vector<WorldPoint>& points, Colour colour) {
    if (!points.empty()) setCurrent(points.back().x, points.back().y);
    QPolygonF d;
    if (points.size() < 2 || !devicePoints(points, d)) return;
    const QRectF lim = limit();
    QPainter& p = painter();
    usePen(p, colour, Qt::RoundCap, Qt::RoundJoin);
    if (lim.contains(d.boundingRect())) {
        p.drawPolyline(d);
        return;
    }
    // Far-away points reach the rasteriser only clipped, segment by segment.
    for (qsizetype i = 1; i < d.size(); ++i) {
        QPointF a = d[i - 1], b = d[i];
        if (clipSegment(a, b, lim)) p.drawLine(a, b);
    }
}

void PainterSurface::drawPolygon(const std::vector<WorldPoint>& points, Colour colour, bool filled) {
    if (!points.empty()) setCurrent(points.back().x, points.back().y);
    QPolygonF d;
    if (!devicePoints(points, d)) return;
    // The edges that clipping adds lie on the limit, out of sight.
    if (!limit().contains(d.boundingRect())) d = clipPolygon(d, limit());
    if (d.isEmpty()) return;
    QPainter& p = painter();
    usePen(p, colour, Qt::SquareCap, Qt::MiterJoin);
    useBrush(p, filled ? QBrush(colourOf(colour)) : QBrush(Qt::NoBrush));
    p.drawPolygon(d);
}

void PainterSurface::polygon(const std::vector<WorldPoint>& points, Colour colour) {
    drawPolygon(points, colour, false);
}

void PainterSurface::filledPolygon(const std::vector<WorldPoint>& points, Colour colour) {
    drawPolygon(points, colour, true);
}

bool PainterSurface::deviceCircle(double x, double y, double radius, QPointF& c, double& r) const {
    if (!mappable()) return false;
    c = toDevice(x, y);
    r = std::fabs(radius * area_.width() / (worldRight() - worldLeft()));
    if (!finite(c) || !std::isfinite(r)) return false;
    // Entirely outside, or so large that no part of its rim would show as a curve.
    const int w = drawWidth();
    if (!area_.adjusted(-r - w, -r - w, r + w, r + w).contains(c)) return false;
    return r <= kDeviceMargin * 16;
}

void PainterSurface::drawCircle(double x, double y, double radius, Colour colour, bool filled) {
    setCurrent(x, y);
    QPointF c;
    double r = 0;
    if (!deviceCircle(x, y, radius, c, r)) return;
    QPainter& p = painter();
    usePen(p, colour, Qt::SquareCap);
    useBrush(p, filled ? QBrush(colourOf(colour)) : QBrush(Qt::NoBrush));
    p.drawEllipse(c, r, r);
}

void PainterSurface::circle(double x, double y, double radius, Colour colour) {
    drawCircle(x, y, radius, colour, false);
}

void PainterSurface::filledCircle(double x, double y, double radius, Colour colour) {
    drawCircle(x, y, radius, colour, true);
}

void PainterSurface::arc(double x, double y, double radius, Colour colour, double start, double end) {
    setCurrent(x, y);
    const double sweep = arcSweep(start, end);
    QPointF c;
    double r = 0;
    if (!(sweep > 0) || !std::isfinite(start) || !deviceCircle(x, y, radius, c, r)) return;
    // The device's y runs down, so Qt's counter-clockwise is the drawing's as seen.
    constexpr double kDegrees = 180 / std::numbers::pi;
    const QRectF square(c.x() - r, c.y() - r, 2 * r, 2 * r);
    QPainterPath path;
    path.arcMoveTo(square, start * kDegrees);
    path.arcTo(square, start * kDegrees, sweep * kDegrees);
    QPainter& p = painter();
    usePen(p, colour, Qt::FlatCap);
    useBrush(p, Qt::NoBrush);
    p.drawPath(path);
}

const QFont& PainterSurface::currentFont() const {
    if (!font_) font_ = surfaceFont(font());
    return *font_;
}

const QFontMetricsF& PainterSurface::currentMetrics() const {
    if (!metrics_) {
        metrics_.emplace(currentFont(), device());
        lineAscent_ = metrics_->ascent();
        lineHeight_ = metrics_->height();
    }
    return *metrics_;
}

double PainterSurface::advance(const std::string& utf8, TextCacheEntry* cached) const {
    if (!cached) return currentMetrics().horizontalAdvance(QString::fromStdString(utf8));
    if (cached->advance < 0) cached->advance = currentMetrics().horizontalAdvance(QString::fromStdString(utf8));
    return cached->advance;
}

double PainterSurface::advance(const std::string& utf8) const {
    TextCache* cache = currentCache();
    return advance(utf8, cache ? &cache->entry(utf8) : nullptr);
}

void PainterSurface::painterBegun() { painterFontSet_ = false; }

void PainterSurface::text(const std::string& utf8, TextAnchor anchor) {
    const double x = currentX(), y = currentY();
    if (mappable()) {
        const QPointF at = toDevice(x, y);
        currentMetrics();
        TextCache* cache = currentCache();
        // Glyph runs draw an underline a pixel off where drawText draws it.
        TextCacheEntry* cached = cache && !font().underline ? &cache->entry(utf8) : nullptr;
        const double top = at.y() - (anchor.v == VAlign::Baseline ? lineAscent_ : 0);
        // A text wholly outside the image is not laid out at all; one placed by its left
        // edge needs its width only when it starts left of the image.
        bool shown = finite(at) && top <= area_.bottom() && top + lineHeight_ >= area_.top();
        double left = at.x();
        if (shown && anchor.h != HAlign::Left)
            left -= advance(utf8, cached) * (anchor.h == HAlign::Centre ? 0.5 : 1.0);
        shown = shown && left <= area_.right() && left >= -kDeviceMargin &&
                (left >= area_.left() || left + advance(utf8, cached) >= area_.left());
        if (shown) {
            QPainter& p = painter();
            if (!painterFontSet_) {
                p.setFont(currentFont());
                painterFontSet_ = true;
            }
            const QColor colour = colourOf(textColour());
            if (p.pen().color() != colour) p.setPen(colour);
            // The baseline on the 1/64-pixel grid that text positions are kept on: the
            // glyphs land on the same subpixels whether drawn from the cache or not.
            auto grid = [](double v) { return std::round(v * 64) / 64; };
            const QPointF baseline(grid(left), grid(top + lineAscent_));
            if (cached) {
                if (!cached->layout) cached->layout = layOut(utf8, currentFont(), device());
                const QPointF origin(baseline.x(), baseline.y() - cached->layout->ascent);
                if (!stampedText(*cache, *cached, origin, colour))
                    for (const QGlyphRun& run : cached->layout->runs) p.drawGlyphRun(origin, run);
            } else {
                p.drawText(baseline, QString::fromStdString(utf8));
            }
        }
    }
    advanceLine(x, y, utf8);
}

double PainterSurface::textWidth(const std::string& utf8) const {
    if (!mappable()) return 0;
    return advance(utf8) * std::fabs(worldRight() - worldLeft()) / area_.width();
}

double PainterSurface::textHeight(const std::string&) const {
    if (!mappable()) return 0;
    currentMetrics();
    return lineHeight_ * std::fabs(worldBottom() - worldTop()) / area_.height();
}

}  // namespace dorvek
