/*
 * Edits the first step's list of lines and holds the two makers' fixed step settings. NextRefusal
 * checks a list against a step's line limits before the list is handed on.
 */
#include "maker/lyrics_list.h"

#include <utility>

#include "maker/lrc_timing.h"
#include "maker/maker_files.h"
#include "maker/maker_lines.h"
#include "maker/srt_timing.h"

namespace corvane {

void LyricsList::AddTyped(std::u32string_view text) {
  size_t start = 0;
  while (true) {
    // Splits at CR, LF or CR LF: "a\r\nb\rc" adds "a", "b" and "c", and a trailing break adds an
    // empty line.
    const size_t end = text.find_first_of(U"\r\n", start);
    lines_.emplace_back(text.substr(start, end - start));
    if (end == std::u32string_view::npos) return;
    start = end + 1;
    if (text[end] == U'\r' && start < text.size() && text[start] == U'\n') {
      ++start;
    }
  }
}

void LyricsList::ReplaceAll(std::vector<std::u32string> lines) {
  lines_ = std::move(lines);
}

int LyricsList::Delete(int row) {
  if (IsRow(row)) lines_.erase(lines_.begin() + row);
  // Always -1: no row stays selected after a delete, even for a row that is not in the list.
  return -1;
}

int LyricsList::MoveUp(int row) {
  // The first row and a row outside the list stay where they are, and the same row is returned.
  if (!IsRow(row) || row == 0) return row;
  std::swap(lines_[row], lines_[row - 1]);
  return row - 1;
}

int LyricsList::MoveDown(int row) {
  if (!IsRow(row) || row + 1 == static_cast<int>(lines_.size())) return row;
  std::swap(lines_[row], lines_[row + 1]);
  return row + 1;
}

const ListStep& LrcListStep() {
  static const ListStep step = {
      "FrmLrc_1",
      "LRC Maker - Step 1",
      "Add",
      "Are you sure to clear?",
      "TXT Text File (*.txt)|*.txt",
      2,
      "PleaseInput at least 2 lines before continue",
      LrcTiming::kMaxLines,
      "Too many lines! The LRC Maker can time at most 999 lines.",
      kLrcListWorkFile,
      kLrcResumeFile,
      "Continue the unfinished work?",
  };
  return step;
}

const ListStep& SrtListStep() {
  static const ListStep step = {
      "FrmSrt_1",
      "SRT Maker - Step 1",
      "Add to list",
      "Are you sure to clear the list?",
      "TXT Text Files (*.txt)|*.txt",
      1,
      "Please input subtitles first!",
      SrtTiming::kMaxLines,
      "Too many lines! The SRT Maker can time at most 4999 lines.",
      kSrtListWorkFile,
      kSrtResumeFile,
      "Do you want to continue with last work?",
  };
  return step;
}

std::optional<std::string> NextRefusal(
    const ListStep& step, const std::vector<std::u32string>& lines) {
  if (static_cast<int>(lines.size()) < step.fewest_lines) {
    return step.too_few_message;
  }
  // The upper limit counts the lines KeepTimedLines keeps, as the next step sees them, while the
  // lower limit counts every row.
  if (static_cast<int>(KeepTimedLines(lines).size()) > step.most_lines) {
    return step.too_many_message;
  }
  return std::nullopt;
}

}  // namespace corvane
