#include <gtest/gtest.h>

#include "batch/batch_run_fixture.h"
#include "convert/from_lrc.h"
#include "convert/from_ssa.h"
#include "support/crlf_lines.h"

namespace corvane {
namespace {

using testing::CrlfLines;

constexpr char kT1[] = "00:01:02,345 --> 00:01:04,000";
constexpr char kT2[] = "01:00:05,120 --> 01:00:06,000";

TEST_F(BatchRunTest, SrtToLrcReadsBlocksByItsOwnRule) {
  struct Case {
    const char* name;
    std::string srt;
    bool keep_blank_lines;
    std::string lrc;
  } cases[] = {
      {"text joined without the separator, hours counted in minutes",
       CrlfLines(
           {"1", kT1, "Hello", "  World", "", "2", kT2, "Next", "", "", ""}),
       false, "[01:02.34]Hello World \r\n[60:05.12]Next \r\n"},
      {"an end line after each subtitle",
       CrlfLines({"1", kT1, "Hello", "", "2", kT2, "Next"}), true,
       "[01:02.34]Hello \r\n[01:04.00]\r\n[60:05.12]Next \r\n[60:06.00]\r\n"},
      {"blocks apart by a line of blanks or by nothing",
       CrlfLines({"1", kT1, "A", "   ", "2", kT2, "B", "3", kT1, "C"}), false,
       "[01:02.34]A \r\n[60:05.12]B \r\n[01:02.34]C \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    files_.Write("a.srt", c.srt);
    host_.options.keep_blank_lines = c.keep_blank_lines;
    const RunResult result = Run("srt2lrc", {"a.srt", "a.srt"});
    EXPECT_EQ(result.kind, RunResult::Kind::kFinished);
    EXPECT_EQ(result.message, U"2个文件全部All Done!");
    EXPECT_TRUE(result.window_stays_open);
    EXPECT_EQ(Output("a.lrc"), c.lrc);
  }
}

TEST_F(BatchRunTest, SrtToSsaWritesHeaderVariantA) {
  files_.Write("a.srt", CrlfLines({"1", kT1, "  Hello", "World", ""}));
  EXPECT_EQ(Run("srt2ssa", {"a.srt"}).message, U"1个文件全部All Done!");
  const std::string ssa = Output("a.ssa");
  EXPECT_NE(ssa.find("OutLine, Shadow"), std::string::npos);
  EXPECT_NE(ssa.find("MargInL"), std::string::npos);
  EXPECT_TRUE(ssa.ends_with(
      "Dialogue: 0,0:01:02.34,0:01:04.00,*Default,NTP,0000,0000,0000,,"
      "Hello\\NWorld\r\n"));
}

// SSA to LRC and SSA to SRT differ from their twins in nothing; an SSA file
// Corvane wrote comes back as the single-file conversion gives it.
TEST_F(BatchRunTest, SsaModesWriteWhatTheirTwinsWrite) {
  files_.Write("song.lrc", "[00:01.00]A\r\n[00:02.50]B\r\n");
  ASSERT_TRUE(ConvertLrcToSsa({files_.Path("song.lrc"), files_.Path("a.ssa")},
                              {}, work_.path())
                  .done());
  struct Case {
    const char* mode;
    const char* output;
    Outcome (*twin)(const ConversionPaths&, const std::filesystem::path&);
  } cases[] = {
      {"ssa2lrc", "a.lrc", ConvertSsaToLrc},
      {"ssa2srt", "a.srt", ConvertSsaToSrt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const RunResult result = Run(c.mode, {"a.ssa"});
    EXPECT_EQ(result.message, U"1个文件全部All Done!");
    EXPECT_TRUE(result.window_stays_open);
    const std::string twin = std::string("twin") + (c.output + 1);
    ASSERT_TRUE(
        c.twin({files_.Path("a.ssa"), files_.Path(twin)}, work_.path()).done());
    EXPECT_EQ(Output(c.output), files_.Read(twin));
  }
  EXPECT_EQ(Output("a.lrc"), "[00:01.00]A\r\n[00:02.50]B\r\n");
}

TEST_F(BatchRunTest, AMissingFileEndsASubtitleRun) {
  files_.Write("a.srt", CrlfLines({"1", kT1, "A", ""}));
  for (const char* mode : {"srt2ssa", "srt2lrc", "ssa2lrc", "ssa2srt"}) {
    SCOPED_TRACE(mode);
    const RunResult result = Run(mode, {"a.srt", "missing.srt", "a.srt"});
    EXPECT_EQ(result.kind, RunResult::Kind::kEnded);
    EXPECT_EQ(result.message, U"非法源文件或Disk I/O Error!");
  }
  EXPECT_TRUE(OutputExists("a.ssa"));
  EXPECT_TRUE(OutputExists("a.lrc"));
  EXPECT_FALSE(OutputExists("missing.ssa"));
}

}  // namespace
}  // namespace corvane
