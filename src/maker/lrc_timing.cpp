/*
 * Records one clock time per line, in line order. cur_line() advances on every Mark, also past the
 * last line when Mark reports kAllDone.
 */
#include "maker/lrc_timing.h"

namespace corvane {

LrcTiming::LrcTiming(const std::vector<std::u32string>& list)
    : LineTiming(list, kMaxLines, 0) {}

std::u32string LrcTiming::Tick(double position) {
  if (position == kNoPosition) return LrcClockText({});
  now_ = SplitLrcClock(position);
  return LrcClockText(now_);
}

LrcTiming::MarkResult LrcTiming::Mark() {
  set_cur_line(cur_line() + 1);
  if (mark_count() == lines().Count()) return MarkResult::kAllDone;
  marks_.push_back(now_);
  MoveLabelsUp();
  return MarkResult::kMarked;
}

void LrcTiming::JumpBack(double position) {
  const LrcClockTime at = SplitLrcClock(position);
  size_t kept = 0;
  while (kept < marks_.size() && marks_[kept] < at) ++kept;
  marks_.resize(kept);
  ResumeAt(mark_count());
}

bool LrcTiming::CanDeleteNext() const {
  return cur_line() < lines().Count() && lines().Count() != 1;
}

}  // namespace corvane
