#include "maker/lrc_timing.h"

#include <utility>

namespace corvane {

LrcTiming::LrcTiming(const std::vector<std::u32string>& list)
    : lines_(list), labels_(lines_.Around(0)) {}

std::u32string LrcTiming::Tick(double position) {
  if (position == kNoPosition) return LrcClockText({});
  now_ = SplitLrcClock(position);
  return LrcClockText(now_);
}

LrcTiming::MarkResult LrcTiming::Mark() {
  ++cur_line_;
  if (mark_count() == lines_.Count()) return MarkResult::kAllDone;
  marks_.push_back(now_);
  labels_ = {labels_.current, labels_.next, lines_.Text(cur_line_ + 1)};
  return MarkResult::kMarked;
}

void LrcTiming::JumpBack(double position) {
  const LrcClockTime at = SplitLrcClock(position);
  size_t kept = 0;
  while (kept < marks_.size() && marks_[kept] < at) ++kept;
  marks_.resize(kept);
  cur_line_ = mark_count();
  labels_ = lines_.Around(cur_line_);
}

void LrcTiming::Insert(std::u32string text) {
  lines_.InsertAfter(cur_line_, std::move(text));
  labels_ = lines_.Around(cur_line_);
}

bool LrcTiming::CanDeleteNext() const {
  return cur_line_ < lines_.Count() && lines_.Count() != 1;
}

void LrcTiming::DeleteNext() {
  lines_.Remove(cur_line_ + 1);
  labels_ = lines_.Around(cur_line_);
}

}  // namespace corvane
