#pragma once
// Acting on the dialog a command is about to show, as deterministically as a user would:
// the dialog is caught by its own show event, not looked for on a timer.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace dorvek::test {

// Runs `act` on the next dialog shown, from within its own event loop (as soon as the
// loop runs, the dialog is on screen), then rejects it if it is still open. The dialog
// is caught by its show event, so the moment does not depend on timers or the load of
// the machine.
inline void onNextDialog(std::function<void(QDialog&)> act) {
    class Catcher : public QObject {
    public:
        explicit Catcher(std::function<void(QDialog&)> a) : act_(std::move(a)) {}
        bool eventFilter(QObject* o, QEvent* e) override {
            auto* d = qobject_cast<QDialog*>(o);
            if (e->type() != QEvent::Show || !d || !d->isWindow()) return false;
            qApp->removeEventFilter(this);
            QPointer<QDialog> dialog(d);
            QTimer::singleShot(0, d, [act = act_, dialog] {
                if (!dialog) return;
                act(*dialog);
                if (dialog && dialog->isVisible()) dialog->reject();
            });
            deleteLater();
            return false;
        }

    private:
        std::function<void(QDialog&)> act_;
    };
    qApp->installEventFilter(new Catcher(std::move(act)));
}

}  // namespace dorvek::test
