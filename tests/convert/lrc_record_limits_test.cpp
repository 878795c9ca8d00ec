/*
 * Checks how many timed records each conversion from LRC holds. Each table entry pairs a
 * conversion with its limit. The loop writes exactly that many identical timed lines and expects
 * the run to finish, then rewrites the same input with one line more and expects a failure. The
 * SSA, KSC and SMI outputs stop at 4999, while TXT, arrange and 2-to-1 reach 5000.
 */
#include <gtest/gtest.h>

#include <functional>

#include "convert/from_lrc.h"
#include "support/conversion_files.h"

namespace corvane {
namespace {

using testing::ConversionFiles;

// Conversions that keep a slot after the last record for its end time (or
// the blank lyric beside it) hold one record fewer than the others.
TEST(LrcRecordLimitsTest, EachConversionHoldsItsTableAndFailsBeyond) {
  using Convert = std::function<Outcome(const ConversionFiles&)>;
  auto paths = [](const ConversionFiles& files, const char* output) {
    return ConversionPaths{files.Path("in.lrc"), files.Path(output)};
  };
  struct Case {
    const char* name;
    Convert convert;
    int limit;
  } cases[] = {
      {"ssa",
       [&](auto& f) {
         return ConvertLrcToSsa(paths(f, "o.ssa"), {}, f.folder());
       },
       4999},
      {"ksc",
       [&](auto& f) {
         return ConvertLrcToKsc(paths(f, "o.ksc"), {}, f.folder());
       },
       4999},
      {"smi",
       [&](auto& f) {
         return ConvertLrcToSmi(paths(f, "o.smi"), {}, f.folder());
       },
       4999},
      {"txt",
       [&](auto& f) {
         return ConvertLrcToTxt(paths(f, "o.txt"), false, f.folder());
       },
       5000},
      {"arrange",
       [&](auto& f) {
         return ArrangeLrc(paths(f, "o.lrc"), false, f.folder());
       },
       5000},
      {"2-to-1",
       [&](auto& f) {
         return CombineLrcPairs(paths(f, "o.lrc"), false, f.folder());
       },
       5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string lrc;
    // Each line holds a single time tag, so the number of lines equals the number of records.
    for (int i = 0; i < c.limit; ++i) lrc += "[01:02.03]x\r\n";
    ConversionFiles files;
    files.Write("in.lrc", lrc);
    EXPECT_TRUE(c.convert(files).done());
    // Overwriting the input in the same folder keeps everything but the count equal between the
    // two runs.
    files.Write("in.lrc", lrc + "[01:02.03]x\r\n");
    EXPECT_EQ(c.convert(files).kind, Outcome::Kind::kFailed);
  }
}

}  // namespace
}  // namespace corvane
