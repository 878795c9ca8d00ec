/*
 * Converts LRC to SRT through the shared timed-LRC conversion: the writer it passes turns the
 * lyrics, and the end time of the last one, into SRT blocks.
 */
#include "convert/from_lrc.h"
#include "convert/timed_lrc_conversion.h"
#include "convert/timed_outputs.h"

namespace corvane {

Outcome ConvertLrcToSrt(const ConversionPaths& paths,
                        const LrcTimedOptions& options,
                        const std::filesystem::path& work_folder) {
  return ConvertTimedLrc(
      paths, U"srt", options, work_folder,
      [](LineWriter& out, std::vector<TimedLine>& lyrics,
         const TimedLine& end) { WriteTimedSrtBlocks(out, lyrics, end); });
}

}  // namespace corvane
