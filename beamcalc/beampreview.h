#pragma once
// The schematic of the beam-shape dialog: the spans in use for a type and a count in a
// row (two rows beyond ten spans), with ticks at the supports and a length box under each
// span. Frame: x from -2 to 82, y from 63 at the top to 0 at the bottom.
#include <string>
#include <vector>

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

}  // namespace dorvek::beam
