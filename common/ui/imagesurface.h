#pragma once
// The screen's drawing surface: a persistent image that the plan and the sketches are
// drawn into, and that a window shows (SurfaceCanvas) without drawing again.
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <functional>
#include <vector>

#include "common/ui/paintersurface.h"

namespace dorvek {

// A surface drawing into a persistent image of 96 dots per inch with a white background.
class ImageSurface : public PainterSurface {
public:
    explicit ImageSurface(QSize size = QSize(1, 1));
    ~ImageSurface() override;
    // A fresh white image of the new size; the world window maps onto all of it.
    void resize(QSize size);
    QSize size() const { return image_.size(); }
    // The image as drawn so far (ends the painter that drawing opened).
    const QImage& image();
    // Called when a drawing call changes an image that was handed out by image().
    std::function<void()> changed;

protected:
    QPainter& painter() override;
    QPaintDevice* device() const override { return const_cast<QImage*>(&image_); }
    bool writeSpans(const std::vector<PixelSpan>& spans, QPoint origin, QRgb colour) override;
    QImage* deviceImage() override;

private:
    void endPainting();
    QImage image_;
    QPainter painter_;
};

}  // namespace dorvek
