#ifndef CORVANE_MAKER_LINE_TIMING_H_
#define CORVANE_MAKER_LINE_TIMING_H_

#include <string>
#include <vector>

#include "maker/maker_lines.h"

namespace corvane {

// What both makers' timings share: the lines being timed, the line the
// timing has reached (cur_line(), as each maker counts it) and the three
// lines the labels show. On the way, a line can be added right after
// cur_line() and the line after it deleted.
class LineTiming {
 public:
  virtual ~LineTiming() = default;

  const MakerLines& lines() const { return lines_; }
  int cur_line() const { return cur_line_; }
  const LineTriple& labels() const { return labels_; }

  // After the player jumped back to `position`: the marks before it stay
  // and timing resumes after them.
  virtual void JumpBack(double position) = 0;

  bool CanInsert() const { return lines_.Count() < max_lines_; }
  void Insert(std::u32string text);
  // Each maker keeps its own number of lines after cur_line().
  virtual bool CanDeleteNext() const = 0;
  void DeleteNext();

 protected:
  LineTiming(const std::vector<std::u32string>& list, int max_lines,
             int first_line);

  void set_cur_line(int line) { cur_line_ = line; }
  // The labels move up one line, for a cur_line() one line on.
  void MoveLabelsUp();
  // Timing goes on at `line`, with the labels around it.
  void ResumeAt(int line);

 private:
  MakerLines lines_;
  int max_lines_;
  int cur_line_;
  LineTriple labels_;
};

}  // namespace corvane

#endif  // CORVANE_MAKER_LINE_TIMING_H_
