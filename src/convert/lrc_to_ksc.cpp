#include "convert/from_lrc.h"
#include "convert/lrc_pipeline.h"
#include "convert/messages.h"
#include "core/line_io.h"
#include "core/text_codec.h"
#include "core/work_files.h"
#include "formats/ksc.h"

namespace corvane {

Outcome ConvertLrcToKsc(const ConversionPaths& paths,
                        const LrcTimedOptions& options,
                        const std::filesystem::path& work_folder) {
  if (!PathsFit(paths, U"lrc", U"ksc")) {
    return Outcome::Refused(std::u32string(kWrongPathsMessage));
  }
  const std::optional<double> duration =
      ReadLastLineDuration(options.last_line_seconds);
  if (!duration) return Outcome::Refused(std::u32string(kDurationRangeMessage));

  return RunConversion(std::u32string(kInvalidLrcMessage), [&] {
    LrcRecords lrc = ReadLrcRecords(ToNativePath(paths.input), work_folder,
                                    kMaxRecordsWithEndTime);
    std::vector<TimedLine>& records = lrc.records;
    SortRecords(records);
    if (options.keep_offset) ApplyOffset(records, lrc.shift_ms);
    const TimedLine end = CloseLastRecord(records, *duration);
    // A script line never starts at 00:00.000: a first lyric there moves
    // 50 ms in.
    if (!records.empty() && records[0].minutes == 0 &&
        records[0].seconds == 0 && records[0].hundredths == 0) {
      records[0].hundredths = 5;
    }

    LineWriter out(ToNativePath(paths.output));
    WriteKsc(out, records, end);
    out.Close();
    DeleteWorkFile(WorkFilePath(work_folder, kRecordWorkFile));
    return Outcome::Done();
  });
}

}  // namespace corvane
