#include "formats/lrc.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/errors.h"
#include "core/numbers.h"

namespace corvane {
namespace {

// Character at 1-based position, or 0 past the end of the line.
char32_t At(std::u32string_view line, size_t position) {
  return position >= 1 && position <= line.size() ? line[position - 1] : 0;
}

// Up to count characters from the 1-based position; fewer near the end.
std::u32string Mid(std::u32string_view line, size_t position, size_t count) {
  if (position > line.size()) return {};
  return std::u32string(line.substr(position - 1, count));
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// A tag shape: where each component stands, counted from its "[" as 1, and
// the separators that identify it.
struct TagShape {
  size_t length;
  size_t hours;  // 0: no hours
  size_t minutes;
  size_t minute_digits;
  size_t seconds;
  size_t hundredths;  // 0: none, missing_hundredths is recorded instead
  std::u32string_view missing_hundredths;
  std::u32string_view separators;  // what must stand where
  std::array<size_t, 4> positions;
};

constexpr TagShape kShortTag{7, 0, 2, 2, 5, 0, U"0", U"]", {7}};
constexpr TagShape kLongTag{10, 0, 2, 2, 5, 8, U"", U".]", {7, 10}};
// [mm:ss.xxx]: read as the long tag, hundredths from the first two digits.
constexpr TagShape kMillisecondTag{11, 0, 2, 2, 5, 8, U"", U".]", {7, 11}};
// The standard scan reads any other tag by the long tag's positions alone,
// so [01:23:45] reads like [01:23.45].
constexpr TagShape kPositionalLongTag{10, 0, 2, 2, 5, 8, U"", U"", {}};
constexpr TagShape kMinutes3Tag{11, 0, 2, 3, 6, 9, U"", U":.]", {5, 8, 11}};
constexpr TagShape kHoursTag{13, 2, 5, 2, 8, 11, U"", U"::.]", {4, 7, 10, 13}};
constexpr TagShape kMinutes3ShortTag{8, 0, 2, 3, 6, 0, U"00", U":]", {5, 8}};
constexpr TagShape kHoursShortTag{10, 2, 5, 2, 8, 0, U"00", U"::]", {4, 7, 10}};

constexpr const TagShape* kStandardShapes[] = {&kShortTag, &kMillisecondTag,
                                               &kPositionalLongTag};
constexpr const TagShape* kExtendedShapes[] = {
    &kShortTag, &kLongTag,          &kMillisecondTag, &kMinutes3Tag,
    &kHoursTag, &kMinutes3ShortTag, &kHoursShortTag,
};

bool FitsShape(std::u32string_view line, size_t q, const TagShape& shape) {
  for (size_t i = 0; i < shape.separators.size(); ++i) {
    if (At(line, q + shape.positions[i] - 1) != shape.separators[i]) {
      return false;
    }
  }
  return true;
}

TagFields ReadTag(std::u32string_view line, size_t q, const TagShape& shape) {
  TagFields tag;
  tag.minutes = Mid(line, q + shape.minutes - 1, shape.minute_digits);
  if (shape.hours != 0) {
    const double minutes =
        LeadingNumber(Mid(line, q + shape.hours - 1, 2)) * 60 +
        LeadingNumber(tag.minutes);
    tag.minutes = NumberToText(minutes);
  }
  tag.seconds = Mid(line, q + shape.seconds - 1, 2);
  tag.hundredths = shape.hundredths == 0
                       ? std::u32string(shape.missing_hundredths)
                       : Mid(line, q + shape.hundredths - 1, 2);
  return tag;
}

// Every tag at the start of a timed line, each read by the first shape it
// fits; the scan ends at a character other than "[" or at a tag that fits
// no shape.
std::vector<TagFields> ReadTags(std::u32string_view line,
                                std::span<const TagShape* const> shapes) {
  const SharedText text(line.substr(LrcTextStart(line) - 1));
  std::vector<TagFields> tags;
  size_t q = 1;
  while (At(line, q) == U'[') {
    const auto shape = std::find_if(shapes.begin(), shapes.end(),
                                    [&](const TagShape* candidate) {
                                      return FitsShape(line, q, *candidate);
                                    });
    if (shape == shapes.end()) break;
    tags.push_back(ReadTag(line, q, **shape));
    tags.back().text = text;
    q += (*shape)->length;
  }
  return tags;
}

}  // namespace

std::u32string NormaliseLrcLine(std::u32string_view raw_line) {
  std::u32string line(raw_line);
  if (!line.empty() && line.back() == U']') line += U' ';
  return line;
}

LrcLineKind ClassifyLrcLine(std::u32string_view line) {
  if (At(line, 1) != U'[') return LrcLineKind::kIgnored;
  if (line.size() == 1) throw Failure("a line that is only \"[\"");
  return IsDigit(At(line, 2)) ? LrcLineKind::kTimed : LrcLineKind::kHeader;
}

double ReadOffsetHeader(std::u32string_view line, double current_shift) {
  if (line.size() < 9 || line.substr(0, 8) != U"[offset:" ||
      At(line, 9) == U']') {
    return current_shift;
  }
  // From the 9th character to the end, less the last character.
  const std::u32string_view value = line.substr(8, line.size() - 9);
  return -LeadingNumber(value);
}

size_t LrcTextStart(std::u32string_view line) {
  for (size_t p = 2; p <= line.size(); ++p) {
    if (At(line, p - 1) == U']' && At(line, p) != U'[') return p;
  }
  return line.size() + 1;
}

std::vector<TagFields> ScanTags(std::u32string_view line) {
  return ReadTags(line, kStandardShapes);
}

std::vector<TagFields> ScanTagsExtended(std::u32string_view line) {
  return ReadTags(line, kExtendedShapes);
}

std::u32string FormatLrcTag(long long minutes, long long seconds,
                            long long hundredths) {
  return U"[" + TwoDigits(minutes) + U":" + TwoDigits(seconds) + U"." +
         TwoDigits(hundredths) + U"]";
}

}  // namespace corvane
