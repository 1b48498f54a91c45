#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <optional>
// The Qt side of the drawing surface. PainterSurface maps a world window onto an area of
// any paint device (the screen image here, the printer page later) and draws the
// primitives with a QPainter; ImageSurface keeps a persistent image, and SurfaceCanvas
// shows that image in a window, so covering and uncovering needs no redraw.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <string>

#include "common/surface.h"

namespace dorvek {

// The font a face name and size stand for on this system. A face the program names that
// is not installed here is replaced by an installed one of the same kind, scaled so that
// it takes the room the layouts were made for.
QFont surfaceFont(const std::string& face, double points, bool bold);

class PainterSurface : public Surface {
public:
    void setWorld(double left, double top, double right, double bottom) override;
    void clear() override;
    void line(double x1, double y1, double x2, double y2, int colour) override;
    void box(double x1, double y1, double x2, double y2, int colour) override;
    void filledBox(double x1, double y1, double x2, double y2, int colour) override;
    void hatchedBox(double x1, double y1, double x2, double y2, int colour, HatchStyle style) override;
    void point(double x, double y, int colour) override;
    void circle(double x, double y, double radius, int colour) override;
    void setCurrent(double x, double y) override { curX_ = x; curY_ = y; }
    double currentX() const override { return curX_; }
    double currentY() const override { return curY_; }
    void setTextColour(int colour) override { textColour_ = colour; }
    void text(const std::string& utf8) override;
    double textWidth(const std::string& utf8) const override;
    double textHeight(const std::string& utf8) const override;
    void setFontName(const std::string& face) override { face_ = face; fontChanged(); }
    void setFontSize(double points) override { points_ = points; fontChanged(); }
    double fontSize() const override { return points_; }
    void setFontBold(bool bold) override { bold_ = bold; fontChanged(); }
    void setDrawWidth(int width) override { drawWidth_ = width < 1 ? 1 : width; }
    int drawWidth() const override { return drawWidth_; }

    // World scales of a page (y down from the top-left corner of the device area):
    // centimetres and twips (1440 per inch).
    void setScaleCentimetres();
    void setScaleTwips();

    // World point under a device point; false when the world window cannot be mapped
    // (zero width or height).
    bool toWorld(QPointF device, double& x, double& y) const;
    QPointF toDevice(double x, double y) const;
    double worldLeft() const { return left_; }
    double worldTop() const { return top_; }
    double worldRight() const { return right_; }
    double worldBottom() const { return bottom_; }

protected:
    // `area`: the device rectangle the world window covers, in device pixels;
    // `dpi`: the device's resolution, for font sizes and page scales.
    PainterSurface(QRectF area, double dpi) : area_(area), dpi_(dpi) {}
    void setArea(QRectF area) { area_ = area; fontChanged(); }
    QRectF area() const { return area_; }
    double dpi() const { return dpi_; }
    // The painter to draw with, begun on the device.
    virtual QPainter& painter() = 0;
    // Measuring needs the device's resolution but no drawing.
    virtual QPaintDevice* device() const = 0;

private:
    bool mappable() const;
    // The current font and its metrics on the device, built once per font change: a
    // plan writes thousands of labels in one font.
    const QFont& currentFont() const;
    const QFontMetricsF& currentMetrics() const;
    void fontChanged() { font_.reset(); metrics_.reset(); }
    void outlineAndFill(double x1, double y1, double x2, double y2, int colour, const QBrush& fill);
    QRectF deviceRect(double x1, double y1, double x2, double y2) const;

    QRectF area_;
    double dpi_;
    double left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
    double curX_ = 0, curY_ = 0;
    int textColour_ = 0;
    std::string face_ = "AngsanaUPC";
    double points_ = 8.25;
    bool bold_ = false;
    int drawWidth_ = 1;
    mutable std::optional<QFont> font_;
    mutable std::optional<QFontMetricsF> metrics_;
};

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
