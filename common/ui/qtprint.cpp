/*
 * Runs one print job through Qt at a time. QtPrintTarget owns the job's QPrinter and a
 * PrinterSurface that paints on it. begin sends the job to the default printer, or writes a PDF to
 * a ".part" file beside the requested path. newPage and end pass through to the surface, and end
 * renames a finished PDF into place. abort and the destructor go through discard, which ends
 * painting, deletes a partial PDF and drops the printer.
 */
#include "common/ui/qtprint.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

#include "common/runerror.h"

namespace dorvek {

// ---- PrinterSurface ----

PrinterSurface::PrinterSurface() : PainterSurface(QRectF(0, 0, 1, 1), 96.0) {}

PrinterSurface::~PrinterSurface() {
    if (painter_.isActive()) painter_.end();
}

QPaintDevice* PrinterSurface::device() const { return printer_; }

// printer_ is set before painting begins so that device() answers during begin, and it is cleared
// on failure so that newPage and end see no job.
bool PrinterSurface::begin(QPrinter& printer) {
    printer_ = &printer;
    if (!painter_.begin(&printer)) {
        printer_ = nullptr;
        return false;
    }
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painterBegun();
    // With the page not full, the painter's origin is the top-left corner of the
    // printable area.
    const QRect r = printer.pageLayout().paintRectPixels(printer.resolution());
    // Only the size of the printable area is kept. At 600 dpi an A4 page less 6.35 mm margins is
    // 197.3 mm wide, about 4661 dots.
    setDevice(QRectF(0, 0, r.width(), r.height()), printer.resolution());
    setPageScale(PageUnit::Twips);
    setCurrent(0, 0);
    return true;
}

bool PrinterSurface::newPage() {
    // Each new page puts the current position back at the world window's top-left corner.
    if (!printer_ || !painter_.isActive() || !printer_->newPage()) return false;
    setCurrent(worldLeft(), worldTop());
    return true;
}

bool PrinterSurface::end() {
    if (!printer_) return false;
    // painter_.end() runs only while the painter is active. A printer left in Error or Aborted
    // still makes the result false.
    bool ok = painter_.isActive() && painter_.end();
    ok = ok && printer_->printerState() != QPrinter::Error && printer_->printerState() != QPrinter::Aborted;
    printer_ = nullptr;
    fontChanged();  // the metrics were the printer's
    return ok;
}

// ---- QtPrintTarget ----

namespace {

// A PDF page when there is no printer: A4 with the unprintable margin of a common
// office printer, at a common printer resolution.
constexpr double kPdfMarginMm = 6.35;
constexpr int kPdfDotsPerInch = 600;

// The error-code overload reports no failure, so a missing file is simply left alone.
void removeFile(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(path), ec);
}

}  // namespace

QtPrintTarget::QtPrintTarget(bool pdfOnly) : pdfOnly_(pdfOnly) {}

QtPrintTarget::~QtPrintTarget() { abort(); }

// pdfOnly_ forces a PDF even when a default printer exists.
bool QtPrintTarget::hasPrinter() const { return !pdfOnly_ && !QPrinterInfo::defaultPrinter().isNull(); }

std::string QtPrintTarget::documentsFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

bool QtPrintTarget::makeFolder(const std::string& folder) {
    std::error_code ec;
    const std::filesystem::path path(folder);
    std::filesystem::create_directories(path, ec);
    // The result rests on is_directory: an existing folder gives true, and a file of that name
    // gives false.
    return std::filesystem::is_directory(path, ec);
}

bool QtPrintTarget::exists(const std::string& path) const {
    // A link counts even when it leads nowhere: writing the file would replace it.
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(std::filesystem::path(path), ec));
}

bool QtPrintTarget::begin(const std::string& jobName) {
    // A job still running is abandoned first.
    abort();
    const bool toPrinter = hasPrinter();
    // Without a printer, the job needs a path set through setPdfPath.
    if (!toPrinter && pdfPath_.empty()) return false;
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(QString::fromStdString(jobName));
    if (!toPrinter) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setResolution(kPdfDotsPerInch);
        printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                            QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                                            QPageLayout::Millimeter));
        // Written aside and put in place only when whole: an existing file of that name
        // survives a job that fails.
        partPath_ = pdfPath_ + ".part";
        // For a pdfPath_ of "plan.pdf", Qt writes to "plan.pdf.part".
        printer_->setOutputFileName(QString::fromStdString(partPath_));
    }
    if (!surface_.begin(*printer_)) {
        discard();
        return false;
    }
    return true;
}

Surface& QtPrintTarget::page() {
    // Asking for a page with no job throws rather than handing out an idle surface.
    if (!surface_.active()) throw RunError(RunErrorKind::InvalidCall, "no print job is running");
    return surface_;
}

bool QtPrintTarget::newPage() {
    if (!surface_.active()) return false;
    if (surface_.newPage()) return true;
    // A page that cannot start ends the whole job, so the caller must begin again.
    abort();
    return false;
}

bool QtPrintTarget::end() {
    if (!surface_.active()) return false;
    bool ok = surface_.end();
    if (!partPath_.empty()) {
        std::error_code ec;
        const std::filesystem::path part(partPath_);
        // file_size with an error code returns the largest uintmax_t on failure, which is greater
        // than zero, so ec must also be checked. An empty file counts as a failure.
        ok = ok && std::filesystem::file_size(part, ec) > 0 && !ec;
        if (ok) {
            std::filesystem::rename(part, std::filesystem::path(pdfPath_), ec);
            ok = !ec;
        }
        // On failure the part file goes, and any earlier file at pdfPath_ stays as it was.
        if (!ok) removeFile(partPath_);
        partPath_.clear();
    }
    printer_.reset();
    return ok;
}

void QtPrintTarget::abort() {
    if (!printer_) return;
    // Only a printer job still painting is aborted on the printer; for a PDF, discard deletes the
    // part file instead.
    if (surface_.active() && partPath_.empty()) printer_->abort();
    discard();
}

void QtPrintTarget::discard() {
    // With no job, end returns false and changes nothing.
    surface_.end();
    if (!partPath_.empty()) removeFile(partPath_);
    partPath_.clear();
    printer_.reset();
}

}  // namespace dorvek
