#include <algorithm>

#include "convert/from_ssa.h"
#include "convert/messages.h"
#include "core/line_io.h"
#include "core/numbers.h"
#include "core/text_codec.h"
#include "formats/ssa.h"

namespace corvane {
namespace {

// Characters of a time by position, fewer or none past its end: a start
// field that holds no time still gives a tag.
std::u32string Characters(std::u32string_view time, size_t first,
                          size_t count) {
  return std::u32string(time.substr(std::min(first, time.size()), count));
}

// "[mm:ss.hh]" from "h:mm:ss.hh": the hour digit carried into the minutes.
std::u32string LrcTag(std::u32string_view start) {
  if (start.starts_with(U'0')) return U"[" + Characters(start, 2, 8) + U"]";
  const double minutes = LeadingNumber(Characters(start, 0, 1)) * 60 +
                         LeadingNumber(Characters(start, 2, 2));
  return U"[" + NumberToPlainText(minutes) + U":" + Characters(start, 5, 5) +
         U"]";
}

// An LRC line holds the whole subtitle: each line break becomes a blank.
std::u32string OneLine(std::u32string text) {
  for (size_t at = text.find(U"\\N"); at != std::u32string::npos;
       at = text.find(U"\\N", at + 1)) {
    text.replace(at, 2, U" ");
  }
  return text;
}

}  // namespace

Outcome ConvertSsaToLrc(const ConversionPaths& paths,
                        const std::filesystem::path& /*work_folder*/) {
  if (!PathsFit(paths, U"ssa", U"lrc")) {
    return Outcome::Refused(std::u32string(kWrongPathsMessage));
  }
  return RunConversion(std::u32string(kInvalidSsaMessage), [&] {
    LineReader in(ToNativePath(paths.input));
    LineWriter out(ToNativePath(paths.output));
    ReadSsaDialogues(in, [&](const SsaDialogue& dialogue) {
      out.WriteLine(LrcTag(dialogue.start) + OneLine(dialogue.text));
    });
    out.Close();
    return Outcome::Done();
  });
}

}  // namespace corvane
