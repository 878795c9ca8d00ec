#include <gtest/gtest.h>

#include "core/text_codec.h"
#include "support/command_line_run.h"
#include "support/crlf_lines.h"

namespace corvane::cli {
namespace {

using testing::CommandLineRun;
using testing::ConversionFiles;
using testing::CrlfLines;
using testing::RunCommandLineIn;

const std::string kSrt =
    CrlfLines({"1", "00:00:01,230 --> 00:00:04,500", "Hello", "World", ""});
const std::string kSsa = CrlfLines(
    {"Format: Layer, Start, End, Text", "Dialogue: 0,0:00:01.23,0:00:04.50,A"});

TEST(SrtSsaModesTest, EachModeConvertsWithItsOptions) {
  struct Case {
    std::vector<std::string> mode_and_options;
    const char* input;
    const std::string& input_bytes;
    const char* output;
    std::string expected_end;  // the output's last bytes
  } cases[] = {
      {{"srt2lrc"}, "in.srt", kSrt, "o.lrc", "[00:01.23]Hello World  \r\n"},
      {{"srt2lrc", "--end-lines"},
       "in.srt",
       kSrt,
       "o.lrc",
       "[00:01.23]Hello World  \r\n[00:04.50]\r\n"},
      {{"srt2ssa"},
       "in.srt",
       kSrt,
       "o.ssa",
       "Format: Layer, Start, End, Style, Actor, MarginL, MarginR, MarginV, "
       "Effect, Text\r\nDialogue: 0,0:00:01.23,0:00:04.50,*Default,NTP,0000,"
       "0000,0000,,Hello\\NWorld\r\n"},
      {{"ssa2lrc"}, "in.ssa", kSsa, "o.lrc", "[00:01.23]A\r\n"},
      {{"ssa2srt"},
       "in.ssa",
       kSsa,
       "o.srt",
       "1\r\n00:00:01,230 --> 00:00:04,500\r\nA\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode_and_options[0] + " " + c.output);
    ConversionFiles files;
    files.Write(c.input, c.input_bytes);
    std::vector<std::string> arguments = {c.mode_and_options[0],
                                          ToUtf8(files.Path(c.input)),
                                          ToUtf8(files.Path(c.output))};
    arguments.insert(arguments.end(), c.mode_and_options.begin() + 1,
                     c.mode_and_options.end());
    const CommandLineRun run = RunCommandLineIn(files, arguments);
    EXPECT_EQ(run.status, kExitDone);
    EXPECT_EQ(run.out, "Done!\n");
    EXPECT_EQ(run.err, "");
    const std::string output = files.Read(c.output);
    EXPECT_TRUE(output.ends_with(c.expected_end)) << output;
  }
}

TEST(SrtSsaModesTest, RefusalsAndFailuresGoToStandardError) {
  ConversionFiles files;
  files.Write("empty.srt", "\r\n");
  files.Write("bad.ssa", CrlfLines({"Dialogue: Marked=0,x"}));
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string err;
  } cases[] = {
      {{"ssa2srt", "a.ssa", "a.lrc"},
       kExitRefused,
       "Please select the right file for input & output\n"},
      {{"srt2ssa", "a.srt", "a.lrc"},
       kExitRefused,
       "Please select the right file For Input & output\n"},
      {{"srt2lrc", ToUtf8(files.Path("empty.srt")),
        ToUtf8(files.Path("o.lrc"))},
       kExitFailed,
       "Invalid SRT File or Disk I/O Error.\n"},
      {{"ssa2srt", ToUtf8(files.Path("bad.ssa")), ToUtf8(files.Path("o.srt"))},
       kExitFailed,
       "Invalid SSA File or Disk I/O Error.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    const CommandLineRun run = RunCommandLineIn(files, c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
  const CommandLineRun usage =
      RunCommandLineIn(files, {"ssa2lrc", "a.ssa", "b.lrc", "--end-lines"});
  EXPECT_EQ(usage.status, kExitRefused);
  EXPECT_NE(usage.err.find("has no option"), std::string::npos);
}

}  // namespace
}  // namespace corvane::cli
