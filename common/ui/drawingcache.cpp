#include "common/ui/drawingcache.h"

#include <QBrush>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

namespace dorvek {

TextLayout layOut(const std::string& utf8, const QFont& font, QPaintDevice* device) {
    QTextLayout layout(QString::fromStdString(utf8), font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return TextLayout{layout.glyphRuns(), line.isValid() ? line.ascent() : 0};
}

namespace {

// Qt's product of the four bytes of a pixel and an alpha, rounded as Qt rounds it.
QRgb byteMul(QRgb x, unsigned a) {
    unsigned t = (x & 0xff00ffu) * a;
    t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
    t &= 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = x + ((x >> 8) & 0xff00ffu) + 0x800080u;
    x &= 0xff00ff00u;
    return x | t;
}

// A premultiplied pixel laid over another, as Qt lays a glyph's pixels of one colour.
QRgb over(QRgb top, QRgb under) { return top + byteMul(under, 255u - qAlpha(top)); }

// Premultiplied pixels laid over an image of 32-bit pixels, span after span, as Qt lays
// a glyph's: p + d x (255 - alpha of p) / 255. Nothing is laid, and false returned,
// when a span does not lie inside the image.
bool blendOnto(QImage& image, const std::vector<PixelSpan>& spans, const std::vector<QRgb>& pixels, QPoint origin) {
    const int w = image.width(), h = image.height();
    if (image.depth() != 32) return false;
    std::size_t count = 0;
    for (const PixelSpan& s : spans) {
        const int y = origin.y() + s.dy, x0 = origin.x() + s.x0;
        if (y < 0 || y >= h || x0 < 0 || s.length < 0 || x0 + s.length > w) return false;
        count += static_cast<std::size_t>(s.length);
    }
    if (count != pixels.size()) return false;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const QRgb* top = pixels.data();
    for (const PixelSpan& s : spans) {
        QRgb* p = reinterpret_cast<QRgb*>(bits + (origin.y() + s.dy) * stride) + origin.x() + s.x0;
        for (int i = 0; i < s.length; ++i) p[i] = over(*top++, p[i]);
    }
    return true;
}

// The runs of drawn pixels of a scratch image cleared to transparent, row by row, shifted
// by `offset`; their pixels, premultiplied, in `pixels` when given.
std::vector<PixelSpan> inkSpans(const QImage& scratch, QPoint offset, std::vector<QRgb>* pixels = nullptr) {
    std::vector<PixelSpan> spans;
    const int w = scratch.width();
    for (int y = 0; y < scratch.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < w;) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < w && row[x] != 0) ++x;
            if (pixels) pixels->insert(pixels->end(), row + start, row + x);
            spans.push_back(PixelSpan{y + offset.y(), start + offset.x(), x - start});
        }
    }
    return spans;
}

// Asks for the pixels of r ahead of their use: the rows of a text lie far apart in the
// image, and all of them are fetched at once before its glyphs are laid one by one.
void prefetchRows(const QImage& image, QRect r) {
    r &= image.rect();
    if (r.isEmpty()) return;
    const uchar* bits = image.constBits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const uchar* row = bits + y * stride;
        for (int x = r.left() * 4; x <= r.right() * 4; x += 64) __builtin_prefetch(row + x, 1);
        __builtin_prefetch(row + r.right() * 4, 1);
    }
}

void makeGlyphStamp(GlyphStamp& stamp, const QRawFont& face, quint32 glyph, QPointF fraction, QColor colour) {
    stamp.made = true;
    // The glyph's outline box, with room for the smoothing around it.
    const QRectF outline = face.boundingRect(glyph);
    if (!(outline.width() < 1024 && outline.height() < 1024 && std::fabs(outline.x()) < 1024 &&
          std::fabs(outline.y()) < 1024))
        return;
    const QRect box = outline.toAlignedRect().adjusted(-4, -4, 4, 4);
    const int w = box.width(), h = box.height();
    const QPointF at = QPointF(-box.left(), -box.top()) + fraction;
    QGlyphRun one;
    one.setRawFont(face);
    one.setGlyphIndexes({glyph});
    one.setPositions({QPointF(0, 0)});
    auto drawOn = [&](QImage& img) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setPen(colour);
        p.drawGlyphRun(at, one);
    };
    QImage clear(w, h, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    drawOn(clear);
    std::vector<QRgb> pixels;
    std::vector<PixelSpan> spans = inkSpans(clear, box.topLeft(), &pixels);
    QRect bounds;
    for (const PixelSpan& span : spans) bounds |= QRect(span.x0, span.dy, span.length, 1);
    // A glyph reaching the edge of the scratch may reach further.
    if (!box.adjusted(1, 1, -1, -1).contains(bounds) && !bounds.isEmpty()) return;
    // Checked against the painter on an image of scattered colours: the pixels laid over
    // must be those the painter itself draws there, or the stamp is not used.
    QImage byPainter(w, h, QImage::Format_RGB32);
    std::uint32_t v = 0x2545f491u;
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(byPainter.scanLine(y));
        for (int x = 0; x < w; ++x) {
            v = v * 1664525u + 1013904223u;
            row[x] = 0xff000000u | (v >> 8);
        }
    }
    QImage byStamp = byPainter.copy();
    drawOn(byPainter);
    if (!blendOnto(byStamp, spans, pixels, -box.topLeft()) || byStamp != byPainter) return;
    stamp.usable = true;
    stamp.bounds = bounds;
    stamp.spans = std::move(spans);
    stamp.pixels = std::move(pixels);
}

void makeTextStamp(TextCache& cache, TextStamp& stamp, const TextCacheEntry& cached, QColor colour) {
    stamp.made = true;
    // The painter places each glyph at the origin plus its position, kept in 64ths of a
    // pixel: the whole pixels and the fraction of that sum pick the glyph's stamp.
    const QPointF fraction(stamp.fx / 64.0, stamp.fy / 64.0);
    std::vector<TextStamp::Part> parts;
    QRect bounds;
    for (const QGlyphRun& run : cached.layout->runs) {
        const int face = cache.faceIndex(run.rawFont());
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        if (indexes.size() != positions.size()) return;
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            const QPointF at = (fraction + positions[i]) * 64;
            if (!(std::fabs(at.x()) < 1e6 && std::fabs(at.y()) < 1e6) || at.x() != std::floor(at.x()) ||
                at.y() != std::floor(at.y()))
                return;
            const int kx = static_cast<int>(at.x()), ky = static_cast<int>(at.y());
            const QPoint whole(kx >> 6, ky >> 6);  // floor, for either sign
            const GlyphKey key{face, indexes[i], kx & 63, ky & 63, colour.rgb()};
            GlyphStamp& glyph = cache.glyphs[key];
            if (!glyph.made) makeGlyphStamp(glyph, run.rawFont(), key.glyph, QPointF(key.fx / 64.0, key.fy / 64.0), colour);
            if (!glyph.usable) return;
            if (glyph.spans.empty()) continue;
            parts.push_back(TextStamp::Part{&glyph, whole});
            bounds |= glyph.bounds.translated(whole);
        }
    }
    stamp.usable = true;
    stamp.bounds = bounds;
    cache.parts += parts.size();
    stamp.parts = std::move(parts);
}

}  // namespace

void TextStamp::layOnto(QImage& image, QPoint whole) const {
    prefetchRows(image, bounds.translated(whole));
    for (const Part& part : parts) blendOnto(image, part.glyph->spans, part.glyph->pixels, whole + part.at);
}

const TextStamp* TextCache::stamp(Entry& cached, QPointF origin, QColor colour, QPoint& whole) {
    // Text positions are kept on a grid of 64ths of a pixel; one off it is drawn as it comes.
    const double wx = std::floor(origin.x()), wy = std::floor(origin.y());
    const double fx = (origin.x() - wx) * 64, fy = (origin.y() - wy) * 64;
    if (fx != std::floor(fx) || fy != std::floor(fy)) return nullptr;
    const QRgb rgb = colour.rgb();
    TextStamp* stamp = nullptr;
    for (TextStamp& t : cached.stamps)
        if (t.colour == rgb && t.fx == static_cast<int>(fx) && t.fy == static_cast<int>(fy)) stamp = &t;
    if (!stamp) {
        if (cached.stamps.size() >= TextCacheEntry::kMaxStamps) return nullptr;
        stamp = &cached.stamps.emplace_back();
        stamp->colour = rgb;
        stamp->fx = static_cast<int>(fx);
        stamp->fy = static_cast<int>(fy);
    }
    if (!stamp->made) {
        // A text seen once at this fraction is drawn as it comes; the second time it is
        // worth a stamp.
        if (++stamp->seen < 2) return nullptr;
        makeTextStamp(*this, *stamp, cached, colour);
    }
    if (!stamp->usable) return nullptr;
    whole = QPoint(static_cast<int>(wx), static_cast<int>(wy));
    return stamp;
}

std::vector<PixelSpan> shapeStamp(const ShapeKey& key, const QPen& pen, int margin) {
    // Drawn in white on a clear scratch image, a whole number of pattern cells in from
    // its corner, exactly as on the device.
    const QPointF p1(key.x1, key.y1), p2(key.x2, key.y2);
    const QRectF bounds = key.rect ? QRectF(p1, QSizeF(p2.x(), p2.y())) : QRectF(p1, p2).normalized();
    QImage scratch(static_cast<int>(std::ceil(bounds.right())) + 2 * margin,
                   static_cast<int>(std::ceil(bounds.bottom())) + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::Antialiasing, false);
        const QPointF at1(p1.x() + margin, p1.y() + margin);
        p.setPen(pen);
        if (key.rect) {
            p.setBrush(QBrush(Qt::white, key.brush));
            p.drawRect(QRectF(at1.x(), at1.y(), p2.x(), p2.y()));
        } else {
            p.drawLine(at1, QPointF(p2.x() + margin, p2.y() + margin));
        }
    }
    return inkSpans(scratch, QPoint(-margin, -margin));
}

}  // namespace dorvek
