/*
 * Converts an SSA file to SRT. ReadSsaDialogues passes each dialogue to a callback that numbers
 * it, rewrites its start and end times with ToSrtTime, splits its text at \N and hands the result
 * to WriteSrtBlock. Everything after the path check runs inside RunConversion, which is given the
 * invalid-SSA message to answer with.
 */
#include "convert/from_ssa.h"
#include "convert/messages.h"
#include "core/errors.h"
#include "core/line_io.h"
#include "core/text_codec.h"
#include "formats/srt.h"
#include "formats/ssa.h"

namespace corvane {
namespace {

// "h:mm:ss.hh" to "0h:mm:ss,hh0". A field too short to hold the "." has no
// time to convert.
std::u32string ToSrtTime(std::u32string_view ssa_time) {
  if (ssa_time.size() < 8) throw Failure("not an SSA time");
  // Padding both ends moves the SSA "." to index 8. For example, "1:23:45.67" becomes
  // "01:23:45.670", and the "." at index 8 then turns into ",". The size check above guarantees
  // that index 8 exists.
  std::u32string time = U"0" + std::u32string(ssa_time) + U"0";
  time[8] = U',';
  return time;
}

// One line per piece between line breaks, empty pieces included.
std::vector<std::u32string> TextLines(std::u32string_view text) {
  std::vector<std::u32string> lines;
  // Each "\N" is two characters, so the text is cut at each one. For example, "a\N\Nb" yields "a",
  // "" and "b", and text with no break yields itself alone.
  for (size_t at = text.find(U"\\N"); at != std::u32string_view::npos;
       at = text.find(U"\\N")) {
    lines.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 2);
  }
  lines.emplace_back(text);
  return lines;
}

}  // namespace

Outcome ConvertSsaToSrt(const ConversionPaths& paths,
                        const std::filesystem::path& /*work_folder*/) {
  if (!PathsFit(paths, U"ssa", U"srt")) {
    return Outcome::Refused(std::u32string(kWrongPathsLowerMessage));
  }
  return RunConversion(std::u32string(kInvalidSsaMessage), [&] {
    LineReader in(ToNativePath(paths.input));
    LineWriter out(ToNativePath(paths.output));
    long long index = 0;
    ReadSsaDialogues(in, [&](const SsaDialogue& dialogue) {
      // The index is pre-incremented, so the first block is numbered 1.
      WriteSrtBlock(out, ++index, ToSrtTime(dialogue.start),
                    ToSrtTime(dialogue.end), TextLines(dialogue.text));
    });
    // The writer is closed inside the lambda, so closing happens before Done is returned.
    out.Close();
    return Outcome::Done();
  });
}

}  // namespace corvane
