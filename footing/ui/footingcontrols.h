#pragma once
// Controls of the footing windows placed as their windows place them, in twips.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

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

// A button that Enter presses only when it is the window's default.
inline QPushButton* button(QWidget* parent, const char* name, const char* caption, QRect place) {
    auto* b = new QPushButton(q(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    b->setAutoDefault(false);
    return b;
}

}  // namespace dorvek::footingui
