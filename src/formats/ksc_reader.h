#ifndef CORVANE_FORMATS_KSC_READER_H_
#define CORVANE_FORMATS_KSC_READER_H_

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// The statements before the first add statement, skipped whatever they hold.
inline constexpr size_t kKscHeaderLines = 3;

// A time field of an add statement, taken apart by character positions.
struct KscTime {
  std::u32string minutes;  // two digits below 100, as every writer writes them
  std::u32string rest;     // the characters after the minutes: ":ss.zzz"

  // "mm:ss.zz": the time to the hundredth.
  std::u32string Hundredths() const { return minutes + rest.substr(0, 6); }
  // "mm:ss.zzz".
  std::u32string Milliseconds() const { return minutes + rest.substr(0, 7); }
};

struct KscStatement {
  KscTime start;
  KscTime end;
  std::u32string text;  // the syllables without their brackets
};

// An add statement after the header, or nothing for a line under 30
// characters. Minutes of two digits put the start time at character 14, the
// end at 27 and the text at 40; three (the 17th character is ":") put them
// at 14, 28 and 42. The text runs to the next "', '" or the line's end, so a
// lyric's own apostrophes stay in it.
std::optional<KscStatement> ReadKscStatement(std::u32string_view line);

}  // namespace corvane

#endif  // CORVANE_FORMATS_KSC_READER_H_
