// The recording print target: jobs of pages of primitives, how each job ended, and the
// state the page surface keeps from page to page and job to job.
#include <gtest/gtest.h>

#include "common/recording_print_target.h"
#include "common/runerror.h"

using namespace dorvek;

namespace {

using State = RecordingPrintTarget::JobState;

// The texts of a recorded page.
std::vector<std::string> textsOf(const std::vector<Primitive>& page) {
    std::vector<std::string> out;
    for (const Primitive& p : page)
        if (p.kind == Primitive::Text) out.push_back(p.text);
    return out;
}

TEST(RecordingPrintTarget, KeepsEachJobPageByPage) {
    RecordingPrintTarget t;
    ASSERT_TRUE(t.begin("รายงาน"));
    t.page().textAt(0, 0, "หน้า 1");
    ASSERT_TRUE(t.newPage());
    t.page().textAt(0, 0, "หน้า 2");
    t.page().textAt(0, 300, "ต่อ");
    ASSERT_TRUE(t.end());
    ASSERT_TRUE(t.begin("second"));
    t.page().line(0, 0, 1, 1, Palette::Black);
    ASSERT_TRUE(t.end());

    ASSERT_EQ(t.jobs().size(), 2u);
    const auto& first = t.jobs()[0];
    EXPECT_EQ(first.name, "รายงาน");
    EXPECT_EQ(first.state, State::Ended);
    ASSERT_EQ(first.pages.size(), 2u);
    EXPECT_EQ(textsOf(first.pages[0]), (std::vector<std::string>{"หน้า 1"}));
    EXPECT_EQ(textsOf(first.pages[1]), (std::vector<std::string>{"หน้า 2", "ต่อ"}));
    ASSERT_EQ(t.jobs()[1].pages.size(), 1u);
    EXPECT_EQ(t.jobs()[1].pages[0].back().kind, Primitive::Line);
}

TEST(RecordingPrintTarget, EveryPageStartsInTwipsAtTheTopLeft) {
    RecordingPrintTarget t(794, 1123);
    ASSERT_TRUE(t.begin("x"));
    t.page().setPageScale(PageUnit::Centimetres);
    t.page().textAt(5, 7, "a");
    ASSERT_TRUE(t.newPage());
    // A new page keeps the world window in force; the position goes back to the corner.
    EXPECT_NEAR(t.page().worldRight(), 21.0, 0.02);
    EXPECT_EQ(t.page().currentX(), 0);
    EXPECT_EQ(t.page().currentY(), 0);
    ASSERT_TRUE(t.end());
    ASSERT_TRUE(t.begin("y"));
    EXPECT_DOUBLE_EQ(t.page().worldRight(), 794 * 15);
}

TEST(RecordingPrintTarget, FontAndWidthCarryOverLikeAPrinter) {
    RecordingPrintTarget t;
    ASSERT_TRUE(t.begin("sheet 1"));
    t.page().setFontSize(16);
    t.page().setFontBold(true);
    t.page().setDrawWidth(2);
    ASSERT_TRUE(t.end());
    ASSERT_TRUE(t.begin("sheet 2"));
    t.page().textAt(0, 0, "x");
    EXPECT_EQ(t.currentPage().back().font, (FontSpec{"AngsanaUPC", 16, true, false}));
    EXPECT_EQ(t.page().drawWidth(), 2);
}

TEST(RecordingPrintTarget, AbortedAndFailedJobsAreNotDone) {
    RecordingPrintTarget t;
    ASSERT_TRUE(t.begin("a"));
    t.page().textAt(0, 0, "half");
    t.abort();
    EXPECT_EQ(t.jobs().back().state, State::Aborted);
    EXPECT_FALSE(t.end());  // nothing left to end
    EXPECT_THROW(t.page(), RunError);
    EXPECT_FALSE(t.newPage());

    t.failEnd = true;
    ASSERT_TRUE(t.begin("b"));
    EXPECT_FALSE(t.end());
    EXPECT_EQ(t.jobs().back().state, State::Aborted);

    t.failEnd = false;
    t.failNewPage = true;
    ASSERT_TRUE(t.begin("c"));
    EXPECT_FALSE(t.newPage());
    EXPECT_EQ(t.jobs().back().state, State::Aborted);
    EXPECT_FALSE(t.end());
}

TEST(RecordingPrintTarget, BeginNeedsAPrinterOrAPdfPath) {
    RecordingPrintTarget t;
    t.printerPresent = false;
    EXPECT_FALSE(t.begin("a"));
    EXPECT_TRUE(t.jobs().empty());
    t.setPdfPath("/home/user/Documents/house รายการ.pdf");
    EXPECT_TRUE(t.begin("a"));
    t.refuseBegin = true;
    // A job still running when another begins is abandoned, not reported as printed.
    EXPECT_FALSE(t.begin("b"));
    EXPECT_EQ(t.jobs().back().state, State::Aborted);
}

TEST(RecordingPrintTarget, PageOutsideAJobRaises) {
    RecordingPrintTarget t;
    EXPECT_THROW(t.page(), RunError);
}

}  // namespace
