#pragma once
// The pointers of the two load modes, drawn for this program, and the icon files they
// are kept in beside the program ("uniformload.ico", "pointload.ico").
#include <cstdint>
#include <string>
#include <vector>

namespace dorvek::beam {

inline constexpr const char* kUniformLoadCursorFile = "uniformload.ico";
inline constexpr const char* kPointLoadCursorFile = "pointload.ico";

// A 32 x 32 picture, rows from the top, pixels 0xAARRGGBB (alpha 0 transparent). The
// tip of the load arrow, which points at the span, is at the centre (16, 16), where a
// pointer taken from an icon has its hot spot.
struct CursorPicture {
    static constexpr int kSize = 32;
    std::vector<uint32_t> argb = std::vector<uint32_t>(kSize * kSize, 0);
    uint32_t at(int x, int y) const { return argb[static_cast<size_t>(y * kSize + x)]; }
};

// A block of load arrows standing on a beam line.
CursorPicture UniformLoadCursor();
// One load arrow onto a beam line.
CursorPicture PointLoadCursor();

// The bytes of a Windows icon file holding the picture as one 32-bit image with its mask.
std::string IcoFileBytes(const CursorPicture& picture);
// Writes them; false when the file cannot be written.
bool WriteIcoFile(const std::string& path, const CursorPicture& picture);

}  // namespace dorvek::beam
