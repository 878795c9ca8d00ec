#include "convert/from_lrc.h"
#include "convert/lrc_pipeline.h"
#include "convert/messages.h"
#include "core/line_io.h"
#include "core/text_codec.h"
#include "core/work_files.h"
#include "formats/srt.h"

namespace corvane {

Outcome ConvertLrcToSrt(const ConversionPaths& paths,
                        const LrcTimedOptions& options,
                        const std::filesystem::path& work_folder) {
  if (!PathsFit(paths, U"lrc", U"srt")) {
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
    records.push_back(CloseLastRecord(records, *duration));

    LineWriter out(ToNativePath(paths.output));
    for (size_t i = 0; i + 1 < records.size(); ++i) {
      const TimedLine& r = records[i];
      const TimedLine& next = records[i + 1];
      WriteSrtBlock(out, static_cast<long long>(i + 1),
                    FormatSrtTime(r.minutes, r.seconds, r.hundredths, U'9'),
                    FormatSrtTime(next.minutes, next.seconds, next.hundredths,
                                  U'0'),
                    {r.text});
    }
    out.Close();
    DeleteWorkFile(WorkFilePath(work_folder, kRecordWorkFile));
    return Outcome::Done();
  });
}

}  // namespace corvane
