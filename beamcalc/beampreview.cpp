/*
 * Lays out and draws the beam-shape dialog's schematic. LayBeamPreview turns a type and a span
 * count into rows and segments in frame units without drawing anything; PlotBeamPreview draws that
 * layout and returns where the length boxes go, leaving the caller to place them. An invalid type
 * gives an empty layout, which draws nothing and yields no boxes.
 */
#include "beamcalc/beampreview.h"

#include "beamcalc/beammodel.h"
#include "common/numtext.h"

namespace dorvek::beam {

PreviewLayout LayBeamPreview(int beamType, int n) {
    PreviewLayout lay;
    SpanRange used;
    // An invalid type returns an empty layout.
    if (!SpansInUse(beamType, n, used)) return lay;
    const bool left = used.first == 0;
    const bool twoRows = n > 10;
    if (!twoRows) {
        double parts = 0;
        // Interior spans count 4 parts and overhangs 2: type 4 with n = 3 gives 2 + 12 + 2 = 16
        // parts of 5, so the widths are 10, 20, 20, 20, 10 and fill 0..80.
        for (int k = used.first; k <= used.last; ++k) parts += k == 0 || k == n + 1 ? 2 : 4;
        lay.rows.push_back({40, 80, {}});
        double x = 0;
        const double part = 80 / parts;
        for (int k = used.first; k <= used.last; ++k) {
            const double w = (k == 0 || k == n + 1 ? 2 : 4) * part;
            lay.segments.push_back({k, 0, x, x + w});
            x += w;
        }
    } else {
        // Upper row: up to span 10, parts of 80/40, or 80/42 with the left overhang.
        // Lower row: the rest, 80/40 only without any overhang.
        const double upperPart = 80.0 / (left ? 42 : 40);
        // Type 1 is the only type without an overhang.
        const double lowerPart = 80.0 / (beamType == 1 ? 40 : 42);
        lay.rows.push_back({53, 80, {}});
        // The lower row's line end is set once its last segment is known; the tick at 0 marks its
        // left end, since span 10's right-end tick belongs to the upper row.
        lay.rows.push_back({30, 0, {0}});
        double x = 0;
        for (int k = used.first; k <= used.last; ++k) {
            // Span 11 starts the lower row at x = 0.
            if (k == 11) x = 0;
            const int row = k <= 10 ? 0 : 1;
            const double w = (k == 0 || k == n + 1 ? 2 : 4) * (row == 0 ? upperPart : lowerPart);
            lay.segments.push_back({k, row, x, x + w});
            x += w;
        }
        lay.rows[1].lineEnd = lay.segments.back().x1;
    }
    // Ticks at the left end of span 1 and the right end of every interior span.
    for (const PreviewSegment& s : lay.segments) {
        // Span 1's left end is the first support, which the right-end ticks below do not cover.
        if (s.span == 1) lay.rows[s.row].ticks.push_back(s.x0);
        // Overhang ends get no tick of their own; their support is ticked through the adjoining
        // interior span.
        if (s.span >= 1 && s.span <= n) lay.rows[s.row].ticks.push_back(s.x1);
    }
    return lay;
}

std::vector<LengthBox> PlotBeamPreview(Surface& s, const PreviewLayout& lay, int n, double boxWidth,
                                       double boxHeight) {
    // The frame is set and the surface cleared on each call, so a redraw replaces the previous
    // schematic.
    s.setWorld(kPreviewLeft, kPreviewTop, kPreviewRight, kPreviewBottom);
    s.clear();
    s.setTextColour(Palette::Black);
    for (const PreviewRow& row : lay.rows) {
        s.line(0, row.y, row.lineEnd, row.y, Palette::Black);
        for (double x : row.ticks) s.line(x, row.y - 0.5, x, row.y - 5.5, Palette::Black);
    }
    std::vector<LengthBox> boxes;
    for (const PreviewSegment& seg : lay.segments) {
        const PreviewRow& row = lay.rows[static_cast<size_t>(seg.row)];
        const std::string label = numberText(seg.span);
        // The index is centred on its segment and stands on the beam line.
        s.textAt(seg.x0 + (seg.x1 - seg.x0 - s.textWidth(label)) / 2, row.y + s.textHeight(label), label);
        const bool overhang = seg.span == 0 || seg.span == n + 1;
        // The box is centred on the segment with its top one box height below the tick bottoms at
        // y - 5.5.
        boxes.push_back({seg.span, seg.x0 + (seg.x1 - seg.x0 - boxWidth) / 2, row.y - 5.5 - boxHeight,
                         overhang ? "2.000" : "4.000"});
    }
    return boxes;
}

}  // namespace dorvek::beam
