#include "beamcalc/cursoricons.h"

#include <cstdlib>
#include <fstream>

namespace dorvek::beam {

namespace {

constexpr uint32_t kInk = 0xFF000000;    // black
constexpr uint32_t kHalo = 0xFFFFFFFF;   // white rim, so the pointer shows on any ground
constexpr int kN = CursorPicture::kSize;

class Pen {
public:
    void dot(int x, int y) {
        if (x >= 0 && y >= 0 && x < kN && y < kN) ink_[static_cast<size_t>(y * kN + x)] = true;
    }
    void line(int x0, int y0, int x1, int y1) {
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            dot(x0, y0);
            if (x0 == x1 && y0 == y1) break;
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x0 += sx;
            if (e2 <= dx) err += dx, y0 += sy;
        }
    }
    // A downward arrow whose tip is at (x, tipY), its shaft from topY, its head `head`
    // pixels high and as wide either side.
    void arrowDown(int x, int topY, int tipY, int head) {
        line(x, topY, x, tipY);
        for (int k = 1; k <= head; ++k) line(x - k, tipY - k, x + k, tipY - k);
    }
    // The ink in black with a white rim one pixel wide around it.
    CursorPicture picture() const {
        CursorPicture p;
        for (int y = 0; y < kN; ++y)
            for (int x = 0; x < kN; ++x) {
                if (ink(x, y)) {
                    p.argb[static_cast<size_t>(y * kN + x)] = kInk;
                    continue;
                }
                bool near = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) near = near || ink(x + dx, y + dy);
                if (near) p.argb[static_cast<size_t>(y * kN + x)] = kHalo;
            }
        return p;
    }

private:
    bool ink(int x, int y) const { return x >= 0 && y >= 0 && x < kN && y < kN && ink_[static_cast<size_t>(y * kN + x)]; }
    std::vector<bool> ink_ = std::vector<bool>(kN * kN, false);
};

// The beam the load stands on: a line under the tip, across the picture.
void beamLine(Pen& pen) {
    pen.line(2, 18, 29, 18);
    pen.line(2, 19, 29, 19);
}

void put16(std::string& b, unsigned v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

}  // namespace

CursorPicture UniformLoadCursor() {
    Pen pen;
    // The load block from x 6 to 26 with three arrows under it down to the beam; the
    // middle one ends at the centre.
    pen.line(6, 3, 26, 3);
    pen.line(6, 7, 26, 7);
    pen.line(6, 3, 6, 7);
    pen.line(26, 3, 26, 7);
    for (int x = 6; x <= 26; x += 10) pen.arrowDown(x, 8, 16, 3);
    beamLine(pen);
    return pen.picture();
}

CursorPicture PointLoadCursor() {
    Pen pen;
    // A thick shaft with a wide head, its tip at the centre.
    pen.line(15, 1, 15, 10);
    pen.line(16, 1, 16, 10);
    pen.line(17, 1, 17, 10);
    pen.arrowDown(16, 10, 16, 6);
    beamLine(pen);
    return pen.picture();
}

std::string IcoFileBytes(const CursorPicture& picture) {
    constexpr uint32_t kHeader = 6 + 16;       // ICONDIR + one ICONDIRENTRY
    constexpr uint32_t kInfo = 40;             // BITMAPINFOHEADER
    constexpr uint32_t kPixels = kN * kN * 4;  // BGRA, bottom row first
    constexpr uint32_t kMaskRow = 4;           // 32 one-bit pixels
    constexpr uint32_t kMask = kMaskRow * kN;
    std::string b;
    put16(b, 0);  // reserved
    put16(b, 1);  // an icon
    put16(b, 1);  // one image
    b += static_cast<char>(kN);
    b += static_cast<char>(kN);
    b += '\0';    // no palette
    b += '\0';
    put16(b, 1);  // planes
    put16(b, 32); // bits per pixel
    put32(b, kInfo + kPixels + kMask);
    put32(b, kHeader);

    put32(b, kInfo);
    put32(b, kN);
    put32(b, 2 * kN);  // the colour image and the mask
    put16(b, 1);
    put16(b, 32);
    put32(b, 0);  // uncompressed
    put32(b, kPixels + kMask);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    for (int y = kN - 1; y >= 0; --y)
        for (int x = 0; x < kN; ++x) {
            const uint32_t p = picture.at(x, y);
            b += static_cast<char>(p & 0xFF);
            b += static_cast<char>((p >> 8) & 0xFF);
            b += static_cast<char>((p >> 16) & 0xFF);
            b += static_cast<char>(p >> 24);
        }
    // Mask: a set bit is a transparent pixel.
    for (int y = kN - 1; y >= 0; --y)
        for (int byte = 0; byte < static_cast<int>(kMaskRow); ++byte) {
            unsigned bits = 0;
            for (int bit = 0; bit < 8; ++bit)
                if ((picture.at(byte * 8 + bit, y) >> 24) == 0) bits |= 0x80u >> bit;
            b += static_cast<char>(bits);
        }
    return b;
}

bool WriteIcoFile(const std::string& path, const CursorPicture& picture) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = IcoFileBytes(picture);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace dorvek::beam
