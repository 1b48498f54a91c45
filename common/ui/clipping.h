#pragma once
// Clipping of device coordinates to a rectangle, before they reach the rasteriser: a
// point typed far away must not reach it as a huge number, and the part of a shape
// that shows must be drawn all the same.
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

namespace dorvek {

// Liang-Barsky: clips the segment p-q to r; false when nothing of it lies inside. An end
// moved onto an edge takes that edge's coordinate exactly: with ends far away, p + t * d
// would lose the line to rounding.
bool clipSegment(QPointF& p, QPointF& q, const QRectF& r);

// Sutherland-Hodgman: the part of polygon `in` inside r. A vertex moved onto an edge
// takes that edge's coordinate exactly, as in clipSegment.
QPolygonF clipPolygon(const QPolygonF& in, const QRectF& r);

}  // namespace dorvek
