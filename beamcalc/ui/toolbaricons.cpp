/*
 * Draws the toolbar icons in code. Each key maps to a painter lambda in a static table, and
 * BeamToolbarIcon runs the matching one on a transparent, antialiased 24 x 24 pixmap. The painters
 * share helpers for pens, a beam on pin supports, load arrows, a magnifier and a circled letter,
 * and they draw in the icon's pixel coordinates. A key with no painter gives an empty icon.
 */
#include "beamcalc/ui/toolbaricons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <map>

namespace dorvek::beam {

namespace {

// A 24 x 24 grid in a few colours: dark ink, blue beams, red loads, green results.
const QColor kInk(48, 48, 48);
const QColor kBeam(40, 90, 170);
const QColor kLoad(200, 45, 40);
const QColor kResult(40, 135, 60);
// Pale fill for the lens, the letter disc and the door.
const QColor kPale(236, 242, 250);

// Round caps and joins keep the short strokes from ending in hard corners at this small size.
QPen pen(QColor c = kInk, double w = 1.4) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The default y of 15 leaves room above the beam for load symbols; the New icon passes 12 to sit
// higher, since nothing is drawn above it.
void beam(QPainter& p, double y = 15) {
    p.setPen(pen(kBeam, 2.2));
    p.drawLine(QPointF(3, y), QPointF(21, y));
    // Pin supports at both ends.
    p.setPen(pen(kInk, 1.1));
    for (double x : {5.0, 19.0}) {
        // Each support is a triangle from 1.2 below the beam down to a base 5 below it; with y 15
        // the apex is at 16.2 and the base at 20.
        p.drawPolyline(QPolygonF({QPointF(x - 2.5, y + 5), QPointF(x, y + 1.2), QPointF(x + 2.5, y + 5)}));
        p.drawLine(QPointF(x - 3.5, y + 5), QPointF(x + 3.5, y + 5));
    }
}

// The chevron sits 2.6 above the tip, so the tip must be below the top for the head to point down.
void downArrow(QPainter& p, double x, double top, double tip, QColor c = kLoad, double w = 1.4) {
    p.setPen(pen(c, w));
    p.drawLine(QPointF(x, top), QPointF(x, tip));
    p.drawPolyline(QPolygonF({QPointF(x - 2.2, tip - 2.6), QPointF(x, tip), QPointF(x + 2.2, tip - 2.6)}));
}

// The sign picks the mark in the lens: minus for "-", plus for "+" and two bars for "="; any other
// sign leaves the lens empty.
void magnifier(QPainter& p, const QString& sign) {
    p.setPen(pen(kInk, 1.8));
    p.setBrush(kPale);
    p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(kInk, 3));
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    p.setPen(pen(kBeam, 1.8));
    if (sign == "+" || sign == "-") p.drawLine(QPointF(7, 10), QPointF(13, 10));
    if (sign == "+") p.drawLine(QPointF(10, 7), QPointF(10, 13));
    if (sign == "=") {
        p.drawLine(QPointF(7, 8.5), QPointF(13, 8.5));
        p.drawLine(QPointF(7, 11.5), QPointF(13, 11.5));
    }
}

// A circle of radius 9.5 about the centre, with the text centred in the full 24 x 24 box in
// 14-pixel bold.
void letter(QPainter& p, const QString& s, QColor c) {
    p.setPen(pen(c, 1.8));
    p.setBrush(kPale);
    p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(14);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, s);
}

// The table is built once, on the first call. Its keys must match the toolbar's keys, since an
// unmatched key yields an empty icon.
const std::map<QString, std::function<void(QPainter&)>>& painters() {
    static const std::map<QString, std::function<void(QPainter&)>> m = {
        {"New", [](QPainter& p) { beam(p, 12); }},
        {"NoActive",
         [](QPainter& p) {
             // The standard pointer.
             QPainterPath a;
             a.moveTo(7, 3);
             a.lineTo(7, 19);
             a.lineTo(11, 15);
             a.lineTo(14, 21);
             a.lineTo(16.5, 20);
             a.lineTo(13.5, 14);
             a.lineTo(19, 14);
             a.closeSubpath();
             p.setPen(pen(kInk, 1.2));
             p.setBrush(Qt::white);
             p.drawPath(a);
         }},
        {"UniformLoad",
         [](QPainter& p) {
             beam(p);
             p.setPen(pen(kLoad, 1.2));
             p.drawRect(QRectF(3, 3, 18, 4));
             // Four arrows run from the load bar's bottom edge at y 7 to just above the beam at
             // 15.
             for (double x : {5.0, 9.5, 14.5, 19.0}) downArrow(p, x, 7, 13.5, kLoad, 1.1);
         }},
        {"PointLoad",
         [](QPainter& p) {
             beam(p);
             downArrow(p, 12, 2, 13.5, kLoad, 2);
         }},
        {"Calculate",
         [](QPainter& p) {
             // A moment curve under a beam.
             p.setPen(pen(kBeam, 2));
             p.drawLine(QPointF(3, 6), QPointF(21, 6));
             p.setPen(pen(kInk, 1));
             p.drawLine(QPointF(3, 13), QPointF(21, 13));
             QPainterPath c;
             c.moveTo(3, 13);
             // The control point at y 29 lies outside the pixmap. The curve's midpoint is (13 + 2
             // × 29 + 13) / 4 = 21, so the lowest point still stays inside.
             c.quadTo(12, 29, 21, 13);
             p.setPen(pen(kResult, 1.8));
             p.drawPath(c);
         }},
        {"Normal", [](QPainter& p) { magnifier(p, "="); }},
        {"ZoomIn", [](QPainter& p) { magnifier(p, "+"); }},
        {"ZoomOut", [](QPainter& p) { magnifier(p, "-"); }},
        {"Grid",
         [](QPainter& p) {
             p.setPen(pen(QColor(150, 150, 150), 1));
             // k takes the values 4, 8, 12, 16 and 20, giving five lines each way.
             for (double k = 4; k <= 20; k += 4) {
                 p.drawLine(QPointF(k, 3), QPointF(k, 21));
                 p.drawLine(QPointF(3, k), QPointF(21, k));
             }
         }},
        {"Help", [](QPainter& p) { letter(p, "?", kBeam); }},
        {"About", [](QPainter& p) { letter(p, "i", kResult); }},
        {"Exit",
         [](QPainter& p) {
             // A door with an arrow out of it.
             p.setPen(pen(kInk, 1.4));
             p.setBrush(kPale);
             p.drawRect(QRectF(4, 3, 10, 18));
             p.setBrush(Qt::NoBrush);
             p.setPen(pen(kLoad, 1.8));
             p.drawLine(QPointF(10, 12), QPointF(21, 12));
             p.drawPolyline(QPolygonF({QPointF(18, 9), QPointF(21, 12), QPointF(18, 15)}));
         }},
    };
    return m;
}

}  // namespace

QIcon BeamToolbarIcon(const QString& key) {
    const auto it = painters().find(key);
    if (it == painters().end()) return QIcon();
    QPixmap pm(24, 24);
    // A transparent fill lets only the strokes show on the toolbar.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    it->second(p);
    // The painter must end before the pixmap is copied into the icon.
    p.end();
    return QIcon(pm);
}

}  // namespace dorvek::beam
