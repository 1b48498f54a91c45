#pragma once
// Where printed reports and sheets go: a print job of pages, each page drawn on a
// Surface. The Qt target sends the pages to the system's default printer, or writes a
// PDF where the machine has none; the recording target keeps the pages for tests.
#include <string>

#include "common/surface.h"

namespace dorvek {

class PrintTarget {
public:
    virtual ~PrintTarget() = default;

    // Whether the system has a default printer. Without one a job is written as a PDF
    // at the PDF path, which the caller chooses (documentsFolder() is where a user
    // looks for it). A job writes its file there whatever was there before (the design
    // harness writes where it is told); a caller that keeps earlier files asks exists().
    virtual bool hasPrinter() const = 0;
    virtual void setPdfPath(const std::string& path) = 0;
    virtual std::string pdfPath() const = 0;
    virtual std::string documentsFolder() const = 0;
    // Makes the folder, and the folders above it, where they are missing. False when it
    // cannot be made: a file of that name on the way, a folder the user may not write in.
    virtual bool makeFolder(const std::string& folder) = 0;
    // Whether anything of this name is there: a file, a folder, a link.
    virtual bool exists(const std::string& path) const = 0;

    // Begins a job of this name on a fresh page whose world window is the page in twips
    // (Surface::setPageScale), the position at its top-left corner. The surface keeps
    // its font, widths and colours from job to job, as a printer does. False when no
    // job can begin (no printer and no PDF path, a file that cannot be made); nothing
    // is printed then.
    virtual bool begin(const std::string& jobName) = 0;
    // The surface of the current page. Only while a job runs; outside one it raises
    // RunError.
    virtual Surface& page() = 0;
    // Ends the page and starts the next, the position at its top-left corner. False
    // when the printer fails: the job is then aborted.
    virtual bool newPage() = 0;
    // Ends the job: true only when every page reached the printer or the whole file
    // was written. A job that failed or was aborted reports false.
    virtual bool end() = 0;
    // Abandons the job: nothing of it is printed, and no file of it is left.
    virtual void abort() = 0;
};

}  // namespace dorvek
