#include "formats/srt.h"

#include "core/numbers.h"

namespace corvane {

std::u32string FormatSrtTime(long long minutes, long long seconds,
                             long long hundredths, char32_t last_digit) {
  std::u32string time;
  time.reserve(16);  // one allocation: this is written twice per subtitle
  time += U"00:";
  time += TwoDigits(minutes);
  time += U':';
  time += TwoDigits(seconds);
  time += U',';
  time += TwoDigits(hundredths);
  time += last_digit;
  return time;
}

void WriteSrtBlock(LineWriter& out, long long index, std::u32string_view start,
                   std::u32string_view end,
                   const std::vector<std::u32string>& text_lines) {
  out.WriteLine(NumberToPlainText(static_cast<double>(index)));
  constexpr std::u32string_view kArrow = U" --> ";
  std::u32string timing;
  timing.reserve(start.size() + kArrow.size() + end.size());
  timing += start;
  timing += kArrow;
  timing += end;
  out.WriteLine(timing);
  for (const std::u32string& line : text_lines) out.WriteLine(line);
  out.WriteLine(U"");
}

}  // namespace corvane
