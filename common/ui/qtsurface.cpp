#include "common/ui/qtsurface.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>

#include "common/codepage.h"

namespace dorvek {

namespace {

QColor colourOf(int index) {
    const Rgb c = paletteColour(index);
    return QColor(c.r, c.g, c.b);
}

// Device coordinates are kept within this distance of the drawing area: a node typed
// far away must not reach the rasteriser as a huge number.
constexpr double kDeviceMargin = 4096;

struct FaceStandIn {
    const char* named;     // face the program names
    const char* standIn;   // installed face drawn instead
    double scale;          // size factor so the stand-in takes the named face's room
};

// The Thai faces of the layouts are not installed here; the TLWG faces of the same
// style draw about one and a half times larger at the same point size.
constexpr FaceStandIn kStandIns[] = {
    {"AngsanaUPC", "Norasi", 0.67},
    {"Angsana New", "Norasi", 0.67},
};

bool sameFace(const std::string& a, const char* b) {
    return QString::fromStdString(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

// Liang-Barsky: clips the segment p-q to r; false when nothing of it lies inside. An end
// moved onto an edge takes that edge's coordinate exactly: with ends far away, p + t * d
// would lose the line to rounding.
bool clipSegment(QPointF& p, QPointF& q, const QRectF& r) {
    double t0 = 0, t1 = 1;
    int edge0 = -1, edge1 = -1;
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    const double pp[4] = {-dx, dx, -dy, dy};
    const double qq[4] = {p.x() - r.left(), r.right() - p.x(), p.y() - r.top(), r.bottom() - p.y()};
    for (int i = 0; i < 4; ++i) {
        if (pp[i] == 0) {
            if (qq[i] < 0) return false;
            continue;
        }
        const double t = qq[i] / pp[i];
        if (pp[i] < 0) {
            if (t > t1) return false;
            if (t > t0) t0 = t, edge0 = i;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t, edge1 = i;
        }
    }
    const double edgeValue[4] = {r.left(), r.right(), r.top(), r.bottom()};
    const QPointF a = p, d(dx, dy);
    auto moved = [&](double t, int edge) {
        QPointF m = a + t * d;
        if (edge == 0 || edge == 1) m.setX(edgeValue[edge]);
        if (edge == 2 || edge == 3) m.setY(edgeValue[edge]);
        return m;
    };
    if (edge0 >= 0) p = moved(t0, edge0);
    if (edge1 >= 0) q = moved(t1, edge1);
    return true;
}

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

QFont surfaceFont(const std::string& face, double points, bool bold) {
    QString family = QString::fromStdString(face);
    double scale = 1;
    for (const auto& s : kStandIns) {
        if (sameFace(face, s.named)) {
            family = QString::fromUtf8(s.standIn);
            scale = s.scale;
            break;
        }
    }
    QFont f(family);
    f.setPointSizeF(std::max(1.0, points * scale));
    f.setBold(bold);
    return f;
}

// ---- PainterSurface ----

void PainterSurface::setWorld(double left, double top, double right, double bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

void PainterSurface::setScaleCentimetres() {
    const double perCm = dpi_ / 2.54;
    setWorld(0, 0, area_.width() / perCm, area_.height() / perCm);
}

void PainterSurface::setScaleTwips() {
    const double perTwip = dpi_ / 1440.0;
    setWorld(0, 0, area_.width() / perTwip, area_.height() / perTwip);
}

bool PainterSurface::mappable() const {
    return std::isfinite(right_ - left_) && std::isfinite(bottom_ - top_) && right_ != left_ &&
           bottom_ != top_ && area_.width() > 0 && area_.height() > 0;
}

QPointF PainterSurface::toDevice(double x, double y) const {
    return QPointF(area_.left() + (x - left_) * area_.width() / (right_ - left_),
                   area_.top() + (y - top_) * area_.height() / (bottom_ - top_));
}

bool PainterSurface::toWorld(QPointF device, double& x, double& y) const {
    if (!mappable()) return false;
    x = left_ + (device.x() - area_.left()) * (right_ - left_) / area_.width();
    y = top_ + (device.y() - area_.top()) * (bottom_ - top_) / area_.height();
    return true;
}

QRectF PainterSurface::deviceRect(double x1, double y1, double x2, double y2) const {
    const QRectF limit = area_.adjusted(-kDeviceMargin, -kDeviceMargin, kDeviceMargin, kDeviceMargin);
    auto clampPt = [&](QPointF p) {
        return QPointF(std::clamp(p.x(), limit.left(), limit.right()),
                       std::clamp(p.y(), limit.top(), limit.bottom()));
    };
    return QRectF(clampPt(toDevice(x1, y1)), clampPt(toDevice(x2, y2))).normalized();
}

void PainterSurface::clear() {
    QPainter& p = painter();
    p.fillRect(area_, Qt::white);
    curX_ = left_;
    curY_ = top_;
}

void PainterSurface::line(double x1, double y1, double x2, double y2, int colour) {
    curX_ = x2;
    curY_ = y2;
    if (!mappable()) return;
    QPointF a = toDevice(x1, y1), b = toDevice(x2, y2);
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y())) return;
    if (!clipSegment(a, b, area_.adjusted(-kDeviceMargin, -kDeviceMargin, kDeviceMargin, kDeviceMargin))) return;
    QPainter& p = painter();
    p.setPen(QPen(colourOf(colour), drawWidth_, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

void PainterSurface::outlineAndFill(double x1, double y1, double x2, double y2, int colour,
                                    const QBrush& fill) {
    curX_ = x2;
    curY_ = y2;
    if (!mappable()) return;
    const QRectF r = deviceRect(x1, y1, x2, y2);
    if (!std::isfinite(r.x()) || !std::isfinite(r.y()) || !std::isfinite(r.width()) ||
        !std::isfinite(r.height()))
        return;
    if (!r.adjusted(-drawWidth_, -drawWidth_, drawWidth_, drawWidth_).intersects(area_)) return;
    QPainter& p = painter();
    p.setPen(QPen(colourOf(colour), drawWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(fill);
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
}

void PainterSurface::box(double x1, double y1, double x2, double y2, int colour) {
    outlineAndFill(x1, y1, x2, y2, colour, Qt::NoBrush);
}

void PainterSurface::filledBox(double x1, double y1, double x2, double y2, int colour) {
    outlineAndFill(x1, y1, x2, y2, colour, QBrush(colourOf(colour)));
}

void PainterSurface::hatchedBox(double x1, double y1, double x2, double y2, int colour, HatchStyle style) {
    outlineAndFill(x1, y1, x2, y2, colour, QBrush(colourOf(colour), brushOf(style)));
}

void PainterSurface::point(double x, double y, int colour) {
    curX_ = x;
    curY_ = y;
    if (!mappable()) return;
    const QPointF d = toDevice(x, y);
    if (!area_.adjusted(-drawWidth_, -drawWidth_, drawWidth_, drawWidth_).contains(d)) return;
    QPainter& p = painter();
    if (drawWidth_ <= 1) {
        p.setPen(colourOf(colour));
        p.drawPoint(QPointF(std::floor(d.x()), std::floor(d.y())));
    } else {
        const double h = drawWidth_ / 2.0;
        p.fillRect(QRectF(d.x() - h, d.y() - h, drawWidth_, drawWidth_), colourOf(colour));
    }
}

void PainterSurface::circle(double x, double y, double radius, int colour) {
    curX_ = x;
    curY_ = y;
    if (!mappable()) return;
    const QPointF c = toDevice(x, y);
    const double r = std::fabs(radius * area_.width() / (right_ - left_));
    if (!std::isfinite(c.x()) || !std::isfinite(c.y()) || !std::isfinite(r)) return;
    // Entirely outside, or so large that no part of its rim would show as a curve.
    if (!area_.adjusted(-r - drawWidth_, -r - drawWidth_, r + drawWidth_, r + drawWidth_).contains(c)) return;
    if (r > kDeviceMargin * 16) return;
    QPainter& p = painter();
    p.setPen(QPen(colourOf(colour), drawWidth_));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
}

const QFont& PainterSurface::currentFont() const {
    if (!font_) font_ = surfaceFont(face_, points_, bold_);
    return *font_;
}

const QFontMetricsF& PainterSurface::currentMetrics() const {
    if (!metrics_) metrics_.emplace(currentFont(), device());
    return *metrics_;
}

void PainterSurface::text(const std::string& utf8) {
    const double h = textHeight(utf8);
    if (mappable()) {
        const QPointF topLeft = toDevice(curX_, curY_);
        const QFontMetricsF& m = currentMetrics();
        // A text wholly outside the image is not laid out at all; only one that starts
        // left of the image needs its width to tell.
        const bool outside = !std::isfinite(topLeft.x()) || !std::isfinite(topLeft.y()) ||
                             topLeft.y() > area_.bottom() || topLeft.y() + m.height() < area_.top() ||
                             topLeft.x() > area_.right() || topLeft.x() < -kDeviceMargin;
        if (!outside) {
            const QString t = QString::fromStdString(utf8);
            if (topLeft.x() >= area_.left() || topLeft.x() + m.horizontalAdvance(t) >= area_.left()) {
                QPainter& p = painter();
                p.setFont(currentFont());
                p.setPen(colourOf(textColour_));
                p.drawText(QPointF(topLeft.x(), topLeft.y() + m.ascent()), t);
            }
        }
    }
    // The next text goes below this one, at the same left edge.
    curY_ += (bottom_ > top_ ? 1 : -1) * h;
}

double PainterSurface::textWidth(const std::string& utf8) const {
    if (!mappable()) return 0;
    return currentMetrics().horizontalAdvance(QString::fromStdString(utf8)) * std::fabs(right_ - left_) /
           area_.width();
}

double PainterSurface::textHeight(const std::string&) const {
    if (!mappable()) return 0;
    return currentMetrics().height() * std::fabs(bottom_ - top_) / area_.height();
}

// ---- ImageSurface ----

namespace {
constexpr int kDotsPerMetre96Dpi = 3780;  // 96 dots per inch
QImage whiteImage(QSize size) {
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    img.setDotsPerMeterX(kDotsPerMetre96Dpi);
    img.setDotsPerMeterY(kDotsPerMetre96Dpi);
    img.fill(Qt::white);
    return img;
}
}  // namespace

ImageSurface::ImageSurface(QSize size) : PainterSurface(QRectF(), 96.0), image_(whiteImage(size)) {
    setArea(QRectF(QPointF(0, 0), image_.size()));
}

ImageSurface::~ImageSurface() { endPainting(); }

void ImageSurface::endPainting() {
    if (painter_.isActive()) painter_.end();
}

void ImageSurface::resize(QSize size) {
    endPainting();
    image_ = whiteImage(size);
    setArea(QRectF(QPointF(0, 0), image_.size()));
}

const QImage& ImageSurface::image() {
    endPainting();
    return image_;
}

QPainter& ImageSurface::painter() {
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        // Plan lines are drawn aliased, as thin and crisp as the grid; text is smoothed.
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, true);
        if (changed) changed();
    }
    return painter_;
}

// ---- SurfaceCanvas ----

SurfaceCanvas::SurfaceCanvas(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    surface_.changed = [this] { update(); };
}

void SurfaceCanvas::fitImageToWidget() {
    const QSize want = size().expandedTo(QSize(1, 1));
    if (surface_.size() != want) surface_.resize(want);
}

void SurfaceCanvas::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QImage& img = surface_.image();
    p.drawImage(e->rect(), img, e->rect());
    // Parts of the widget the image does not cover yet (after growing) stay white.
    const QRegion outside = QRegion(e->rect()) - QRegion(QRect(QPoint(0, 0), img.size()));
    for (const QRect& r : outside) p.fillRect(r, Qt::white);
}

void SurfaceCanvas::mouseMoveEvent(QMouseEvent* e) {
    double x = 0, y = 0;
    if (surface_.toWorld(e->position(), x, y)) emit mouseMovedTo(x, y);
    QWidget::mouseMoveEvent(e);
}

void SurfaceCanvas::mousePressEvent(QMouseEvent* e) {
    double x = 0, y = 0;
    if (surface_.toWorld(e->position(), x, y)) emit mousePressedAt(e->button(), x, y);
    QWidget::mousePressEvent(e);
}

}  // namespace dorvek
