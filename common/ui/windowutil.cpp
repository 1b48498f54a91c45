/*
 * Helpers shared by the dialog windows: a fixed dialog font, centring on the screen, event filters
 * that select a text box's contents on focus or click, the room a title needs, the OK and Cancel
 * row, and an object that calls back when its window regains the focus. selectOnFocus and
 * selectOnClick install their filters as children of the box they watch, so each filter is
 * destroyed with its box. ReturnFromProgramWindow listens to the application's focus-window signal
 * and keeps one flag between calls.
 */
#include "common/ui/windowutil.h"

#include <QHBoxLayout>
#include <QFontMetrics>
#include <QPushButton>

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QApplication>
#include <QWindow>

namespace dorvek {

void useDialogFont(QWidget* w) {
    QFont f = w->font();
    f.setPointSizeF(8.25);
    w->setFont(f);
}

void centreOnScreen(QWidget* w) {
    // A window not yet on a screen falls back to the primary screen; with no screen at all, the
    // window stays where it is.
    QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect a = s->geometry();
    const QRect f = w->frameGeometry();
    // The integer halves truncate: an 803 px frame on a 1920 px screen starting at 0 goes to x =
    // (1920 - 803) / 2 = 558.
    w->move(a.left() + (a.width() - f.width()) / 2, a.top() + (a.height() - f.height()) / 2);
}

void centreIfNormal(QWidget* w) {
    if (w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
    centreOnScreen(w);
}

namespace {

void applySelection(QLineEdit* box, FocusSelection what) {
    if (what == FocusSelection::All) {
        box->selectAll();
        return;
    }
    const QString t = box->text();
    int n = static_cast<int>(t.size());
    while (n > 0 && t[n - 1] == QLatin1Char(' ')) --n;
    box->setSelection(0, n);
}

class FocusSelector : public QObject {
public:
    FocusSelector(QLineEdit* box, FocusSelection what) : QObject(box), box_(box), what_(what) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == box_ && e->type() == QEvent::FocusIn) {
            // A click places the cursor after the focus arrives: select once it has.
            QPointer<QLineEdit> box = box_;
            const FocusSelection what = what_;
            // The guarded pointer skips a box destroyed before the queued call runs.
            QTimer::singleShot(0, box_, [box, what] {
                if (box) applySelection(box, what);
            });
        }
        // Returning false lets the box handle every event as usual; the filter only adds the
        // delayed selection.
        return false;
    }

private:
    QLineEdit* box_;
    FocusSelection what_;
};

// Selects the whole text once the click has placed the cursor. A text box selects all
// by itself when the focus comes by key: it is told of a focus of no such reason.
class ClickSelector : public QObject {
public:
    explicit ClickSelector(QLineEdit* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != box_) return false;
        if (e->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
                // The resent event passes through this filter again, but its OtherFocusReason
                // skips this branch, so it does not recurse; returning true drops the original
                // event.
                QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
                QCoreApplication::sendEvent(box_, &plain);
                return true;
            }
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            QPointer<QLineEdit> box = box_;
            // The selection is queued after the release, so it comes after the box has placed the
            // cursor for the click.
            QTimer::singleShot(0, box_, [box] {
                if (box) box->selectAll();
            });
        }
        return false;
    }

private:
    QLineEdit* box_;
};

}  // namespace

void selectOnClick(QLineEdit* box) { box->installEventFilter(new ClickSelector(box)); }

void selectOnFocus(QLineEdit* box, FocusSelection what) {
    box->installEventFilter(new FocusSelector(box, what));
}

int titleWidth(const QWidget* w) {
    QFont f = w->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.25);
    constexpr int kIconAndCloseButton = 100;
    return QFontMetrics(f).horizontalAdvance(w->windowTitle()) + kIconAndCloseButton;
}

QHBoxLayout* okCancelRow(QWidget* dialog, const QString& ok, const QString& cancel, QPushButton*& cmdOK,
                         QPushButton*& cmdCancel) {
    cmdOK = new QPushButton(ok, dialog);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK is the one pressed by Enter in the dialog.
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(cancel, dialog);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // The row is returned without a parent and the caller must add it to a layout; the buttons are
    // already children of the dialog.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    return buttons;
}

ReturnFromProgramWindow::ReturnFromProgramWindow(QWidget* window, std::function<void()> returned)
    : QObject(window), window_(window), returned_(std::move(returned)) {
    // The object is parented to the window, so this connection ends when the window is destroyed.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ReturnFromProgramWindow::focusWindowChanged);
}

void ReturnFromProgramWindow::focusWindowChanged(QWindow* now) {
    // When the focus leaves the program, the focus window is null and the flag is left as it was.
    // It still describes the last window of the program that had the focus.
    if (!now) return;
    if (now == window_->windowHandle()) {
        if (fromProgramWindow_) {
            fromProgramWindow_ = false;
            returned_();
        }
        return;
    }
    QWidget* w = nullptr;
    // Only top-level widgets are searched; a focus window that belongs to none of them leaves w
    // null and clears the flag.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->windowHandle() == now) w = t;
    const Qt::WindowType type = w ? w->windowType() : Qt::Widget;
    // A modal window, a menu or other popup, a tooltip or a splash screen clears the flag, so
    // coming back from one of them calls nothing.
    fromProgramWindow_ = w && w != window_ && w->windowModality() == Qt::NonModal && type != Qt::Popup &&
                         type != Qt::ToolTip && type != Qt::SplashScreen;
}

}  // namespace dorvek
