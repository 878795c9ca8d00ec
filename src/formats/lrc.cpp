#include "formats/lrc.h"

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

// Where each component of a tag shape stands, counted from its "[" as 1.
struct TagShape {
  size_t length;
  size_t hours;  // 0: no hours
  size_t minutes;
  size_t minute_digits;
  size_t seconds;
  size_t hundredths;  // 0: none
};

constexpr TagShape kLongTag{10, 0, 2, 2, 5, 8};
constexpr TagShape kShortTag{7, 0, 2, 2, 5, 0};

std::vector<TagFields> ReadTags(std::u32string_view line, const TagShape& shape,
                                std::u32string_view missing_hundredths) {
  const SharedText text(line.substr(LrcTextStart(line) - 1));
  std::vector<TagFields> tags;
  for (size_t q = 1; At(line, q) == U'['; q += shape.length) {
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
                         ? std::u32string(missing_hundredths)
                         : Mid(line, q + shape.hundredths - 1, 2);
    tag.text = text;
    tags.push_back(std::move(tag));
  }
  return tags;
}

// Sets the per-file flag when the line's first tag is a short one.
bool UpdateShortTags(std::u32string_view line, bool& short_tags) {
  if (At(line, 7) == U']') short_tags = true;
  return short_tags;
}

}  // namespace

std::u32string NormaliseLrcLine(std::u32string_view raw_line) {
  std::u32string line;
  line.reserve(raw_line.size() + 1);
  for (char32_t c : raw_line) {
    if (c != U'\n') line += c;
  }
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

std::vector<TagFields> ScanTags(std::u32string_view line, bool& short_tags) {
  if (UpdateShortTags(line, short_tags)) return ReadTags(line, kShortTag, U"0");
  return ReadTags(line, kLongTag, U"");
}

std::vector<TagFields> ScanTagsExtended(std::u32string_view line,
                                        bool& short_tags) {
  if (UpdateShortTags(line, short_tags)) return ReadTags(line, kShortTag, U"0");
  if (At(line, 7) == U'.' && At(line, 10) == U']') {
    return ReadTags(line, kLongTag, U"");
  }

  struct ExtraShape {
    TagShape shape;
    std::u32string_view separators;  // what must stand where, by position
    size_t positions[4];
  };
  static const ExtraShape kExtraShapes[] = {
      {{11, 0, 2, 3, 6, 9}, U":.]", {5, 8, 11, 0}},     // [mmm:ss.xx]
      {{13, 2, 5, 2, 8, 11}, U"::.]", {4, 7, 10, 13}},  // [hh:mm:ss.xx]
      {{8, 0, 2, 3, 6, 0}, U":]", {5, 8, 0, 0}},        // [mmm:ss]
      {{10, 2, 5, 2, 8, 0}, U"::]", {4, 7, 10, 0}},     // [hh:mm:ss]
  };
  for (const ExtraShape& extra : kExtraShapes) {
    bool matches = true;
    for (size_t i = 0; i < extra.separators.size(); ++i) {
      matches = matches && At(line, extra.positions[i]) == extra.separators[i];
    }
    if (matches) return ReadTags(line, extra.shape, U"00");
  }
  return {};
}

std::u32string FormatLrcTag(long long minutes, long long seconds,
                            long long hundredths) {
  return U"[" + TwoDigits(minutes) + U":" + TwoDigits(seconds) + U"." +
         TwoDigits(hundredths) + U"]";
}

}  // namespace corvane
