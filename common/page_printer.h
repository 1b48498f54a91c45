#pragma once
// Printing line by line on the pages of a print job, as the printed reports and sheets
// place their items: a current position that each printed item moves to its end, items
// that stay on the line until a line is ended, counts of blanks, plain numbers with a
// blank for the sign and one after, numbers through a display pattern, and page breaks.
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/print_target.h"

namespace dorvek {

// A page break the printer refused: the job has been abandoned and nothing more can be
// printed in it.
class PrintAborted : public std::runtime_error {
public:
    PrintAborted() : std::runtime_error("the printer refused the next page") {}
};

class PagePrinter {
public:
    explicit PagePrinter(PrintTarget& target) : target_(target) {}

    // The page being printed (the target's surface).
    Surface& page() const { return target_.page(); }
    // Pages of the job so far, the current one included.
    int pages() const { return pages_; }

    // Positions and widths in centimetres or twips from the top-left corner of the
    // printable area.
    void setPageScale(PageUnit unit) { page().setPageScale(unit); }
    // Width of the printable area, in the page's units.
    double scaleWidth() const;
    double scaleHeight() const;

    void setFontName(const std::string& face) { page().setFontName(face); }
    void setFontSize(double points) { page().setFontSize(points); }
    void setBold(bool bold) { page().setFontBold(bold); }
    void setUnderline(bool underline) { page().setFontUnderline(underline); }

    double x() const { return page().currentX(); }
    double y() const { return page().currentY(); }
    // Moves the position for the next item; an item printed left of earlier text on the
    // line is printed over it.
    void setX(double x);
    void setY(double y);

    // Items, each staying on the line and moving the position to its end.
    void print(std::string_view text);
    void blanks(int count);
    // A plain number: a blank in the place of a plus sign (the minus sign of a negative
    // number), the value's general form (32-bit: at most 7 significant digits) and a
    // blank: 7 prints as " 7 ", -2.5 as "-2.5 ".
    void number(float value);
    // A number through a display pattern ("0", "0.00", ...; any other pattern, the empty
    // one included, the general form without blanks).
    void formatted(float value, std::string_view pattern);
    // A whole number in its digits, no blanks.
    void digits(long long value);

    // Ends the line: the position goes to the left edge, one line of the current font
    // down.
    void endLine();
    double lineHeight() const;
    // The height of a line in the current face at another size.
    double lineHeightAt(double points) const;
    double textWidth(std::string_view text) const;

    // A black line; the position goes to its end.
    void line(double x1, double y1, double x2, double y2);

    // Ends the page and starts the next one at its top-left corner, keeping the units and
    // the font. A printer that refuses it has abandoned the job: raises PrintAborted.
    void newPage();

private:
    PrintTarget& target_;
    int pages_ = 1;
};

}  // namespace dorvek
