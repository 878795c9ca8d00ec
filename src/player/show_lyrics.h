#ifndef CORVANE_PLAYER_SHOW_LYRICS_H_
#define CORVANE_PLAYER_SHOW_LYRICS_H_

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace corvane {

// The timed lines of an LRC file in the order they are shown. Lines are
// numbered from 1; line 0 and the lines after the last read as empty, so the
// labels around the first and the last line need no special case.
class ShowLyrics {
 public:
  struct Line {
    double time = 0;  // seconds
    std::u32string text;
  };

  ShowLyrics() = default;
  explicit ShowLyrics(std::vector<Line> lines) : lines_(std::move(lines)) {}

  size_t LineCount() const { return lines_.size(); }
  // Requires 1 <= line <= LineCount().
  double LineTime(size_t line) const { return lines_[line - 1].time; }
  const std::u32string& LineText(size_t line) const;

 private:
  std::vector<Line> lines_;
};

// The player keeps two empty lines after the last one in its 5000-slot
// table, so a file may give at most this many timed lines.
inline constexpr size_t kMaxShowLines = 4998;

// Reads the LRC file as the conversions do (through corvane.tmp in the work
// folder, every time tag a line of its own, sorted by the exchange sort),
// shifts the times by the file's [offset:] header in the same direction as
// the conversions (a positive offset shows the lyrics earlier), and deletes
// the work file. Throws Failure where an LRC conversion fails, and for more
// than kMaxShowLines lines; the work file then stays.
ShowLyrics LoadShowLyrics(const std::filesystem::path& lrc_file,
                          const std::filesystem::path& work_folder);

}  // namespace corvane

#endif  // CORVANE_PLAYER_SHOW_LYRICS_H_
