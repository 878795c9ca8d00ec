#ifndef CORVANE_MAKER_LRC_TIMING_H_
#define CORVANE_MAKER_LRC_TIMING_H_

#include <string>
#include <vector>

#include "maker/maker_lines.h"
#include "player/position_clock.h"

namespace corvane {

// The LRC Maker's timing: a click marks the moment a line begins, at the
// position the clock showed at its last tick. The player position is passed
// in, so a whole song can be timed without playing anything.
class LrcTiming {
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

  // After the player jumped back to `position`: keeps the marks earlier than
  // it and clears the rest, so timing resumes at the first cleared line.
  void JumpBack(double position);

  // A new line right after the last marked one.
  bool CanInsert() const { return lines_.Count() < kMaxLines; }
  void Insert(std::u32string text);
  // Deleting the line after the last marked one; refused when there is none
  // or it is the only line.
  bool CanDeleteNext() const;
  void DeleteNext();

  const MakerLines& lines() const { return lines_; }
  int cur_line() const { return cur_line_; }
  int mark_count() const { return static_cast<int>(marks_.size()); }
  // Marks of lines 1 to mark_count(), first line first.
  const std::vector<LrcClockTime>& marks() const { return marks_; }
  const LineTriple& labels() const { return labels_; }

 private:
  MakerLines lines_;
  int cur_line_ = 0;
  std::vector<LrcClockTime> marks_;
  LrcClockTime now_;
  LineTriple labels_;
};

}  // namespace corvane

#endif  // CORVANE_MAKER_LRC_TIMING_H_
