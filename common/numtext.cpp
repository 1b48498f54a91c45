#include "common/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/runerror.h"

namespace dorvek {

namespace {

bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

double readRadix(const std::string& s, std::size_t pos, int radix) {
    uint64_t v = 0;
    for (; pos < s.size(); ++pos) {
        const char c = s[pos];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (radix == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else break;
        if (d >= radix) break;
        v = v * static_cast<uint64_t>(radix) + static_cast<uint64_t>(d);
        if (v > 0xFFFFFFFFull) raiseRunError(RunErrorKind::Overflow, "overflow");
    }
    if (v <= 0xFFFFull) return static_cast<int16_t>(static_cast<uint16_t>(v));
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

}  // namespace

double readLeadingNumber(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!isSkipped(c)) s.push_back(c);

    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') return readRadix(s, 2, 16);
        if (s[1] == 'O' || s[1] == 'o') return readRadix(s, 2, 8);
        return 0.0;
    }

    std::string num;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
    bool digits = false;
    while (i < s.size() && isDigit(s[i])) { num.push_back(s[i++]); digits = true; }
    if (i < s.size() && s[i] == '.') {
        num.push_back(s[i++]);
        while (i < s.size() && isDigit(s[i])) { num.push_back(s[i++]); digits = true; }
    }
    if (!digits) return 0.0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
        bool expDigits = false;
        while (j < s.size() && isDigit(s[j])) { exp.push_back(s[j++]); expDigits = true; }
        if (expDigits) num += exp;
    }
    // from_chars takes no leading '+'; it is also locale independent.
    const char* first = num.data();
    if (*first == '+') ++first;
    double value = 0.0;
    const auto res = std::from_chars(first, num.data() + num.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is an error as for any typed constant.
        const std::string digitsOnly(first, static_cast<std::size_t>(num.data() + num.size() - first));
        const double probe = std::strtod(digitsOnly.c_str(), nullptr);
        if (std::isinf(probe)) raiseRunError(RunErrorKind::Overflow, "overflow");
        return 0.0;
    }
    if (res.ec != std::errc()) return 0.0;
    return value;
}

std::optional<double> readWholeNumber(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && isSkipped(text[b])) ++b;
    while (e > b && isSkipped(text[e - 1])) --e;
    const std::string_view t = text.substr(b, e - b);
    std::size_t i = 0;
    auto digitsFrom = [&] {
        const std::size_t start = i;
        while (i < t.size() && isDigit(t[i])) ++i;
        return i > start;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool digits = digitsFrom();
    if (i < t.size() && t[i] == '.') {
        ++i;
        digits = digitsFrom() || digits;
    }
    if (!digits) return std::nullopt;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!digitsFrom()) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    return readLeadingNumber(t);
}

namespace {

constexpr double kPowersOfTen[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};

// The value's size in whole units of the last place of `decimals` (0..6) decimals, halves
// rounded up, where that is sure: a finite value of fewer than 1e14 units, not within
// reach of a half of a unit. There, writing the value to 15 significant digits first (as
// formatFixed does) could round it the other way: 15 digits move it by less than 5e-15
// of itself.
std::optional<double> unitsOfLastPlace(double value, int decimals) {
    if (decimals < 0 || decimals > 6 || !std::isfinite(value)) return std::nullopt;
    const double s = std::fabs(value) * kPowersOfTen[decimals];
    if (s >= 1e14) return std::nullopt;
    const double whole = std::floor(s);
    const double frac = s - whole;  // exact for these magnitudes
    if (std::fabs(frac - 0.5) <= 1e-12 * (s + 1.0)) return std::nullopt;
    return frac > 0.5 ? whole + 1.0 : whole;
}

// formatFixed without going through the 15 digits in text, for the values a table shows
// (where unitsOfLastPlace is sure). The text is written to the end of `buf`; its first
// character is returned, or nullptr otherwise.
char* formatFixedFast(double value, int decimals, char (&buf)[32]) {
    const std::optional<double> units = unitsOfLastPlace(value, decimals);
    if (!units) return nullptr;
    uint64_t k = static_cast<uint64_t>(*units);
    // Written from the last digit backwards: at least one digit before the point.
    char* p = buf + sizeof buf;
    const bool zero = k == 0;
    for (int place = 0; k != 0 || place <= decimals; ++place) {
        if (place == decimals && decimals > 0) *--p = '.';
        *--p = static_cast<char>('0' + k % 10);
        k /= 10;
    }
    if (value < 0 && !zero) *--p = '-';
    return p;
}

}  // namespace

std::string formatFixed(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    char fast[32];
    if (const char* p = formatFixedFast(value, decimals, fast))
        return std::string(p, static_cast<std::size_t>(fast + sizeof fast - p));
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    const bool negative = std::signbit(value);
    // 15 significant digits: d.dddddddddddddde+XX
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    std::vector<int> digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (isDigit(*p)) digits.push_back(*p - '0');
    const int exponent = std::atoi(p + 1);
    // digits[0] has place value 10^exponent. Keep places down to 10^-decimals.
    const int keep = exponent + 1 + decimals;  // digits of `digits` that are kept
    std::vector<int> kept;  // the kept digits, most significant first
    int intDigits = exponent + 1;           // digits before the point among `kept`
    if (keep <= 0) {
        const bool up = keep == 0 && digits[0] >= 5;
        // The result is 0 or one unit of the last shown place.
        kept.assign(static_cast<std::size_t>(decimals) + 1, 0);
        if (up) kept.back() = 1;
        intDigits = 1;
    } else {
        for (int k = 0; k < keep; ++k) kept.push_back(k < 15 ? digits[static_cast<std::size_t>(k)] : 0);
        if (keep < 15 && digits[static_cast<std::size_t>(keep)] >= 5) {
            int k = keep - 1;
            for (; k >= 0; --k) {
                if (++kept[static_cast<std::size_t>(k)] < 10) break;
                kept[static_cast<std::size_t>(k)] = 0;
            }
            if (k < 0) { kept.insert(kept.begin(), 1); ++intDigits; }
        }
        if (intDigits <= 0) {  // value below 1: pad leading zeros to get "0.xx"
            kept.insert(kept.begin(), static_cast<std::size_t>(1 - intDigits), 0);
            intDigits = 1;
        }
    }
    std::string out;
    bool allZero = true;
    for (int d : kept) if (d != 0) allZero = false;
    if (negative && !allZero) out.push_back('-');
    for (std::size_t k = 0; k < kept.size(); ++k) {
        if (static_cast<int>(k) == intDigits) out.push_back('.');
        out.push_back(static_cast<char>('0' + kept[k]));
    }
    return out;
}

double readBackFixed(double value, int decimals) {
    if (std::fabs(value) < 1e6) {
        if (const std::optional<double> k = unitsOfLastPlace(value, decimals)) {
            // k / scale is the double nearest to the decimal text, as reading it gives.
            const double r = *k / kPowersOfTen[decimals];
            return value < 0 && *k != 0 ? -r : r;
        }
    }
    return readLeadingNumber(formatFixed(value, decimals));
}

namespace {

// The decimals a pattern of zeros asks for ("0" none, "0.000" three); -1 for any other.
int patternDecimals(std::string_view pattern) {
    if (pattern == "0") return 0;
    if (pattern.size() > 2 && pattern[0] == '0' && pattern[1] == '.' &&
        pattern.find_first_not_of('0', 2) == std::string_view::npos)
        return static_cast<int>(pattern.size()) - 2;
    return -1;
}

}  // namespace

std::string formatPattern(double value, std::string_view pattern) {
    if (const int decimals = patternDecimals(pattern); decimals >= 0) return formatFixed(value, decimals);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", value);
    return buf;
}

std::string singleText(float value) {
    if (value == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
    return buf;
}

std::string formatPatternSingle(float value, std::string_view pattern) {
    if (const int decimals = patternDecimals(pattern); decimals >= 0) return formatFixed(value, decimals);
    return singleText(value);
}

std::string numberText(long long value) { return std::to_string(value); }

std::string signedNumberText(long long value) { return (value < 0 ? "" : " ") + std::to_string(value); }

}  // namespace dorvek
