#pragma once
// The window that shows the screen's drawing surface: SurfaceCanvas keeps an ImageSurface,
// shows its image and reports the pointer in world units, so covering and uncovering needs
// no redraw. The windows include this header for the canvas and, through it, the surfaces
// (ImageSurface, PainterSurface) and the stand-in fonts (surfaceFont).
#include <QWidget>

#include "common/ui/imagesurface.h"
#include "common/ui/paintersurface.h"
#include "common/ui/surfacefont.h"

namespace dorvek {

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
