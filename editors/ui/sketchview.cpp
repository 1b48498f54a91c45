/*
 * Calls the stored drawing routine on the canvas surface after each resize, once the image has
 * been fitted to the new size.
 */
#include "editors/ui/sketchview.h"

#include <QResizeEvent>

namespace dorvek {

SketchView::SketchView(std::function<void(Surface&)> draw, QWidget* parent)
    : SurfaceCanvas(parent), draw_(std::move(draw)) {}

void SketchView::resizeEvent(QResizeEvent* e) {
    SurfaceCanvas::resizeEvent(e);
    fitImageToWidget();
    draw_(surface());
    update();
}

}  // namespace dorvek
