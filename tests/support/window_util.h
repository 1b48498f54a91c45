#pragma once
// Helpers of the window tests: a program folder with Default.dft, and waiting for the
// event loop without the Qt test library.
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "model/paramfile.h"
#include "tests/support/next_dialog.h"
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

// Runs the event loop for `ms` milliseconds.
inline void processEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace dorvek::test
