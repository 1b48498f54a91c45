/*
 * Checks the arithmetic and conversion helpers that raise a RunError of a given kind instead of
 * returning an infinity, NaN or wrapped value. It covers division, square root, power, conversion
 * to 16-bit, byte and single, integer division, and 16-bit addition. Rounding to integers is
 * half-to-even, and toInt16 must agree with roundHalfEven wherever the result fits. kindOf runs a
 * callable and reports the kind it raised.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "common/checked.h"
#include "common/runerror.h"
#include "tests/support/param_names.h"

using namespace dorvek;

namespace {
// Returns the kind of the RunError that f throws; if f returns normally, ADD_FAILURE already fails
// the test, whatever the caller then compares.
RunErrorKind kindOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const RunError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "no error raised";
    return RunErrorKind::BadData;
}
}  // namespace

TEST(Checked, ErrorsAreRaisedNotProduced) {
    EXPECT_EQ(kindOf([] { cdiv(1, 0); }), RunErrorKind::DivisionByZero);
    EXPECT_EQ(kindOf([] { cdiv(0, 0); }), RunErrorKind::DivisionByZero);
    // The true quotient, 1e616, is past the double range, so it raises Overflow rather than giving
    // infinity.
    EXPECT_EQ(kindOf([] { cdiv(1e308, 1e-308); }), RunErrorKind::Overflow);
    EXPECT_EQ(kindOf([] { csqrt(-1); }), RunErrorKind::InvalidCall);
    EXPECT_EQ(kindOf([] { cpow(-8, 1.5); }), RunErrorKind::InvalidCall);
    EXPECT_EQ(kindOf([] { cpow(0, -1); }), RunErrorKind::DivisionByZero);
    // Rounding comes before the range check: 32767.5 goes half-to-even to 32768, one past the
    // 16-bit maximum.
    EXPECT_EQ(kindOf([] { toInt16(32767.5); }), RunErrorKind::Overflow);  // rounds to 32768
    EXPECT_EQ(kindOf([] { toInt16(-32769); }), RunErrorKind::Overflow);
    EXPECT_EQ(kindOf([] { toByte(-1); }), RunErrorKind::Overflow);
    // 255.5 rounds to the even 256, past the byte range; 254.5 below rounds down to 254 and fits.
    EXPECT_EQ(kindOf([] { toByte(255.5); }), RunErrorKind::Overflow);
    EXPECT_EQ(kindOf([] { toSingle(1e39); }), RunErrorKind::Overflow);
    // NaN has no integer value and is reported as Overflow.
    EXPECT_EQ(kindOf([] { toInt16(std::nan("")); }), RunErrorKind::Overflow);
    EXPECT_EQ(kindOf([] { intDiv(7, 0); }), RunErrorKind::DivisionByZero);
    EXPECT_EQ(kindOf([] { addInt16(32767, 1); }), RunErrorKind::Overflow);
}

TEST(Checked, ValuesInRange) {
    EXPECT_DOUBLE_EQ(cdiv(1, 4), 0.25);
    EXPECT_DOUBLE_EQ(csqrt(173), std::sqrt(173.0));
    EXPECT_DOUBLE_EQ(cpow(-2, 3), -8);
    EXPECT_DOUBLE_EQ(cpow(2.323, 1.5), std::pow(2.323, 1.5));
    EXPECT_EQ(toInt16(-32768.4), -32768);
    EXPECT_EQ(toByte(254.5), 254);
    EXPECT_EQ(toSingle(0.1), 0.1f);
}

namespace {

struct RoundCase {
    double in;
    double out;
};
class RoundHalfEven : public ::testing::TestWithParam<RoundCase> {};

}  // namespace
TEST_P(RoundHalfEven, HalvesGoToEven) {
    EXPECT_EQ(roundHalfEven(GetParam().in), GetParam().out);
    // toInt16 is checked only where the expected result fits 16 bits; every row in the table does.
    if (std::fabs(GetParam().out) <= 32767) {
        EXPECT_EQ(toInt16(GetParam().in), GetParam().out);
    }
}
INSTANTIATE_TEST_SUITE_P(Table, RoundHalfEven,
                         ::testing::Values(RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2},
                                           RoundCase{3.5, 4}, RoundCase{-0.5, 0}, RoundCase{-1.5, -2},
                                           RoundCase{-2.5, -2}, RoundCase{12.5, 12}, RoundCase{13.5, 14},
                                           RoundCase{2.4999, 2}, RoundCase{2.5001, 3}, RoundCase{-7.6, -8}),
                         [](const ::testing::TestParamInfo<RoundCase>& i) {
                             return test::numberName(i.param.in) + "_to_" + test::numberName(i.param.out);
                         });

// Truncates toward zero: -7 / 2 gives -3, not -4.
TEST(Checked, IntegerDivisionTruncatesTowardZero) {
    EXPECT_EQ(intDiv(7, 2), 3);
    EXPECT_EQ(intDiv(-7, 2), -3);
    EXPECT_EQ(intDiv(7, -2), -3);
    EXPECT_EQ(intDiv(-7, -2), 3);
}
