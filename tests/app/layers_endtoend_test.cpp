// The plan views 1 to 8 of the main window with the small floor of examples/, through
// the File and Graphic menus: every view draws its layers without a message, the
// reaction plan waits for a run. DORVEK_SCREENSHOTS=<folder> also saves each view (and
// the beam-check plan) as a PNG of the whole window for a person to look at.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QPixmap>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/MainMenu.h"
#include "common/scripted_prompt.h"
#include "common/ui/qtsurface.h"
#include "plan/layers.h"
#include "solver/run.h"
#include "tests/app/smallfloor_window.h"
#include "tests/support/screenshots.h"
#include "tests/support/window_util.h"

using namespace dorvek;

namespace {

// Whether a pixel is the palette colour `c`, or c blended with the white background by
// at most 60 % (the edges of antialiased text).
bool tintOf(QRgb px, const Rgb& c) {
    const int want[3] = {c.r, c.g, c.b};
    const int got[3] = {qRed(px), qGreen(px), qBlue(px)};
    int k = 0;  // the channel furthest from white decides the blend
    for (int i = 1; i < 3; ++i)
        if (want[i] < want[k]) k = i;
    if (want[k] == 255) return false;
    const double t = static_cast<double>(got[k] - want[k]) / (255 - want[k]);
    if (t < 0 || t > 0.6) return false;
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - (want[i] + t * (255 - want[i]))) > 12) return false;
    return true;
}

// Pixels of the canvas in this palette colour.
int pixelsOf(MainMenu& w, int colour) {
    const QImage& img = w.canvas->surface().image();
    const Rgb c = paletteColour(colour);
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (tintOf(row[x], c)) ++n;
    }
    return n;
}

// The whole window, and the floor enlarged twice for reading the plan texts.
void saveShot(MainMenu& w, const std::string& name) {
    if (test::ScreenshotFolder().empty()) return;
    test::processEventsFor(20);
    test::SaveScreenshot(w, name);
    PainterSurface& s = w.canvas->surface();
    const QPointF a = s.toDevice(-2, 6.6), b = s.toDevice(10.4, -0.6);
    const QImage floor = w.canvas->surface().image().copy(QRectF(a, b).toRect());
    test::SaveScreenshot(floor.scaled(floor.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                         name + "_floor");
}

using test::SmallFloorWindow;

}  // namespace

TEST_F(SmallFloorWindow, EveryViewDrawsItsLayers) {
    ASSERT_EQ(project.model().Heading.NodeCount, 14);
    ASSERT_EQ(window.view().PlanView, PlanViewKind::All);
    saveShot(window, "view1");
    // Wall bands (light green, light magenta ...), slabs (light red), beams (green), nodes (blue).
    EXPECT_GT(pixelsOf(window, 10), 0);
    EXPECT_GT(pixelsOf(window, 13), 0);
    EXPECT_GT(pixelsOf(window, 12), 0);
    EXPECT_GT(pixelsOf(window, 2), 0);
    EXPECT_GT(pixelsOf(window, 1), 0);

    struct Expect {
        int view;
        std::vector<int> present, absent;
    };
    const Expect views[] = {
        {2, {1}, {12, 10, 2}},       // nodes and roles only
        {3, {1, 12}, {10, 2}},       // with slabs
        {4, {1, 2}, {12, 10}},       // with beam lines
        {5, {1, 10, 13, 11, 14, 12, 2}, {}},  // wall bands of six ranks, rank 1 texts green
        {6, {1, 12}, {2, 10}},       // point loads in light red
        {7, {2, 1, 12, 9}, {10}},    // bands, columns, chains and their figures
    };
    for (const auto& e : views) {
        showView(e.view);
        EXPECT_EQ(static_cast<int>(window.view().PlanView), e.view);
        saveShot(window, "view" + std::to_string(e.view));
        for (int c : e.present) EXPECT_GT(pixelsOf(window, c), 0) << "view " << e.view << " colour " << c;
        for (int c : e.absent) EXPECT_EQ(pixelsOf(window, c), 0) << "view " << e.view << " colour " << c;
    }
    EXPECT_TRUE(prompt.messages().empty());

    // The reaction plan needs a run.
    showView(8);
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{kMsgRunFirst});
    EXPECT_NE(window.view().PlanView, PlanViewKind::Reaction);

    std::string error;
    ASSERT_TRUE(RunDesign(project, RunObserver{}, &error)) << error;
    showView(8);
    EXPECT_EQ(window.view().PlanView, PlanViewKind::Reaction);
    saveShot(window, "view8");
    EXPECT_GT(pixelsOf(window, 1), 0);
    EXPECT_GT(pixelsOf(window, 9), 0);
    EXPECT_EQ(pixelsOf(window, 12), 0);
    EXPECT_EQ(prompt.messages().size(), 1u);

    // The beam-check plan draws over the main window's canvas, beam line 8 shown.
    int16_t b = 8;
    PlotBeamCheck(project, window.canvas->surface(), prompt, b);
    window.canvas->update();
    saveShot(window, "beamcheck");
    EXPECT_GT(pixelsOf(window, 12), 0);
    EXPECT_EQ(pixelsOf(window, 7), 0);  // the grid went with the clear
    EXPECT_EQ(prompt.messages().size(), 1u);
}
