#include "convert/from_lrc.h"
#include "convert/timed_lrc_conversion.h"
#include "formats/ksc.h"

namespace corvane {

Outcome ConvertLrcToKsc(const ConversionPaths& paths,
                        const LrcTimedOptions& options,
                        const std::filesystem::path& work_folder) {
  return ConvertTimedLrc(paths, U"ksc", options, work_folder,
                         [](LineWriter& out, std::vector<TimedLine>& lyrics,
                            const TimedLine& end) {
                           // A script line never starts at 00:00.000: a first
                           // lyric there moves 50 ms in (after the last lyric's
                           // end is known).
                           if (!lyrics.empty() && lyrics[0].minutes == 0 &&
                               lyrics[0].seconds == 0 &&
                               lyrics[0].hundredths == 0) {
                             lyrics[0].hundredths = 5;
                           }
                           WriteKsc(out, lyrics, end);
                         });
}

}  // namespace corvane
