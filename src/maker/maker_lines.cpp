/*
 * Prepares the list for timing and holds it between a sentinel at each end. KeepTimedLines
 * squeezes out extra empty lines. MakerLines puts the kept lines between an empty slot 0 and the
 * end marker, so the lines before the first line and after the last line always read as text.
 */
#include "maker/maker_lines.h"

#include <algorithm>

namespace corvane {
namespace {

// Out-of-range indexes get a reference to this, so it lives for the whole program.
const std::u32string kEmpty;

char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + 32 : c; }

}  // namespace

std::vector<std::u32string> KeepTimedLines(
    const std::vector<std::u32string>& list) {
  std::vector<std::u32string> kept;
  bool previous_empty = true;
  for (const std::u32string& line : list) {
    // previous_empty starts true, so {"", "a", "", "", "b"} keeps {"a", "", "b"}.
    if (line.empty() && previous_empty) continue;
    kept.push_back(line);
    previous_empty = line.empty();
  }
  return kept;
}

std::optional<std::u32string> LineToInsert(std::u32string_view answer) {
  if (answer.empty()) return std::nullopt;
  std::u32string lowered(answer);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
  if (lowered == U"<br>") return std::u32string();
  return std::u32string(answer);
}

MakerLines::MakerLines(const std::vector<std::u32string>& list) {
  texts_.push_back(U"");
  for (std::u32string& line : KeepTimedLines(list)) {
    texts_.push_back(std::move(line));
  }
  texts_.emplace_back(kEndLine);
}

const std::u32string& MakerLines::Text(int index) const {
  if (index < 0 || index >= static_cast<int>(texts_.size())) return kEmpty;
  return texts_[index];
}

LineTriple MakerLines::Around(int index) const {
  return {Text(index - 1), Text(index), Text(index + 1)};
}

void MakerLines::InsertAfter(int index, std::u32string text) {
  // With Count() 3 and index 7, the index is clamped to 3 and position becomes 4, the "(End)"
  // slot, so the line lands just before "(End)". A negative index inserts first.
  const int position = std::clamp(index, 0, Count()) + 1;
  texts_.insert(texts_.begin() + position, std::move(text));
}

void MakerLines::Remove(int index) {
  // Slot 0 and the end marker lie outside 1..Count(), so they are never erased.
  if (index < 1 || index > Count()) return;
  texts_.erase(texts_.begin() + index);
}

}  // namespace corvane
