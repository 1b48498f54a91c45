#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include "beamcalc/cursoricons.h"

using namespace dorvek::beam;

namespace {

uint32_t le32(const std::string& b, size_t at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 | static_cast<uint8_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
unsigned le16(const std::string& b, size_t at) { return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8; }

}  // namespace

TEST(CursorIcons, IconFileLayout) {
    CursorPicture p;
    p.argb[0] = 0xFF112233;                 // top-left: opaque
    p.argb[31 * 32 + 7] = 0x80FFFFFF;       // bottom row, x = 7: half transparent
    const std::string b = IcoFileBytes(p);
    ASSERT_EQ(b.size(), 6u + 16 + 40 + 4096 + 128);
    EXPECT_EQ(le16(b, 0), 0u);
    EXPECT_EQ(le16(b, 2), 1u);   // icon
    EXPECT_EQ(le16(b, 4), 1u);   // one image
    EXPECT_EQ(static_cast<uint8_t>(b[6]), 32);
    EXPECT_EQ(static_cast<uint8_t>(b[7]), 32);
    EXPECT_EQ(le16(b, 10), 1u);
    EXPECT_EQ(le16(b, 12), 32u);
    EXPECT_EQ(le32(b, 14), 40u + 4096 + 128);
    EXPECT_EQ(le32(b, 18), 22u);
    EXPECT_EQ(le32(b, 22), 40u);
    EXPECT_EQ(le32(b, 26), 32u);
    EXPECT_EQ(le32(b, 30), 64u);  // image and mask
    // Pixels bottom row first, BGRA: the bottom row's x = 7 is the 8th pixel stored.
    EXPECT_EQ(le32(b, 62 + 7 * 4), 0x80FFFFFFu);
    EXPECT_EQ(le32(b, 62 + (31 * 32) * 4), 0xFF112233u);
    // Mask, bottom row first: a set bit is transparent; x = 7 of the bottom row shows.
    EXPECT_EQ(static_cast<uint8_t>(b[62 + 4096]), 0xFE);
    EXPECT_EQ(static_cast<uint8_t>(b[62 + 4096 + 31 * 4]), 0x7F);
}

TEST(CursorIcons, ReadBackAsDrawnWithTheArrowTipAtTheCentre) {
    for (const CursorPicture& p : {UniformLoadCursor(), PointLoadCursor()}) {
        const std::string bytes = IcoFileBytes(p);
        const QImage img = QImage::fromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), "ICO")
                               .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(img.size(), QSize(32, 32));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) ASSERT_EQ(img.pixel(x, y), p.at(x, y)) << x << "," << y;
        // Black ink at the tip, the hot spot of a pointer taken from an icon; some of the
        // picture transparent.
        EXPECT_EQ(p.at(16, 16), 0xFF000000u);
        EXPECT_EQ(p.at(0, 31) >> 24, 0u);
    }
    EXPECT_NE(UniformLoadCursor().argb, PointLoadCursor().argb);
}
