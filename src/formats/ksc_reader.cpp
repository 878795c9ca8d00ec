/*
 * Reads one add statement of a karaoke script by fixed character positions instead of by parsing.
 * Layout picks the positions from the width of the minutes, TimeAt and TextAt cut out the fields,
 * and Mid turns any position past the line's end into an empty field instead of an error.
 */
#include "formats/ksc_reader.h"

#include <algorithm>

#include "core/numbers.h"

namespace corvane {
namespace {

constexpr size_t kShortestStatement = 30;

struct Layout {
  size_t minute_digits;
  size_t start;  // 0-based positions
  size_t end;
  size_t text;
};
// In the short layout, "karaoke.add('" fills 0..12, the start "mm:ss.zzz" fills 13..21, "', '"
// follows, the end starts at 26, and the text starts at 39.
constexpr Layout kShortLayout{2, 13, 26, 39};
constexpr Layout kLongLayout{3, 13, 27, 41};

// Characters past the line's end are simply missing.
std::u32string_view Mid(std::u32string_view line, size_t start, size_t count) {
  if (start >= line.size()) return {};
  return line.substr(start, count);
}

// Three digits of minutes are read as a number, so 012 is written 12 and 100
// stays 100; anything else stands as it is.
std::u32string WriterMinutes(std::u32string_view digits) {
  if (!std::all_of(digits.begin(), digits.end(),
                   [](char32_t c) { return c >= U'0' && c <= U'9'; })) {
    return std::u32string(digits);
  }
  long long minutes = 0;
  // Example: "012" becomes 12 and is written "12".
  for (char32_t c : digits) minutes = minutes * 10 + (c - U'0');
  return TwoDigits(minutes);
}

KscTime TimeAt(std::u32string_view line, size_t start, size_t minute_digits) {
  std::u32string_view minutes = Mid(line, start, minute_digits);
  return {minute_digits == 3 ? WriterMinutes(minutes) : std::u32string(minutes),
          std::u32string(Mid(line, start + minute_digits, 7))};
}

std::u32string TextAt(std::u32string_view line, size_t start) {
  std::u32string_view field = Mid(line, start, std::u32string_view::npos);
  // Example: "[a][b]', '372,375');" is cut to "[a][b]", and the bracket filter below leaves "ab".
  field = field.substr(0, field.find(U"', '"));
  std::u32string text;
  for (char32_t c : field) {
    if (c != U'[' && c != U']') text += c;
  }
  return text;
}

}  // namespace

std::optional<KscStatement> ReadKscStatement(std::u32string_view line) {
  if (line.size() < kShortestStatement) return std::nullopt;
  // Since the line has at least 30 characters, index 16 exists. With two-digit minutes it is a
  // seconds digit; with three-digit minutes it is the colon.
  const Layout& layout = line[16] == U':' ? kLongLayout : kShortLayout;
  return KscStatement{TimeAt(line, layout.start, layout.minute_digits),
                      TimeAt(line, layout.end, layout.minute_digits),
                      TextAt(line, layout.text)};
}

}  // namespace corvane
