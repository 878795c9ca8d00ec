// Any bytes as an LRC file, through every conversion that reads LRC. Each
// must end in done or in its failure message, never crash or hang. The
// first byte picks the options, so both sides of each are reached.
#include <cstddef>
#include <cstdint>
#include <string>

#include "convert/from_lrc.h"
#include "fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using corvane::fuzz::ExpectDoneOrFailed;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const corvane::fuzz::FuzzFiles& files = corvane::fuzz::FuzzFiles::Get();
  files.WriteInput("in.lrc", bytes);
  const std::filesystem::path& work = files.folder();

  const uint8_t options = size > 0 ? data[0] : 0;
  const bool flag = options & 1;
  const corvane::LrcTimedOptions timed = {flag, (options & 2) ? U"0" : U"60"};
  const corvane::SmiForm form = (options & 4) ? corvane::SmiForm::kSingleLine
                                              : corvane::SmiForm::kDoubleLines;
  ExpectDoneOrFailed(
      corvane::ConvertLrcToSrt(files.Paths("in.lrc", "out.srt"), timed, work));
  ExpectDoneOrFailed(
      corvane::ConvertLrcToSsa(files.Paths("in.lrc", "out.ssa"), timed, work));
  ExpectDoneOrFailed(
      corvane::ConvertLrcToKsc(files.Paths("in.lrc", "out.ksc"), timed, work));
  ExpectDoneOrFailed(corvane::ConvertLrcToSmi(files.Paths("in.lrc", "out.smi"),
                                              {flag, form}, work));
  ExpectDoneOrFailed(
      corvane::ConvertLrcToTxt(files.Paths("in.lrc", "out.txt"), flag, work));
  ExpectDoneOrFailed(
      corvane::CombineLrcPairs(files.Paths("in.lrc", "out.lrc"), flag, work));
  // Last: it rewrites the input in place.
  ExpectDoneOrFailed(
      corvane::ArrangeLrc(files.Paths("in.lrc", "in.lrc"), flag, work));
  return 0;
}
