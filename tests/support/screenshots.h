#pragma once
// Pictures for a person to look at: with DORVEK_SCREENSHOTS=<folder> set, the window tests
// save what they show there as <name>.png and keep the PDFs they print; without it (or
// with it empty) they save nothing.
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace dorvek::test {

// The folder DORVEK_SCREENSHOTS names; empty when it names none.
inline std::string ScreenshotFolder() {
    const char* folder = std::getenv("DORVEK_SCREENSHOTS");
    return folder ? folder : "";
}

// The widget as it shows now, saved as <folder>/<name>.png.
inline void SaveScreenshot(QWidget& w, const std::string& name) {
    const std::string folder = ScreenshotFolder();
    if (!folder.empty()) w.grab().save(QString::fromStdString(folder + "/" + name + ".png"));
}

// An image (a part of a window, enlarged), saved as <folder>/<name>.png.
inline void SaveScreenshot(const QImage& image, const std::string& name) {
    const std::string folder = ScreenshotFolder();
    if (!folder.empty()) image.save(QString::fromStdString(folder + "/" + name + ".png"));
}

// A printed file, kept as <folder>/<name>: its own file name unless another is given.
inline void KeepPrinted(const std::filesystem::path& file, const std::string& name = {}) {
    const std::string folder = ScreenshotFolder();
    if (folder.empty()) return;
    std::filesystem::copy_file(file, std::filesystem::path(folder) / (name.empty() ? file.filename().string() : name),
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace dorvek::test
