#include "footing/ui/axissignview.h"

#include <QPainter>

#include "common/ui/qtsurface.h"
#include "common/ui/windowutil.h"
#include "footing/axissign.h"

namespace dorvek {

namespace {

// The surface over a widget's painter for one paint event, in twips.
class WidgetSurface : public PainterSurface {
public:
    explicit WidgetSurface(QWidget* w) : PainterSurface(QRectF(w->rect()), 1440.0 / kTwipsPerPixel), painter_(w), device_(w) {
        painter_.setRenderHint(QPainter::Antialiasing, false);
        setPageScale(PageUnit::Twips);
    }

protected:
    QPainter& painter() override { return painter_; }
    QPaintDevice* device() const override { return device_; }

private:
    QPainter painter_;
    QWidget* device_;
};

}  // namespace

AxisSignView::AxisSignView(int lengthTwips, QWidget* parent) : QWidget(parent), length_(lengthTwips) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int side = twipsToPixels(lengthTwips) + 8;
    resize(side, side);
}

void AxisSignView::paintEvent(QPaintEvent*) {
    WidgetSurface s(this);
    const double margin = 4.0 * kTwipsPerPixel;
    DrawAxisSign(s, margin, height() * kTwipsPerPixel - margin, length_, Palette::Black);
}

}  // namespace dorvek
