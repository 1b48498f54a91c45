// The printed footing sheets on the recording target, with its round metrics: a 16-pt
// line is 0.56444 cm high and a character 0.28222 cm wide, 20 pt 0.70556 and 0.35278 cm;
// the A4 page is 21.00792 cm wide.
#include <gtest/gtest.h>

#include "common/codepage.h"
#include "common/recording_print_target.h"
#include "common/scripted_prompt.h"
#include "footing/sheets/footingsheets.h"
#include "footing/spread/singlefooting.h"
#include "footing/spread/spreaddesign.h"
#include "model/paramfile.h"
#include "tests/footing/spread_frame.h"
#include "tests/report/printed_pages.h"

using namespace dorvek;
using dorvek::test::Page;
using dorvek::test::textOn;
using dorvek::test::textsOf;

namespace {

// The date in the day-month-year form FootingSheetDate produces, as its own test shows.
const std::string kDate = "05-03-2024";
const std::string kRule(75, '=');

class FootingSheet : public ::testing::Test {
protected:
    // Each test starts from default parameters with round main bars and the names F3, บ้านพัก and
    // สมชาย. The job named "sheet" begins here, so page() has a current page to read.
    FootingSheet() {
        p.change([&](Model& m) {
            m.Parameters = DefaultParameters();
            m.Parameters.ColMainType = kBarRB;
        });
        p.session().Footing.FootingProject = "บ้านพัก";
        p.session().Footing.FootingEngineer = "สมชาย";
        p.session().Footing.FootingName = "F3";
        target.begin("sheet");
    }
    // The one-footing designer's square example, 12 round bars of 12 mm each way.
    void DesignSquareExample() {
        // The scripted prompt answers the designer's two input requests in order; the first, 1.8,
        // comes back as the 1.80 footing side printed on the sheets.
        LoadSingleFooting(p);
        SingleFootingInputs in;
        in.P = 10;
        in.qa = 4;
        in.a = in.b = 0.2f;
        in.cover = 0.05f;
        ScriptedPrompt prompt;
        prompt.inputAnswers = {std::string("1.8"), std::string("0.15")};
        const SingleFootingOutcome o =
            DesignSingleFooting(in, ComputeMaterialConstants({173, 2.323, 2400, 3000, 0.375, 0.5}), prompt);
        ASSERT_EQ(o.End, SingleFootingEnd::Designed);
        // The sheets read the design from the session, so both the flag and the result are stored
        // there.
        p.session().SingleFooting.Designed = true;
        p.session().SingleFooting.Result = o.Result;
    }
    Page page() const { return target.currentPage(); }
    Project p;
    RecordingPrintTarget target;
    // The printer is declared after the target it wraps, so the target is built first.
    PagePrinter out{target};
};

struct Item {
    std::string text;
    double x, y, points;
    bool bold;
};

// Each item is found by its text and must sit within 1e-4 cm of its place, in AngsanaUPC at its
// size and weight, not underlined and black. Each failure names its text.
void ExpectItems(const Page& pg, const std::vector<Item>& items) {
    for (const Item& it : items) {
        const Primitive t = textOn(pg, it.text);
        EXPECT_NEAR(t.x1, it.x, 1e-4) << it.text;
        EXPECT_NEAR(t.y1, it.y, 1e-4) << it.text;
        EXPECT_EQ(t.font.face, "AngsanaUPC") << it.text;
        EXPECT_EQ(t.font.points, it.points) << it.text;
        EXPECT_EQ(t.font.bold, it.bold) << it.text;
        EXPECT_FALSE(t.font.underline) << it.text;
        EXPECT_EQ(t.colour, Colour(Palette::Black)) << it.text;
    }
}

}  // namespace

TEST(FootingSheetDate, DayMonthYear) {
    // Day and month are zero-padded to two digits.
    EXPECT_EQ(FootingSheetDate(2024, 3, 5), "05-03-2024");
    EXPECT_EQ(FootingSheetDate(1999, 12, 31), "31-12-1999");
}

// Left to a bold, underlined 10-pt face by whatever printed before, the block still
// prints its rule and project regular.
TEST_F(FootingSheet, HeaderBlockBetweenTwoRules) {
    // A font the header block must override.
    out.setFontName("Arial");
    out.setFontSize(10);
    out.setBold(true);
    out.setUnderline(true);
    PrintFootingSheetHeader(out, p.session().Footing, kDate);
    // Rows step 0.56444 cm from 2.5 cm: 3.06444, then 3.62889. The 20-pt titles are centred on the
    // page, so (21.00792 - 6 × 0.35278) / 2 = 9.44563.
    const Page pg = page();
    // "VAQ-RC": 6 characters of 0.35278; "Version  1.5": 12.
    ExpectItems(pg, {{kRule, 0, 2.5, 16, false},
                     {"โครงการ : บ้านพัก", 0, 3.06444, 16, false},
                     {"VAQ-RC", 9.44563, 3.06444, 20, true},
                     {"วันที่ : 05-03-2024", 14, 3.06444, 16, false},
                     {"วิศวกร : สมชาย", 0, 3.62889, 16, false},
                     {"Version  1.5", 8.38729, 3.62889, 20, true},
                     {"ฐานราก : F3", 14, 3.62889, 16, false}});
    const auto texts = textsOf(pg);
    // Eight texts: the opening rule, three on each of the two rows, and the closing rule.
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts.back().text, kRule);
    // The closing rule is three 16-pt lines below the first: 2.5 + 3 × 0.56444 = 4.19333.
    EXPECT_NEAR(texts.back().y1, 4.19333, 1e-4);
    // The caller goes on at the left edge of the next line, in 16-pt regular.
    EXPECT_NEAR(out.x(), 0, 1e-9);
    // One more line down: 2.5 + 4 × 0.56444 = 4.75778.
    EXPECT_NEAR(out.y(), 4.75778, 1e-4);
    EXPECT_EQ(out.page().font(), (FontSpec{"AngsanaUPC", 16, false, false}));
}

TEST_F(FootingSheet, AnEmptyProjectPrintsItsCaptionAlone) {
    p.session().Footing.FootingProject.clear();
    PrintFootingSheetHeader(out, p.session().Footing, kDate);
    // Text 0 is the opening rule, so text 1 is the project line, here with its caption and nothing
    // after it.
    EXPECT_EQ(textsOf(page())[1].text, "โครงการ : ");
}

TEST_F(FootingSheet, DrawingTitleAtTwentyThreeCentimetres) {
    PrintFootingDrawingTitle(out, "F12");
    // 3 characters of 20 pt: 1.05833 cm.
    const Primitive t = textOn(page(), "F12");
    // Centred: (21.00792 - 1.05833) / 2 = 9.97479.
    EXPECT_NEAR(t.x1, 9.97479, 1e-4);
    EXPECT_NEAR(t.y1, 23, 1e-9);
    EXPECT_EQ(t.font, (FontSpec{"AngsanaUPC", 20, true, true}));
    // The title is printed bold and underlined, but the page is left in 14-pt regular.
    EXPECT_EQ(out.page().font(), (FontSpec{"AngsanaUPC", 14, false, false}));
    // 794 pixels of 15 twips each, the twips of a pixel at 96 dpi.
    EXPECT_NEAR(out.scaleWidth(), 794 * 15, 1e-6);  // twips
}

TEST_F(FootingSheet, ViewerHeadingPageCarriesTheProjectHeadingAndTheFootingNumber) {
    p.change([&](Model& m) {
        // fixedText makes a field 80 code-page characters long, as the check below confirms. The
        // printed lines carry the name with that length.
        m.Heading.ProjectName = fixedText("อาคารเรียน", 80);
        m.Heading.EngineerName = fixedText("สมหญิง", 40);
    });
    GraphicGOPrn(out, p, 2, kDate);
    const Page pg = page();
    ExpectItems(pg, {{"โครงการ : " + p.model().Heading.ProjectName, 0, 3.06444, 16, false},
                     {"วิศวกร : " + p.model().Heading.EngineerName, 0, 3.62889, 16, false},
                     {"Version  1.00", 8.21090, 3.62889, 20, true},
                     {"ฐานรากที่ :  2 ", 14, 3.62889, 16, false}});
    EXPECT_EQ(cp874Length(p.model().Heading.ProjectName), 80);
    // The heading block alone.
    EXPECT_EQ(textsOf(pg).size(), 8u);
    EXPECT_EQ(out.page().drawWidth(), 1);
    EXPECT_NEAR(out.scaleWidth(), 794 * 15, 1e-6);
}

TEST_F(FootingSheet, TitlePageJoinsTheNameWithoutABlank) {
    TextGNPrnPO(out, p, kDate);
    const auto texts = textsOf(page());
    // Eight texts of the header block and the title.
    ASSERT_EQ(texts.size(), 9u);
    // "ฐานรากF3": 8 characters of 20 pt.
    ExpectItems(page(), {{"ฐานรากF3", 9.09283, 4.75778, 20, true}});
    EXPECT_NEAR(out.scaleWidth(), 794 * 15, 1e-6);
    // The recorded page keeps the text it was given, so clearing the name afterwards leaves text 8
    // as printed.
    p.session().Footing.FootingName.clear();
    EXPECT_EQ(textsOf(page())[8].text, "ฐานรากF3");
}

TEST_F(FootingSheet, CalculationSheetBody) {
    DesignSquareExample();
    TextGNPrn(out, p, kDate);
    const Page pg = page();
    // The title (9 characters of 20 pt), then 25 lines from 6.02778 cm, one 16-pt line apart.
    ExpectItems(pg, {{"ฐานราก F3", 8.91646, 4.75778, 20, true}});
    // Four header lines reach 4.75778; the 20-pt title adds 0.70556 and a blank 16-pt line adds
    // 0.56444, giving 6.02778.
    const double line = test::lineCm(16), first = 2.5 + 4 * line + test::lineCm(20) + line;  // 6.02778
    // Lines are numbered from 1, so at(25) = 6.02778 + 24 × 0.56444 = 19.57434.
    auto at = [&](int n) { return first + (n - 1) * line; };
    ExpectItems(pg, {{"ข้อมูลนำเข้า", 2.5, at(1), 16, false},
                     {"น้ำหนักบรรทุกจากเสา", 3, at(2), 16, false},
                     {"10.000", 12, at(2), 16, false},
                     {"T", 16, at(2), 16, false},
                     {"4.00", 12, at(3), 16, false},
                     {"ผลลัพธ์", 2.5, at(4), 16, false},
                     {"11.555", 12, at(5), 16, false},
                     {"ขนาดหน้าตัดฐานรากทางแกน X", 3, at(6), 16, false},
                     {"1.80", 12, at(6), 16, false},
                     {"0.20", 12, at(8), 16, false},
                     {"6.97", 12, at(9), 16, false},
                     {"5.29", 12, at(10), 16, false},
                     {"3.81", 12, at(11), 16, false},
                     {"<ด้านขนานแกน X>", 3, at(12), 16, false},
                     {"1.55", 12, at(13), 16, false},
                     {"4.129", 12, at(14), 16, false},
                     {"2.054", 12, at(15), 16, false},
                     {"sq.cm", 16, at(16), 16, false},
                     {"35.33", 12, at(17), 16, false},
                     {"<ด้านขนานแกน Y>", 3, at(19), 16, false}});
    // The bar lines: their items one after the other from 3 cm, the count with a blank
    // for its sign and one after it.
    std::vector<std::string> line18, line25;
    // Texts are gathered in drawing order, so the comparison also checks the order of the pieces
    // on each bar line.
    for (const Primitive& t : textsOf(pg)) {
        if (std::abs(t.y1 - at(18)) < 1e-9) line18.push_back(t.text);
        if (std::abs(t.y1 - at(25)) < 1e-9) line25.push_back(t.text);
    }
    const std::vector<std::string> bars = {"ใช้เหล็กเสริม   ", "RB-12 mm", " จำนวน ", " 12 ", " เส้น"};
    EXPECT_EQ(line18, bars);
    EXPECT_EQ(line25, bars);
    const Primitive barText = textOn(pg, "RB-12 mm");
    // 3 + 16 × 0.282222 = 7.51555 cm.
    EXPECT_NEAR(barText.x1, 3 + 16 * 0.282222, 1e-4);  // after 16 characters
    // Nothing below line 25; the printer left in twips, 16-pt regular.
    for (const Primitive& t : textsOf(pg)) EXPECT_LE(t.y1, at(25) + 1e-9) << t.text;
    EXPECT_EQ(out.page().font(), (FontSpec{"AngsanaUPC", 16, false, false}));
    EXPECT_NEAR(out.scaleWidth(), 794 * 15, 1e-6);
}

TEST_F(FootingSheet, BarLineWithoutAKnownKindHasNoBarText) {
    DesignSquareExample();
    // With bar kind 0 the bar line drops its bar text but keeps the count.
    p.session().SingleFooting.Result.ShortBarType = 0;
    TextGNPrn(out, p, kDate);
    const Primitive last = textsOf(page()).back();
    std::vector<std::string> line25;
    for (const Primitive& t : textsOf(page()))
        if (t.y1 == last.y1) line25.push_back(t.text);
    EXPECT_EQ(line25, (std::vector<std::string>{"ใช้เหล็กเสริม   ", " จำนวน ", " 12 ", " เส้น"}));
}

TEST_F(FootingSheet, DrawingSheetLabelsSetTheirOwnFont) {
    DesignSquareExample();
    // Whatever the page was left in.
    out.setFontName("Arial");
    out.setFontSize(20);
    out.setBold(true);
    out.setUnderline(true);
    GraphicGNPrn(out, p);
    const auto texts = textsOf(page());
    ASSERT_EQ(texts.size(), 15u);  // 14 labels and the title
    // Whatever the page was left in, the first four labels come out in 16-pt regular.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[static_cast<std::size_t>(i)].font, (FontSpec{"AngsanaUPC", 16, false, false}));
    EXPECT_EQ(texts[0].text, "1.80");
    EXPECT_EQ(texts[5].text, "0.05");  // the cover in the sheet's own two decimals
    EXPECT_EQ(texts[8].text, "12 - RB 12 mm");
    EXPECT_EQ(texts[14].text, "F3");
    // The title sits at 23 cm, as PrintFootingDrawingTitle places it.
    EXPECT_NEAR(texts[14].y1, 23, 1e-9);
    EXPECT_NEAR(out.scaleWidth(), 794 * 15, 1e-6);
}

TEST_F(FootingSheet, PrintoutsWithoutTheirDesignPrintNothing) {
    // These tests print to their own targets, so the fixture's open job is abandoned.
    target.abort();
    // With no design in the project, the heading and single-footing printouts return BadData; each
    // one gets a fresh target.
    for (const Printout* printout : {&FootingHeadingPrintout(), &SingleFootingPrintout()}) {
        RecordingPrintTarget t;
        EXPECT_EQ(PrintJob(*printout, p, "", t).status, PrintJobResult::BadData) << printout->name;
    }
    RecordingPrintTarget t;
    // The title printout needs no design and prints its single page.
    const PrintJobResult title = PrintJob(FootingTitlePrintout(), p, "", t);
    EXPECT_EQ(title.status, PrintJobResult::Printed);
    EXPECT_EQ(title.pages, 1);
}

TEST_F(FootingSheet, HeadingPagesOnePerFootingOfTheCommittedDesign) {
    target.abort();
    Project frame = dorvek::test::SpreadFootingFrame({{22, 0.3f, 0.3f}, {25, 0.4f, 0.3f}, {40, 0.3f, 0.4f}});
    SpreadDesignOutcome o = DesignSpreadFootings(frame, InitialDesign(frame), false);
    ASSERT_EQ(o.End, SpreadDesignEnd::Designed);
    // Only a committed design reaches the printout, which reads it from the frame.
    CommitSpreadFootings(frame, std::move(o.Design));
    RecordingPrintTarget t;
    const PrintJobResult r = PrintJob(FootingHeadingPrintout(), frame, "", t);
    EXPECT_EQ(r.status, PrintJobResult::Printed);
    ASSERT_EQ(t.jobs().size(), 1u);
    // One heading page for each of the three footings.
    EXPECT_EQ(t.jobs()[0].pages.size(), 3u);
    // The third page carries footing number 3.
    EXPECT_TRUE(test::hasText(t.jobs()[0].pages[2], "ฐานรากที่ :  3 "));
}
