/*
 * Keeps the SRT Maker's start and end marks per line on top of LineTiming. Tick stores the latest
 * position, MarkStart and MarkEnd copy it into the current line's marks, and JumpBack clears marks
 * back to a position. The enabled flags track which of F9 and F10 may act next.
 */
#include "maker/srt_timing.h"

namespace corvane {

SrtTiming::SrtTiming(const std::vector<std::u32string>& list)
    : LineTiming(list, kMaxLines, 1) {}

std::u32string SrtTiming::Tick(double position) {
  if (position == kNoPosition) return SrtClockText({}, U'.');
  now_ = SplitSrtClock(position);
  return SrtClockText(now_, U'.');
}

SrtLineMarks& SrtTiming::Marks(int line) {
  // Grows on demand. Slot 0 stays unused because lines count from 1.
  if (line >= static_cast<int>(marks_.size())) marks_.resize(line + 1);
  return marks_[line];
}

SrtLineMarks SrtTiming::MarksOf(int line) const {
  if (line < 0 || line >= static_cast<int>(marks_.size())) return {};
  return marks_[line];
}

void SrtTiming::MarkStart() {
  finish_enabled_ = true;
  current_started_ = true;
  Marks(cur_line()).start = now_;
}

SrtTiming::EndResult SrtTiming::MarkEnd() {
  start_enabled_ = true;
  finish_enabled_ = false;
  Marks(cur_line()).end = now_;
  // On the final line the count and the label move are skipped, and kAllDone disables both marks.
  set_cur_line(cur_line() + 1);
  // Past the last line by position: a line that reads "(End)" is still a
  // line to be timed.
  if (cur_line() > lines().Count()) {
    start_enabled_ = false;
    all_done_ = true;
    return EndResult::kAllDone;
  }
  ++mark_count_;
  MoveLabelsUp();
  current_started_ = false;
  return EndResult::kNextLine;
}

void SrtTiming::JumpBack(double position) {
  const SrtClockTime at = SplitSrtClock(position);
  int kept = 0;
  for (int line = 1; line <= mark_count_; ++line) {
    // kept becomes the highest line whose start lies before the position, and every later line
    // loses its marks.
    if (MarksOf(line).start < at) kept = line;
  }
  for (int line = kept + 1; line <= mark_count_; ++line) Marks(line) = {};
  mark_count_ = kept;
  ResumeAt(kept + 1);
  current_started_ = false;
  start_enabled_ = true;
  finish_enabled_ = false;
}

bool SrtTiming::CanDeleteNext() const {
  return cur_line() <= lines().Count() - 3 && lines().Count() != 1;
}

}  // namespace corvane
