#include "convert/from_lrc.h"
#include "convert/lrc_pipeline.h"
#include "convert/messages.h"
#include "core/line_io.h"
#include "core/text_codec.h"
#include "core/work_files.h"
#include "formats/smi.h"

namespace corvane {

Outcome ConvertLrcToSmi(const ConversionPaths& paths,
                        const LrcToSmiOptions& options,
                        const std::filesystem::path& work_folder) {
  if (!PathsFit(paths, U"lrc", U"smi")) {
    return Outcome::Refused(std::u32string(kWrongPathsMessage));
  }

  return RunConversion(std::u32string(kInvalidLrcMessage), [&] {
    // The table keeps a slot after the last record for the blank lyric shown
    // beside it, so one record fewer fits.
    LrcRecords lrc = ReadLrcRecords(ToNativePath(paths.input), work_folder,
                                    kMaxRecordsWithEndTime);
    // Shifting first lets records that fall before zero sort to the front.
    if (options.keep_offset) ApplyOffset(lrc.records, lrc.shift_ms);
    SortRecords(lrc.records);

    LineWriter out(ToNativePath(paths.output));
    WriteSmi(out, options.form, lrc.records);
    out.Close();
    DeleteWorkFile(WorkFilePath(work_folder, kRecordWorkFile));
    return Outcome::Done();
  });
}

}  // namespace corvane
