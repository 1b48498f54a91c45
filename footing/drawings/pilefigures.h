#pragma once
// The detail figures of a pile cap on the surface of the pile-cap windows (twips of the
// window's client area, y down, right of the result panel) and the dispatch that picks
// one by the cap's pile count. A figure reads nothing but the record: its sizes, bars
// and the settings it was designed with; its labels are texts on the surface.
#include "common/surface.h"
#include "footing/drawings/footingdetail.h"
#include "model/displayformats.h"
#include "model/pilecaps.h"

namespace dorvek {


// The empty drawing area: the surface in twips, cleared to the detail windows' blue
// (kFootingDetailBackground), on which the figures draw in light palette colours.
void ClearPileCapArea(Surface& s);

// Which figure GraphicPF drew.
enum class PileFigure { None, OnePile8Bars, OnePile16Bars, TwoPile, ThreePile, FourPile, FivePile };

// Clears the surface (twips, the windows' blue), then draws the figure of a designed cap
// by its pile count: one pile with 8 or 16 bars, two to five piles; any other cap (not
// designed, another count, a one-pile cap of another bar count) draws none.
PileFigure GraphicPF(const PileFootingResult& r, Surface& s);

// What a figure leaves in the shared patterns: FmtDim at "0.00" after any figure, FmtSF
// too after the three-pile one; nothing when none was drawn.
void LeaveFigureFormats(PileFigure figure, DisplayFormats& formats);

// The figures: plan and section of the cap with its dimension and bar labels.
void PlotOnePile(const PileFootingResult& r, Surface& s);  // by r.Bars, 8 or 16
void PlotTwoPile(const PileFootingResult& r, Surface& s);
void PlotThreePile(const PileFootingResult& r, Surface& s);
void PlotFourPile(const PileFootingResult& r, Surface& s);
void PlotFivePile(const PileFootingResult& r, Surface& s);

}  // namespace dorvek
