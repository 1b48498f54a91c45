#pragma once
// Numbers typed by the user and numbers shown to the user.
#include <optional>
#include <string>
#include <string_view>

namespace dorvek {

// The leading number of a typed text: blanks, tabs and line feeds anywhere are skipped;
// an optional sign, digits, one decimal point and an exponent (E or D) are read up to
// the first other character; &H / &O read a hexadecimal / octal integer (16-bit when it
// fits in four hex digits, else 32-bit, as typed constants are); no number gives 0.
// A value beyond the double range raises RunError (Overflow).
double readLeadingNumber(std::string_view text);

// A text taken as a number as a whole (an input box's answer): blanks before and after
// are allowed, the rest must be one decimal number as readLeadingNumber reads it.
// Nothing for an empty text or one with anything else in it ("2b", "1 2", "-").
// A value beyond the double range raises RunError (Overflow).
std::optional<double> readWholeNumber(std::string_view text);
// The value as text with a fixed number of decimals, as the formats "0", "0.0", "0.00"
// and "0.000": the value's 15 significant digits, rounded half away from zero at the
// last shown digit; a value that rounds to zero has no minus sign.
std::string formatFixed(double value, int decimals);

// The number read back from formatFixed(value, decimals) (0..6 decimals): what a value
// becomes when the program writes it with a format such as "0.0" and reads the text
// again. Equal to readLeadingNumber(formatFixed(value, decimals)), without the text where
// the digits leave no doubt. Not finite values read back as 0.
double readBackFixed(double value, int decimals);

// The value in a display pattern: "0" shows no decimals, "0." followed by n zeros shows n
// decimals, as formatFixed does. Any other pattern, the empty one of a pattern not yet
// set included, shows the general form: up to 15 significant digits, no trailing zeros.
std::string formatPattern(double value, std::string_view pattern);

// A 32-bit value in the general form, as a value of that width is shown when no pattern
// is given: at most 7 significant digits, no trailing zeros, the exponent form below
// 1E-04 and from 1E+07 ("2.5", "8.710094", "1E-05"); -0 shows as "0".
std::string singleText(float value);
// formatPattern for a 32-bit value: the decimal patterns as formatPattern, any other
// pattern (the empty one included) the general form of singleText.
std::string formatPatternSingle(float value, std::string_view pattern);

// An integer as text with no leading blank ("12", "-3").
std::string numberText(long long value);
// An integer as text with its sign position: a leading blank when it is not negative
// (" 12", "-3"), as a number written without a format pattern.
std::string signedNumberText(long long value);

}  // namespace dorvek
