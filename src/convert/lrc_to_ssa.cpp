/*
 * Converts LRC to SSA through the shared timed-LRC conversion, with a writer that puts out the
 * variant-A SSA header and then the dialogues built from the lyrics and their end time.
 */
#include "convert/from_lrc.h"
#include "convert/timed_lrc_conversion.h"
#include "convert/timed_outputs.h"
#include "formats/ssa.h"

namespace corvane {

Outcome ConvertLrcToSsa(const ConversionPaths& paths,
                        const LrcTimedOptions& options,
                        const std::filesystem::path& work_folder) {
  return ConvertTimedLrc(paths, U"ssa", options, work_folder,
                         [](LineWriter& out, std::vector<TimedLine>& lyrics,
                            const TimedLine& end) {
                           // The header is written before any dialogue, whatever the lyrics hold.
                           WriteSsaHeader(out, SsaHeader::kVariantA);
                           WriteTimedSsaDialogues(out, lyrics, end);
                         });
}

}  // namespace corvane
