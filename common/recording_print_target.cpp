/*
 * Records print jobs for tests. begin opens a job and its first page, newPage and end push the
 * surface's primitives into the last job, and abort closes that job early. Only the last job can
 * be running, so every call checks that job alone.
 */
#include "common/recording_print_target.h"

#include "common/runerror.h"

namespace dorvek {

RecordingPrintTarget::RecordingPrintTarget(int pageWidthPx, int pageHeightPx)
    : surface_(pageWidthPx, pageHeightPx) {}

void RecordingPrintTarget::freshPage() {
    surface_.reset();
    // Every page's record opens with the world window in force.
    surface_.setWorld(surface_.worldLeft(), surface_.worldTop(), surface_.worldRight(), surface_.worldBottom());
    surface_.setCurrent(surface_.worldLeft(), surface_.worldTop());
}

bool RecordingPrintTarget::begin(const std::string& jobName) {
    // A job that is still running is closed as aborted before the next one opens, even when the
    // new one is then refused.
    if (running()) abort();
    if (refuseBegin || (!printerPresent && pdfPath_.empty())) return false;
    jobs_.push_back(Job{jobName, {}, JobState::Running});
    surface_.setPageScale(PageUnit::Twips);
    freshPage();
    return true;
}

Surface& RecordingPrintTarget::page() {
    if (!running()) throw RunError(RunErrorKind::InvalidCall, "no print job is running");
    return surface_;
}

bool RecordingPrintTarget::newPage() {
    if (!running()) return false;
    if (failNewPage) {
        abort();
        return false;
    }
    jobs_.back().pages.push_back(surface_.take());
    freshPage();
    return true;
}

bool RecordingPrintTarget::end() {
    if (!running()) return false;
    // The last page is kept even when failEnd makes the job count as aborted.
    jobs_.back().pages.push_back(surface_.take());
    if (failEnd) {
        jobs_.back().state = JobState::Aborted;
        return false;
    }
    jobs_.back().state = JobState::Ended;
    if (!printerPresent) files.insert(pdfPath_);
    return true;
}

void RecordingPrintTarget::abort() {
    if (!running()) return;
    jobs_.back().pages.push_back(surface_.take());
    jobs_.back().state = JobState::Aborted;
}

}  // namespace dorvek
