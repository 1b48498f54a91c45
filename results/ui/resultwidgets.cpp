/*
 * Small factories for the result windows: each creates a child of `parent`, names it, sets its
 * font or frame, and places it by a twips rectangle. The parent owns what is returned, so callers
 * keep only the pointer.
 */
#include "results/ui/resultwidgets.h"

#include <QFrame>
#include <QPushButton>

#include "common/ui/gridview.h"
#include "common/ui/qtsurface.h"
#include "common/ui/windowutil.h"

namespace dorvek {

QFont SansSerifFont(double points, bool bold) {
    FontSpec fontSetup;
    fontSetup.face = "MS Sans Serif";
    fontSetup.points = points;
    fontSetup.bold = bold;
    // surfaceFont maps the face and size to a QFont.
    return surfaceFont(fontSetup);
}

GridView* PlacedGrid(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* g = new GridView(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setGridFont(SansSerifFont(8.25));
    g->setGeometry(twipsRect(left, top, width, height));
    return g;
}

QFrame* SeparatingLine(QWidget* parent, int left, int top, int width) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    // The height is always 135 twips; the sunken line is drawn within that box.
    f->setGeometry(twipsRect(left, top, width, 135));
    return f;
}

QPushButton* PlacedButton(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                          int height) {
    // An "&" in the caption marks the mnemonic letter.
    auto* b = new QPushButton(u8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(twipsRect(left, top, width, height));
    return b;
}

}  // namespace dorvek
