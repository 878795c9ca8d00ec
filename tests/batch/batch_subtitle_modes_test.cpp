/*
 * Tests RunBatch for the modes that read SRT, SSA, KSC and SMI files through the same fixture,
 * plus BatchSmiTest, which first makes an SMI file with ConvertLrcToSmi. Many cases list one input
 * twice, so the message counts two files while out holds a single output. Outputs are checked byte
 * for byte, by their ending, or against the single-file conversion functions. The tests also check
 * which work files remain and how a missing input ends a run.
 */
#include <gtest/gtest.h>

#include "batch/batch_run_fixture.h"
#include "convert/from_lrc.h"
#include "convert/from_smi.h"
#include "convert/from_ssa.h"
#include "support/crlf_lines.h"

namespace corvane {
namespace {

using testing::CrlfLines;

// 02,345 shows truncation to hundredths in LRC, and the one-hour kT2 shows hours carried into
// minutes.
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
  // Time lines become [01:02.34] and [60:05.12], and each lyric line ends with a space after its
  // text.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    files_.Write("a.srt", c.srt);
    host_.options.keep_blank_lines = c.keep_blank_lines;
    // The same file twice counts as two files but leaves one a.lrc.
    const RunResult result = Run("srt2lrc", {"a.srt", "a.srt"});
    EXPECT_EQ(result.kind, RunResult::Kind::kFinished);
    EXPECT_EQ(result.message, U"2个文件全部All Done!");
    EXPECT_TRUE(result.window_stays_open);
    EXPECT_EQ(Output("a.lrc"), c.lrc);
  }
}

TEST_F(BatchRunTest, SrtToSsaWritesHeaderVariantA) {
  // Leading blanks of the first text line are dropped, and the two lines are joined with \N in the
  // Dialogue line.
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
  // a.ssa comes from the single-file LRC to SSA conversion with default options, so the final
  // check is a round trip back to the original lines.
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
    // c.output + 1 skips the "a", so a.lrc gives twin.lrc.
    const std::string twin = std::string("twin") + (c.output + 1);
    ASSERT_TRUE(
        c.twin({files_.Path("a.ssa"), files_.Path(twin)}, work_.path()).done());
    EXPECT_EQ(Output(c.output), files_.Read(twin));
  }
  EXPECT_EQ(Output("a.lrc"), "[00:01.00]A\r\n[00:02.50]B\r\n");
}

// One statement from 12.349 to 15.670 with three syllables; LRC cuts its start to 12.34, SRT keeps
// milliseconds, SSA uses hundredths.
constexpr char kKsc[] =
    "karaoke := CreateKaraokeObject;\r\nkaraoke.rows := 2;\r\n"
    "karaoke.clear;\r\n"
    "karaoke.add('00:12.349', '00:15.670', '[H][e][y]', '1107,1107,1107');"
    "\r\n";

TEST_F(BatchRunTest, KscModesConvertEveryStatement) {
  files_.Write("a.ksc", kKsc);
  struct Case {
    const char* mode;
    const char* output;
    std::string ending;  // the output's last bytes
    bool stays_open;
  } cases[] = {
      {"ksc2lrc", "a.lrc", "[00:12.34]Hey\r\n", false},
      {"ksc2srt", "a.srt", "1\r\n00:00:12,349 --> 00:00:15,670\r\nHey\r\n\r\n",
       true},
      {"ksc2ssa", "a.ssa",
       "\r\nDialogue: 0,0:00:12.34,0:00:15.67,*Default,NTP,0000,0000,0000,,"
       "Hey\r\n",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const RunResult result = Run(c.mode, {"a.ksc", "a.ksc"});
    EXPECT_EQ(result.message, U"2个文件全部All Done!");
    EXPECT_EQ(result.window_stays_open, c.stays_open);
    EXPECT_TRUE(Output(c.output).ends_with(c.ending)) << Output(c.output);
  }
  // ksc2ssa writes the same header variant as srt2ssa.
  EXPECT_TRUE(Output("a.ssa").find("MargInL") != std::string::npos);
}

class BatchSmiTest : public BatchRunTest {
 protected:
  // Corvane's own Single Line file: "A " at 1.23 s and "B " at 4.56 s.
  BatchSmiTest() {
    files_.Write("song.lrc", "[00:01.23]A\r\n[00:04.56]B\r\n");
    EXPECT_TRUE(ConvertLrcToSmi({files_.Path("song.lrc"), files_.Path("a.smi")},
                                {false, SmiForm::kSingleLine}, work_.path())
                    .done());
  }
};

TEST_F(BatchSmiTest, LastLineLengthIsReadForEveryFile) {
  files_.Write("b.smi", files_.Read("a.smi"));
  for (const char* mode : {"smi2srt", "smi2ssa"}) {
    SCOPED_TRACE(mode);
    host_ = testing::RecordingHost();
    // a.smi with 4.5 ends B at 4.56 + 4.5 = 9.06, starts gaining 9 ms (1.23 becomes 1,239); the
    // hook sets abc for b.smi, whose B then ends at its own start of 4.56, so the length is read
    // per file here.
    host_.options.last_line = U"4.5";
    host_.before_file = [](size_t file, BatchOptions& options) {
      if (file == 1) options.last_line = U"abc";
    };
    const RunResult result = Run(mode, {"a.smi", "b.smi"});
    EXPECT_TRUE(result.window_stays_open);
    // smi2srt and smi2ssa leave smicon.tmp in the work folder, while smi2lrc removes it.
    EXPECT_TRUE(WorkFileLeft("smicon.tmp"));
  }
  EXPECT_EQ(Output("a.srt"),
            "1\r\n00:00:01,239 --> 00:00:04,560\r\nA \r\n\r\n"
            "2\r\n00:00:04,569 --> 00:00:09,060\r\nB \r\n\r\n");
  EXPECT_TRUE(Output("b.srt").ends_with(
      "2\r\n00:00:04,569 --> 00:00:04,560\r\nB \r\n\r\n"));
  EXPECT_TRUE(Output("a.ssa").ends_with(
      "Dialogue: 0,0:00:04.56,0:00:09.06,*Default,NTP,0000,0000,0000,,B \r\n"));
  EXPECT_TRUE(Output("b.ssa").ends_with(
      "Dialogue: 0,0:00:04.56,0:00:04.56,*Default,NTP,0000,0000,0000,,B \r\n"));
}

TEST_F(BatchSmiTest, EndMessagesAndWorkFiles) {
  RunResult result = Run("smi2lrc", {"a.smi"});
  EXPECT_EQ(result.message, U"1个文件全部All Done!");
  EXPECT_FALSE(result.window_stays_open);
  EXPECT_FALSE(WorkFileLeft("smicon.tmp"));
  EXPECT_EQ(Output("a.lrc"), "[00:01.23]A \r\n[00:04.56]B \r\n");

  EXPECT_EQ(Run("smi2srt", {"a.smi"}).message, U"1个文件全部All Done!");
  // With two files smi2ssa ends with a message worded unlike the single-file ones above.
  EXPECT_EQ(Run("smi2ssa", {"a.smi", "a.smi"}).message,
            U"2file(s) converted successfully!");
}

TEST_F(BatchSmiTest, SmiToSrtEndsWithItsOwnFailureMessage) {
  const struct {
    const char* mode;
    std::u32string message;
  } cases[] = {
      {"smi2lrc", U"非法源文件或Disk I/O Error!"},
      {"smi2srt", U"Invalid File or Disk I/O Error!"},
      {"smi2ssa", U"非法源文件或Disk I/O Error!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    // The missing file comes first, so each run ends before a.smi is read, and smi2lrc writes no
    // a.lrc.
    const RunResult result = Run(c.mode, {"missing.smi", "a.smi"});
    EXPECT_EQ(result.kind, RunResult::Kind::kEnded);
    EXPECT_EQ(result.message, c.message);
  }
  EXPECT_FALSE(OutputExists("a.lrc"));
}

TEST_F(BatchRunTest, AMissingFileEndsASubtitleRun) {
  files_.Write("a.srt", CrlfLines({"1", kT1, "A", ""}));
  files_.Write("a.ssa",
               "Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,A\r\n");
  files_.Write("a.ksc", kKsc);
  const struct {
    const char* mode;
    const char* input;
  } cases[] = {
      {"srt2ssa", "a.srt"}, {"srt2lrc", "a.srt"}, {"ssa2lrc", "a.ssa"},
      {"ssa2srt", "a.ssa"}, {"ksc2lrc", "a.ksc"}, {"ksc2srt", "a.ksc"},
      {"ksc2ssa", "a.ksc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    host_ = testing::RecordingHost();
    // Unlike the LRC reporting modes, every mode here ends at the missing file instead of naming
    // it and going on.
    const RunResult result = Run(c.mode, {c.input, "missing", c.input});
    EXPECT_EQ(result.kind, RunResult::Kind::kEnded);
    EXPECT_EQ(result.message, U"非法源文件或Disk I/O Error!");
    // The first file was converted, the third never tried.
    EXPECT_EQ(host_.progress, (std::vector<double>{100.0 / 3}));
    EXPECT_TRUE(host_.invalid_files.empty());
  }
}

}  // namespace
}  // namespace corvane
