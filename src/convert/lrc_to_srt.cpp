#include "convert/from_lrc.h"
#include "convert/timed_lrc_conversion.h"
#include "formats/srt.h"

namespace corvane {

Outcome ConvertLrcToSrt(const ConversionPaths& paths,
                        const LrcTimedOptions& options,
                        const std::filesystem::path& work_folder) {
  return ConvertTimedLrc(
      paths, U"srt", options, work_folder,
      [](LineWriter& out, std::vector<TimedLine>& lyrics,
         const TimedLine& end) {
        // Each block's one text line, assigned into storage that is kept
        // from block to block rather than allocated for each.
        std::vector<std::u32string> text(1);
        for (size_t i = 0; i < lyrics.size(); ++i) {
          const TimedLine& r = lyrics[i];
          const TimedLine& next = NextStart(lyrics, i, end);
          text[0] = r.text;
          WriteSrtBlock(
              out, static_cast<long long>(i + 1),
              FormatSrtTime(r.minutes, r.seconds, r.hundredths, U'9'),
              FormatSrtTime(next.minutes, next.seconds, next.hundredths, U'0'),
              text);
        }
      });
}

}  // namespace corvane
