/*
 * Shows the footing axis sign as a small transparent widget. The widget is sized to the arrow
 * length plus a margin, placed so that the sign's corner falls on a twips position of its parent,
 * and on each paint it draws through a painter surface set to twips. labelledAxisSign adds a
 * 600-twip sign and its two captions.
 */
#include "footing/ui/axissignview.h"

#include <QPainter>

#include "common/ui/qtsurface.h"
#include "common/ui/windowutil.h"
#include "footing/drawings/axissign.h"
#include "footing/ui/footingcontrols.h"

namespace dorvek {

namespace {

// The sign's corner stands this many pixels in from the widget's lower left.
constexpr int kMarginPixels = 4;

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
    // Clicks pass through to the controls under the sign.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // One margin on each side, so the arrows fit with the corner kMarginPixels in from the edges.
    const int side = twipsToPixels(lengthTwips) + 2 * kMarginPixels;
    resize(side, side);
}

void AxisSignView::paintEvent(QPaintEvent*) {
    WidgetSurface s(this);
    const double margin = kMarginPixels * kTwipsPerPixel;
    // y runs down, so the corner sits at the widget's height in twips less the margin, at its
    // lower left.
    DrawAxisSign(s, margin, height() * kTwipsPerPixel - margin, length_, Palette::Black);
}

AxisSignView* placeAxisSign(QWidget* parent, int lengthTwips, int left, int top) {
    auto* sign = new AxisSignView(lengthTwips, parent);
    // Moving back by the margin and up by the widget's height puts the sign's corner on (left,
    // top) of the parent.
    sign->move(twipsToPixels(left) - kMarginPixels, twipsToPixels(top) - sign->height() + kMarginPixels);
    return sign;
}

void labelledAxisSign(QWidget* parent, int left, int top) {
    placeAxisSign(parent, 600, left, top);
    footingui::label(parent, "  Y", left, top - 720);
    footingui::label(parent, "X", left + 660, top - 120);
}

}  // namespace dorvek
