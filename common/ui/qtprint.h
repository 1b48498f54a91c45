#pragma once
// Printing through Qt: a surface on the pages of a QPrinter, and the print target that
// sends a job to the system's default printer without a dialog, or writes it as a PDF
// where the machine has no printer.
#include <QPainter>
#include <QPrinter>
#include <memory>
#include <string>

#include "common/print_target.h"
#include "common/ui/qtsurface.h"

namespace dorvek {

// The printable area of the printer's page, its top-left corner the origin, in the
// printer's dots; line widths are in dots too. Fonts are those of the screen
// (surfaceFont).
class PrinterSurface : public PainterSurface {
public:
    PrinterSurface();
    ~PrinterSurface() override;
    // Starts painting on the first page; false when the printer cannot begin.
    bool begin(QPrinter& printer);
    bool newPage();
    // Ends painting; false when the printer reports a failure.
    bool end();
    bool active() const { return painter_.isActive(); }

protected:
    QPainter& painter() override { return painter_; }
    QPaintDevice* device() const override;

private:
    QPainter painter_;
    QPrinter* printer_ = nullptr;
};

class QtPrintTarget : public PrintTarget {
public:
    // `pdfOnly`: every job is written as a PDF, printer or not (the design harness).
    explicit QtPrintTarget(bool pdfOnly = false);
    ~QtPrintTarget() override;  // abandons a job still running

    bool hasPrinter() const override;
    void setPdfPath(const std::string& path) override { pdfPath_ = path; }
    std::string pdfPath() const override { return pdfPath_; }
    std::string documentsFolder() const override;
    bool makeFolder(const std::string& folder) override;
    bool exists(const std::string& path) const override;
    bool begin(const std::string& jobName) override;
    Surface& page() override;
    bool newPage() override;
    bool end() override;
    void abort() override;

private:
    // Ends painting and takes the job's file, if any, away.
    void discard();
    std::unique_ptr<QPrinter> printer_;
    PrinterSurface surface_;
    bool pdfOnly_;
    std::string pdfPath_;
    std::string partPath_;  // the PDF being written, renamed to pdfPath_ when whole
};

}  // namespace dorvek
