#include "convert/from_lrc.h"
#include "convert/timed_lrc_conversion.h"
#include "formats/ssa.h"

namespace corvane {

Outcome ConvertLrcToSsa(const ConversionPaths& paths,
                        const LrcTimedOptions& options,
                        const std::filesystem::path& work_folder) {
  return ConvertTimedLrc(
      paths, U"ssa", options, work_folder,
      [](LineWriter& out, std::vector<TimedLine>& lyrics,
         const TimedLine& end) {
        WriteSsaHeader(out, SsaHeader::kVariantA);
        for (size_t i = 0; i < lyrics.size(); ++i) {
          const TimedLine& r = lyrics[i];
          const TimedLine& next = NextStart(lyrics, i, end);
          WriteSsaDialogue(
              out, FormatSsaTime(r.minutes, r.seconds, r.hundredths),
              FormatSsaTime(next.minutes, next.seconds, next.hundredths),
              r.text);
        }
      });
}

}  // namespace corvane
