// Any bytes as an SMI file: the reader, in both forms, and the three
// conversions from SMI end in a result or a failure, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "convert/from_smi.h"
#include "core/errors.h"
#include "core/text_codec.h"
#include "formats/smi_reader.h"
#include "fuzz_folder.h"

namespace corvane {
namespace {

// Each form reader also gets the bytes directly, whatever their first SYNC
// line would choose.
template <typename Read>
void ReadDirectly(const std::string& bytes, Read read) {
  LineReader lines = LineReader::FromBytes(bytes);
  try {
    read(lines, kSmiTableSlots);
  } catch (const Failure&) {
  }
}

}  // namespace
}  // namespace corvane

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvane;
  static const fuzzing::FuzzFolder folder;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ReadDirectly(bytes, ReadSmiDoubleLines);
  ReadDirectly(bytes, ReadSmiSingleLine);

  folder.Write("in.smi", data, size);
  const std::u32string input = FromUtf8((folder.path() / "in.smi").string());
  auto output = [&](const char* name) {
    return FromUtf8((folder.path() / name).string());
  };
  ConvertSmiToLrc({input, output("out.lrc")}, folder.path());
  ConvertSmiToSrt({input, output("out.srt")}, {U"75.5"}, folder.path());
  ConvertSmiToSsa({input, output("out.ssa")}, {U"-3"}, folder.path());
  return 0;
}
