#pragma once
// Helpers of the window tests: a program folder with Default.dft, acting on the next
// dialog a command shows, and waiting for the event loop without the Qt test library.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

#include "model/paramfile.h"
#include "tests/support/scratch_dir.h"

namespace dorvek::test {

inline QString qpath(const ScratchDir& d) { return QString::fromStdString(d.path().string()); }

// A program folder holding the shipped Default.dft.
class ProgramFolder : public ScratchDir {
public:
    ProgramFolder() {
        if (!WriteParameterFile(*this / "Default.dft", DefaultParameters()))
            throw std::runtime_error("Default.dft");
    }
};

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

// With DORVEK_FOOTING_SHOTS=<folder> set, saves the widget there as <name>.png to look at.
inline void Shot(QWidget& w, const std::string& name) {
    const char* folder = std::getenv("DORVEK_FOOTING_SHOTS");
    if (!folder || !*folder) return;
    w.grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

// Runs the event loop for `ms` milliseconds.
inline void processEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace dorvek::test
