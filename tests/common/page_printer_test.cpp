// Printing line by line: items staying on the line, line ends, blanks, plain and
// patterned numbers, lines and page breaks, on the recording print target (A4, cm; a
// 16-pt line 0.5644 cm high, each character 0.2822 cm wide; 12 pt 0.4233 and 0.2117).
#include <gtest/gtest.h>

#include "common/page_printer.h"
#include "common/recording_print_target.h"
#include "tests/support/param_names.h"

namespace dorvek {
namespace {

// A 16-pt line is 16 × 4/3 = 21.33 pixels at 96 per inch, which is 0.5644 cm; a character is half
// of that, 0.2822 cm, so the line height below is two characters.
constexpr double kChar16 = 16 * 4.0 / 3 * 2.54 / 96 / 2;
constexpr double kLine16 = 2 * kChar16;
// A 12-pt line is 16 pixels, 0.4233 cm. This is a full line height, so it is not halved as the
// character width is.
constexpr double kLine12 = 12 * 4.0 / 3 * 2.54 / 96;

class Printing : public ::testing::Test {
protected:
    // A job is begun before the printer is used. Centimetres and 16 pt are set here so the
    // constants above hold in every test.
    Printing() {
        target.begin("items");
        out.setPageScale(PageUnit::Centimetres);
        out.setFontSize(16);
    }
    // Only text primitives are kept, so the counts and indexes in the tests skip anything else the
    // page records.
    std::vector<Primitive> texts() const {
        std::vector<Primitive> t;
        for (const Primitive& p : target.currentPage())
            if (p.kind == Primitive::Text) t.push_back(p);
        return t;
    }
    RecordingPrintTarget target;
    PagePrinter out{target};
};

TEST_F(Printing, ItemsStayOnTheLineUntilItEnds) {
    out.setX(2);
    out.setY(3);
    out.print("ab");
    out.blanks(3);
    out.print("c");
    // "ab", three blanks and "c" are six characters, so x ends at 2 + 6 × 0.2822 = 3.693.
    EXPECT_NEAR(out.x(), 2 + 6 * kChar16, 1e-9);
    EXPECT_EQ(out.y(), 3);
    // The line ends one line of the font in effect at its end lower, at the left edge.
    out.setFontSize(12);
    // The font changes before the line ends, so the drop is a 12-pt line, not the 16-pt one the
    // items were printed in.
    out.endLine();
    EXPECT_EQ(out.x(), 0);
    EXPECT_NEAR(out.y(), 3 + kLine12, 1e-9);
    const auto t = texts();
    ASSERT_EQ(t.size(), 2u);  // blanks print nothing
    EXPECT_EQ(t[0].text, "ab");
    EXPECT_EQ(t[0].x1, 2);
    EXPECT_EQ(t[0].y1, 3);
    EXPECT_EQ(t[1].text, "c");
    // "c" starts after "ab" and three blanks, five characters: 2 + 5 × 0.2822 = 3.411.
    EXPECT_NEAR(t[1].x1, 2 + 5 * kChar16, 1e-9);
    // The text keeps the size it was printed in, even though the font was changed before the line
    // ended.
    EXPECT_EQ(t[1].font.points, 16);
    EXPECT_EQ(t[1].anchor, (TextAnchor{HAlign::Left, VAlign::Top}));
    // An empty line.
    out.setFontSize(16);
    // A line with nothing on it still moves down one line of the current font.
    out.endLine();
    EXPECT_NEAR(out.y(), 3 + kLine12 + kLine16, 1e-9);
}

TEST_F(Printing, PositionMovedLeftPrintsOverEarlierText) {
    out.print("1234567890");
    // Moving back to one character puts the next item over the "2" of the earlier text.
    out.setX(kChar16);
    out.print("x");
    EXPECT_NEAR(texts()[1].x1, kChar16, 1e-12);
    // After the one-character "x", x stands two characters in, not at the end of the longer text.
    EXPECT_NEAR(out.x(), 2 * kChar16, 1e-12);
}

struct NumberCase {
    float value;
    const char* plain;
};
class PlainNumber : public ::testing::TestWithParam<NumberCase> {};
TEST_P(PlainNumber, SignBlankDigitsAndABlank) {
    RecordingPrintTarget target;
    target.begin("n");
    PagePrinter out(target);
    // The printer is made without the fixture, so it runs at its own default scale and font; only
    // the text matters here.
    out.number(GetParam().value);
    ASSERT_EQ(target.currentPage().back().kind, Primitive::Text);
    EXPECT_EQ(target.currentPage().back().text, GetParam().plain);
}
// A negative value puts its minus where the blank goes, so "-2.5 " has no leading blank, while
// non-negative values get one.
INSTANTIATE_TEST_SUITE_P(Cases, PlainNumber,
                         ::testing::Values(NumberCase{7, " 7 "}, NumberCase{240, " 240 "}, NumberCase{-2.5f, "-2.5 "},
                                           NumberCase{8.710094f, " 8.710094 "}, NumberCase{0, " 0 "},
                                           NumberCase{12.5f, " 12.5 "}),
                         test::nameFrom(&NumberCase::value, "Value_"));

TEST_F(Printing, PatternedNumbersAndDigits) {
    // "0.000" rounds 0.3479 to three places, 0.348. The empty pattern prints the value with no
    // blanks around it.
    out.formatted(0.3479f, "0.000");
    out.formatted(0.1f, "");
    out.digits(-12);
    const auto t = texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].text, "0.348");
    EXPECT_EQ(t[1].text, "0.1");
    EXPECT_EQ(t[2].text, "-12");
    // The digits start 8 characters in, after "0.348" (5) and "0.1" (3), which shows neither
    // patterned number added a blank.
    EXPECT_NEAR(t[2].x1, 8 * kChar16, 1e-9);
}

TEST_F(Printing, LineLeavesThePositionAtItsEnd) {
    // The current position follows the line to its second end point, (7.5, 26).
    out.line(5, 24, 7.5, 26);
    EXPECT_EQ(out.x(), 7.5);
    EXPECT_EQ(out.y(), 26);
    const Primitive& l = target.currentPage().back();
    EXPECT_EQ(l.kind, Primitive::Line);
    EXPECT_EQ(l.colour, Colour(Palette::Black));
}

TEST_F(Printing, PageBreakKeepsUnitsAndFont) {
    out.setBold(true);
    out.setY(20);
    out.newPage();
    EXPECT_EQ(out.pages(), 2);
    EXPECT_EQ(out.x(), 0);
    EXPECT_EQ(out.y(), 0);
    // 794 pixels × 2.54 / 96 is 21.0 cm, so the centimetre scale set before the break is still in
    // force after it.
    EXPECT_NEAR(out.scaleWidth(), 794 * 2.54 / 96, 1e-9);
    EXPECT_TRUE(target.page().font().bold);
    // Only the finished first page is in the job's list; the new page is still the current one.
    ASSERT_EQ(target.jobs().back().pages.size(), 1u);
}

TEST_F(Printing, RefusedPageBreakAbortsTheJob) {
    // When the target refuses a new page, the printer throws PrintAborted and the job is left
    // marked Aborted.
    target.failNewPage = true;
    EXPECT_THROW(out.newPage(), PrintAborted);
    EXPECT_EQ(target.jobs().back().state, RecordingPrintTarget::JobState::Aborted);
}

}  // namespace
}  // namespace dorvek
