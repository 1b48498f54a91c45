#include "common/ui/handcursor.h"

#include <QPainter>
#include <QPainterPath>

namespace dorvek {

namespace {
constexpr int kHotX = 11;
constexpr int kHotY = 1;
}  // namespace

QPixmap HandCursorPixmap() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Index finger up from the hot spot, three folded fingers to its right, the thumb
    // to its left, the palm below: one outline, white inside, black edge.
    QPainterPath hand;
    hand.moveTo(9, 3.5);
    hand.quadTo(9, 1.5, 11, 1.5);
    hand.quadTo(13, 1.5, 13, 3.5);
    hand.lineTo(13, 12);
    hand.quadTo(13, 10.5, 15, 10.5);
    hand.quadTo(17, 10.5, 17, 12.5);
    hand.quadTo(17, 11.5, 19, 11.5);
    hand.quadTo(21, 11.5, 21, 13.5);
    hand.quadTo(21, 12.5, 23, 12.5);
    hand.quadTo(25, 12.5, 25, 14.5);
    hand.lineTo(25, 21);
    hand.quadTo(25, 26, 21, 29.5);
    hand.lineTo(12, 29.5);
    hand.quadTo(9.5, 27, 6, 21.5);
    hand.lineTo(3.5, 17.5);
    hand.quadTo(2.5, 15.5, 4.5, 15);
    hand.quadTo(6.5, 14.5, 9, 18);
    hand.closeSubpath();
    p.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // Creases between the folded fingers.
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17, 12.5), QPointF(17, 17));
    p.drawLine(QPointF(21, 13.5), QPointF(21, 17.5));
    p.drawLine(QPointF(13, 12), QPointF(13, 17));
    return pm;
}

QCursor HandCursor() { return QCursor(HandCursorPixmap(), kHotX, kHotY); }

}  // namespace dorvek
