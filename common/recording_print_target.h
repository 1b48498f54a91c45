#pragma once
// A print target for tests: every job with its pages of primitives, and how it ended.
#include <set>
#include <string>
#include <vector>

#include "common/print_target.h"
#include "common/recording_surface.h"

namespace dorvek {

class RecordingPrintTarget : public PrintTarget {
public:
    enum class JobState { Running, Ended, Aborted };
    struct Job {
        std::string name;
        std::vector<std::vector<Primitive>> pages;  // the pages ended so far
        JobState state = JobState::Running;
    };

    // Pages of the given printable size in pixels at 96 dpi; A4 unless given.
    explicit RecordingPrintTarget(int pageWidthPx = 794, int pageHeightPx = 1123);

    // What the target answers and how it fails, set by a test.
    bool printerPresent = true;
    bool refuseBegin = false;  // begin() fails
    bool failNewPage = false;  // newPage() fails and aborts the job
    bool failEnd = false;      // end() reports a failure; the job counts as aborted
    // Where PDFs go, whether that folder can be made, and what is there already: the
    // files a test puts there and the PDF of every job that ended without a printer.
    std::string documents = "/home/user/Documents";
    bool folderCannotBeMade = false;
    std::set<std::string> files;

    bool hasPrinter() const override { return printerPresent; }
    void setPdfPath(const std::string& path) override { pdfPath_ = path; }
    std::string pdfPath() const override { return pdfPath_; }
    std::string documentsFolder() const override { return documents; }
    bool makeFolder(const std::string&) override { return !folderCannotBeMade; }
    bool exists(const std::string& path) const override { return files.count(path) > 0; }
    bool begin(const std::string& jobName) override;
    Surface& page() override;
    bool newPage() override;
    bool end() override;
    void abort() override;

    // Text metrics of the pages (roundTextMetrics unless set).
    void setTextMetrics(TextMetrics metrics) { surface_.setTextMetrics(std::move(metrics)); }

    const std::vector<Job>& jobs() const { return jobs_; }
    // The primitives of the current page, World and Clear included.
    const std::vector<Primitive>& currentPage() const { return surface_.primitives(); }

private:
    bool running() const { return !jobs_.empty() && jobs_.back().state == JobState::Running; }
    void freshPage();
    RecordingSurface surface_;
    std::string pdfPath_;
    std::vector<Job> jobs_;
};

}  // namespace dorvek
