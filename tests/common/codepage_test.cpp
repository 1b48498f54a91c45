#include <gtest/gtest.h>

#include "common/codepage.h"

using namespace dorvek;

TEST(CodePage, ThaiTextRoundTripsThroughWindows874) {
    const std::string thai = "เกิดข้อผิดพลาด";
    const std::string bytes = utf8ToCp874(thai);
    EXPECT_EQ(bytes.size(), 14u);                           // one byte per character
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xE0);  // เ
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xA1);  // ก
    EXPECT_EQ(cp874ToUtf8(bytes), thai);
}

TEST(CodePage, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(utf8ToCp874(cp874ToUtf8(all)), all);
}

TEST(CodePage, PunctuationAndUnmappable) {
    EXPECT_EQ(utf8ToCp874("\u20AC\u2026\u2013"), "\x80\x85\x96");
    EXPECT_EQ(utf8ToCp874("a\u4E2Db"), "a?b");    // no Chinese in the code page
    EXPECT_EQ(utf8ToCp874("a\xFF" "b"), "a?b");  // malformed UTF-8
}

TEST(FixedText, CutAndPadCountCodePageCharacters) {
    EXPECT_EQ(fixedText("Noname", 8), "Noname  ");
    EXPECT_EQ(fixedText("abcdef", 3), "abc");
    EXPECT_EQ(fixedText("", 2), "  ");
    // Thai characters count one each, combining marks included.
    EXPECT_EQ(fixedText("ข้อมูล", 3), "ข้อ");
    EXPECT_EQ(cp874Length(fixedText("ข้อมูล", 10)), 10);
    EXPECT_EQ(fixedText(std::string(90, 'x'), 80), std::string(80, 'x'));
}

TEST(TrimmedText, DropsOnlyThePaddingOnTheRight) {
    EXPECT_EQ(trimmedText(fixedText("1st Floor Plan", 40)), "1st Floor Plan");
    EXPECT_EQ(trimmedText("  two  words   "), "  two  words");
    EXPECT_EQ(trimmedText(fixedText("ชั้นที่ ๒", 40)), "ชั้นที่ ๒");
    EXPECT_EQ(trimmedText(std::string(40, ' ')), "");
    EXPECT_EQ(trimmedText(""), "");
    // Trimmed when shown, padded when stored: the field comes back as it was.
    EXPECT_EQ(fixedText(trimmedText(fixedText("Noname", 40)), 40), fixedText("Noname", 40));
}
