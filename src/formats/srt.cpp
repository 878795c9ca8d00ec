#include "formats/srt.h"

#include "core/numbers.h"

namespace corvane {

std::u32string FormatSrtTime(long long minutes, long long seconds,
                             long long hundredths, char32_t last_digit) {
  return U"00:" + TwoDigits(minutes) + U":" + TwoDigits(seconds) + U"," +
         TwoDigits(hundredths) + last_digit;
}

void WriteSrtBlock(LineWriter& out, long long index, std::u32string_view start,
                   std::u32string_view end,
                   const std::vector<std::u32string>& text_lines) {
  out.WriteLine(NumberToPlainText(static_cast<double>(index)));
  out.WriteLine(std::u32string(start) + U" --> " + std::u32string(end));
  for (const std::u32string& line : text_lines) out.WriteLine(line);
  out.WriteLine(U"");
}

}  // namespace corvane
