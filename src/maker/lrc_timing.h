#ifndef CORVANE_MAKER_LRC_TIMING_H_
#define CORVANE_MAKER_LRC_TIMING_H_

#include <string>
#include <vector>

#include "maker/line_timing.h"
#include "player/position_clock.h"

namespace corvane {

// The LRC Maker's timing: a click marks the moment a line begins, at the
// position the clock showed at its last tick. The player position is passed
// in, so a whole song can be timed without playing anything.
class LrcTiming : public LineTiming {
 public:
  // The most lines the timing holds.
  static constexpr int kMaxLines = 999;

  explicit LrcTiming(const std::vector<std::u32string>& list);

  // The clock's tick: keeps the position and returns the clock's text.
  // kNoPosition shows zeros and keeps the last position.
  std::u32string Tick(double position);

  enum class MarkResult { kMarked, kAllDone };
  // "Next Line": marks the next line, or, once every line is marked, reports
  // that the work is done and records nothing.
  MarkResult Mark();

  // Keeps the marks earlier than `position` and clears the rest, so timing
  // resumes at the first cleared line.
  void JumpBack(double position) override;

  // cur_line() is the last marked line. Deleting the line after it is
  // refused when there is none or it is the only line.
  bool CanDeleteNext() const override;

  int mark_count() const { return static_cast<int>(marks_.size()); }
  // Marks of lines 1 to mark_count(), first line first.
  const std::vector<LrcClockTime>& marks() const { return marks_; }

 private:
  std::vector<LrcClockTime> marks_;
  LrcClockTime now_;
};

}  // namespace corvane

#endif  // CORVANE_MAKER_LRC_TIMING_H_
