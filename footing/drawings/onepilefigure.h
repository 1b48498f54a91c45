#pragma once
// The two plans of a cap on one pile, which the screen figure and the printed one-pile
// sheet both draw: the plan of the cap (outline, centre mark, column box) and the plan
// of its reinforcement (outline, the tie box, the vertical bars, the diamond tie with its
// hook, the outer tie's hook, centre mark, column box). Both plans are 1500-twip squares
// whatever the cap's size; everything but the column boxes stands at fixed offsets from
// the plans' centres.
#include "common/surface.h"
#include "footing/drawings/pilecapdraw.h"

namespace dorvek {

struct OnePilePlans {
    WorldPoint CapCentre;    // twips: centre of the plan of the cap
    WorldPoint SteelCentre;  // twips: centre of the plan of the reinforcement
    Colour Outline;          // cap outlines, centre marks, column boxes
    Colour Steel;            // tie box, the corner and mid-side bars, ties and hooks
    Colour InBetweenBars;    // the eight bars between them, of 16 bars
    // A centre mark's ends from the centre: left and right of the horizontal stroke,
    // above and below of the vertical one; one for each plan.
    struct MarkEnds {
        double Left = 200, Right = 200, Up = 200, Down = 200;
    };
    MarkEnds CapMark{}, SteelMark{};
    // The column boxes of the two plans (the caller picks them by the column case).
    pilecap::PlanBox CapColumn, SteelColumn;
};

// Draws both plans, the cap's first, the column boxes last; `bars` 16 draws the eight
// in-between bars too (any other count draws the corner and mid-side bars only).
void DrawOnePilePlans(Surface& s, const OnePilePlans& plans, int bars);

// The screen's plans (centres (8150, 2300) and (10250, 2300), white outlines, light
// magenta steel) with the column boxes of the cap's column case.
OnePilePlans ScreenOnePilePlans(ColumnShape shape);

}  // namespace dorvek
