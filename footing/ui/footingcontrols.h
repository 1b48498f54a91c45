#pragma once
// Controls of the footing windows placed as their windows place them, in twips.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QDialog>
#include <QString>

#include "common/surface.h"
#include "common/ui/qtsurface.h"
#include "footing/drawings/footingdetail.h"

#include "common/ui/windowutil.h"

namespace dorvek::footingui {

inline QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// A label sized to its text with its top-left corner at (left, top).
inline QLabel* label(QWidget* parent, const char* text, int left, int top) {
    auto* l = new QLabel(q(text), parent);
    l->move(twipsToPixels(left), twipsToPixels(top));
    l->adjustSize();
    return l;
}

// A text box that selects its whole text when it gets the focus.
inline QLineEdit* textBox(QWidget* parent, const char* name, QRect place) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setGeometry(place);
    selectOnFocus(t, FocusSelection::All);
    return t;
}

// A row of an entry frame: the caption at 240, the text box at `boxLeft` (1095 wide), the
// unit after it when there is one.
inline QLineEdit* entryRow(QWidget* frame, const char* caption, const char* name, int top, int boxLeft,
                           const char* unit = nullptr) {
    label(frame, caption, 240, top + 30);
    QLineEdit* box = textBox(frame, name, twipsRect(boxLeft, top, 1095, 315));
    if (unit) label(frame, unit, boxLeft + 1200, top + 30);
    return box;
}

// A red note of several lines in its own box.
inline QLabel* redNote(QWidget* parent, const char* text, QRect place) {
    auto* l = new QLabel(q(text), parent);
    l->setGeometry(place);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: red"));
    return l;
}

// A button that Enter presses only when it is the window's default.
inline QPushButton* button(QWidget* parent, const char* name, const char* caption, QRect place) {
    auto* b = new QPushButton(q(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    b->setAutoDefault(false);
    return b;
}

// The rows of a bar frame: the kind (RB, DB) and the diameter list (pick only) in mm, the
// controls from `column` twips.
inline void barRows(QGroupBox* frame, int column, QRadioButton*& rb, QRadioButton*& db, QComboBox*& list,
                    const char* rbName, const char* dbName, const char* listName) {
    label(frame, "ชนิดของเหล็กเสริม", 240, 390);
    rb = new QRadioButton(QStringLiteral("RB"), frame);
    rb->setObjectName(QString::fromLatin1(rbName));
    rb->setGeometry(twipsRect(column, 360, 720, 300));
    db = new QRadioButton(QStringLiteral("DB"), frame);
    db->setObjectName(QString::fromLatin1(dbName));
    db->setGeometry(twipsRect(column + 840, 360, 720, 300));
    label(frame, "ขนาดเส้นผ่านศูนย์กลาง", 240, 800);
    list = new QComboBox(frame);
    list->setObjectName(QString::fromLatin1(listName));
    list->setGeometry(twipsRect(column, 740, 855, 315));
    label(frame, "mm", column + 960, 800);
}

// A value label of the result frames: a single border, the window's text background,
// numbers to the right, bar texts to the left.
inline QLabel* valueLabel(QWidget* parent, const char* name, QRect place, bool number = true) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(place);
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    l->setBackgroundRole(QPalette::Base);
    l->setAlignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return l;
}

// A result frame over `place` whose caption alone is large and bold. Returns the page its
// rows and buttons go on, in the window's font set in full so that they do not take the
// caption's.
inline QWidget* boldCaptionFrame(QGroupBox* frame, QRect place) {
    frame->setGeometry(place);
    // The frame keeps the standard look over the window's blue.
    frame->setAutoFillBackground(true);
    const QFont windowFont = frame->parentWidget()->font();
    QFont plain = windowFont;
    plain.setBold(false);
    plain.setPointSizeF(windowFont.pointSizeF());
    QFont bold = plain;
    bold.setPointSize(12);
    bold.setBold(true);
    frame->setFont(bold);
    auto* page = new QWidget(frame);
    page->setGeometry(QRect(QPoint(0, 0), place.size()));
    page->setFont(plain);
    return page;
}

// The small window font the footing windows' twips layouts were made for.
inline void useLayoutFont(QWidget* window) {
    QFont f = window->font();
    f.setPointSizeF(8);
    window->setFont(f);
}

// The window's own background as a surface colour, for pictures that stand on it.
inline Colour windowColour(const QWidget* w) {
    const QColor c = w->palette().color(QPalette::Window);
    return Colour::fromRgb(c.red(), c.green(), c.blue());
}

// A footing detail window: its caption, its fixed size in twips, the layout font, and the
// drawing surface under everything, in the window's blue until something is drawn.
inline SurfaceCanvas* detailWindow(QDialog* w, const char* caption, int widthTwips, int heightTwips) {
    w->setWindowTitle(q(caption));
    w->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    w->setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    useLayoutFont(w);
    auto* picture = new SurfaceCanvas(w);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setGeometry(w->rect());
    picture->fitImageToWidget();
    picture->surface().setBackground(kFootingDetailBackground);
    picture->surface().clear();
    return picture;
}

}  // namespace dorvek::footingui
