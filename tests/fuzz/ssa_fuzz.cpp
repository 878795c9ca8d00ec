// Any bytes as an SSA file: read, then converted to LRC and to SRT. Each
// must end in done or in its failure message, never crash or hang. Built
// with clang's -fsanitize=fuzzer for libFuzzer; ctest replays the seed
// corpus.
#include <cstddef>
#include <cstdint>
#include <string>

#include "convert/from_ssa.h"
#include "core/line_io.h"
#include "formats/ssa.h"
#include "fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  corvane::LineReader in = corvane::LineReader::FromBytes(bytes);
  corvane::ReadSsaDialogues(in, [](const corvane::SsaDialogue&) {});

  const corvane::fuzz::FuzzFiles& files = corvane::fuzz::FuzzFiles::Get();
  files.WriteInput("in.ssa", bytes);
  corvane::fuzz::ExpectDoneOrFailed(corvane::ConvertSsaToLrc(
      files.Paths("in.ssa", "out.lrc"), files.folder()));
  corvane::fuzz::ExpectDoneOrFailed(corvane::ConvertSsaToSrt(
      files.Paths("in.ssa", "out.srt"), files.folder()));
  return 0;
}
