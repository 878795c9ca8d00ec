#include "player/show_lyrics.h"

#include "convert/lrc_pipeline.h"
#include "core/work_files.h"

namespace corvane {

const std::u32string& ShowLyrics::LineText(size_t line) const {
  static const std::u32string kEmpty;
  if (line == 0 || line > lines_.size()) return kEmpty;
  return lines_[line - 1].text;
}

ShowLyrics LoadShowLyrics(const std::filesystem::path& lrc_file,
                          const std::filesystem::path& work_folder) {
  LrcRecords lrc = ReadLrcRecords(lrc_file, work_folder, kMaxShowLines);
  SortRecords(lrc.records);
  // ApplyOffset also carries odd times such as negative seconds, so a file
  // without an offset keeps its times exactly as written.
  if (lrc.shift_ms != 0) ApplyOffset(lrc.records, lrc.shift_ms);
  std::vector<ShowLyrics::Line> lines;
  lines.reserve(lrc.records.size());
  for (TimedLine& record : lrc.records) {
    lines.push_back(
        {60.0 * record.minutes + record.seconds + 0.01 * record.hundredths,
         std::move(record.text)});
  }
  DeleteWorkFile(WorkFilePath(work_folder, kRecordWorkFile));
  return ShowLyrics(std::move(lines));
}

}  // namespace corvane
