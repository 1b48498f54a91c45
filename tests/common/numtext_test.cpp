#include <gtest/gtest.h>

#include "common/numtext.h"
#include "common/runerror.h"

using namespace dorvek;

struct ReadCase {
    const char* text;
    double value;
};
class ReadLeadingNumber : public ::testing::TestWithParam<ReadCase> {};
TEST_P(ReadLeadingNumber, ReadsTheLeadingNumericPart) {
    EXPECT_DOUBLE_EQ(readLeadingNumber(GetParam().text), GetParam().value) << GetParam().text;
}
INSTANTIATE_TEST_SUITE_P(
    Table, ReadLeadingNumber,
    ::testing::Values(
        ReadCase{"", 0}, ReadCase{"abc", 0}, ReadCase{"-", 0}, ReadCase{".", 0}, ReadCase{"+", 0},
        ReadCase{"12", 12}, ReadCase{"12.5", 12.5}, ReadCase{"  12", 12}, ReadCase{"1 2 3", 123},
        ReadCase{"1\t2\n3", 123}, ReadCase{"12abc", 12}, ReadCase{"12.5.6", 12.5},
        ReadCase{"-3.25", -3.25}, ReadCase{"+4", 4}, ReadCase{"- 4", -4}, ReadCase{".5", 0.5},
        ReadCase{"5.", 5}, ReadCase{"1E3", 1000}, ReadCase{"1e-2", 0.01}, ReadCase{"2D2", 200},
        ReadCase{"2d+1", 20}, ReadCase{"1E", 1}, ReadCase{"1E+", 1}, ReadCase{"1Ex", 1},
        ReadCase{"1 E 2", 100}, ReadCase{"&H10", 16}, ReadCase{"&hff", 255}, ReadCase{"&HFFFF", -1},
        ReadCase{"&H8000", -32768}, ReadCase{"&H10000", 65536}, ReadCase{"&HFFFFFFFF", -1},
        ReadCase{"&O17", 15}, ReadCase{"&o777", 511}, ReadCase{"&O8", 0}, ReadCase{"&Hzz", 0},
        ReadCase{"&X1", 0}, ReadCase{"--1", 0}, ReadCase{"1e-400", 0}, ReadCase{"0.0001", 0.0001},
        ReadCase{"\r12", 0}));

TEST(ReadLeadingNumber, BeyondTheDoubleRangeIsAnOverflow) {
    EXPECT_THROW(readLeadingNumber("1e400"), RunError);
    EXPECT_THROW(readLeadingNumber("&H100000000"), RunError);
}

struct FormatCase {
    double value;
    int decimals;
    const char* text;
};
class FormatFixed : public ::testing::TestWithParam<FormatCase> {};
TEST_P(FormatFixed, FifteenDigitsThenHalfAwayFromZero) {
    EXPECT_EQ(formatFixed(GetParam().value, GetParam().decimals), GetParam().text)
        << GetParam().value << " with " << GetParam().decimals;
}
INSTANTIATE_TEST_SUITE_P(
    Table, FormatFixed,
    ::testing::Values(
        FormatCase{0, 0, "0"}, FormatCase{0, 3, "0.000"}, FormatCase{0.5, 0, "1"}, FormatCase{1.5, 0, "2"},
        FormatCase{2.5, 0, "3"}, FormatCase{-2.5, 0, "-3"}, FormatCase{-0.4, 0, "0"},
        FormatCase{-0.0, 2, "0.00"}, FormatCase{-0.004, 2, "0.00"}, FormatCase{-0.005, 2, "-0.01"},
        FormatCase{0.0004, 3, "0.000"}, FormatCase{0.0005, 3, "0.001"}, FormatCase{2.675, 2, "2.68"},
        FormatCase{1.005, 2, "1.01"}, FormatCase{0.095, 2, "0.10"}, FormatCase{9.995, 2, "10.00"},
        FormatCase{99.95, 1, "100.0"}, FormatCase{12.345, 1, "12.3"}, FormatCase{-12.35, 1, "-12.4"},
        FormatCase{1234567.891, 2, "1234567.89"}, FormatCase{0.1 + 0.2, 3, "0.300"},
        FormatCase{64.875, 2, "64.88"}, FormatCase{1e20, 0, "100000000000000000000"},
        FormatCase{0.05, 2, "0.05"}, FormatCase{-0.05, 1, "-0.1"}, FormatCase{3.0, 1, "3.0"}));

struct PatternCase {
    double value;
    const char* pattern;
    const char* text;
};
class FormatPattern : public ::testing::TestWithParam<PatternCase> {};
TEST_P(FormatPattern, ZerosGiveTheDecimalsAnythingElseTheGeneralForm) {
    EXPECT_EQ(formatPattern(GetParam().value, GetParam().pattern), GetParam().text)
        << GetParam().value << " in \"" << GetParam().pattern << '"';
}
INSTANTIATE_TEST_SUITE_P(
    Table, FormatPattern,
    ::testing::Values(PatternCase{240, "0.00", "240.00"}, PatternCase{8.71, "0", "9"},
                      PatternCase{0.4371f, "0.00", "0.44"}, PatternCase{2.323f, "0.000", "2.323"},
                      PatternCase{0.025f, "0.000", "0.025"}, PatternCase{0.5, "", "0.5"},
                      PatternCase{1200, "", "1200"}, PatternCase{2.323f, "", "2.32299995422363"},
                      PatternCase{3.5, "0.", "3.5"}, PatternCase{3.5, "00", "3.5"}));

TEST(NumberText, NoLeadingBlank) {
    EXPECT_EQ(numberText(12), "12");
    EXPECT_EQ(numberText(-3), "-3");
}
