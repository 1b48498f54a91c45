#pragma once
// Checked arithmetic of the run: every condition that stops a run raises RunError
// instead of producing an infinity, a NaN or a wrapped integer.
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace dorvek {

// a / b in double; b == 0 raises DivisionByZero, an infinite or NaN quotient Overflow.
double cdiv(double a, double b);
// Square root; a negative argument raises InvalidCall.
double csqrt(double x);
// x ^ y as the run computes powers; a negative base with a fractional exponent or
// 0 raised to a negative power raises InvalidCall / DivisionByZero.
double cpow(double x, double y);
// Raises Overflow when x is infinite or NaN; returns x.
double finite(double x);

// Round to the nearest integer, halves to even (x.5 goes to the even neighbour).
double roundHalfEven(double x);

// Conversions with rounding halves to even; out of range or not finite raises Overflow.
int16_t toInt16(double x);
int32_t toInt32(double x);
uint8_t toByte(double x);
// Storing a computed double into a 32-bit real: beyond the float range (or not a
// number) raises Overflow. Inline, since a run stores millions of values.
[[noreturn]] void raiseSingleOverflow();
inline float toSingle(double x) {
    if (std::fabs(x) <= static_cast<double>(FLT_MAX)) [[likely]]
        return static_cast<float>(x);
    raiseSingleOverflow();
}

// Integer division truncating toward zero; b == 0 raises DivisionByZero.
long long intDiv(long long a, long long b);
// 16-bit integer arithmetic that raises Overflow where the result leaves -32768..32767.
int16_t addInt16(long long a, long long b);
int16_t mulInt16(long long a, long long b);

}  // namespace dorvek
