#pragma once
// The horizontal band the beam diagrams share, and the rows of the window they stand in.
// Pixels, y from the top of the drawing surface.

namespace dorvek {

struct DiagramBand {
    int width = 0;      // the drawing surface, px
    int height = 0;
    int plotWidth = 0;  // 0.75 x width, rounded halves to even
    int plotLeft = 0;   // 0.05 x width, rounded the same way
    int plotRight = 0;  // plotLeft + plotWidth
};
DiagramBand BandOf(int width, int height);

inline constexpr int kBeamTop = 120;          // the free-body diagram's beam: 120..124
inline constexpr int kShearBaseline = 280;
inline constexpr int kZeroShearLine = 360;    // the zero-shear distance marker of a span
inline constexpr int kMomentBaseline = 440;
inline constexpr double kLargestOrdinate = 40;  // px of the largest stored shear or moment

}  // namespace dorvek
