/*
 * Checks the conversions between numbers and text. readLeadingNumber reads the longest numeric
 * start of a text, skipping blanks, tabs and newlines inside it, taking D as well as E for the
 * exponent, and reading &H and &O prefixes as hexadecimal and octal. readWholeNumber accepts only
 * a whole, trimmed decimal number and otherwise returns nullopt. formatFixed rounds to 15
 * significant digits, then half away from zero, and readBackFixed must equal what that text reads
 * back as. The pattern formatters give fixed decimals for zero patterns and otherwise a general
 * form with 15 digits for doubles and 7 for singles. Values past the double range raise RunError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "common/numtext.h"
#include "common/runerror.h"
#include "tests/support/param_names.h"

using namespace dorvek;

namespace {

struct ReadCase {
    const char* text;
    double value;
};
class ReadLeadingNumber : public ::testing::TestWithParam<ReadCase> {};

}  // namespace
TEST_P(ReadLeadingNumber, ReadsTheLeadingNumericPart) {
    EXPECT_DOUBLE_EQ(readLeadingNumber(GetParam().text), GetParam().value) << GetParam().text;
}
// Examples from the table: "1 2 3" reads 123 but "\r12" reads 0, since CR is not skipped. "&HFFFF"
// is -1 and "&H10000" is 65536, so up to four hex digits read as signed 16-bit. "&O8" is 0, as 8
// is no octal digit. A dangling "1E" reads 1, and "1e-400" underflows to 0 without error.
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
        ReadCase{"\r12", 0}),
    dorvek::test::nameFrom(&ReadCase::text, "Text_"));

// Both a decimal exponent past the double range and a hex value of more than 32 bits raise.
TEST(ReadLeadingNumber, BeyondTheDoubleRangeIsAnOverflow) {
    EXPECT_THROW(readLeadingNumber("1e400"), RunError);
    EXPECT_THROW(readLeadingNumber("&H100000000"), RunError);
}

struct WholeCase {
    const char* text;
    std::optional<double> value;
};
class ReadWholeNumber : public ::testing::TestWithParam<WholeCase> {};
TEST_P(ReadWholeNumber, TheWholeTextIsOneNumber) {
    EXPECT_EQ(readWholeNumber(GetParam().text), GetParam().value) << GetParam().text;
}
// Blanks are allowed only around the number; hex, "inf", "nan" and "0x" forms give nullopt, while
// "1e-400" underflows to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadWholeNumber,
    ::testing::Values(WholeCase{"2", 2}, WholeCase{" 2.5 ", 2.5}, WholeCase{"\t-3\n", -3}, WholeCase{"+4", 4},
                      WholeCase{".5", 0.5}, WholeCase{"5.", 5}, WholeCase{"1E3", 1000}, WholeCase{"2d-1", 0.2},
                      WholeCase{"", std::nullopt}, WholeCase{"   ", std::nullopt}, WholeCase{"abc", std::nullopt},
                      WholeCase{"2b", std::nullopt}, WholeCase{"1 2", std::nullopt}, WholeCase{"-", std::nullopt},
                      WholeCase{".", std::nullopt}, WholeCase{"1E", std::nullopt}, WholeCase{"1E+", std::nullopt},
                      WholeCase{"--1", std::nullopt}, WholeCase{"&H10", std::nullopt},
                      WholeCase{"1.2.3", std::nullopt}, WholeCase{"inf", std::nullopt},
                      WholeCase{"nan", std::nullopt}, WholeCase{"0x10", std::nullopt}, WholeCase{"1e-400", 0.0}),
    dorvek::test::nameFrom(&WholeCase::text, "Text_"));

TEST(ReadWholeNumber, BeyondTheDoubleRangeIsAnOverflow) { EXPECT_THROW(readWholeNumber("1e400"), RunError); }

namespace {

struct FormatCase {
    double value;
    int decimals;
    const char* text;
};
class FormatFixed : public ::testing::TestWithParam<FormatCase> {};

}  // namespace
// 2.675 is stored a little below itself, but its 15-digit form is exactly 2.675, which then rounds
// away from zero to "2.68". A result that shows only zeros carries no minus sign: -0.004 gives
// "0.00", while -0.005 gives "-0.01".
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
        FormatCase{0.05, 2, "0.05"}, FormatCase{-0.05, 1, "-0.1"}, FormatCase{3.0, 1, "3.0"}),
    [](const ::testing::TestParamInfo<FormatCase>& i) {
        return dorvek::test::numberName(i.param.value) + "_in_" + std::to_string(i.param.decimals) + "_decimals";
    });

// Writing with a format and reading the text back: the text's answer, also where the
// value sits a hair above or below a half and where 15 digits round it onto one.
TEST(ReadBackFixed, GivesWhatTheTextReadsBack) {
    // Sums such as 0.3f + 0.05 start from a 32-bit value and land just off a half; the nextafter
    // pair sits one step either side of 0.35.
    std::vector<double> values = {0.25 + 0.05, 2.0 + 0.05, 0.3f + 0.05, 0.31 + 0.05, 1.23f + 0.05,
                                  1.05, 0.35, 0.45, 2.675, 1.005, 0.095, 9.995, -0.05, -0.04, -12.35,
                                  0.15000000000000002, 0.14999999999999999, 1234.5, 999999.95, 2e6 + 0.05,
                                  std::nextafter(0.35, 1.0), std::nextafter(0.35, 0.0), 1e-20, 0.0, -0.0};
    // A spread of values, many of them near a half of the last place.
    uint64_t seed = 88172645463325252ull;
    // The xorshift64 seed is fixed, so each run draws the same values.
    for (int i = 0; i < 5000; ++i) {
        seed ^= seed << 13, seed ^= seed >> 7, seed ^= seed << 17;
        // seed % 2000000 / 1000 - 1000 gives thousandths from -1000.000 to 999.999; adding 0.0005
        // puts the value on a half at three decimals.
        const double base = static_cast<double>(seed % 2000000) / 1000.0 - 1000.0;
        values.push_back(base);
        values.push_back(base + 0.0005);
        values.push_back(static_cast<double>(static_cast<float>(base + 0.05)));
    }
    for (double v : values)
        for (int decimals = 0; decimals <= 3; ++decimals) {
            // The reference is the formatted text read back; readBackFixed must match it exactly,
            // including the sign of a zero result.
            const double text = readLeadingNumber(formatFixed(v, decimals));
            const double back = readBackFixed(v, decimals);
            ASSERT_EQ(back, text) << v << " with " << decimals;
            ASSERT_EQ(std::signbit(back), std::signbit(text)) << v << " with " << decimals;
        }
}

TEST(ReadBackFixed, OneDecimalCases) {
    EXPECT_EQ(readBackFixed(2.05, 1), 2.1);    // the half written as "2.1"
    EXPECT_EQ(readBackFixed(0.35, 1), 0.4);
    EXPECT_EQ(readBackFixed(0.3f + 0.05, 1), 0.4);  // 0.3 in 32 bits is a little above 0.3
    EXPECT_EQ(readBackFixed(0.34999, 1), 0.3);
    // An infinity reads back as 0.0.
    EXPECT_EQ(readBackFixed(std::numeric_limits<double>::infinity(), 1), 0.0);
}

namespace {

struct PatternCase {
    double value;
    const char* pattern;
    const char* text;
};
class FormatPattern : public ::testing::TestWithParam<PatternCase> {};

}  // namespace
// A single "0", or "0." followed by zeros, gives that many decimals: 8.71 in "0" is "9". Any other
// pattern, including "", "0." and "00", gives the general form with up to 15 significant digits,
// so 2.323f widened to double shows "2.32299995422363".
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
                      PatternCase{3.5, "0.", "3.5"}, PatternCase{3.5, "00", "3.5"}),
    [](const ::testing::TestParamInfo<PatternCase>& i) {
        return dorvek::test::numberName(i.param.value) + "_as_" + dorvek::test::textName(i.param.pattern);
    });

// numberText puts no blank before a non-negative number, while signedNumberText keeps a blank in
// the sign position.
TEST(NumberText, NoLeadingBlank) {
    EXPECT_EQ(numberText(12), "12");
    EXPECT_EQ(numberText(-3), "-3");
}

TEST(NumberText, SignPositionBlankOnlyWhenNotNegative) {
    EXPECT_EQ(signedNumberText(12), " 12");
    EXPECT_EQ(signedNumberText(0), " 0");
    EXPECT_EQ(signedNumberText(-3), "-3");
}

struct SingleCase {
    float value;
    const char* pattern;
    const char* text;
};
class FormatPatternSingle : public ::testing::TestWithParam<SingleCase> {};
// The general form of a float shows at most 7 significant digits, with a two-digit exponent past
// that range (1E-05, 1.234568E+07); -0.0f shows "0", and singleText must equal the empty pattern.
TEST_P(FormatPatternSingle, GeneralFormOfAThirtyTwoBitValueHasSevenDigits) {
    EXPECT_EQ(formatPatternSingle(GetParam().value, GetParam().pattern), GetParam().text)
        << GetParam().value << " in \"" << GetParam().pattern << '"';
    if (*GetParam().pattern == '\0') {
        EXPECT_EQ(singleText(GetParam().value), GetParam().text);
    }
}
INSTANTIATE_TEST_SUITE_P(
    Table, FormatPatternSingle,
    ::testing::Values(SingleCase{2.5f, "", "2.5"}, SingleCase{7, "", "7"}, SingleCase{0.1f, "", "0.1"},
                      SingleCase{2.323f, "", "2.323"}, SingleCase{8.710094f, "", "8.710094"},
                      SingleCase{-3.25f, "", "-3.25"}, SingleCase{-0.0f, "", "0"}, SingleCase{0.0001f, "", "0.0001"},
                      SingleCase{0.00001f, "", "1E-05"}, SingleCase{1234567, "", "1234567"},
                      SingleCase{12345678, "", "1.234568E+07"}, SingleCase{2.323f, "0.000", "2.323"},
                      SingleCase{0.3479f, "0.000", "0.348"}, SingleCase{4.493f, "0.00", "4.49"},
                      SingleCase{12.5f, "0", "13"}, SingleCase{1.2f, "0.000", "1.200"}),
    [](const ::testing::TestParamInfo<SingleCase>& i) {
        return dorvek::test::numberName(i.param.value) + "_as_" + dorvek::test::textName(i.param.pattern);
    });

// Values a little off a whole number of the last place shown, built from that number:
// the text is known without formatting anything. Table sizes and spans of every scale.
TEST(FormatFixed, ValuesOffTheHalfShowTheNearestLastPlace) {
    // Builds value = ±(n + f) / 10^d, with f a fraction of the last place, and predicts the text
    // directly: d = 2, n = 5 and f = 0.7 give 0.057, shown 6, padded to "006" and then "0.06".
    uint64_t seed = 0x9E3779B97F4A7C15ull;
    auto next = [&seed] {
        seed ^= seed << 13, seed ^= seed >> 7, seed ^= seed << 17;
        return seed;
    };
    for (int i = 0; i < 20000; ++i) {
        const int decimals = static_cast<int>(next() % 4);
        const long long n = static_cast<long long>(next() % 10000000);
        // A fraction of the last place at least 0.001 away from a half.
        double f = static_cast<double>(next() % 1000) / 1000.0;
        // Fractions within 0.001 of a half are replaced by 0.25, because the prediction below
        // knows no rounding rule for halves.
        if (std::fabs(f - 0.5) < 0.001) f = 0.25;
        const bool negative = next() % 2 == 0;
        const double scale = std::pow(10.0, decimals);
        const double value = (negative ? -1 : 1) * (static_cast<double>(n) + f) / scale;
        const long long shown = f > 0.5 ? n + 1 : n;
        std::string digits = std::to_string(shown);
        if (decimals > 0) {
            // Pads with zeros to decimals + 1 digits, so at least one digit stands before the
            // point.
            if (digits.size() <= static_cast<std::size_t>(decimals))
                digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
            digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
        }
        // The minus sign goes only where the shown digits are not all zero, matching -0.004
        // written as "0.00".
        const std::string expected = (negative && shown != 0 ? "-" : "") + digits;
        ASSERT_EQ(formatFixed(value, decimals), expected) << value << " with " << decimals;
    }
}
