/*
 * Implements the shared timed-LRC conversion. Both the paths and the last-line duration are
 * checked before any file is opened. The records are then read, sorted, optionally shifted and
 * closed with an end time, and the caller's writer produces the output body.
 */
#include "convert/timed_lrc_conversion.h"

#include "convert/lrc_pipeline.h"
#include "convert/messages.h"
#include "core/numbers.h"
#include "core/text_codec.h"
#include "core/work_files.h"

namespace corvane {

Outcome ConvertTimedLrc(const ConversionPaths& paths,
                        std::u32string_view output_extension,
                        const LrcTimedOptions& options,
                        const std::filesystem::path& work_folder,
                        const TimedLrcWriter& write) {
  if (!PathsFit(paths, U"lrc", output_extension)) {
    return Outcome::Refused(std::u32string(kWrongPathsMessage));
  }
  // With any_last_line set, any leading number in the box is accepted. Otherwise
  // ReadLastLineDuration judges the text. Either way, an empty result refuses with the range
  // message.
  const std::optional<double> duration =
      options.any_last_line ? LeadingNumber(options.last_line_seconds)
                            : ReadLastLineDuration(options.last_line_seconds);
  if (!duration) return Outcome::Refused(std::u32string(kDurationRangeMessage));

  return RunConversion(std::u32string(kInvalidLrcMessage), [&] {
    LrcRecords lrc = ReadLrcRecords(ToNativePath(paths.input), work_folder,
                                    kMaxRecordsWithEndTime);
    // Sorting comes before CloseLastRecord, so the record that gets closed is the one SortRecords
    // puts last.
    SortRecords(lrc.records);
    if (options.keep_offset) ApplyOffset(lrc.records, lrc.shift_ms);
    const TimedLine end =
        CloseLastRecord(lrc.records, *duration, options.any_last_line);

    LineWriter out(ToNativePath(paths.output));
    write(out, lrc.records, end);
    out.Close();
    // This line is reached only when nothing above threw, so a failed run leaves the work file in
    // place.
    DeleteWorkFile(WorkFilePath(work_folder, kRecordWorkFile));
    return Outcome::Done();
  });
}

}  // namespace corvane
