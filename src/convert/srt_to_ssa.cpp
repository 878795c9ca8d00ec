#include "convert/from_srt.h"
#include "convert/messages.h"
#include "core/errors.h"
#include "core/line_io.h"
#include "core/text_codec.h"
#include "formats/srt.h"
#include "formats/ssa.h"

namespace corvane {
namespace {

// The 12 characters "HH:MM:SS,mmm" at position become "H:MM:SS.mm": the
// hours' tens digit and the third millisecond digit go, "," becomes ".".
std::u32string ToSsaTime(std::u32string_view timing_line, size_t position) {
  constexpr size_t kLength = 12;
  if (position > timing_line.size() ||
      timing_line.size() - position < kLength) {
    throw Failure("timing line too short");
  }
  std::u32string time(timing_line.substr(position + 1, kLength - 2));
  time[7] = U'.';
  return time;
}

// The text lines without their leading blanks, empty ones left out, joined
// by SSA's line break.
std::u32string JoinedText(const std::vector<std::u32string>& text_lines) {
  std::u32string text;
  for (const std::u32string& line : text_lines) {
    const size_t first = line.find_first_not_of(U' ');
    if (first == std::u32string::npos) continue;
    if (!text.empty()) text += U"\\N";
    text.append(line, first);
  }
  return text;
}

}  // namespace

Outcome ConvertSrtToSsa(const ConversionPaths& paths,
                        const std::filesystem::path& /*work_folder*/) {
  if (!PathsFit(paths, U"srt", U"ssa")) {
    return Outcome::Refused(std::u32string(kWrongPathsMessage));
  }
  return RunConversion(std::u32string(kInvalidSrtMessage), [&] {
    LineReader in(ToNativePath(paths.input));
    LineWriter out(ToNativePath(paths.output));
    WriteSsaHeader(out, SsaHeader::kVariantB);
    ReadSrtBlocks(in, SrtBlockEnd::kShortNumber, [&](const SrtBlock& block) {
      // The times stand at fixed places after any leading blanks.
      const size_t start = SrtStartPosition(block.timing_line);
      WriteSsaDialogue(out, ToSsaTime(block.timing_line, start),
                       ToSsaTime(block.timing_line, start + 17),
                       JoinedText(block.text_lines));
    });
    out.Close();
    return Outcome::Done();
  });
}

}  // namespace corvane
