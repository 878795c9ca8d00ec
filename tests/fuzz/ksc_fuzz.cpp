// Any bytes as a KSC script: the statement reader and the three conversions
// from KSC end in a result or a failure, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "convert/from_ksc.h"
#include "core/text_codec.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvane;
  static const fuzzing::FuzzFolder folder;
  folder.Write("in.ksc", data, size);
  const std::u32string input = FromUtf8((folder.path() / "in.ksc").string());
  auto output = [&](const char* name) {
    return FromUtf8((folder.path() / name).string());
  };
  ConvertKscToLrc({input, output("out.lrc")}, folder.path());
  ConvertKscToSrt({input, output("out.srt")}, folder.path());
  ConvertKscToSsa({input, output("out.ssa")}, folder.path());
  return 0;
}
