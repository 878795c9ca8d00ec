#ifndef CORVANE_FORMATS_SRT_H_
#define CORVANE_FORMATS_SRT_H_

#include <string>
#include <string_view>
#include <vector>

#include "core/line_io.h"

namespace corvane {

// "00:mm:ss,hh" followed by last_digit: "9" for a start, "0" for an end, so
// that a subtitle begins 9 ms after the time the previous one ends on.
// Minutes are never carried into hours.
std::u32string FormatSrtTime(long long minutes, long long seconds,
                             long long hundredths, char32_t last_digit);

// Index line, "start --> end", the text lines and an empty separator line.
void WriteSrtBlock(LineWriter& out, long long index, std::u32string_view start,
                   std::u32string_view end,
                   const std::vector<std::u32string>& text_lines);

}  // namespace corvane

#endif  // CORVANE_FORMATS_SRT_H_
