/*
 * Every edit to the lines or jump of cur_line_ recomputes the three labels from the lines.
 * MoveLabelsUp instead shifts the shown labels and reads only the new third one.
 */
#include "maker/line_timing.h"

#include <utility>

namespace corvane {

LineTiming::LineTiming(const std::vector<std::u32string>& list, int max_lines,
                       int first_line)
    : lines_(list),
      max_lines_(max_lines),
      cur_line_(first_line),
      labels_(lines_.Around(first_line)) {}

void LineTiming::Insert(std::u32string text) {
  lines_.InsertAfter(cur_line_, std::move(text));
  labels_ = lines_.Around(cur_line_);
}

void LineTiming::DeleteNext() {
  lines_.Remove(cur_line_ + 1);
  labels_ = lines_.Around(cur_line_);
}

void LineTiming::MoveLabelsUp() {
  // This must follow set_cur_line, because the third label reads the line after the already
  // advanced cur_line_.
  labels_ = {labels_.current, labels_.next, lines_.Text(cur_line_ + 1)};
}

void LineTiming::ResumeAt(int line) {
  cur_line_ = line;
  labels_ = lines_.Around(line);
}

}  // namespace corvane
