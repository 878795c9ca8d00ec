/*
 * Reads and writes SRT blocks. ReadSrtBlocks pulls lines through PeekingLines, whose one line of
 * look-ahead lets a number count as the next index only when a timing line follows it. ReadSrtTime
 * and the two position helpers take a timing line apart by character position.
 */
#include "formats/srt.h"

#include <algorithm>
#include <optional>

#include "core/errors.h"
#include "core/numbers.h"

namespace corvane {
namespace {

// Only spaces count here, not tabs; an empty line is blank.
bool IsBlank(std::u32string_view line) {
  return line.find_first_not_of(U' ') == std::u32string_view::npos;
}

// Digits only, blanks and tabs around them allowed: how index lines look in
// files numbered with gaps or zero padding, which neither rule accepts.
bool IsWholeNumber(std::u32string_view line) {
  const size_t first = line.find_first_not_of(U" \t");
  if (first == std::u32string_view::npos) return false;
  const size_t last = line.find_last_not_of(U" \t");
  for (size_t i = first; i <= last; ++i) {
    if (line[i] < U'0' || line[i] > U'9') return false;
  }
  return true;
}

// kSuccessor compares leading numbers: after index line "12", a line "13" passes. kShortNumber
// refuses lines of 6 or more characters, then wants the line to equal the number written back as
// text, either as it stands or with a blank put before it.
bool PassesRule(SrtBlockEnd rule, std::u32string_view line,
                std::u32string_view index_line) {
  const double number = LeadingNumber(line);
  if (rule == SrtBlockEnd::kSuccessor) {
    return number == LeadingNumber(index_line) + 1;
  }
  if (line.size() >= 6) return false;
  const std::u32string as_written = NumberToText(number);
  return line == as_written || U" " + std::u32string(line) == as_written;
}

// The lines of a file with one line of look-ahead.
class PeekingLines {
 public:
  explicit PeekingLines(LineReader& in) : in_(in) {}

  bool AtEnd() const { return !next_ && in_.AtEnd(); }
  std::u32string Read() {
    if (!next_) return in_.ReadLine();
    std::u32string line = std::move(*next_);
    next_.reset();
    return line;
  }
  // The line Read would return, or null at the end.
  const std::u32string* Peek() {
    // Repeated calls return the same buffered line until Read takes it.
    if (!next_ && !in_.AtEnd()) next_ = in_.ReadLine();
    return next_ ? &*next_ : nullptr;
  }

 private:
  LineReader& in_;
  std::optional<std::u32string> next_;
};

std::u32string Characters(std::u32string_view line, size_t first,
                          size_t count) {
  if (first >= line.size()) return {};
  return std::u32string(line.substr(first, count));
}

}  // namespace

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

void ReadSrtBlocks(LineReader& in, SrtBlockEnd rule,
                   const std::function<void(const SrtBlock&)>& on_block) {
  PeekingLines lines(in);
  // One block is reused, and each round overwrites its timing and text lines.
  SrtBlock block;
  do {
    if (lines.AtEnd()) throw Failure("no SRT block");
    block.index_line = lines.Read();
  } while (IsBlank(block.index_line));

  while (!lines.AtEnd()) {
    block.timing_line = lines.Read();
    if (lines.AtEnd()) throw Failure("SRT file ends after a timing line");
    // The line after the timing line is always text, even when it looks like an index.
    block.text_lines = {lines.Read()};

    std::optional<std::u32string> next_index;
    while (!next_index && !lines.AtEnd()) {
      std::u32string line = lines.Read();
      const bool passes = PassesRule(rule, line, block.index_line);
      const bool whole_number = IsWholeNumber(line);
      // The peeked line stays buffered, and it becomes the next block's timing line when this line
      // is an index.
      const std::u32string* after = lines.Peek();
      // After "1", a timing line and "Hello", a line "2" followed by a line holding "-->" is an
      // index; a lyric "2" followed by more text stays text.
      const bool is_index =
          after ? (passes || whole_number) &&
                      after->find(U"-->") != std::u32string::npos
                : passes && whole_number;
      if (is_index) {
        next_index = std::move(line);
      } else {
        block.text_lines.push_back(std::move(line));
      }
    }
    on_block(block);
    if (!next_index) return;
    block.index_line = std::move(*next_index);
  }
  // The file ends right after an index line: that block is dropped.
}

SrtTime ReadSrtTime(std::u32string_view line, size_t position) {
  // At position 0, "00:01:05,309" gives "00", "01:05", "01", "05" and "30".
  return {Characters(line, position, 2), Characters(line, position + 3, 5),
          Characters(line, position + 3, 2), Characters(line, position + 6, 2),
          Characters(line, position + 9, 2)};
}

size_t SrtStartPosition(std::u32string_view timing_line) {
  // An all-blank line gives npos, which min turns into the length, so ReadSrtTime then reads only
  // empty texts.
  return std::min(timing_line.find_first_not_of(U' '), timing_line.size());
}

size_t SrtEndPosition(std::u32string_view timing_line) {
  const size_t arrow = timing_line.find(U"-->");
  if (arrow == std::u32string_view::npos) return timing_line.size();
  // When only blanks follow the arrow, this also gives the length.
  return std::min(timing_line.find_first_not_of(U' ', arrow + 3),
                  timing_line.size());
}

}  // namespace corvane
