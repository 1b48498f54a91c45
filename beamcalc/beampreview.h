#pragma once
// The schematic of the beam-shape dialog: the spans in use for a type and a count in a
// row (two rows beyond ten spans), with ticks at the supports and a length box under each
// span. Frame: x from -2 to 82, y from 63 at the top to 0 at the bottom.
#include <string>
#include <vector>

#include "common/surface.h"

namespace dorvek::beam {

inline constexpr double kPreviewLeft = -2, kPreviewRight = 82, kPreviewTop = 63, kPreviewBottom = 0;

struct PreviewSegment {
    int span;       // 0 the left overhang, 1..n, n + 1 the right overhang
    int row;        // 0 the upper (or only) row, 1 the lower
    double x0, x1;  // its ends
};

struct PreviewRow {
    double y;                   // the beam line
    double lineEnd;             // it runs from x = 0 to here
    std::vector<double> ticks;  // x of the support ticks, each from y - 0.5 down to y - 5.5
};

struct PreviewLayout {
    std::vector<PreviewRow> rows;
    std::vector<PreviewSegment> segments;
};

// The layout for beam type 1..4 and n spans 1..20: an interior span 4 parts wide, an
// overhang 2; one row filling 0..80 up to ten spans, else spans up to 10 on the upper
// row and the rest on the lower one.
PreviewLayout LayBeamPreview(int beamType, int n);

// A length box to show: its span, its top-left corner in the frame and its default text.
struct LengthBox {
    int span;
    double left, top;
    std::string text;  // "4.000" for an interior span, "2.000" for an overhang
};

// Clears the surface and draws the layout in the foreground colour (0): beam lines,
// ticks and the span indexes standing on the line; returns the length boxes, centred
// under their spans one box height below the ticks. Box sizes in frame units.
std::vector<LengthBox> PlotBeamPreview(Surface& s, const PreviewLayout& lay, int n, double boxWidth,
                                       double boxHeight);

}  // namespace dorvek::beam
