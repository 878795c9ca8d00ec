#ifndef CORVANE_FORMATS_SRT_H_
#define CORVANE_FORMATS_SRT_H_

#include <functional>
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

// One block as read, every line as it stands in the file.
struct SrtBlock {
  std::u32string index_line;
  std::u32string timing_line;
  std::vector<std::u32string> text_lines;  // at least one, maybe empty

  bool operator==(const SrtBlock&) const = default;
};

// Which lines may be the index line of the next block.
enum class SrtBlockEnd {
  // Its leading number is the current index line's plus 1 (SRT to LRC).
  kSuccessor,
  // Shorter than 6 characters and a number as the number-to-text rule
  // writes it, with or without its leading blank (SRT to SSA).
  kShortNumber,
};

// Reads the blocks of an SRT file and hands each to on_block as soon as it
// ends. Blank lines before the first block are skipped; the first other line
// is its index line, whatever it holds. The line after an index line is the
// timing line, the one after that the first text line. A later line is the
// next index line when the line after it holds "-->" and it either passes
// the rule or is nothing but a whole number; the file's last line is an
// index line without a timing line, dropped, when it passes the rule and is
// a whole number. Every other line is a text line of the current block.
// Throws Failure for a file without a non-blank line and for one that ends
// right after a timing line.
void ReadSrtBlocks(LineReader& in, SrtBlockEnd rule,
                   const std::function<void(const SrtBlock&)>& on_block);

// A time of a timing line taken apart by character position from position
// (0-based): hours, minutes, seconds and the first two millisecond digits.
// No separator is tested; characters past the line's end read as nothing.
struct SrtTime {
  std::u32string hours;
  std::u32string minutes_and_seconds;  // "mm:ss" as it stands in the line
  std::u32string minutes;
  std::u32string seconds;
  std::u32string hundredths;
};
SrtTime ReadSrtTime(std::u32string_view line, size_t position);

// Where a timing line's start time begins: its first non-blank character.
size_t SrtStartPosition(std::u32string_view timing_line);
// Where its end time begins: the first non-blank character after the first
// "-->"; the line's length when it has no "-->".
size_t SrtEndPosition(std::u32string_view timing_line);

}  // namespace corvane

#endif  // CORVANE_FORMATS_SRT_H_
