#pragma once
// Pieces the result windows share: their "MS Sans Serif" font, a grid placed in twips,
// the empty frame drawn as a separating line and a button placed in twips.
#include <QFont>
#include <QString>

class QFrame;
class QPushButton;
class QWidget;

namespace dorvek {

class GridView;

// "MS Sans Serif" at `points`, through the one substitution of faces (surfaceFont).
QFont SansSerifFont(double points, bool bold = false);

// A grid view named `name` at (left, top, width, height) twips, in "MS Sans Serif" 8.25 pt.
GridView* PlacedGrid(QWidget* parent, const char* name, int left, int top, int width, int height);

// An empty frame of height 135 twips: a separating line.
QFrame* SeparatingLine(QWidget* parent, int left, int top, int width);

QPushButton* PlacedButton(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                          int height);

inline QString u8(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace dorvek
