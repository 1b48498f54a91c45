/*
 * Draws each toolbar picture in code rather than loading image files. Every button key maps to a
 * lambda that paints on a 24 by 24 grid. ToolbarIcon renders the matching lambda at several pixel
 * sizes into one QIcon. Small shared drawing helpers give related pictures common parts, such as
 * the plan tile for plan views and the result table for result views. Several helpers reset the
 * brush to none when done, so a caller's later strokes are not filled by accident. Each render
 * gets a fresh QPainter, so pen, brush and clip never carry over from one picture to the next.
 */
#include "app/toolbaricons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>
#include <map>

namespace dorvek {

namespace {

// Every picture is drawn on a 24 x 24 grid in a few shared colours, so the toolbar
// reads as one set: dark outlines, blue for plan lines, grey for concrete, red for
// loads and the plan views on a pale blue tile.
const QColor kInk(48, 48, 48);
const QColor kBlue(40, 100, 180);
const QColor kPaleBlue(222, 234, 248);
const QColor kConcrete(180, 180, 176);
const QColor kRed(200, 45, 40);
const QColor kGreen(40, 135, 60);
const QColor kPaper(255, 255, 255);
const QColor kFolder(236, 186, 72);
const QColor kSoil(150, 110, 60);

// Round caps and joins soften short strokes at small sizes; the default width is 1.2 grid units,
// which at 16 pixels is 0.8 pixel (16 / 24 × 1.2).
QPen ink(double w = 1.2, QColor c = kInk) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A sheet outline with its top-right corner cut off by f units, then the fold drawn as an open
// polyline with no brush so it is not filled. For r = (5.5, 2.5, 13, 19) the cut runs from (13.5,
// 2.5) to (18.5, 7.5).
void page(QPainter& p, QRectF r) {
    QPainterPath path;
    const double f = 5;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - f, r.top());
    path.lineTo(r.right(), r.top() + f);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(ink());
    p.setBrush(kPaper);
    p.drawPath(path);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(r.right() - f, r.top()), QPointF(r.right() - f, r.top() + f),
                              QPointF(r.right(), r.top() + f)}));
}

// A filled square of side 2 × half centred on c, drawn with no pen so an outline does not grow it;
// the brush is cleared afterwards.
void nodeDot(QPainter& p, QPointF c, QColor col = kBlue, double half = 1.6) {
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawRect(QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half));
    p.setBrush(Qt::NoBrush);
}

// Draws the shaft, then a filled triangular head at `to`: u is the unit vector along the shaft, n
// is at right angles to it, the head is 3.2 long and 1.92 each side. From (12, 2) to (12, 15.5): u
// = (0, 1), n = (-1, 0), so the head's back corners are (10.08, 12.3) and (13.92, 12.3).
void arrow(QPainter& p, QPointF from, QPointF to, QColor col, double w = 1.6) {
    p.setPen(ink(w, col));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // A zero-length arrow keeps only its line; the return stops the division by zero below.
    if (len == 0) return;
    const QPointF u = d / len, n(-u.y(), u.x());
    const double h = 3.2;
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPolygon(QPolygonF({to, to - u * h + n * h * 0.6, to - u * h - n * h * 0.6}));
    p.setBrush(Qt::NoBrush);
}

// Draws the filled, outlined rectangle, then 45-degree lines clipped to it. Starting at left minus
// height lets the first line still reach the bottom-left corner. For (4.5, 4.5, 15, 15) with step
// 3, x runs from -10.5 to 16.5, giving 10 lines. save and restore drop the clip again.
void hatched(QPainter& p, QRectF r, QColor line, QColor fill = kPaper, double step = 3) {
    p.setPen(ink(1.0));
    p.setBrush(fill);
    p.drawRect(r);
    p.save();
    p.setClipRect(r);
    p.setPen(QPen(line, 0.9));
    for (double x = r.left() - r.height(); x < r.right(); x += step)
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    p.restore();
}

// Equal y values give a horizontal band 2 × half thick; any other pair is treated as vertical and
// widened in x. normalized() lets a and b come in either order.
void beamBand(QPainter& p, QPointF a, QPointF b, double half = 1.6, QColor fill = kConcrete) {
    const QRectF r = a.y() == b.y() ? QRectF(QPointF(a.x(), a.y() - half), QPointF(b.x(), b.y() + half))
                                    : QRectF(QPointF(a.x() - half, a.y()), QPointF(b.x() + half, b.y()));
    p.setPen(ink(1.0));
    p.setBrush(fill);
    p.drawRect(r.normalized());
    p.setBrush(Qt::NoBrush);
}

// The pale tile behind every plan-view picture.
void planTile(QPainter& p) {
    // A rounded pale tile 21 units square with an outline, then a faint grid drawn over it.
    p.setPen(QPen(kBlue, 1.0));
    p.setBrush(kPaleBlue);
    p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 3, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(190, 205, 225), 0.7));
    // v takes 6, 12 and 18, giving three faint lines each way.
    for (double v = 6; v < 22; v += 6) {
        p.drawLine(QPointF(v, 3), QPointF(v, 21));
        p.drawLine(QPointF(3, v), QPointF(21, v));
    }
}

// A small result table in the upper left with a member badge in the lower right.
void resultTable(QPainter& p) {
    // A 15 × 14 table with a blue header 3.5 tall; the row loop draws lines at y 9.5 and 13.0
    // only, since 16.5 fails the test.
    p.setPen(ink(1.0));
    p.setBrush(kPaper);
    p.drawRect(QRectF(2.5, 2.5, 15, 14));
    p.setBrush(kBlue);
    p.drawRect(QRectF(2.5, 2.5, 15, 3.5));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 0.7));
    for (double y = 9.5; y < 16.5; y += 3.5) p.drawLine(QPointF(2.5, y), QPointF(17.5, y));
    p.drawLine(QPointF(8, 6), QPointF(8, 16.5));
    p.drawLine(QPointF(12.8, 6), QPointF(12.8, 16.5));
}

// The badge's lower right square overlaps the table's corner, so it must be drawn after
// resultTable to give the member picture a clean white ground.
void badge(QPainter& p) {
    p.setPen(ink(1.0));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(11.5, 11.5, 11, 11), 2, 2);
    p.setBrush(Qt::NoBrush);
}

// The column runs from columnTop down to the pad's top, centred on the pad; it is drawn before the
// pad so the pad's outline lies over the column's foot. A red bar line is drawn 1.5 inside the
// pad's bottom and sides.
void footingSection(QPainter& p, QRectF pad, double columnWidth, double columnTop) {
    p.setPen(ink(1.0));
    p.setBrush(kConcrete);
    const double cx = pad.center().x();
    p.drawRect(QRectF(QPointF(cx - columnWidth / 2, columnTop), QPointF(cx + columnWidth / 2, pad.top())));
    p.drawRect(pad);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kRed, 1.0));
    p.drawLine(QPointF(pad.left() + 1.5, pad.bottom() - 1.5), QPointF(pad.right() - 1.5, pad.bottom() - 1.5));
}

// A sign of 0 draws a small frame in the lens, a negative sign a minus, and a positive sign a
// minus plus a vertical bar.
void magnifier(QPainter& p, int sign) {
    p.setPen(ink(1.6));
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(ink(3.2));
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    p.setPen(ink(1.8, kBlue));
    if (sign != 0) p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
    if (sign > 0) p.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
    if (sign == 0) p.drawRect(QRectF(7, 7.5, 6, 5));
}

// The sheet is drawn first, then the printer body; the body overlaps the sheet from y 11.5 to
// 12.5, so the sheet seems to come out of it.
void printer(QPainter& p, const std::function<void(QPainter&)>& sheet) {
    // Sheet coming out of the top, printer body below.
    p.setPen(ink(1.0));
    p.setBrush(kPaper);
    p.drawRect(QRectF(6.5, 1.5, 11, 11));
    p.setBrush(Qt::NoBrush);
    // The sheet callback runs before the body, so anything it draws below y 11.5 is hidden by the
    // body.
    sheet(p);
    p.setPen(ink(1.0));
    p.setBrush(kConcrete);
    p.drawRoundedRect(QRectF(2.5, 11.5, 19, 8), 1.5, 1.5);
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(QRectF(5.5, 17.5, 13, 4));
    p.setBrush(Qt::NoBrush);
    nodeDot(p, QPointF(18.5, 14.2), kGreen, 1.0);
}

using Painter = std::function<void(QPainter&)>;

// The table is a function-local static, built once on the first call and shared after that. Keys
// must match the strings ToolbarIcon is given exactly, spaces and case included.
const std::map<QString, Painter>& painters() {
    static const std::map<QString, Painter> m = {
        {"New",
         [](QPainter& p) {
             page(p, QRectF(5.5, 2.5, 13, 19));
             p.setPen(ink(1.4, kGreen));
             p.drawLine(QPointF(9, 14), QPointF(15, 14));
             p.drawLine(QPointF(12, 11), QPointF(12, 17));
         }},
        {"Open",
         [](QPainter& p) {
             p.setPen(ink(1.0));
             p.setBrush(kFolder.darker(115));
             // The folder's back is a darker shade; the lighter front flap drawn over it is
             // slanted, so the folder looks open.
             p.drawPolygon(QPolygonF({QPointF(2.5, 5.5), QPointF(9, 5.5), QPointF(11, 7.5), QPointF(19.5, 7.5),
                                      QPointF(19.5, 19.5), QPointF(2.5, 19.5)}));
             p.setBrush(kFolder);
             p.drawPolygon(QPolygonF({QPointF(2.5, 19.5), QPointF(6, 10.5), QPointF(22.5, 10.5), QPointF(19.5, 19.5)}));
         }},
        {"Save",
         [](QPainter& p) {
             p.setPen(ink(1.0));
             p.setBrush(kBlue);
             p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 1.5, 1.5);
             p.setBrush(kPaper);
             p.drawRect(QRectF(6.5, 3.5, 11, 7));
             p.setBrush(QColor(70, 70, 70));
             p.drawRect(QRectF(7.5, 14.5, 9, 6));
             p.setBrush(kConcrete);
             p.drawRect(QRectF(13.5, 4.5, 2.5, 5));
         }},
        {"Control Data",
         [](QPainter& p) {
             p.setPen(ink(1.0));
             p.setBrush(QColor(170, 120, 70));
             p.drawRoundedRect(QRectF(3.5, 3.5, 17, 19), 1.5, 1.5);
             p.setBrush(kPaper);
             p.drawRect(QRectF(5.5, 6.5, 13, 14));
             p.setBrush(kConcrete);
             p.drawRoundedRect(QRectF(8.5, 2, 7, 3.5), 1, 1);
             p.setBrush(Qt::NoBrush);
             // Three rows at y 9.5, 13.1 and 16.7, each a short text stroke beside a blue field
             // box.
             for (int i = 0; i < 3; ++i) {
                 const double y = 9.5 + i * 3.6;
                 p.setPen(QPen(kInk, 1.0));
                 p.drawLine(QPointF(7.5, y + 1), QPointF(11.5, y + 1));
                 p.setPen(QPen(kBlue, 1.0));
                 p.drawRect(QRectF(13, y - 0.5, 4, 2.6));
             }
         }},
        {"NodeCoor",
         [](QPainter& p) {
             // The grey grid is drawn first so the nine node squares sit on top of it.
             p.setPen(QPen(kConcrete, 1.0));
             for (double v : {5.0, 12.0, 19.0}) {
                 p.drawLine(QPointF(v, 3), QPointF(v, 21));
                 p.drawLine(QPointF(3, v), QPointF(21, v));
             }
             for (double x : {5.0, 12.0, 19.0})
                 for (double y : {5.0, 12.0, 19.0}) nodeDot(p, QPointF(x, y));
         }},
        {"Slabs",
         [](QPainter& p) {
             hatched(p, QRectF(4.5, 4.5, 15, 15), kBlue);
             // The corner nodes are drawn after the hatch so they cover the slab's outline at each
             // corner.
             for (QPointF c : {QPointF(4.5, 4.5), QPointF(19.5, 4.5), QPointF(4.5, 19.5), QPointF(19.5, 19.5)})
                 nodeDot(p, c, kInk, 1.5);
         }},
        {"ColumnNode",
         [](QPainter& p) {
             p.setPen(QPen(kConcrete, 1.0));
             p.drawLine(QPointF(2, 12), QPointF(22, 12));
             p.drawLine(QPointF(12, 2), QPointF(12, 22));
             nodeDot(p, QPointF(4, 12));
             nodeDot(p, QPointF(20, 12));
             nodeDot(p, QPointF(12, 4));
             nodeDot(p, QPointF(12, 20));
             p.setPen(ink(1.0));
             p.setBrush(kInk);
             // The dark 7 × 7 column is drawn last so it covers the crossing of the grid lines.
             p.drawRect(QRectF(8.5, 8.5, 7, 7));
         }},
        {"ColumnSect",
         [](QPainter& p) {
             p.setPen(ink(1.0));
             p.setBrush(kConcrete);
             p.drawRect(QRectF(5.5, 5.5, 13, 13));
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(kRed, 1.0));
             p.drawRect(QRectF(7.5, 7.5, 9, 9));
             for (QPointF c : {QPointF(8.5, 8.5), QPointF(15.5, 8.5), QPointF(8.5, 15.5), QPointF(15.5, 15.5)}) {
                 p.setPen(Qt::NoPen);
                 p.setBrush(kRed);
                 p.drawEllipse(c, 1.3, 1.3);
             }
             p.setPen(QPen(kBlue, 0.9));
             // A dimension line under the section with end ticks from y 20 to 23.
             p.drawLine(QPointF(5.5, 21.5), QPointF(18.5, 21.5));
             p.drawLine(QPointF(5.5, 20), QPointF(5.5, 23));
             p.drawLine(QPointF(18.5, 20), QPointF(18.5, 23));
         }},
        {"BeamConnect",
         [](QPainter& p) {
             beamBand(p, QPointF(4, 12), QPointF(20, 12), 2.2);
             nodeDot(p, QPointF(4, 12), kBlue, 2.4);
             nodeDot(p, QPointF(20, 12), kBlue, 2.4);
         }},
        {"BeamSect",
         [](QPainter& p) {
             p.setPen(ink(1.0));
             p.setBrush(kConcrete);
             p.drawRect(QRectF(7.5, 2.5, 9, 19));
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(kRed, 1.0));
             p.drawRect(QRectF(9, 4, 6, 16));
             p.setPen(Qt::NoPen);
             p.setBrush(kRed);
             // Two bars at the top and three along the bottom.
             for (QPointF c : {QPointF(10, 5), QPointF(14, 5), QPointF(10, 19), QPointF(14, 19), QPointF(12, 19)})
                 p.drawEllipse(c, 1.2, 1.2);
         }},
        {"BeamStatus",
         [](QPainter& p) {
             beamBand(p, QPointF(2, 12), QPointF(22, 12), 2.0);
             // The horizontal band is drawn first; the lighter vertical band lies over it, so the
             // crossing reads as two beams.
             beamBand(p, QPointF(12, 2), QPointF(12, 22), 2.0, kConcrete.lighter(112));
             p.setPen(ink(1.2, kRed));
             p.setBrush(kPaper);
             p.drawRect(QRectF(8.5, 8.5, 7, 7));
             p.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
             p.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
         }},
        {"LineLoads",
         [](QPainter& p) {
             hatched(p, QRectF(4.5, 3.5, 15, 11), kRed, kPaper, 3.2);
             beamBand(p, QPointF(2, 17), QPointF(22, 17), 2.0);
             nodeDot(p, QPointF(3, 17));
             nodeDot(p, QPointF(21, 17));
         }},
        {"PointLoads",
         [](QPainter& p) {
             beamBand(p, QPointF(2, 18), QPointF(22, 18), 1.8);
             // The arrow tip stops at 15.5, just above the beam band's top at 16.2 (18 minus 1.8).
             arrow(p, QPointF(12, 2), QPointF(12, 15.5), kRed, 2.0);
             nodeDot(p, QPointF(12, 18), kBlue, 2.0);
         }},
        {"MaterialOpt",
         [](QPainter& p) {
             // A concrete block with a bar through it.
             p.setPen(ink(1.0));
             p.setBrush(kConcrete.lighter(115));
             p.drawPolygon(QPolygonF({QPointF(3.5, 8.5), QPointF(9.5, 3.5), QPointF(20.5, 3.5), QPointF(14.5, 8.5)}));
             p.setBrush(kConcrete.darker(110));
             p.drawPolygon(QPolygonF({QPointF(14.5, 8.5), QPointF(20.5, 3.5), QPointF(20.5, 15.5), QPointF(14.5, 20.5)}));
             p.setBrush(kConcrete);
             p.drawRect(QRectF(3.5, 8.5, 11, 12));
             p.setPen(QPen(kRed, 2.2, Qt::SolidLine, Qt::RoundCap));
             // The red bar is drawn last so it crosses over all three faces of the block.
             p.drawLine(QPointF(1.5, 17), QPointF(22.5, 9));
         }},
        {"Solve",
         [](QPainter& p) {
             p.setPen(ink(1.0));
             p.setBrush(QColor(90, 95, 105));
             p.drawRoundedRect(QRectF(4.5, 2.5, 15, 19), 2, 2);
             p.setBrush(QColor(190, 225, 190));
             p.drawRect(QRectF(6.5, 4.5, 11, 4.5));
             p.setPen(Qt::NoPen);
             for (int r = 0; r < 3; ++r)
                 for (int c = 0; c < 3; ++c) {
                     // A 3 × 3 keypad with keys at x 6.5, 10.5 and 14.5 and y 11, 14.5 and 18;
                     // only the bottom-right key is red.
                     p.setBrush(r == 2 && c == 2 ? kRed : kPaper);
                     p.drawRect(QRectF(6.5 + c * 4, 11 + r * 3.5, 3, 2.5));
                 }
         }},
        {"Parameter",
         [](QPainter& p) {
             page(p, QRectF(4.5, 2.5, 15, 19));
             QFont f(QStringLiteral("DejaVu Serif"));
             // The pixel size is in grid units, so the painter's scale enlarges the text with the
             // icon.
             f.setPixelSize(9);
             f.setItalic(true);
             f.setBold(true);
             p.setFont(f);
             p.setPen(kBlue);
             p.drawText(QRectF(4.5, 4, 15, 9), Qt::AlignCenter, QStringLiteral("fc"));
             p.setPen(QPen(kInk, 0.9));
             p.drawLine(QPointF(7, 15), QPointF(17, 15));
             p.drawLine(QPointF(7, 18), QPointF(15, 18));
         }},
        {"ResSlabs",
         [](QPainter& p) {
             resultTable(p);
             badge(p);
             // The Res pictures share the table and badge; only the small member drawing in the
             // badge differs.
             hatched(p, QRectF(13.5, 13.5, 7, 7), kBlue, kPaper, 2.4);
         }},
        {"ResBeams",
         [](QPainter& p) {
             resultTable(p);
             badge(p);
             beamBand(p, QPointF(13, 17), QPointF(21, 17), 1.6);
         }},
        {"ResColumns",
         [](QPainter& p) {
             resultTable(p);
             badge(p);
             p.setPen(ink(1.0));
             p.setBrush(kInk);
             p.drawRect(QRectF(14.5, 14.5, 5, 5));
             p.setBrush(Qt::NoBrush);
         }},
        {"ResFooting",
         [](QPainter& p) {
             resultTable(p);
             badge(p);
             // With columnTop 13.5 and a pad top of 17.5, the column stub is 4 units tall.
             footingSection(p, QRectF(13.5, 17.5, 7, 3), 2.4, 13.5);
         }},
        {"GrOverall",
         [](QPainter& p) {
             // Two hatched quarter panels lie on the diagonal, then a heavy frame and centre
             // lines, then red nodes at the nine crossings.
             planTile(p);
             hatched(p, QRectF(6, 6, 6, 6), kBlue, kPaper, 2.4);
             hatched(p, QRectF(12, 12, 6, 6), kBlue, kPaper, 2.4);
             p.setPen(QPen(kInk, 1.6));
             p.drawRect(QRectF(6, 6, 12, 12));
             p.drawLine(QPointF(12, 6), QPointF(12, 18));
             p.drawLine(QPointF(6, 12), QPointF(18, 12));
             for (double x : {6.0, 12.0, 18.0})
                 for (double y : {6.0, 12.0, 18.0}) nodeDot(p, QPointF(x, y), kRed, 1.3);
         }},
        {"GrNodes",
         [](QPainter& p) {
             planTile(p);
             for (double x : {6.0, 12.0, 18.0})
                 for (double y : {6.0, 12.0, 18.0}) nodeDot(p, QPointF(x, y), kRed, 1.8);
         }},
        {"GrSlabs",
         [](QPainter& p) {
             planTile(p);
             hatched(p, QRectF(5, 5, 7, 14), kBlue, kPaper, 2.4);
             hatched(p, QRectF(12, 5, 7, 14), kGreen, kPaper, 2.4);
         }},
        {"GrBeams",
         [](QPainter& p) {
             planTile(p);
             // Flat caps make the beam lines end exactly at 4 and 20 instead of overshooting by
             // half the pen width.
             p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::FlatCap));
             for (double v : {6.0, 18.0}) {
                 p.drawLine(QPointF(4, v), QPointF(20, v));
                 p.drawLine(QPointF(v, 4), QPointF(v, 20));
             }
             p.drawLine(QPointF(12, 4), QPointF(12, 20));
         }},
        {"GrLineLoads",
         [](QPainter& p) {
             planTile(p);
             hatched(p, QRectF(4.5, 8.5, 15, 5), kRed, kPaper, 2.4);
             p.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::FlatCap));
             p.drawLine(QPointF(3.5, 16), QPointF(20.5, 16));
         }},
        {"GrPointLoads",
         [](QPainter& p) {
             planTile(p);
             arrow(p, QPointF(7, 4), QPointF(7, 13), kRed, 1.6);
             arrow(p, QPointF(17, 6), QPointF(17, 15), kRed, 1.6);
             nodeDot(p, QPointF(7, 16), kInk, 1.8);
             nodeDot(p, QPointF(17, 18), kInk, 1.8);
         }},
        {"GrPlan",
         [](QPainter& p) {
             planTile(p);
             p.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::FlatCap));
             p.drawLine(QPointF(5, 13), QPointF(19, 13));
             p.drawLine(QPointF(5, 9), QPointF(5, 20));
             p.drawLine(QPointF(19, 9), QPointF(19, 20));
             p.setPen(QPen(kBlue, 0.9));
             p.drawLine(QPointF(5, 5.5), QPointF(19, 5.5));
             p.drawLine(QPointF(5, 3.5), QPointF(5, 7.5));
             p.drawLine(QPointF(19, 3.5), QPointF(19, 7.5));
             p.setPen(Qt::NoPen);
             p.setBrush(kBlue);
             // Two filled triangles point outward at both ends of the dimension line.
             p.drawPolygon(QPolygonF({QPointF(5, 5.5), QPointF(8, 4.2), QPointF(8, 6.8)}));
             p.drawPolygon(QPolygonF({QPointF(19, 5.5), QPointF(16, 4.2), QPointF(16, 6.8)}));
         }},
        {"GrReaction",
         [](QPainter& p) {
             planTile(p);
             for (double x : {7.0, 17.0}) {
                 p.setPen(ink(1.0));
                 p.setBrush(kInk);
                 p.drawRect(QRectF(x - 2, 4, 4, 4));
                 // The reaction arrow is drawn upward, from below the column toward it.
                 arrow(p, QPointF(x, 20.5), QPointF(x, 10), kGreen, 1.8);
             }
         }},
        {"GrFooting",
         [](QPainter& p) {
             planTile(p);
             for (QPointF c : {QPointF(8, 8), QPointF(16, 16)}) {
                 p.setPen(ink(1.0));
                 p.setBrush(kConcrete);
                 p.drawRect(QRectF(c.x() - 4.5, c.y() - 4.5, 9, 9));
                 p.setBrush(kInk);
                 p.drawRect(QRectF(c.x() - 1.5, c.y() - 1.5, 3, 3));
             }
             p.setBrush(Qt::NoBrush);
         }},
        {"GrSFDBMD",
         [](QPainter& p) {
             p.setPen(ink(1.2));
             p.drawLine(QPointF(3, 5), QPointF(21, 5));
             arrow(p, QPointF(12, 1), QPointF(12, 4.5), kRed, 1.2);
             p.setPen(QPen(kBlue, 1.0));
             // An alpha of 70 makes the shear fill translucent, so the baseline drawn later still
             // shows.
             p.setBrush(QColor(kBlue.red(), kBlue.green(), kBlue.blue(), 70));
             p.drawPolygon(QPolygonF({QPointF(3, 12), QPointF(3, 8.5), QPointF(12, 8.5), QPointF(12, 15.5),
                                      QPointF(21, 15.5), QPointF(21, 12)}));
             QPainterPath moment;
             moment.moveTo(3, 18);
             // The control point (12, 28) lies below the tile, but at its midpoint the curve
             // reaches only y 23 (0.25 × 18 + 0.5 × 28 + 0.25 × 18), so it stays inside the
             // 24-unit grid.
             moment.quadTo(12, 28, 21, 18);
             moment.closeSubpath();
             p.setPen(QPen(kRed, 1.0));
             p.setBrush(QColor(kRed.red(), kRed.green(), kRed.blue(), 70));
             p.drawPath(moment);
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(kInk, 0.8));
             p.drawLine(QPointF(3, 12), QPointF(21, 12));
             p.drawLine(QPointF(3, 18), QPointF(21, 18));
         }},
        {"DetailFooting",
         [](QPainter& p) {
             footingSection(p, QRectF(3.5, 13.5, 17, 6), 5, 2.5);
             p.setPen(Qt::NoPen);
             p.setBrush(kRed);
             // Bars at x 6, 9, 12, 15 and 18: five dots.
             for (double x = 6; x <= 18; x += 3) p.drawEllipse(QPointF(x, 16.5), 0.9, 0.9);
             p.setPen(QPen(kBlue, 0.9));
             p.drawLine(QPointF(3.5, 22.5), QPointF(20.5, 22.5));
             p.drawLine(QPointF(3.5, 21), QPointF(3.5, 24));
             p.drawLine(QPointF(20.5, 21), QPointF(20.5, 24));
         }},
        {"GroundFooting",
         [](QPainter& p) {
             p.save();
             // The soil hatch is clipped to the strip below the ground line at y 16; it starts at
             // x -8 so the first slanted line still reaches the left edge. The loop gives 11
             // lines, from -8 to 22.
             p.setClipRect(QRectF(0, 16, 24, 8));
             p.setPen(QPen(kSoil, 1.0));
             for (double x = -8; x < 24; x += 3) p.drawLine(QPointF(x, 24), QPointF(x + 8, 16));
             p.restore();
             p.setPen(QPen(kSoil, 1.4));
             p.drawLine(QPointF(1, 16), QPointF(23, 16));
             // The footing is drawn after the soil so the pad covers any hatching it overlaps.
             footingSection(p, QRectF(4.5, 11.5, 15, 5), 5, 1.5);
         }},
        {"PileFooting",
         [](QPainter& p) {
             footingSection(p, QRectF(3.5, 8.5, 17, 5), 5, 1.5);
             p.setPen(ink(1.0));
             p.setBrush(kConcrete.darker(108));
             p.drawRect(QRectF(5.5, 13.5, 3.5, 9));
             p.drawRect(QRectF(15, 13.5, 3.5, 9));
             p.setBrush(Qt::NoBrush);
         }},
        {"Normal", [](QPainter& p) { magnifier(p, 0); }},
        {"ZoomIn", [](QPainter& p) { magnifier(p, 1); }},
        {"ZoomOut", [](QPainter& p) { magnifier(p, -1); }},
        {"PrintInput",
         [](QPainter& p) {
             printer(p, [](QPainter& q) {
                 q.setPen(QPen(kInk, 0.9));
                 // Lines at y 4, 6.2, 8.4 and 10.6, four text lines on the sheet.
                 for (double y = 4; y < 11; y += 2.2) q.drawLine(QPointF(8.5, y), QPointF(15.5, y));
             });
         }},
        {"PrintResult",
         [](QPainter& p) {
             printer(p, [](QPainter& q) {
                 q.setPen(QPen(kBlue, 0.9));
                 q.drawRect(QRectF(8.5, 3.5, 7, 7));
                 q.drawLine(QPointF(8.5, 6), QPointF(15.5, 6));
                 q.drawLine(QPointF(12, 3.5), QPointF(12, 10.5));
             });
         }},
        {"PrintGraphic",
         [](QPainter& p) {
             printer(p, [](QPainter& q) {
                 q.setPen(QPen(kInk, 1.2));
                 q.drawRect(QRectF(8.5, 3.5, 7, 7));
                 q.drawLine(QPointF(12, 3.5), QPointF(12, 10.5));
                 nodeDot(q, QPointF(8.5, 3.5), kRed, 1.0);
                 nodeDot(q, QPointF(15.5, 10.5), kRed, 1.0);
             });
         }},
    };
    return m;
}

// The fill to transparent is needed because a new QPixmap's content is undefined. The scale maps
// the 24-unit grid onto size pixels; at 48 the factor is 2.
QPixmap render(const Painter& draw, int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 24.0, size / 24.0);
    draw(p);
    return pm;
}

}  // namespace

// An unknown key gives a null QIcon. A known key is rendered afresh on every call at 16, 24, 32
// and 48 pixels, so Qt can pick the nearest size for each button.
QIcon ToolbarIcon(const QString& key) {
    const auto& m = painters();
    const auto it = m.find(key);
    if (it == m.end()) return QIcon();
    QIcon icon;
    for (int size : {16, 24, 32, 48}) icon.addPixmap(render(it->second, size));
    return icon;
}

}  // namespace dorvek
