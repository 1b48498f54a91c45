/*
 * Both functions number the rectangle's edges the same way: 0 to 3 for left, right, top and
 * bottom. clipSegment walks the segment as p + t·d and narrows t from 0..1 with one bound per
 * edge. clipPolygon passes the polygon through four one-edge clips, each feeding the next.
 */
#include "common/ui/clipping.h"

namespace dorvek {

bool clipSegment(QPointF& p, QPointF& q, const QRectF& r) {
    double t0 = 0, t1 = 1;
    int edge0 = -1, edge1 = -1;
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    // For edge i, a point at t is inside when pp[i]·t <= qq[i]. Example: p (-10, 5), q (10, 5), r
    // spanning x 0 to 4: edge 0 gives t0 = -10 / -20 = 0.5, edge 1 gives t1 = 14 / 20 = 0.7, so p
    // becomes (0, 5) and q (4, 5).
    const double pp[4] = {-dx, dx, -dy, dy};
    const double qq[4] = {p.x() - r.left(), r.right() - p.x(), p.y() - r.top(), r.bottom() - p.y()};
    for (int i = 0; i < 4; ++i) {
        // The segment is parallel to this edge: it is wholly outside when its start is, else this
        // edge sets no bound.
        if (pp[i] == 0) {
            if (qq[i] < 0) return false;
            continue;
        }
        const double t = qq[i] / pp[i];
        if (pp[i] < 0) {
            if (t > t1) return false;
            if (t > t0) t0 = t, edge0 = i;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t, edge1 = i;
        }
    }
    const double edgeValue[4] = {r.left(), r.right(), r.top(), r.bottom()};
    const QPointF a = p, d(dx, dy);
    auto moved = [&](double t, int edge) {
        QPointF m = a + t * d;
        if (edge == 0 || edge == 1) m.setX(edgeValue[edge]);
        if (edge == 2 || edge == 3) m.setY(edgeValue[edge]);
        return m;
    };
    // An edge of -1 means that end already lay inside and keeps its given value.
    if (edge0 >= 0) p = moved(t0, edge0);
    if (edge1 >= 0) q = moved(t1, edge1);
    return true;
}

QPolygonF clipPolygon(const QPolygonF& in, const QRectF& r) {
    QPolygonF poly = in;
    for (int edge = 0; edge < 4 && !poly.isEmpty(); ++edge) {
        auto inside = [&](QPointF p) {
            switch (edge) {
                case 0: return p.x() >= r.left();
                case 1: return p.x() <= r.right();
                case 2: return p.y() >= r.top();
                default: return p.y() <= r.bottom();
            }
        };
        auto cross = [&](QPointF a, QPointF b) {
            const bool vertical = edge < 2;
            const double v = edge == 0 ? r.left() : edge == 1 ? r.right() : edge == 2 ? r.top() : r.bottom();
            // Called only with ends on opposite sides of the edge, so the divisor is never zero.
            const double t = vertical ? (v - a.x()) / (b.x() - a.x()) : (v - a.y()) / (b.y() - a.y());
            QPointF m = a + t * (b - a);
            if (vertical) m.setX(v); else m.setY(v);
            return m;
        };
        QPolygonF out;
        for (qsizetype i = 0; i < poly.size(); ++i) {
            // For i 0 the previous vertex is the last one, which closes the polygon.
            const QPointF cur = poly[i], prev = poly[(i + poly.size() - 1) % poly.size()];
            if (inside(cur)) {
                if (!inside(prev)) out << cross(prev, cur);
                out << cur;
            } else if (inside(prev)) {
                out << cross(prev, cur);
            }
        }
        poly = out;
    }
    return poly;
}

}  // namespace dorvek
