#pragma once
// The beam check view without its window: one beam line of BeamLines drawn to scale
// with its node numbers, an arrow up under each support and an arrow down over each
// crossing line resting on it; the count of its supports with the hint that says
// whether it can be analysed; and the edit that turns a node carrying a crossing line
// into a support. Units: m on the drawing, twips for the window width.
#include <optional>
#include <string>

#include "common/prompt.h"
#include "common/surface.h"
#include "model/project.h"

namespace dorvek {

inline constexpr const char* kCaptionBeamCheck = "ตรวจสอบ B";
inline constexpr const char* kCaptionBeamCheckSection = " ขนาดหน้าตัด ";
inline constexpr const char* kHintSupportCount = "จำนวนฐานรองรับเท่ากับ ";
inline constexpr const char* kHintSupportsEnough = " , ใช้ได้";
inline constexpr const char* kHintSupportsTooFew =
    " , ต้องเปลี่ยนสถานะของจุดต่อให้เป็นฐานรองรับ อย่างน้อย 2 จุดต่อ";
inline constexpr const char* kAskMakeSupport = "เปลี่ยนเป็นฐานรองรับ";
inline constexpr const char* kSelectPrompt = "จำนวนคานตั้งแต่ B1-";
inline constexpr const char* kSelectTitle = "เลือกแสดง B ";

// How near the pointer must come to a node on the beam's top edge, in pixels.
inline constexpr int kNodeHitPixels = 4;

// What the view shows of one line: its direction and length, the window width and the
// world window (x along the beam from the first node, y up).
struct BeamCheckFrame {
    bool Vertical = false;  // the first and end node share X and differ in Y
    float Length = 0;       // L, m
    int WidthTwips = 6000;  // the window's height is three quarters of it
    float Left = -1, Top = 1.5f, Right = 1, Bottom = 0;  // m
    // The ordinate of the drawn beam's top edge: half the world window's height.
    float BeamTopY() const { return Top / 2; }
};

// The frame of line `line` of BeamLines: 12000 twips wide for L > 30 m, 10000 for
// 20 < L <= 30, 8000 for 10 < L <= 20, else 6000 (a line of no length too); the
// world window -1..L+1 across, 0..(L+2)*3/4 up.
BeamCheckFrame FindBeamFrame(const Project& p, int line);

// Where node position `pos` (1..NodeCount) of the line lies along the drawn beam, m:
// 0 for the first node, L for the last, the others their coordinate less the first's.
float PositionAlong(const BeamLine& l, const BeamCheckFrame& f, int pos);

struct BeamCheckPlot {
    int SupportCount = 0;
    std::string HintText;
    Rgb HintColour{0, 0, 0};  // pure blue with two supports or more, else pure red
};

// Clears the surface and draws line `line` of BeamLines in the world window of its
// frame (set by the caller): the beam, node numbers, support and resting-line arrows.
BeamCheckPlot PlotBeam(const Project& p, Surface& s, int line);

// The view's caption: "ตรวจสอบ B" n " ขนาดหน้าตัด " width " x " depth " m" with the
// section of the line's first section, each size "0.00". A section number outside the
// table of section types leaves the caption without the section.
std::string BeamCheckCaption(const Project& p, int line);

// The node position of the shown line the pointer at (x, y) m is on: within
// `tolerance` m of the beam's top edge across and of the node's place along it (the
// first node found in order along the line). 0 when it is on none.
int NodeAtPointer(const Project& p, int line, double x, double y, double tolerance);

// The edit mode at node position `pos` of the shown line: a crossing line resting there
// has its arrow drawn again in light red; the question "เปลี่ยนเป็นฐานรองรับ" (Yes, No,
// titled "B" and the line's number) is asked; Yes there reverses the node's crossing
// status (0 and 2) and makes the node a support of the line (a model change); the line
// is drawn again whatever the answer.
BeamCheckPlot AskSupportAt(Project& p, Prompt& prompt, Surface& s, int line, int pos);

// The line after `line`, the first after the last.
int16_t NextBeamLine(int line, int beamCount);
// The line the answer of the Select box names: the number rounded halves to even, below
// 1 taken as 1, above BeamCount as BeamCount. Raises RunError when the answer is no
// number (no answer from Cancel included) or lies beyond 16 bits.
int16_t SelectedBeamLine(const std::optional<std::string>& answer, int beamCount);

}  // namespace dorvek
