#pragma once
// Driving the dialogs in tests: find a control by name, type into it, click it.
// Keys and clicks are delivered as the widgets receive them from the window system.
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QResizeEvent>

#include <gtest/gtest.h>

namespace dorvek::test {

template <class W = QLineEdit>
W* control(QWidget& dlg, const char* name) {
    W* w = dlg.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Shows the dialog without blocking, as a modal show would, ready for keys and clicks.
inline void showDialog(QDialog& dlg) {
    dlg.show();
    dlg.activateWindow();
    QApplication::processEvents();
}

inline void key(QWidget* w, int k, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// Types the text one key at a time, each key changing the box as a keystroke does.
inline void typeKeys(QWidget* w, const QString& text) {
    for (QChar c : text) key(w, c.toUpper().unicode(), QString(c));
}

// Replaces the whole text of a box the way a user does: select all, then type (or
// Backspace to clear).
inline void retype(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    if (text.isEmpty())
        key(box, Qt::Key_Backspace);
    else
        typeKeys(box, text);
}

inline void mouseClick(QWidget* w, QPoint at) {
    const QPointF local(at);
    const QPointF global(w->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// After a resize in the normal state the window stands centred on its screen, wherever
// it stood before.
inline void expectCentredOnResize(QDialog& dlg) {
    dlg.move(0, 0);
    QResizeEvent resized(dlg.size(), dlg.size());
    QApplication::sendEvent(&dlg, &resized);
    const QRect s = dlg.screen()->geometry();
    const QRect f = dlg.frameGeometry();
    EXPECT_EQ(f.left() - s.left(), (s.width() - f.width()) / 2);
    EXPECT_EQ(f.top() - s.top(), (s.height() - f.height()) / 2);
}

inline void click(QWidget& dlg, const char* button) {
    QAbstractButton* b = control<QAbstractButton>(dlg, button);
    if (b) mouseClick(b, b->rect().center());
}

}  // namespace dorvek::test
