// Any bytes as an LRC file, through every conversion that reads LRC. The
// first byte picks the options, so both sides of each are reached.
#include "convert/from_lrc.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvane;
  const fuzz::FuzzInput input(data, size, "in.lrc");
  const uint8_t options = size > 0 ? data[0] : 0;
  const bool flag = options & 1;
  const std::u32string last_line = (options & 2) ? U"0" : U"59.99";
  const std::filesystem::path& work = input.work_folder();

  ConvertLrcToSrt(input.Paths("out.srt"), {flag, last_line}, work);
  ConvertLrcToSsa(input.Paths("out.ssa"), {flag, last_line}, work);
  ConvertLrcToKsc(input.Paths("out.ksc"), {flag, last_line}, work);
  ConvertLrcToSmi(
      input.Paths("out.smi"),
      {flag, (options & 4) ? SmiForm::kSingleLine : SmiForm::kDoubleLines},
      work);
  ConvertLrcToTxt(input.Paths("out.txt"), flag, work);
  CombineLrcPairs(input.Paths("out.lrc"), flag, work);
  // Last: it rewrites the input in place.
  ArrangeLrc(input.Paths("in.lrc"), flag, work);
  return 0;
}
