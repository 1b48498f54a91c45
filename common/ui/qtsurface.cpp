/*
 * Shows an ImageSurface in a widget. The surface's changed callback schedules a repaint,
 * paintEvent copies the exposed part of the image, and the pointer is mapped to world units before
 * the signals go out.
 */
#include "common/ui/qtsurface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace dorvek {

SurfaceCanvas::SurfaceCanvas(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // paintEvent fills every exposed pixel with image or white, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    surface_.changed = [this] { update(); };
}

void SurfaceCanvas::fitImageToWidget() {
    // The image stays at least 1×1: a widget of 0×300 gives an image of 1×300.
    const QSize want = size().expandedTo(QSize(1, 1));
    if (surface_.size() != want) surface_.resize(want);
}

void SurfaceCanvas::setScaleCentimetres() {
    fitImageToWidget();
    surface_.setPageScale(PageUnit::Centimetres);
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
    // No signal is emitted while the world window cannot be mapped.
    if (surface_.toWorld(e->position(), x, y)) emit mouseMovedTo(x, y);
    QWidget::mouseMoveEvent(e);
}

void SurfaceCanvas::mousePressEvent(QMouseEvent* e) {
    double x = 0, y = 0;
    if (surface_.toWorld(e->position(), x, y)) emit mousePressedAt(e->button(), x, y);
    QWidget::mousePressEvent(e);
}

}  // namespace dorvek
