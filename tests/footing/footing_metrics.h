#pragma once
// Text metrics for the footing drawings and sheets that make hand-checked positions round:
// every code-page character 10 pixels wide; a line as many pixels high as the font has
// points, or 16 pixels for the small window font. In twips (15 per pixel) a character is
// 150 wide and "M" is 240 high at 16 pt or on screen, 210 at 14 pt, 150 at 10 pt.
#include "common/codepage.h"
#include "common/recording_surface.h"

namespace dorvek::test {

inline TextExtent FootingTestMetrics(const std::string& utf8, const FontSpec& font) {
    const double height = font.points >= 10 ? font.points : 16;
    return TextExtent{10.0 * cp874Length(utf8), height, 0.8 * height};
}

}  // namespace dorvek::test
