// Any bytes as a KSC script: converted to LRC, SRT and SSA. Each must end in
// done or in its failure message, never crash or hang. Built with clang's
// -fsanitize=fuzzer for libFuzzer; ctest replays the seed corpus.
#include <cstddef>
#include <cstdint>
#include <string>

#include "convert/from_ksc.h"
#include "fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvane;
  const fuzz::FuzzFiles& files = fuzz::FuzzFiles::Get();
  files.WriteInput("in.ksc",
                   std::string(reinterpret_cast<const char*>(data), size));
  fuzz::ExpectDoneOrFailed(
      ConvertKscToLrc(files.Paths("in.ksc", "out.lrc"), files.folder()));
  fuzz::ExpectDoneOrFailed(
      ConvertKscToSrt(files.Paths("in.ksc", "out.srt"), files.folder()));
  fuzz::ExpectDoneOrFailed(
      ConvertKscToSsa(files.Paths("in.ksc", "out.ssa"), files.folder()));
  return 0;
}
