// Printing through Qt where the machine has no printer: a two-page document written as
// a PDF, the printable area in cm and twips, and jobs that fail or are abandoned
// leaving no file and no damaged file. DORVEK_SCREENSHOTS=<folder> also keeps the PDF
// there for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/runerror.h"
#include "common/ui/qtprint.h"
#include "tests/support/pdf_file.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screenshots.h"

namespace dorvek {
namespace {

using dorvek::test::fileText;
using dorvek::test::pdfPages;
using dorvek::test::ScratchDir;
namespace fs = std::filesystem;

// One page of the sample: a frame 1 cm inside the printable area, a centred 20-pt bold
// title, Thai text in 16 pt, and the page number at the bottom right.
void samplePage(Surface& s, int number) {
    s.setPageScale(PageUnit::Centimetres);
    const double w = s.worldRight(), h = s.worldBottom();
    s.setDrawWidth(3);
    s.box(1, 1, w - 1, h - 1, Palette::Black);
    s.setDrawWidth(1);
    s.setLineStyle(LineStyle::Dashed);
    s.line(1, 4, w - 1, 4, Palette::LightRed);
    s.setLineStyle(LineStyle::Solid);
    for (int cm = 2; cm < w - 1; ++cm) s.line(cm, 1, cm, 1.5, Palette::Black);  // a ruler along the top
    s.setFontName("AngsanaUPC");
    s.setFontSize(20);
    s.setFontBold(true);
    s.setFontUnderline(true);
    s.textAt(w / 2, 2, "ทดสอบการพิมพ์ หน้า " + std::to_string(number), {HAlign::Centre, VAlign::Top});
    s.setFontBold(false);
    s.setFontUnderline(false);
    s.setFontSize(16);
    s.textAt(2, 5, "ทดสอบการพิมพ์ ภาษาไทย");
    s.text("ชื่อโครงการ : อาคารพักอาศัย 2 ชั้น");
    s.text("กรอบหน้ากระดาษห่างขอบพื้นที่พิมพ์ 1 ซม. ขีดมาตราทุก 1 ซม.");
    s.circle(w / 2, 15, 2, Palette::Blue);
    s.arc(w / 2, 15, 3, Palette::LightMagenta, 0, 3.14);
    s.filledPolygon({{w / 2 - 1, 19}, {w / 2 + 1, 19}, {w / 2, 20.5}}, Palette::Green);
    s.setTextColour(Palette::DarkGrey);
    s.textAt(w - 1.5, h - 1.5, std::to_string(number), {HAlign::Right, VAlign::Baseline});
    s.setTextColour(Palette::Black);
}

class NoPrinter : public ::testing::Test {
protected:
    void SetUp() override {
        if (target.hasPrinter()) GTEST_SKIP() << "this machine has a printer; the PDF path is not taken";
    }
    QtPrintTarget target;
    ScratchDir dir;
};

TEST_F(NoPrinter, TwoPagesWrittenAsPdf) {
    const std::string path = dir / "บ้านตัวอย่าง รายงาน.pdf";
    target.setPdfPath(path);
    ASSERT_TRUE(target.begin("บ้านตัวอย่าง"));
    samplePage(target.page(), 1);
    ASSERT_TRUE(target.newPage());
    samplePage(target.page(), 2);
    ASSERT_TRUE(target.end());

    const std::string pdf = fileText(path);
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(pdfPages(pdf), 2);
    EXPECT_FALSE(fs::exists(path + ".part"));
    test::KeepPrinted(path, "print_sample.pdf");
}

TEST_F(NoPrinter, PrintableAreaInCentimetresAndTwips) {
    target.setPdfPath(dir / "a.pdf");
    ASSERT_TRUE(target.begin("scales"));
    Surface& s = target.page();
    // A4 as Qt holds it, 595 x 842 points, less 18 points (6.35 mm) all round: 4658 x
    // 6717 whole dots at 600 dpi, 11179.2 x 16120.8 twips or 19.719 x 28.435 cm. A job
    // begins in twips at the top-left corner.
    EXPECT_NEAR(s.worldRight(), 11179.2, 0.01);
    EXPECT_NEAR(s.worldBottom(), 16120.8, 0.01);
    EXPECT_EQ(s.currentX(), 0);
    s.setPageScale(PageUnit::Centimetres);
    EXPECT_NEAR(s.worldRight(), 19.719, 0.001);
    EXPECT_NEAR(s.worldBottom(), 28.435, 0.001);
    // 1 cm is 600 / 2.54 printer dots from the corner of the printable area.
    auto& painter = dynamic_cast<PainterSurface&>(s);
    EXPECT_NEAR(painter.toDevice(1, 2).x(), 236.22, 0.01);
    EXPECT_NEAR(painter.toDevice(1, 2).y(), 472.44, 0.01);
    // Text is measured in the page's units with the screen's faces: a 16-pt line of
    // the stand-in for "AngsanaUPC" is about half a centimetre.
    s.setFontSize(16);
    EXPECT_GT(s.textHeight("ทดสอบ"), 0.3);
    EXPECT_LT(s.textHeight("ทดสอบ"), 0.8);
    EXPECT_TRUE(target.end());
}

TEST_F(NoPrinter, AbandonedJobLeavesTheOldFileAlone) {
    const std::string path = dir / "report.pdf";
    std::ofstream(path) << "the report printed yesterday";
    target.setPdfPath(path);
    ASSERT_TRUE(target.begin("report"));
    samplePage(target.page(), 1);
    target.abort();
    EXPECT_FALSE(target.end());
    EXPECT_EQ(fileText(path), "the report printed yesterday");
    EXPECT_FALSE(fs::exists(path + ".part"));
    EXPECT_THROW(target.page(), RunError);
}

TEST_F(NoPrinter, JobThatCannotBeginPrintsNothing) {
    // No path chosen.
    EXPECT_FALSE(target.begin("x"));
    EXPECT_THROW(target.page(), RunError);
    // A folder that is a file.
    std::ofstream(dir / "plain") << "x";
    target.setPdfPath(dir / "plain/report.pdf");
    EXPECT_FALSE(target.begin("x"));
    EXPECT_FALSE(target.newPage());
    EXPECT_FALSE(target.end());
}

// Where a PDF is to go: missing folders are made, a file in the way is refused, and
// anything a name already holds counts as taken, a link leading nowhere too.
TEST(QtPrintTarget, FoldersMadeAndNamesTaken) {
    QtPrintTarget target;
    ScratchDir dir;
    EXPECT_TRUE(target.makeFolder(dir / "home/Documents"));
    EXPECT_TRUE(fs::is_directory(dir / "home/Documents"));
    EXPECT_TRUE(target.makeFolder(dir / "home/Documents"));  // already there
    std::ofstream(dir / "home/file") << "x";
    EXPECT_FALSE(target.makeFolder(dir / "home/file"));
    EXPECT_FALSE(target.makeFolder(dir / "home/file/Documents"));
    EXPECT_EQ(fileText(dir / "home/file"), "x");

    fs::create_symlink(dir / "nowhere.pdf", dir / "home/link.pdf");
    EXPECT_TRUE(target.exists(dir / "home/file"));
    EXPECT_TRUE(target.exists(dir / "home/Documents"));
    EXPECT_TRUE(target.exists(dir / "home/link.pdf"));
    EXPECT_FALSE(target.exists(dir / "home/report.pdf"));
}

TEST(QtPrintTarget, DocumentsFolderIsNamed) {
    QtPrintTarget target;
    EXPECT_FALSE(target.documentsFolder().empty());
}

}  // namespace
}  // namespace dorvek
