#pragma once
// Reading what a surface drew into an image: white pixels and the box of the ink.
#include <QImage>
#include <QRect>

namespace dorvek::test {

inline bool isWhite(const QImage& img, int x, int y) { return img.pixel(x, y) == 0xffffffff; }

// Bounding box of the pixels that are not white.
inline QRect inked(const QImage& img) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!isWhite(img, x, y)) r |= QRect(x, y, 1, 1);
    return r;
}

}  // namespace dorvek::test
