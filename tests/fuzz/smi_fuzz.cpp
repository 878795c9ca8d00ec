// Any bytes as an SMI file: read in both forms, then converted to LRC, SRT
// and SSA. Each must end in done or in its failure message, never crash or
// hang. Built with clang's -fsanitize=fuzzer for libFuzzer; ctest replays the
// seed corpus.
#include <cstddef>
#include <cstdint>
#include <string>

#include "convert/from_smi.h"
#include "core/errors.h"
#include "core/line_io.h"
#include "formats/smi_reader.h"
#include "fuzz_files.h"

namespace {

// Each form's reader also gets the bytes directly, whichever form their
// first SYNC line would choose.
template <typename Read>
void ReadDirectly(const std::string& bytes, Read read) {
  corvane::LineReader lines = corvane::LineReader::FromBytes(bytes);
  try {
    read(lines, corvane::kSmiTableSlots);
  } catch (const corvane::Failure&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvane;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ReadDirectly(bytes, ReadSmiDoubleLines);
  ReadDirectly(bytes, ReadSmiSingleLine);

  const fuzz::FuzzFiles& files = fuzz::FuzzFiles::Get();
  files.WriteInput("in.smi", bytes);
  fuzz::ExpectDoneOrFailed(
      ConvertSmiToLrc(files.Paths("in.smi", "out.lrc"), files.folder()));
  // Lengths past a minute and below zero carry and borrow.
  fuzz::ExpectDoneOrFailed(ConvertSmiToSrt(files.Paths("in.smi", "out.srt"),
                                           {U"75.5"}, files.folder()));
  fuzz::ExpectDoneOrFailed(ConvertSmiToSsa(files.Paths("in.smi", "out.ssa"),
                                           {U"-3"}, files.folder()));
  return 0;
}
