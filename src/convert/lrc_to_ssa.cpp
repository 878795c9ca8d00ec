#include "convert/from_lrc.h"
#include "convert/lrc_pipeline.h"
#include "convert/messages.h"
#include "core/line_io.h"
#include "core/text_codec.h"
#include "core/work_files.h"
#include "formats/ssa.h"

namespace corvane {

Outcome ConvertLrcToSsa(const ConversionPaths& paths,
                        const LrcTimedOptions& options,
                        const std::filesystem::path& work_folder) {
  if (!PathsFit(paths, U"lrc", U"ssa")) {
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
    WriteSsaHeader(out, SsaHeader::kVariantA);
    for (size_t i = 0; i + 1 < records.size(); ++i) {
      const TimedLine& r = records[i];
      const TimedLine& next = records[i + 1];
      WriteSsaDialogue(
          out, FormatSsaTime(r.minutes, r.seconds, r.hundredths),
          FormatSsaTime(next.minutes, next.seconds, next.hundredths), r.text);
    }
    out.Close();
    DeleteWorkFile(WorkFilePath(work_folder, kRecordWorkFile));
    return Outcome::Done();
  });
}

}  // namespace corvane
