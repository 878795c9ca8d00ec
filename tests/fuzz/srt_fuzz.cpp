// Any bytes as an SRT file: read under both block rules, then converted to
// LRC (with and without end lines) and to SSA. Each must end in done or in
// its failure message, never crash or hang. Built with clang's
// -fsanitize=fuzzer for libFuzzer; ctest replays the seed corpus.
#include <cstddef>
#include <cstdint>
#include <string>

#include "convert/from_srt.h"
#include "core/errors.h"
#include "core/line_io.h"
#include "formats/srt.h"
#include "fuzz_files.h"

namespace {

using corvane::Outcome;

void ReadBlocks(const std::string& bytes, corvane::SrtBlockEnd rule) {
  corvane::LineReader in = corvane::LineReader::FromBytes(bytes);
  try {
    corvane::ReadSrtBlocks(in, rule, [](const corvane::SrtBlock& block) {
      const std::u32string& timing = block.timing_line;
      corvane::ReadSrtTime(timing, corvane::SrtStartPosition(timing));
      corvane::ReadSrtTime(timing, corvane::SrtEndPosition(timing));
    });
  } catch (const corvane::Failure&) {
    // A file the reader cannot use is an answer too.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ReadBlocks(bytes, corvane::SrtBlockEnd::kSuccessor);
  ReadBlocks(bytes, corvane::SrtBlockEnd::kShortNumber);

  const corvane::fuzz::FuzzFiles& files = corvane::fuzz::FuzzFiles::Get();
  files.WriteInput("in.srt", bytes);
  const Outcome outcomes[] = {
      corvane::ConvertSrtToLrc(files.Paths("in.srt", "out.lrc"), false,
                               files.folder()),
      corvane::ConvertSrtToLrc(files.Paths("in.srt", "out.lrc"), true,
                               files.folder()),
      corvane::ConvertSrtToSsa(files.Paths("in.srt", "out.ssa"),
                               files.folder()),
  };
  for (const Outcome& outcome : outcomes) {
    corvane::fuzz::ExpectDoneOrFailed(outcome);
  }
  return 0;
}
