#include "common/ui/imagesurface.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

#include "common/ui/drawingcache.h"

namespace dorvek {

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
    setDrawingCache(true);
}

bool ImageSurface::writeSpans(const std::vector<PixelSpan>& spans, QPoint origin, QRgb colour) {
    painter();  // the drawing under way, and the change announced, as for any shape
    // The shape lies inside the image (stamped() sees to it); checked all the same.
    const int w = image_.width(), h = image_.height();
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    // The rows of a shape lie far apart in the image: all are asked for before any is
    // written.
    for (const PixelSpan& s : spans) {
        const int y = origin.y() + s.dy, x0 = origin.x() + s.x0;
        if (y >= 0 && y < h && x0 >= 0 && x0 < w) __builtin_prefetch(bits + y * stride + x0 * 4, 1);
    }
    for (const PixelSpan& s : spans) {
        const int y = origin.y() + s.dy, x0 = origin.x() + s.x0;
        if (y < 0 || y >= h || x0 < 0 || x0 + s.length > w) continue;
        QRgb* p = reinterpret_cast<QRgb*>(bits + y * stride) + x0;
        for (int i = 0; i < s.length; ++i) p[i] = colour;
    }
    return true;
}

QImage* ImageSurface::deviceImage() {
    painter();  // the drawing under way, and the change announced, as for any text
    return &image_;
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
        painterBegun();
        if (changed) changed();
    }
    return painter_;
}

}  // namespace dorvek
