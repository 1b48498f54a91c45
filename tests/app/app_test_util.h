#pragma once
// Helpers of the window tests: a scratch folder, a program folder with Default.dft, and
// waiting for the event loop without the Qt test library.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "model/paramfile.h"

namespace dorvek::testing {

namespace fs = std::filesystem;

// A fresh folder, removed with everything in it at the end of the test.
class ScratchDir {
public:
    ScratchDir() {
        std::string tmpl = (fs::temp_directory_path() / "dorvek-app-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp");
        path_ = tmpl;
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const fs::path& path() const { return path_; }
    QString qpath() const { return QString::fromStdString(path_.string()); }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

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

}  // namespace dorvek::testing
