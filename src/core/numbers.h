#ifndef CORVANE_CORE_NUMBERS_H_
#define CORVANE_CORE_NUMBERS_H_

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// The leading-number rule: blanks, tabs and line feeds anywhere are ignored;
// an optional sign, digits, an optional "." with digits and an optional
// exponent are read, or "&H" / "&O" followed by hexadecimal / octal digits;
// reading stops at the first character that cannot continue the number.
// A text without a number gives 0.
double LeadingNumber(std::u32string_view text);

// The whole text (blanks around it allowed) as a number, or nullopt when it
// is not one. An empty or all-blank text reads as 0, as an empty field does.
std::optional<double> WholeTextNumber(std::u32string_view text);

// The number-to-text rule: "-" in front of a negative number, one blank in
// front otherwise; a whole number has no decimal point.
std::u32string NumberToText(double value);
// The same without the leading blank: block and list numbers, and numbers
// joined into a longer text.
std::u32string NumberToPlainText(double value);

// The two-digit rule: a "0" in front of a value below 10.
std::u32string TwoDigits(long long value);

// Int takes the floor, Fix truncates toward zero. Each throws Failure when
// the result is not a number or does not fit in a long long.
long long IntFloor(double value);
long long Fix(double value);
// A fractional value stored into a whole number: nearest, ties to even.
// Throws Failure as IntFloor does.
long long RoundHalfEven(double value);

// The whole text (blanks around it allowed) as a 32-bit whole number,
// rounded half to even; nullopt when it is not a number or does not fit.
std::optional<int> WholeTextInt32(std::u32string_view text);

// value + delta for a 32-bit time field; throws Failure when the sum does not
// fit.
int CheckedSum(int value, long long delta);

}  // namespace corvane

#endif  // CORVANE_CORE_NUMBERS_H_
