/*
 * Drives the "batch" and "combine" forms of the command line through RunCommandLineIn on a
 * ConversionFiles folder, then compares the exit status, both output streams and the written files
 * byte for byte. The fixture seeds two LRC files and an "out" folder before each test. Run
 * replaces the captured text on every call, so each check reads only the latest run. The statuses
 * follow one rule throughout: 0 when every file converts, 1 when a file fails, and 2 when the
 * arguments are refused.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/text_codec.h"
#include "support/command_line_run.h"
#include "support/conversion_files.h"

namespace corvane::cli {
namespace {

using testing::ConversionFiles;

class BatchFormsTest : public ::testing::Test {
 protected:
  // Every test starts with a.lrc (a title, a 500 ms offset and one line at 10 s) and b.lrc (one
  // line at 5 s), plus the out folder that batch runs write into.
  BatchFormsTest() {
    std::filesystem::create_directory(files_.folder() / "out");
    files_.Write("a.lrc", "[ti:Song]\r\n[offset:500]\r\n[00:10.00]A\r\n");
    files_.Write("b.lrc", "[00:05.00]B\r\n");
  }
  int Run(const std::vector<std::string>& arguments) {
    const testing::CommandLineRun run =
        testing::RunCommandLineIn(files_, arguments);
    // str() replaces the stream's contents, so text from an earlier run never shows up in the next
    // check.
    out_.str(run.out);
    err_.str(run.err);
    return run.status;
  }
  // Paths are handed to the command line as UTF-8 text, and File builds them the same way for
  // files that are never written, such as missing.lrc.
  std::string File(const char* name) { return ToUtf8(files_.Path(name)); }

  ConversionFiles files_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(BatchFormsTest, BatchConvertsEveryFileWithTheWindowDefaults) {
  EXPECT_EQ(Run({"batch", "lrc2txt", "--out", File("out"), File("a.lrc"),
                 File("b.lrc")}),
            0);
  // Without --no-header the batch form keeps the title as a header line, while the offset tag is
  // not carried into the text.
  EXPECT_EQ(out_.str(), "2files converted sucessfully!\n");
  EXPECT_EQ(err_.str(), "");
  EXPECT_EQ(files_.Read("out/a.txt"), "Song:Song\r\nA\r\n");

  EXPECT_EQ(Run({"batch", "lrc2srt", File("a.lrc"), "--out", File("out"),
                 "--no-offset", "--last-line", "1"}),
            0);
  EXPECT_EQ(out_.str(), "1个文件全部All Done!\n");
  EXPECT_EQ(files_.Read("out/a.srt"),
            "1\r\n00:00:10,009 --> 00:00:11,000\r\nA\r\n\r\n");

  // "--" ends the options, so the path after it is taken as a file even though options came before
  // it.
  EXPECT_EQ(Run({"batch", "lrc2txt", "--no-header", "--out", File("out"), "--",
                 File("a.lrc")}),
            0);
  EXPECT_EQ(files_.Read("out/a.txt"), "A\r\n");

  files_.Write("s.srt", "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n");
  // --end-lines adds an empty tag at each subtitle's end time, here [00:02.00] after the line that
  // starts at 1 s.
  EXPECT_EQ(Run({"batch", "srt2lrc", "--end-lines", "--out", File("out"),
                 File("s.srt")}),
            0);
  EXPECT_EQ(files_.Read("out/s.lrc"), "[00:01.00]A \r\n[00:02.00]\r\n");

  // Each run's private work folder went with it.
  for (const auto& entry :
       std::filesystem::directory_iterator(files_.folder())) {
    // Any folder other than out that is left behind names itself in the failure message.
    EXPECT_TRUE(!entry.is_directory() || entry.path().filename() == "out")
        << entry.path();
  }
}

// The missing file is second of three: its number and path go to standard error, the other files
// still convert and the status is 1.
TEST_F(BatchFormsTest, BatchPrintsEachFailureAndFailsTheRun) {
  EXPECT_EQ(Run({"batch", "lrc2srt", "--out", File("out"), File("a.lrc"),
                 File("missing.lrc"), File("b.lrc")}),
            1);
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(err_.str(),
            "No.2is aInvalid file!\n(File path:" + File("missing.lrc") +
                ")\nFinished, but found anInvalid fileIn the list\n");
  // b.lrc comes after the failing file and is still written.
  EXPECT_TRUE(files_.Exists("out/b.srt"));

  // In lrc2ssa the failing file comes first, and both the message and the outcome differ from
  // lrc2srt: b.ssa is not written.
  EXPECT_EQ(Run({"batch", "lrc2ssa", "--out", File("out"), File("missing.lrc"),
                 File("b.lrc")}),
            1);
  EXPECT_EQ(err_.str(), "非法源文件或Disk I/O Error!\n");
  EXPECT_FALSE(files_.Exists("out/b.ssa"));
}

// Every case is refused with status 2. The first five cases cover a --last-line value above 60, no
// input files, no mode at all, a mode the batch form refuses, and a missing --out.
TEST_F(BatchFormsTest, BatchRefusalsAndUsageErrorsExitWithTwo) {
  const struct {
    std::vector<std::string> arguments;
    std::string err;  // the start of standard error
  } cases[] = {
      {{"batch", "lrc2ssa", "--out", "/o", "--last-line", "61", "x.lrc"},
       "PleaseInput a number 0-60\n"},
      {{"batch", "lrc2srt", "--out", "/o"}, "Please select a file!\n"},
      {{"batch"}, "corvane-convert: "},
      {{"batch", "lrc-2to1", "--out", "/o", "x.lrc"}, "corvane-convert: "},
      {{"batch", "lrc2srt", "x.lrc"}, "corvane-convert: "},
      // Each mode takes only the options it uses.
      {{"batch", "lrc2txt", "--out", "/o", "--no-offset", "x.lrc"},
       "corvane-convert: "},
      {{"batch", "lrc2smi", "--out", "/o", "--last-line", "5", "x.lrc"},
       "corvane-convert: "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.arguments), 2);
    // Only the start of standard error is compared, because usage messages go on after the
    // program-name prefix.
    EXPECT_TRUE(err_.str().starts_with(c.err)) << err_.str();
  }
}

TEST_F(BatchFormsTest, BothFormsReadTheNamedEncoding) {
  // The same two GBK-encoded bytes feed both forms, and with --encoding GBK they come out as the
  // UTF-8 bytes the expectations spell.
  files_.Write("gbk.lrc", "[00:01.00]\xB8\xE8\r\n");
  EXPECT_EQ(Run({"batch", "lrc2txt", "--encoding", "GBK", "--out", File("out"),
                 File("gbk.lrc")}),
            0);
  EXPECT_EQ(files_.Read("out/gbk.txt"), "\xE6\xAD\x8C\r\n");
  EXPECT_EQ(Run({"combine", "--out", File("all.txt"), "--encoding", "GBK",
                 File("gbk.lrc")}),
            0);
  // combine ends each line with two spaces and follows each file with an empty line.
  EXPECT_EQ(files_.Read("all.txt"), "\xE6\xAD\x8C  \r\n\r\n");

  // An encoding name that cannot be found is a usage error in either form.
  EXPECT_EQ(Run({"batch", "lrc2txt", "--encoding", "NO-SUCH", "--out",
                 File("out"), File("gbk.lrc")}),
            2);
  EXPECT_EQ(Run({"combine", "--encoding", "NO-SUCH", "--out", File("all.txt"),
                 File("gbk.lrc")}),
            2);
}

TEST_F(BatchFormsTest, CombineMergesWithItsOptions) {
  EXPECT_EQ(
      Run({"combine", "--out", File("all.txt"), File("a.lrc"), File("b.lrc")}),
      0);
  // By default the header and the time tags are dropped, each line gets two trailing spaces and
  // each file is followed by an empty line.
  EXPECT_EQ(out_.str(), "2 file(s) successfully combined!\n");
  EXPECT_EQ(files_.Read("all.txt"), "A  \r\n\r\nB  \r\n\r\n");

  // With these four options the title header and the time tag stay, and a "--" line closes the
  // file's block.
  EXPECT_EQ(
      Run({"combine", "--out", File("all.txt"), "--enter", "--keep-header",
           "--time-label", "--words", "--", File("a.lrc")}),
      0);
  EXPECT_EQ(files_.Read("all.txt"),
            "Song:Song\r\n[00:10.00]A\r\n\r\n--\r\n\r\n");

  // With --include-path each file's path comes before its lines. The missing first file makes the
  // run fail with 1, but b.lrc is still combined.
  EXPECT_EQ(Run({"combine", "--out", File("all.txt"), "--include-path",
                 File("missing.lrc"), File("b.lrc")}),
            1);
  EXPECT_EQ(err_.str(),
            "No. 1 is aInvalid file!\n(Filepath:" + File("missing.lrc") +
                ")\n转换Finish,但部分文件转换出错\n");
  EXPECT_EQ(files_.Read("all.txt"), File("b.lrc") + "\r\nB  \r\n\r\n");

  // Without --out there is nothing to combine into, so the run is refused with 2.
  EXPECT_EQ(Run({"combine", File("a.lrc")}), 2);
  EXPECT_EQ(err_.str(), "Please select output TXT!\n");
}

}  // namespace
}  // namespace corvane::cli
