#pragma once
// The Qt side of the drawing surface. PainterSurface maps a world window onto an area of
// any paint device (the screen image, a printer page) and draws the primitives with a
// QPainter; ImageSurface keeps a persistent image, and SurfaceCanvas
// shows that image in a window, so covering and uncovering needs no redraw.
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/surface.h"
#include "common/ui/paintersurface.h"
#include "common/ui/surfacefont.h"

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

// The widget showing an ImageSurface: paints the image, reports the pointer in world
// units. It never draws the plan itself; its owner redraws on the occasions it chooses.
class SurfaceCanvas : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceCanvas(QWidget* parent = nullptr);
    ImageSurface& surface() { return surface_; }
    // Brings the image to the widget's size (a fresh white image when it differs) before
    // a full redraw.
    void fitImageToWidget();
    // Brings the image to the widget's size and measures it in centimetres from its
    // top-left corner, y down, as a page: a sheet of lines drawn as on paper.
    void setScaleCentimetres();

signals:
    void mouseMovedTo(double x, double y);
    void mousePressedAt(Qt::MouseButton button, double x, double y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    ImageSurface surface_;
};

}  // namespace dorvek
