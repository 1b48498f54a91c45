#include "common/ui/windowutil.h"

#include <QGuiApplication>
#include <QScreen>

namespace dorvek {

void centreOnScreen(QWidget* w) {
    QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect a = s->geometry();
    const QRect f = w->frameGeometry();
    w->move(a.left() + (a.width() - f.width()) / 2, a.top() + (a.height() - f.height()) / 2);
}

}  // namespace dorvek
