// The pile-cap figures on the recording surface, against goldens written by hand from the
// figures' tables.
#include <gtest/gtest.h>

#include <string>

#include "common/recording_surface.h"
#include "footing/onepilefigure.h"
#include "footing/pilefigures.h"
#include "model/records.h"
#include "tests/footing/footing_metrics.h"
#include "tests/footing/pilefigure_golden.h"

namespace dorvek {
namespace {

using testing::ExpectSameSet;
using testing::GoldenItem;
using testing::ReadGolden;
using testing::RecordedItems;

// DORVEK_TEST_DATA is a compile-time path. The goldens sit in its pilecaps folder.
std::string GoldenPath(const std::string& name) { return std::string(DORVEK_TEST_DATA) + "/pilecaps/" + name; }

// The surface the windows draw on: twips, with round text metrics.
RecordingSurface TwipsSurface() {
    // The surface is 835 by 553 with a twips page scale, and the fixed test text metrics make text
    // extents in the recording repeatable.
    RecordingSurface s(835, 553);
    s.setPageScale(PageUnit::Twips);
    s.setTextMetrics(testing::FootingTestMetrics);
    s.reset();
    return s;
}

// This is the base cap for every figure: a 0.40 m column, I-22 piles of 22.5 t, DB 20 bars and
// 0.075 m cover. Each test overrides the dimensions its golden uses.
PileFootingResult Designed(int16_t piles) {
    PileFootingResult r;
    r.Status = PileCapStatus::Designed;
    r.PileCount = piles;
    r.ColA = r.ColB = 0.40f;
    r.PileType = "I-22 (0.22 x 0.22 x 12.00 m)";
    r.PileSafeLoad = 22.5f;
    r.BarType = kBarDB;
    r.BarDia = 20;
    r.Cover = 0.075f;
    return r;
}

// The fixture of the one-pile golden.
PileFootingResult OnePileCap(int16_t bars) {
    PileFootingResult r = Designed(1);
    r.CapLength = 1.50f;
    r.CapWidth = 1.05f;
    r.T = 0.60f;
    r.Bars = bars;
    r.TieText = "2ป-RB 9 mm @ 0.10 m";
    return r;
}

// Draws the record with the given plot function on a fresh twips surface and returns what was
// recorded.
std::vector<Primitive> Drawn(const PileFootingResult& r, void (*figure)(const PileFootingResult&, Surface&)) {
    RecordingSurface s = TwipsSurface();
    figure(r, s);
    return s.take();
}

TEST(OnePileFigure, SixteenBarsAsTheTablesDrawThem) {
    // Both one-pile tests read the same golden file, picking its "16" or "8" section.
    ExpectSameSet(ReadGolden(GoldenPath("onepile.txt"), "16"), RecordedItems(Drawn(OnePileCap(16), PlotOnePile)));
}

TEST(OnePileFigure, EightBarsLeaveOutTheInBetweenBarsAndTwoDashedBars) {
    ExpectSameSet(ReadGolden(GoldenPath("onepile.txt"), "8"), RecordedItems(Drawn(OnePileCap(8), PlotOnePile)));
}

TEST(TwoPileFigure, AsTheTablesDrawIt) {
    // The plan is consistent: edge 0.30 + spacing 1.40 + edge 0.30 = 2.00 m, the cap length. The
    // unequal ColA and ColB make the two column sides distinguishable in the drawing.
    PileFootingResult r = Designed(2);
    r.CapLength = 2.00f;
    r.CapWidth = 1.05f;
    r.EdgeDist = 0.30f;
    r.Spacing = 1.40f;
    r.T = 0.675f;
    r.Bars = 5;
    r.Bars2 = 13;
    r.BarDia = 16;
    r.ColA = 0.50f;
    r.ColB = 0.30f;
    ExpectSameSet(ReadGolden(GoldenPath("twopile.txt")), RecordedItems(Drawn(r, PlotTwoPile)));
}

TEST(ThreePileFigure, AsTheTablesDrawIt) {
    PileFootingResult r = Designed(3);
    r.CapLength = 2.49f;
    r.CapWidth = 1.38f;
    r.EdgeDist = 0.30f;
    r.Spacing = 0.90f;
    r.T = 0.80f;
    r.Bars = 9;
    r.BarDia = 16;
    r.ColA = 0.50f;
    r.PileSafeLoad = 30;
    ExpectSameSet(ReadGolden(GoldenPath("threepile.txt")), RecordedItems(Drawn(r, PlotThreePile)));
}

TEST(FourPileFigure, AsTheTablesDrawIt) {
    // Again 0.30 + 1.80 + 0.30 = 2.40 m gives the cap length, and the 2.30 m width differs so the
    // two directions can be told apart.
    PileFootingResult r = Designed(4);
    r.CapLength = 2.40f;
    r.CapWidth = 2.30f;
    r.EdgeDist = 0.30f;
    r.Spacing = 1.80f;
    r.T = 0.80f;
    r.Bars = 12;
    r.BarDia = 16;
    r.ColB = 0.50f;
    r.PileSafeLoad = 30;
    ExpectSameSet(ReadGolden(GoldenPath("fourpile.txt")), RecordedItems(Drawn(r, PlotFourPile)));
}

TEST(FivePileFigure, AsTheTablesDrawIt) {
    PileFootingResult r = Designed(5);
    r.CapLength = 2.60f;
    r.CapWidth = 2.50f;
    r.EdgeDist = 0.35f;
    r.Spacing = 1.30f;
    r.T = 0.90f;
    r.Bars = 14;
    // Unlike the base cap, this one uses RB 12 bars and a 0.05 m cover.
    r.BarType = kBarRB;
    r.BarDia = 12;
    r.Cover = 0.05f;
    r.PileSafeLoad = 7.5f;
    ExpectSameSet(ReadGolden(GoldenPath("fivepile.txt")), RecordedItems(Drawn(r, PlotFivePile)));
}

}  // namespace
}  // namespace dorvek
