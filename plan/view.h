#pragma once
// The view state of the plan and its rules: the window the canvas shows, zoom, the
// normal view and panning by the scroll bars. Edges in m, y up.
#include <cstdint>

#include "plan/frame_rules.h"

namespace dorvek {

// Which layers the full redraw draws (the numbers are those of the Graphic menu's items).
enum class PlanViewKind : uint8_t {
    None = 0,
    All = 1,         // every input layer
    Nodes = 2,
    Slabs = 3,
    Beams = 4,
    LineLoads = 5,   // wall loads along the beam lines
    PointLoads = 6,
    Plan = 7,        // beam plan with dimensions
    Reaction = 8,    // column loads of the last run
    Footing = 9,     // footing plan of the last run
};

enum GridStyleKind : uint8_t { kGridDots = 0, kGridLines = 1 };

// A scroll bar as the window sets it up: Min is the value at the left or top end, so the
// vertical bar runs from the high y at the top (Min > Max there).
struct ScrollBarSetting {
    int16_t Min = 0;
    int16_t Max = 0;
    int16_t Value = 0;
    bool operator==(const ScrollBarSetting&) const = default;
};

struct PlanViewState {
    WindowEdges DisplayFrame;  // as entered in the display-frame dialog
    WindowEdges ViewWindow;    // the world window the canvas shows now
    WindowEdges NormalWindow;  // what the normal view restores
    PlanViewKind PlanView = PlanViewKind::None;
    uint8_t GridStyle = kGridLines;
    // Slab-corner picking: on, and the number of slabs it was started for.
    bool SlabPickMode = false;
    int16_t SlabPickCount = 0;
    // Ranges fixed at start-up; the values last seen tell the direction of a pan step.
    ScrollBarSetting HScroll;
    ScrollBarSetting VScroll;
    int16_t HScrollLast = 0;
    int16_t VScrollLast = 0;
};

// Start-up: frame, view and normal window -6..18 x -4..14, the scroll bars set from the
// view window, line grid, no layers, no slab picking.
PlanViewState StartUpViewState();

// One metre in from the left and right and one up from the bottom, the top by the 4:3
// rule. A step that would leave a width of 1 m or less is refused: the window keeps its
// edges and only its top is set by the rule; returns false then.
bool ZoomIn(WindowEdges& view);
// One metre out to the left, right and bottom, the top by the 4:3 rule.
void ZoomOut(WindowEdges& view);
// The view window becomes the normal window (the scroll values are kept).
void NormalView(PlanViewState& v);

// The window the canvas shows: the view window's left, right and bottom, and the top that
// makes a metre across as long as a metre up on a canvas of this size (pixels):
// top = bottom + width x canvas height / canvas width. A canvas without area shows the
// view window as it is.
WindowEdges ShownWindow(const WindowEdges& view, int canvasWidthPx, int canvasHeightPx);

// Pan steps of the scroll bars: a value above the last one moves the window one metre
// right (up for the vertical bar), a lower one one metre left (down). A value equal to
// the last one moves nothing and returns false.
bool PanHorizontal(PlanViewState& v, int value);
bool PanVertical(PlanViewState& v, int value);

}  // namespace dorvek
