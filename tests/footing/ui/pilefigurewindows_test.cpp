// The pile-cap figures in the viewer and in the one-cap designer, and what they show of a
// cap whose shared settings changed after its design. DORVEK_SCREENSHOTS=<folder> saves
// the windows as PNGs to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <string>

#include "common/recording_surface.h"
#include "common/scripted_prompt.h"
#include "common/ui/qtsurface.h"
#include "common/ui/windowutil.h"
#include "footing/drawings/pilefigures.h"
#include "footing/pile/pilecount.h"
#include "footing/pile/pilerun.h"
#include "footing/pile/pileviewer.h"
#include "footing/ui/frmFootingPN.h"
#include "footing/ui/frmFootingPO.h"
#include "model/paramfile.h"
#include "solver/constants.h"
#include "tests/footing/footing_metrics.h"
#include "tests/footing/pile_fixture.h"
#include "tests/support/param_names.h"
#include "tests/support/screenshots.h"

namespace dorvek {
namespace {

// Caps on one to five piles, one per column.
Project FiveCaps(const PileCapSettings& s) { return test::PileCapFrame(5, s); }

// The I-40 pile settings from the shared test fixture. The figure tests build their frames with
// them and look for the I-40 name and the 70 T safe load in the drawn texts.
const PileCapSettings& kI40 = test::kI40Piles;

// Draws the cap's figure onto a RecordingSurface instead of a window and returns the strings
// GraphicPF asked it to draw. The footing test metrics are set before drawing, so any text
// measuring done while laying out the figure uses the same numbers on each run.
std::vector<std::string> FigureTexts(const PileFootingResult& r) {
    RecordingSurface s;
    s.setTextMetrics(test::FootingTestMetrics);
    GraphicPF(r, s);
    return s.texts();
}

// Counts only a whole-string match. A text drawn with other spacing, or inside a longer string,
// does not count, so the double spaces in the expected load lines matter.
bool Shows(const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
}

// Samples every third pixel in each direction, starting one pixel right of fromTwips in pixels,
// and is true only if every sample is the window's blue qRgb(128, 128, 255). One drawn pixel on
// the sampling grid makes it false, but a line thinner than the 3-pixel step can fall between
// samples.
bool DrawingAreaIsBlue(const QImage& img, int fromTwips) {
    for (int y = 0; y < img.height(); y += 3)
        for (int x = twipsToPixels(fromTwips) + 1; x < img.width(); x += 3)
            if (img.pixel(x, y) != qRgb(128, 128, 255)) return false;
    return true;
}

// Steps the viewer through caps 1 to 5 by setting CurrentFooting and calling Form_Activate
// directly instead of clicking, so each cap is shown even though the caps are not in wrap order.
TEST(PileFigureViewer, ShowsTheFigureOfEachCap) {
    Project p = FiveCaps(kI40);
    ScriptedPrompt prompt;
    frmFootingPO w(p, prompt);
    w.show();
    const PileFigure expected[] = {PileFigure::OnePile16Bars, PileFigure::TwoPile, PileFigure::ThreePile,
                                   PileFigure::FourPile, PileFigure::FivePile};
    for (int k = 1; k <= 5; ++k) {
        // The frame must give cap k exactly k piles, or the figure expected for index k - 1 would
        // not match.
        ASSERT_EQ(PileViewerCap(p, k).PileCount, k);
        // Both formats are set back to "0.0" before each activation, so the checks after it show
        // only what Form_Activate wrote. FmtDim becomes "0.00" for every cap, FmtSF only for the
        // three-pile cap.
        p.session().Formats.FmtDim = p.session().Formats.FmtSF = "0.0";
        w.CurrentFooting = k;
        w.Form_Activate();
        EXPECT_EQ(w.Figure, expected[k - 1]) << k;
        EXPECT_FALSE(DrawingAreaIsBlue(w.picture->surface().image(), 5655)) << k;
        EXPECT_EQ(p.session().Formats.FmtDim, "0.00") << k;
        EXPECT_EQ(p.session().Formats.FmtSF, k == 3 ? "0.00" : "0.0") << k;
        // The cap number is part of the file name, so the five images do not overwrite one
        // another.
        test::SaveScreenshot(w, "frmFootingPO_figure" + std::to_string(k));
    }
}

// The figure shows what the cap was designed with: a later choice of pile, bars or cover
// in the shared settings leaves it as it was.
TEST(PileFigureViewer, ShowsTheDesignsPileAndBarsNotTheSettingsOfNow) {
    Project p = FiveCaps(kI40);
    // These are the two-pile cap's texts as designed, and they are compared whole after the
    // settings change.
    const std::vector<std::string> before = FigureTexts(PileViewerCap(p, 2));
    EXPECT_TRUE(Shows(before, "I-40 (0.40 x 0.40 x 21.00 m) จำนวน 2 ต้น"));
    EXPECT_TRUE(Shows(before, "รับน้ำหนักปลอดภัยไม่น้อยกว่า  70  T/ต้น"));
    EXPECT_TRUE(Shows(before, "0.075"));
    // Every shared setting the figure could read is moved away from the design: an I-18 pile, a
    // 7.5 t safe load, RB 12 bars and 0.1 m covers.
    p.session().Footing.PileTypeIndex = 1;
    p.session().Footing.PileTypeName = "I-18 (0.18 x 0.18 x 12.00 m)";
    p.session().Footing.PileSafeLoad = 7.5f;
    p.session().Footing.FootLongBarType = kBarRB;
    p.session().Footing.FootLongBarDia = 12;
    p.session().Footing.PileCapCover = 0.1f;
    p.session().Footing.FootingCover = 0.1f;
    // Equal vectors mean the same texts in the same order, so none of these changes reached the
    // drawing.
    EXPECT_EQ(FigureTexts(PileViewerCap(p, 2)), before);
    // The four-pile cap is checked on its own because it draws a bar label. That label must still
    // name DB 20, the design's bars, not the RB 12 now in the settings.
    const std::vector<std::string> bars = FigureTexts(PileViewerCap(p, 4));
    EXPECT_TRUE(std::any_of(bars.begin(), bars.end(), [](const std::string& t) {
        return t.find(" - DB 20 mm #") != std::string::npos;
    }));
}

// A pile name typed in place of a catalogue row is drawn as it was typed, followed by its count,
// and the typed 65 t replaces the I-40's safe load in the load line.
TEST(PileFigureViewer, ATypedPileShowsItsOwnName) {
    PileCapSettings typed = kI40;
    typed.PileTypeName = "เสาเข็มเจาะ 0.35 ม.";
    typed.PileSafeLoad = 65;
    Project p = FiveCaps(typed);
    const std::vector<std::string> t = FigureTexts(PileViewerCap(p, 1));
    EXPECT_TRUE(Shows(t, "เสาเข็มเจาะ 0.35 ม. จำนวน 1 ต้น"));
    EXPECT_TRUE(Shows(t, "รับน้ำหนักปลอดภัยไม่น้อยกว่า  65  T/ต้น"));
}

// One designer run. The load is typed into txtLoad, the count is the prompt's answer, and the
// figure is what Compute should pick. Both are text because they go straight into a text box and a
// prompt answer.
struct DesignerCase {
    const char* load;
    const char* count;
    PileFigure figure;
};

class PileFigureDesigner : public ::testing::TestWithParam<DesignerCase> {};

// Starts from an empty Project, so the drawn cap comes only from what the designer computes.
TEST_P(PileFigureDesigner, DrawsTheCapJustDesigned) {
    Project p;
    ScriptedPrompt prompt;
    frmFootingPN w(p, prompt);
    w.show();
    w.txtLoad->setText(QString::fromUtf8(GetParam().load));
    // The count is queued before the click because the prompt is asked while Compute is being
    // handled.
    prompt.inputAnswers.assign({std::string(GetParam().count)});
    w.cmdCompute->click();
    EXPECT_EQ(w.Figure, GetParam().figure);
    // The designer's drawing area starts at 6375 twips, further right than the viewer's 5655.
    EXPECT_FALSE(DrawingAreaIsBlue(w.picture->surface().image(), 6375));
    EXPECT_EQ(p.session().Formats.FmtDim, "0.00");
    test::SaveScreenshot(w, std::string("frmFootingPN_figure") + GetParam().count);
    w.hide();
}

// Each instance is named from its count field with "Piles", so the three cases show apart in the
// test list.
INSTANTIATE_TEST_SUITE_P(Counts, PileFigureDesigner,
                         ::testing::Values(DesignerCase{"5", "1", PileFigure::OnePile16Bars},
                                           DesignerCase{"15", "3", PileFigure::ThreePile},
                                           DesignerCase{"20", "5", PileFigure::FivePile}),
                         test::nameFrom(&DesignerCase::count, "Piles"));

}  // namespace
}  // namespace dorvek
