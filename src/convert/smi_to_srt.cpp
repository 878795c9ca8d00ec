/*
 * Converts SMI to SRT through ConvertSmi, reading at most kMaxCaptionsWithEndRecord captions. The
 * last block ends after the length typed in last_line_seconds.
 */
#include "convert/from_smi.h"
#include "convert/smi_conversion.h"
#include "convert/timed_outputs.h"
#include "formats/smi_reader.h"

namespace corvane {

Outcome ConvertSmiToSrt(const ConversionPaths& paths,
                        const SmiTimedOptions& options,
                        const std::filesystem::path& work_folder) {
  return ConvertSmi(
      paths, U"srt", kMaxCaptionsWithEndRecord, work_folder,
      [&](LineWriter& out, const std::vector<TimedLine>& captions) {
        // With no captions there is no last caption to time, so the output stays empty.
        if (captions.empty()) return;
        WriteTimedSrtBlocks(
            out, captions,
            EndOfLastCaption(captions.back(), options.last_line_seconds));
      });
}

}  // namespace corvane
