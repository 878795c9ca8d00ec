#ifndef CORVANE_MAKER_MAKER_LINES_H_
#define CORVANE_MAKER_MAKER_LINES_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Shown after the last line.
inline constexpr std::u32string_view kEndLine = U"(End)";

// What the three lyric labels show: the line before, the line itself and
// the one after.
struct LineTriple {
  std::u32string previous;
  std::u32string current;
  std::u32string next;

  bool operator==(const LineTriple&) const = default;
};

// The list as a timing step keeps it: an empty line right after an empty
// line (or first) is dropped, so leading empty lines vanish and runs of
// empty lines shrink to one.
std::vector<std::u32string> KeepTimedLines(
    const std::vector<std::u32string>& list);

// The answer to "add a line": nullopt for an empty answer, an empty line for
// "<BR>" in any letter case, otherwise the answer itself.
std::optional<std::u32string> LineToInsert(std::u32string_view answer);

// The lines being timed, counted from 1 as the makers count them. Text(0) is
// empty and Text(Count() + 1) is "(End)"; any other index outside the lines
// reads as empty.
class MakerLines {
 public:
  explicit MakerLines(const std::vector<std::u32string>& list);

  int Count() const { return static_cast<int>(texts_.size()) - 2; }
  const std::u32string& Text(int index) const;
  // Text(index - 1), Text(index), Text(index + 1).
  LineTriple Around(int index) const;

  // Puts a line right after line `index`. "(End)" always stays last, so an
  // index past the last line inserts before it.
  void InsertAfter(int index, std::u32string text);
  // Removes line `index` (1 to Count()).
  void Remove(int index);

 private:
  std::vector<std::u32string> texts_;  // "", the lines, "(End)"
};

}  // namespace corvane

#endif  // CORVANE_MAKER_MAKER_LINES_H_
