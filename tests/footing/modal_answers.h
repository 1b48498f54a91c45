#pragma once
// Answers the modal windows a call shows, one after another, as a user at the screen would.
#include <QApplication>
#include <QTimer>

#include <functional>

namespace dorvek::testing {

// Runs `call`; meanwhile every visible modal window on top is handed to `answer`, which
// presses one of its buttons.
inline void AnswerModalWindows(const std::function<void(QWidget*)>& answer, const std::function<void()>& call) {
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* top = QApplication::activeModalWidget();
        if (top && top->isVisible()) answer(top);
    });
    timer.start();
    call();
    timer.stop();
}

}  // namespace dorvek::testing
