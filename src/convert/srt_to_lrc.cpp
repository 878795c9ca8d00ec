#include "convert/from_srt.h"
#include "convert/messages.h"
#include "core/line_io.h"
#include "core/numbers.h"
#include "core/text_codec.h"
#include "formats/srt.h"

namespace corvane {
namespace {

// "[mm:ss.hh]" from the time at position: minutes and seconds copied as
// they stand when the hours are "00", else the hours carried into minutes.
std::u32string LrcTag(std::u32string_view timing_line, size_t position) {
  const SrtTime time = ReadSrtTime(timing_line, position);
  std::u32string clock = time.minutes_and_seconds;
  if (time.hours != U"00") {
    const double minutes =
        LeadingNumber(time.hours) * 60 + LeadingNumber(time.minutes);
    clock = NumberToPlainText(minutes) + U":" + time.seconds;
  }
  return U"[" + clock + U"." + time.hundredths + U"]";
}

// Every text line, the separator too, without its leading blanks and with
// one blank after it.
std::u32string JoinedText(const std::vector<std::u32string>& text_lines) {
  std::u32string text;
  for (const std::u32string& line : text_lines) {
    const size_t first = line.find_first_not_of(U' ');
    if (first != std::u32string::npos) text.append(line, first);
    text += U' ';
  }
  return text;
}

}  // namespace

Outcome ConvertSrtToLrc(const ConversionPaths& paths, bool keep_blank_lines,
                        const std::filesystem::path& /*work_folder*/) {
  if (!PathsFit(paths, U"srt", U"lrc")) {
    return Outcome::Refused(std::u32string(kWrongPathsMessage));
  }
  return RunConversion(std::u32string(kInvalidSrtMessage), [&] {
    LineReader in(ToNativePath(paths.input));
    LineWriter out(ToNativePath(paths.output));
    ReadSrtBlocks(in, SrtBlockEnd::kSuccessor, [&](const SrtBlock& block) {
      const std::u32string& timing = block.timing_line;
      out.WriteLine(LrcTag(timing, SrtStartPosition(timing)) +
                    JoinedText(block.text_lines));
      if (keep_blank_lines) {
        out.WriteLine(LrcTag(timing, SrtEndPosition(timing)));
      }
    });
    out.Close();
    return Outcome::Done();
  });
}

}  // namespace corvane
