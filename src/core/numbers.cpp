#include "core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>

#include "core/errors.h"

namespace corvane {
namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

int DigitValue(char32_t c, int radix) {
  int value = -1;
  if (IsDigit(c)) value = static_cast<int>(c - U'0');
  if (c >= U'a' && c <= U'f') value = static_cast<int>(c - U'a' + 10);
  if (c >= U'A' && c <= U'F') value = static_cast<int>(c - U'A' + 10);
  return value < radix ? value : -1;
}

// Reads the longest number at the start of text; reports how many characters
// it took (0 when there is no number). Ignored characters must already be
// removed by the caller.
double ReadNumber(std::u32string_view text, size_t& used) {
  size_t i = 0;
  used = 0;
  if (text.size() >= 2 && text[0] == U'&') {
    const char32_t kind = text[1];
    const int radix = (kind == U'H' || kind == U'h')   ? 16
                      : (kind == U'O' || kind == U'o') ? 8
                                                       : 0;
    if (radix == 0) return 0;
    double value = 0;
    i = 2;
    while (i < text.size() && DigitValue(text[i], radix) >= 0) {
      value = value * radix + DigitValue(text[i], radix);
      ++i;
    }
    if (i > 2) used = i;
    return value;
  }

  std::string ascii;
  if (i < text.size() && (text[i] == U'+' || text[i] == U'-')) {
    ascii += static_cast<char>(text[i++]);
  }
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    ascii += static_cast<char>(text[i++]);
    ++digits;
  }
  if (i < text.size() && text[i] == U'.') {
    ascii += '.';
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      ascii += static_cast<char>(text[i++]);
      ++digits;
    }
  }
  if (digits == 0) return 0;
  used = i;
  if (i < text.size() && (text[i] == U'e' || text[i] == U'E')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == U'+' || text[j] == U'-')) {
      exponent += static_cast<char>(text[j++]);
    }
    const size_t exponent_start = j;
    while (j < text.size() && IsDigit(text[j])) {
      exponent += static_cast<char>(text[j++]);
    }
    if (j > exponent_start) {
      ascii += exponent;
      used = j;
    }
  }
  return std::strtod(ascii.c_str(), nullptr);
}

std::u32string Ascii(const char* text) {
  std::u32string result;
  for (; *text; ++text) result += static_cast<char32_t>(*text);
  return result;
}

}  // namespace

double LeadingNumber(std::u32string_view text) {
  std::u32string compact;
  for (char32_t c : text) {
    if (c != U' ' && c != U'\t' && c != U'\n') compact += c;
  }
  size_t used;
  return ReadNumber(compact, used);
}

std::optional<double> WholeTextNumber(std::u32string_view text) {
  const size_t first = text.find_first_not_of(U" \t");
  if (first == std::u32string_view::npos) return 0.0;
  const size_t last = text.find_last_not_of(U" \t");
  text = text.substr(first, last - first + 1);
  // Work files hold mostly short digit strings; these need no strtod and
  // are exact in a double.
  if (text.size() <= 15 && std::all_of(text.begin(), text.end(), IsDigit)) {
    double value = 0;
    for (char32_t c : text) value = value * 10 + static_cast<int>(c - U'0');
    return value;
  }
  size_t used;
  const double value = ReadNumber(text, used);
  if (used != text.size()) return std::nullopt;
  return value;
}

std::u32string NumberToPlainText(double value) {
  char buffer[32];
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    // The digits of the whole number, as printf's "%.0f" gives them but
    // without its cost, which was most of a conversion's time; -0 gives 0.
    char* end =
        std::to_chars(buffer, std::end(buffer), static_cast<long long>(value))
            .ptr;
    return std::u32string(buffer, end);
  }
  std::snprintf(buffer, sizeof(buffer), "%.15g", value);
  return Ascii(buffer);
}

std::u32string NumberToText(double value) {
  std::u32string text = NumberToPlainText(value);
  if (text[0] != U'-') text.insert(text.begin(), U' ');
  return text;
}

std::u32string TwoDigits(long long value) {
  if (value >= 0 && value < 100) {  // nearly every time component
    return {static_cast<char32_t>(U'0' + value / 10),
            static_cast<char32_t>(U'0' + value % 10)};
  }
  std::u32string text = NumberToPlainText(static_cast<double>(value));
  if (value < 10) text.insert(text.begin(), U'0');
  return text;
}

namespace {

// A whole double as a long long; anything else (NaN, infinite, beyond 64
// bits) fails instead of converting undefined.
long long ToLongLong(double whole) {
  // 2^63 is exact as a double; every double below it fits.
  constexpr double kLimit = 9223372036854775808.0;
  if (!(whole >= -kLimit && whole < kLimit)) {
    throw Failure("a number too large for a whole number");
  }
  return static_cast<long long>(whole);
}

}  // namespace

long long IntFloor(double value) { return ToLongLong(std::floor(value)); }

long long Fix(double value) { return ToLongLong(std::trunc(value)); }

long long RoundHalfEven(double value) {
  return ToLongLong(std::nearbyint(value));
}

std::optional<int> WholeTextInt32(std::u32string_view text) {
  const std::optional<double> value = WholeTextNumber(text);
  constexpr double kLimit = std::numeric_limits<int>::max();
  if (!value || !(std::fabs(*value) <= kLimit)) return std::nullopt;
  return static_cast<int>(std::nearbyint(*value));
}

int CheckedSum(int value, long long delta) {
  long long sum;
  if (__builtin_add_overflow(static_cast<long long>(value), delta, &sum) ||
      sum < std::numeric_limits<int>::min() ||
      sum > std::numeric_limits<int>::max()) {
    throw Failure("a time beyond what a whole number holds");
  }
  return static_cast<int>(sum);
}

}  // namespace corvane
