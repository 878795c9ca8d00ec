#ifndef CORVANE_MAKER_SRT_TIMING_H_
#define CORVANE_MAKER_SRT_TIMING_H_

#include <string>
#include <vector>

#include "maker/maker_lines.h"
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
class SrtTiming {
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

  // After the player jumped back to `position`: the lines finished before
  // it keep their marks, and timing resumes at the first line after them.
  void JumpBack(double position);

  // A new line right after the line to be timed.
  bool CanInsert() const { return lines_.Count() < kMaxLines; }
  void Insert(std::u32string text);
  // Deleting the line after the line to be timed needs three lines after it.
  bool CanDeleteNext() const;
  void DeleteNext();

  const MakerLines& lines() const { return lines_; }
  // The line to be timed next, from 1.
  int cur_line() const { return cur_line_; }
  // Lines finished before cur_line().
  int mark_count() const { return mark_count_; }
  // The marks of a line (1 to lines().Count()); zero when never marked.
  SrtLineMarks MarksOf(int line) const;
  const LineTriple& labels() const { return labels_; }

 private:
  SrtLineMarks& Marks(int line);

  MakerLines lines_;
  int cur_line_ = 1;
  int mark_count_ = 0;
  std::vector<SrtLineMarks> marks_;  // by line number
  SrtClockTime now_;
  LineTriple labels_;
  bool start_enabled_ = true;
  bool finish_enabled_ = false;
  bool current_started_ = false;
  bool all_done_ = false;
};

}  // namespace corvane

#endif  // CORVANE_MAKER_SRT_TIMING_H_
