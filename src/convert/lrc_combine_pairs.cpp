#include <utility>

#include "convert/from_lrc.h"
#include "convert/lrc_pipeline.h"
#include "convert/messages.h"
#include "core/line_io.h"
#include "core/text_codec.h"
#include "core/work_files.h"

namespace corvane {
namespace {

// A line split after the first "]" that follows its first "[": the tag and
// the text.
std::pair<std::u32string, std::u32string> SplitTag(const std::u32string& line) {
  const size_t close = line.find(U']', line.find(U'['));
  const size_t split = close == std::u32string::npos ? line.size() : close + 1;
  return {line.substr(0, split), line.substr(split)};
}

}  // namespace

Outcome CombineLrcPairs(const ConversionPaths& paths, bool use_even_time,
                        const std::filesystem::path& work_folder) {
  if (!PathsFit(paths, U"lrc", U"lrc")) {
    return Outcome::Refused(std::u32string(kWrongPathsMessage));
  }

  return RunConversion(std::u32string(kInvalidLrcMessage), [&] {
    LrcRecords lrc =
        ReadLrcRecords(ToNativePath(paths.input), work_folder, kLrcTableSlots);
    SortRecords(lrc.records);

    // The work file now takes the arranged lines, which are then read back
    // in pairs.
    const std::filesystem::path work_file =
        WorkFilePath(work_folder, kRecordWorkFile);
    {
      LineWriter arranged(work_file);
      for (const TimedLine& r : lrc.records) {
        arranged.WriteLine(FormatLrcTag(r.minutes, r.seconds, r.hundredths) +
                           r.text);
      }
      arranged.Close();
    }

    {
      LineReader arranged = LineReader::WorkFile(work_file);
      // The output may be the input itself: it replaces it only once whole.
      LineWriter out(ToNativePath(paths.output));
      WriteOffsetHeader(out, lrc.shift_ms);
      while (!arranged.AtEnd()) {
        const std::u32string line_a = arranged.ReadLine();
        if (arranged.AtEnd()) {
          out.WriteLine(line_a);
          break;
        }
        const auto [tag_a, text_a] = SplitTag(line_a);
        const auto [tag_b, text_b] = SplitTag(arranged.ReadLine());
        out.WriteLine((use_even_time ? tag_b : tag_a) + text_a + U" " + text_b);
      }
      out.Close();
    }
    DeleteWorkFile(work_file);
    return Outcome::Done(std::u32string(kAllDoneMessage));
  });
}

}  // namespace corvane
