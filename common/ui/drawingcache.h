#pragma once
// The drawing cache of a painter surface (PainterSurface::setDrawingCache; the screen's
// ImageSurface has it on): the layout and width of every text drawn or measured, and
// stamps of the pixels of the lines, boxes and glyphs drawn more than once, kept from one
// redraw to the next. A plan redraw writes the same labels and squares again, and their
// pixels are then laid straight on the image instead of being drawn by the painter once
// more. The pixels are the same with and without the cache.
//
// What it buys (benchmarks/plan_bench.cpp: view 1, every input layer, of the large floor
// of 2,000 nodes, the whole floor in view, on a 1280 x 960 image; measured on an 8-core
// 2.1 GHz AMD EPYC shared with other builds, medians of 20 runs, the least in brackets):
// a redraw after the first three takes about 11 ms (10) (BM_PlanView1_QtImage/1) against
// 54 ms (49) without the cache (BM_PlanView1_QtImageNoDrawingCache/1); the first three
// redraws of a new surface, while the stamps are made, 100 to 120 ms (85)
// together (BM_PlanView1_QtImageFirstThreeRedraws/1) against 3 x 54 ms.
//
// What it relies on in Qt to give the painter's own pixels:
// - Lines and boxes are drawn aliased (QPainter::Antialiasing off) with an opaque pen and
//   brush: the rasteriser sets whole pixels to the colour, and a shape shifted by whole
//   pixels takes the same pixels shifted, its dash pattern starting at its own start. A
//   hatch's pattern lies on an 8-pixel grid of the device (brush origin 0, 0), so a
//   hatched box is shifted by whole cells of it. A shape's stamp is drawn in white with
//   the surface's own pen on a clear scratch image, and written in its colour straight
//   into the device's 32-bit image (Format_RGB32). Only shapes wholly inside the
//   device, away from its top-left corner and at most 256 pixels across are stamped:
//   where the device edge cuts a shape, its pixels differ. Shape stamps are not checked
//   as they are made; the ImageSurfaceCache tests hold them to the painter's pixels.
// - Texts are shaped once by QTextLayout (one line, no wrapping, with the fallback faces
//   of the characters the font lacks), whose glyph runs drawGlyphRun draws with the
//   pixels drawText gives. PainterSurface::text puts the baseline on the 1/64-pixel grid
//   on which the painter places glyphs (Qt's 26.6 fixed point), cached or not: a glyph's
//   pixels then depend only on its face (QRawFont), its index, its colour and the
//   fraction of a pixel it lands on, and one stamp serves it at every whole-pixel shift.
// - A glyph's stamp is its premultiplied pixels, drawn with text antialiasing on a
//   clear Format_ARGB32_Premultiplied image, laid over the device's pixels as Qt lays a
//   glyph's pixels of one colour on a 32-bit image: p + d x (255 - alpha of p) / 255,
//   rounded as Qt's byte multiplication rounds. That holds for grey antialiasing, not for
//   subpixel (LCD) antialiasing or another version's rounding, so every glyph stamp is
//   checked once when made: laid over an image of scattered colours it must give the
//   pixels the painter draws there, or it is not used and the painter draws the text.
// - An underlined text is drawn by the painter (drawText): glyph runs draw the underline
//   a pixel off from where drawText draws it.
#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPaintDevice>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/surface.h"

namespace dorvek {

// A run of pixels of a shape, `dy` rows and `x0` columns from its origin.
struct PixelSpan {
    int dy, x0, length;
};

// A text shaped once: its glyphs, placed on a baseline `ascent` below the top.
struct TextLayout {
    QList<QGlyphRun> runs;
    double ascent = 0;
};

// One line without wrapping, shaped as drawText shapes it (fallback faces for the
// characters the font lacks included).
TextLayout layOut(const std::string& utf8, const QFont& font, QPaintDevice* device);

// The order in which the last redraw looked its texts or shapes up in a cache. A redraw
// mostly asks for the same ones in the same order, so the next one finds each along the
// trail without searching the table; where it asks for another, the trail is
// rewritten from there on.
template <typename Key, typename Value>
class Trail {
public:
    Value* next(const Key& key) {
        if (at_ < steps_.size() && steps_[at_].key == key) return steps_[at_++].value;
        return nullptr;
    }
    void record(const Key& key, Value* value) {
        if (at_ < steps_.size())
            steps_[at_] = Step{key, value};
        else if (steps_.size() < kMaxSteps)
            steps_.push_back(Step{key, value});
        else
            return;
        ++at_;
    }
    void restart() { at_ = 0; }
    void clear() {
        steps_.clear();
        at_ = 0;
    }

private:
    static constexpr std::size_t kMaxSteps = 1 << 18;
    struct Step {
        Key key;
        Value* value;
    };
    std::vector<Step> steps_;
    std::size_t at_ = 0;
};

// The pixels of one glyph drawn in one colour at one fraction of a pixel, taken off a
// clear image: a glyph shifted by whole pixels takes the same pixels.
struct GlyphStamp {
    bool made = false;
    bool usable = false;  // false when the device would not draw these pixels
    QRect bounds;         // of the pixels, from the glyph's whole-pixel position
    std::vector<PixelSpan> spans;
    std::vector<QRgb> pixels;  // premultiplied, span after span
};

// A text drawn in one colour with its origin at one fraction of a pixel: its glyphs'
// stamps, in the order the painter lays them.
struct TextStamp {
    QRgb colour = 0;
    int fx = 0, fy = 0;  // the origin's fraction of a pixel, 64ths
    int seen = 0;
    bool made = false;
    bool usable = false;
    QRect bounds;  // of the pixels, from the whole-pixel origin
    struct Part {
        const GlyphStamp* glyph;
        QPoint at;  // the glyph's whole-pixel position from the text's
    };
    std::vector<Part> parts;
    // Lays the glyphs' pixels over a 32-bit image, the text's origin at the whole pixel
    // `whole`; `bounds` placed there lies inside the image.
    void layOnto(QImage& image, QPoint whole) const;
};

struct TextCacheEntry {
    double advance = -1;  // device pixels; -1 until measured
    std::optional<TextLayout> layout;
    // A label written at many places takes a few fractions of a pixel; past this many,
    // the others are drawn as they come.
    static constexpr std::size_t kMaxStamps = 16;
    std::vector<TextStamp> stamps;
};

// A glyph of one of the faces a font's texts were laid out in, at a fraction of a pixel.
struct GlyphKey {
    int face = 0;  // index in TextCache::faces
    quint32 glyph = 0;
    int fx = 0, fy = 0;  // 64ths of a pixel
    QRgb colour = 0;
    bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& k) const {
        std::uint64_t h = (static_cast<std::uint64_t>(k.glyph) << 32) ^ (static_cast<std::uint64_t>(k.face) << 24) ^
                          (static_cast<std::uint64_t>(k.fx) << 6) ^ static_cast<std::uint64_t>(k.fy);
        h = (h ^ k.colour) * 0x9e3779b97f4a7c15ull;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

// The texts of one font: their layouts, widths and stamps, and the glyph stamps these
// are made of.
struct TextCache {
    using Entry = TextCacheEntry;
    // A floor of the largest size writes some 100,000 labels; past this (or past this
    // many glyph stamps, or glyphs placed in texts' stamps) the cache starts again
    // rather than grow without end.
    static constexpr std::size_t kMaxEntries = 1 << 17;
    static constexpr std::size_t kMaxGlyphs = 1 << 14;
    static constexpr std::size_t kMaxParts = 1 << 21;

    explicit TextCache(FontSpec f) : font(std::move(f)) {}
    Entry& entry(const std::string& utf8) {
        if (Entry* e = trail.next(utf8)) return *e;
        if ((entries.size() >= kMaxEntries || glyphs.size() >= kMaxGlyphs || parts >= kMaxParts) &&
            !entries.contains(utf8)) {
            entries.clear();
            glyphs.clear();
            parts = 0;
            trail.clear();
        }
        Entry& e = entries[utf8];
        trail.record(utf8, &e);
        return e;
    }
    int faceIndex(const QRawFont& face) {
        for (std::size_t i = 0; i < faces.size(); ++i)
            if (faces[i] == face) return static_cast<int>(i);
        faces.push_back(face);
        return static_cast<int>(faces.size() - 1);
    }
    // The stamp of a text laid out in `cached`, drawn in `colour` with its origin at
    // `origin`, made the second time it is asked for at that fraction of a pixel; null
    // when the painter is to draw the text. `whole`: the origin's whole pixels, the place
    // to lay the stamp from.
    const TextStamp* stamp(Entry& cached, QPointF origin, QColor colour, QPoint& whole);

    FontSpec font;
    std::unordered_map<std::string, Entry> entries;
    std::vector<QRawFont> faces;  // the font and the faces standing in for its missing characters
    std::unordered_map<GlyphKey, GlyphStamp, GlyphKeyHash> glyphs;
    std::size_t parts = 0;  // in the texts' stamps
    Trail<std::string, Entry> trail;
};

// A line or a rectangle as the rasteriser sees it, less a whole-pixel shift: aliased
// shapes drawn in one opaque colour take the same pixels wherever they are shifted by
// whole pixels (by whole pattern cells for a hatch), so one drawing serves them all.
struct ShapeKey {
    bool rect = false;  // outline and fill of a rectangle, else a line
    int width = 1;
    LineStyle style = LineStyle::Solid;
    Qt::BrushStyle brush = Qt::NoBrush;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const ShapeKey&) const = default;
};

struct ShapeKeyHash {
    std::size_t operator()(const ShapeKey& k) const {
        std::uint64_t h = static_cast<std::uint64_t>(k.width) * 64 + static_cast<std::uint64_t>(k.style) * 8 +
                          (k.rect ? 1 : 0) + (static_cast<std::uint64_t>(k.brush) << 20);
        for (double v : {k.x1, k.y1, k.x2, k.y2}) {
            // + 0.0: the zero of either sign, equal keys, hashes alike.
            h = (h ^ std::bit_cast<std::uint64_t>(v + 0.0)) * 0x9e3779b97f4a7c15ull;
            h ^= h >> 29;
        }
        return static_cast<std::size_t>(h);
    }
};

struct ShapeCache {
    struct Stamp {
        int seen = 0;
        bool made = false;
        std::vector<PixelSpan> spans;  // relative to the shift
    };
    static constexpr std::size_t kMaxStamps = 1 << 15;
    // Shapes larger than this are drawn as they come.
    static constexpr double kMaxExtent = 256;
    Stamp& stamp(const ShapeKey& key) {
        if (Stamp* s = trail.next(key)) return *s;
        if (stamps.size() >= kMaxStamps && !stamps.contains(key)) {
            stamps.clear();
            trail.clear();
        }
        Stamp& s = stamps[key];
        trail.record(key, &s);
        return s;
    }
    std::unordered_map<ShapeKey, Stamp, ShapeKeyHash> stamps;
    Trail<ShapeKey, Stamp> trail;
};

// The pixels of the shape of `key` drawn aliased with `pen` (white, of the surface's
// width and dashes) and, for a rectangle, a white brush of the key's style; `margin`:
// the room around it on the scratch image, whole pattern cells.
std::vector<PixelSpan> shapeStamp(const ShapeKey& key, const QPen& pen, int margin);

}  // namespace dorvek
