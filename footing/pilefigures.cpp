/*
 * Picks the pile-cap figure for a design result and draws it on a surface. GraphicPF first clears
 * the drawing area in twips on the window colour. It then chooses a plotter by pile count and
 * returns which figure it chose, or None when the cap was not designed or its pile or bar count
 * has no figure.
 */
#include "footing/pilefigures.h"

namespace dorvek {

void ClearPileCapArea(Surface& s) {
    s.setPageScale(PageUnit::Twips);
    s.setBackground(kPileCapWindowColour);
    s.clear();
}

// Clearing comes before the status check, so an undesigned or unmatched result still leaves a
// blank area. Example: 1 pile with 8 bars returns OnePile8Bars, while 1 pile with 12 bars, or 6
// piles, returns None.
PileFigure GraphicPF(const PileFootingResult& r, Surface& s) {
    ClearPileCapArea(s);
    if (r.Status != PileCapStatus::Designed) return PileFigure::None;
    switch (r.PileCount) {
        case 1:
            if (r.Bars != 8 && r.Bars != 16) return PileFigure::None;
            PlotOnePile(r, s);
            return r.Bars == 8 ? PileFigure::OnePile8Bars : PileFigure::OnePile16Bars;
        case 2: PlotTwoPile(r, s); return PileFigure::TwoPile;
        case 3: PlotThreePile(r, s); return PileFigure::ThreePile;
        case 4: PlotFourPile(r, s); return PileFigure::FourPile;
        case 5: PlotFivePile(r, s); return PileFigure::FivePile;
        default: return PileFigure::None;
    }
}

// The figures come with the pile-cap drawings; until then the dispatch leaves the area clear.
void PlotOnePile(const PileFootingResult&, Surface&) {}
void PlotTwoPile(const PileFootingResult&, Surface&) {}
void PlotThreePile(const PileFootingResult&, Surface&) {}
void PlotFourPile(const PileFootingResult&, Surface&) {}
void PlotFivePile(const PileFootingResult&, Surface&) {}

}  // namespace dorvek
