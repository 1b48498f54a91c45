/*
 * Implements the checked operations: each tests its inputs or result and calls raiseRunError with
 * Overflow, DivisionByZero or InvalidCall instead of passing on an infinity, a NaN or an
 * out-of-range integer. The integer conversions share one helper that rounds halves to even before
 * testing the range.
 */
#include "common/checked.h"

#include <cfloat>
#include <cmath>

#include "common/runerror.h"

namespace dorvek {

double finite(double x) {
    if (!std::isfinite(x)) raiseRunError(RunErrorKind::Overflow, "overflow");
    return x;
}

double cdiv(double a, double b) {
    if (b == 0.0) raiseRunError(RunErrorKind::DivisionByZero, "division by zero");
    return finite(a / b);
}

double csqrt(double x) {
    // NaN is tested apart because NaN < 0 is false; -0.0 passes and gives -0.0.
    if (std::isnan(x) || x < 0.0) raiseRunError(RunErrorKind::InvalidCall, "square root of a negative value");
    return finite(std::sqrt(x));
}

double cpow(double x, double y) {
    if (std::isnan(x) || std::isnan(y)) raiseRunError(RunErrorKind::InvalidCall, "invalid power");
    // Checks run in order: NaN, then 0 to a negative power, then a fractional power of a negative
    // base, so cpow(-8, 1.0/3) raises InvalidCall while cpow(-2, 3) gives -8.
    if (x == 0.0 && y < 0.0) raiseRunError(RunErrorKind::DivisionByZero, "division by zero");
    if (x < 0.0 && y != std::floor(y)) raiseRunError(RunErrorKind::InvalidCall, "invalid power");
    return finite(std::pow(x, y));
}

double roundHalfEven(double x) {
    if (!std::isfinite(x)) return x;
    return std::nearbyint(x);  // the default rounding mode rounds halves to even
}

namespace {
double roundedInRange(double x, double lo, double hi) {
    if (!std::isfinite(x)) raiseRunError(RunErrorKind::Overflow, "overflow");
    const double r = roundHalfEven(x);
    // Range is tested after rounding: 32767.5 rounds to 32768 and raises, 32766.5 rounds to 32766,
    // and -32768.5 rounds to -32768 and passes.
    if (r < lo || r > hi) raiseRunError(RunErrorKind::Overflow, "overflow");
    return r;
}
}  // namespace

int16_t toInt16(double x) { return static_cast<int16_t>(roundedInRange(x, -32768.0, 32767.0)); }
int32_t toInt32(double x) {
    return static_cast<int32_t>(roundedInRange(x, -2147483648.0, 2147483647.0));
}
// -0.4 rounds to -0.0, which is not below 0, so it stores 0; 255.5 rounds to 256 and raises
// Overflow.
uint8_t toByte(double x) { return static_cast<uint8_t>(roundedInRange(x, 0.0, 255.0)); }

void raiseSingleOverflow() { raiseRunError(RunErrorKind::Overflow, "overflow"); }

long long intDiv(long long a, long long b) {
    if (b == 0) raiseRunError(RunErrorKind::DivisionByZero, "division by zero");
    // INT64_MIN / -1 has no 64-bit result, so it is stopped before dividing.
    if (b == -1 && a == INT64_MIN) raiseRunError(RunErrorKind::Overflow, "overflow");
    return a / b;  // C++ division truncates toward zero
}

namespace {
int16_t int16OrOverflow(long long r) {
    if (r < -32768 || r > 32767) raiseRunError(RunErrorKind::Overflow, "overflow");
    return static_cast<int16_t>(r);
}
}  // namespace

int16_t addInt16(long long a, long long b) { return int16OrOverflow(a + b); }
int16_t mulInt16(long long a, long long b) {
    // Bounding each factor to ±40,000 first keeps the product well inside long long; a factor
    // beyond that raises Overflow even when the other factor is zero.
    if (a > 40000 || a < -40000 || b > 40000 || b < -40000) raiseRunError(RunErrorKind::Overflow, "overflow");
    return int16OrOverflow(a * b);
}

}  // namespace dorvek
