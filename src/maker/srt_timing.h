#ifndef CORVANE_MAKER_SRT_TIMING_H_
#define CORVANE_MAKER_SRT_TIMING_H_

#include <string>
#include <vector>

#include "maker/line_timing.h"
#include "player/position_clock.h"

namespace corvane {

// When one subtitle line is shown.
struct SrtLineMarks {
  SrtClockTime start;
  SrtClockTime end;

  bool operator==(const SrtLineMarks&) const = default;
};

// The SRT Maker's timing: F9 marks where the line to be timed starts, F10
// where it ends, both at the position the clock showed at its last tick.
// The player position is passed in, so a whole film can be timed without
// playing anything.
class SrtTiming : public LineTiming {
 public:
  // The most lines the timing holds.
  static constexpr int kMaxLines = 4999;

  explicit SrtTiming(const std::vector<std::u32string>& list);

  // The clock's tick: keeps the position and returns the clock's text.
  // kNoPosition shows zeros and keeps the last position.
  std::u32string Tick(double position);

  // "Line Start F9": may be repeated; the last one counts.
  bool start_enabled() const { return start_enabled_; }
  void MarkStart();
  // "Line Finish F10", once per line after its start.
  bool finish_enabled() const { return finish_enabled_; }
  enum class EndResult { kNextLine, kAllDone };
  EndResult MarkEnd();
  bool all_done() const { return all_done_; }
  // Whether the line to be timed has its start marked (shown in black).
  bool current_started() const { return current_started_; }

  // The lines finished before `position` keep their marks, and timing
  // resumes at the first line after them.
  void JumpBack(double position) override;

  // cur_line() is the line to be timed next, from 1. Deleting the line after
  // it needs three lines after it.
  bool CanDeleteNext() const override;

  // Lines finished before cur_line().
  int mark_count() const { return mark_count_; }
  // The marks of a line (1 to lines().Count()); zero when never marked.
  SrtLineMarks MarksOf(int line) const;

 private:
  SrtLineMarks& Marks(int line);

  int mark_count_ = 0;
  std::vector<SrtLineMarks> marks_;  // by line number
  SrtClockTime now_;
  bool start_enabled_ = true;
  bool finish_enabled_ = false;
  bool current_started_ = false;
  bool all_done_ = false;
};

}  // namespace corvane

#endif  // CORVANE_MAKER_SRT_TIMING_H_
