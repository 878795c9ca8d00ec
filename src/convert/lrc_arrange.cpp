/*
 * Rewrites an LRC file with its records sorted by time: header lines are either copied through a
 * work file or replaced by one offset line, and both work files are deleted once the output is
 * closed.
 */
#include "convert/from_lrc.h"
#include "convert/lrc_pipeline.h"
#include "convert/messages.h"
#include "core/line_io.h"
#include "core/text_codec.h"
#include "core/work_files.h"

namespace corvane {

Outcome ArrangeLrc(const ConversionPaths& paths, bool keep_header,
                   const std::filesystem::path& work_folder) {
  if (!PathsFit(paths, U"lrc", U"lrc")) {
    return Outcome::Refused(std::u32string(kWrongPathsMessage));
  }

  return RunConversion(std::u32string(kInvalidLrcMessage), [&] {
    const std::filesystem::path header_file =
        WorkFilePath(work_folder, kHeaderWorkFile);
    LrcRecords lrc;
    {
      LineWriter headers(header_file);
      // Header lines reach the header writer in file order while the records are expanded; closing
      // it at the end of the block makes the file whole before it is read back.
      lrc = ReadLrcRecords(ToNativePath(paths.input), work_folder,
                           kLrcTableSlots, [&](const std::u32string& line) {
                             if (keep_header) headers.WriteLine(line);
                           });
      headers.Close();
    }
    SortRecords(lrc.records);

    // The output may be the input itself: it replaces it only once whole.
    LineWriter out(ToNativePath(paths.output));
    if (keep_header) {
      for (const std::u32string& line :
           ReadAllLines(LineReader::WorkFile(header_file))) {
        out.WriteLine(line);
      }
    } else {
      // Record times are written unshifted, so without the kept headers this line alone carries
      // the original shift into the new file.
      WriteOffsetHeader(out, lrc.shift_ms);
    }
    for (const TimedLine& r : lrc.records) {
      out.WriteLine(FormatLrcTag(r.minutes, r.seconds, r.hundredths) + r.text);
    }
    out.Close();
    DeleteWorkFile(WorkFilePath(work_folder, kRecordWorkFile));
    DeleteWorkFile(header_file);
    return Outcome::Done();
  });
}

}  // namespace corvane
