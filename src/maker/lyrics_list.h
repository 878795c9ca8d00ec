#ifndef CORVANE_MAKER_LYRICS_LIST_H_
#define CORVANE_MAKER_LYRICS_LIST_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The list of lines a maker's first step builds, in the order they will be
// sung or shown. Rows count from 0; -1 is "no row selected".
class LyricsList {
 public:
  const std::vector<std::u32string>& lines() const { return lines_; }
  bool empty() const { return lines_.empty(); }

  // Appends the typed text, also when empty. Pasted text that holds line
  // breaks adds one line per line, as it would be handed on.
  void AddTyped(std::u32string_view text);
  void ReplaceAll(std::vector<std::u32string> lines);
  void Clear() { lines_.clear(); }

  // Each takes the selected row and returns the row selected afterwards.
  int Delete(int row);
  int MoveUp(int row);
  int MoveDown(int row);

 private:
  bool IsRow(int row) const {
    return row >= 0 && row < static_cast<int>(lines_.size());
  }

  std::vector<std::u32string> lines_;
};

// What differs between the LRC Maker's and the SRT Maker's first step.
// Texts are UTF-8.
struct ListStep {
  const char* window_name;
  const char* caption;
  const char* add_caption;
  const char* clear_question;
  const char* txt_filter;
  int fewest_lines;
  const char* too_few_message;
  int most_lines;  // as the next step keeps them
  const char* too_many_message;
  std::string_view work_file;
  std::string_view resume_file;
  const char* resume_question;
};

const ListStep& LrcListStep();
const ListStep& SrtListStep();

// Why "Next" cannot hand this list on, or nullopt when it can.
std::optional<std::string> NextRefusal(
    const ListStep& step, const std::vector<std::u32string>& lines);

}  // namespace corvane

#endif  // CORVANE_MAKER_LYRICS_LIST_H_
