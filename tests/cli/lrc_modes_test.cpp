/*
 * Runs each LRC mode once on the same four-line file, using a fresh ConversionFiles folder per
 * case. It checks the status, both messages and only the end of each output. It then checks that
 * modes refuse options that belong to other modes, and that a failed parse is reported on standard
 * error.
 */
#include <gtest/gtest.h>

#include "core/text_codec.h"
#include "support/command_line_run.h"

namespace corvane::cli {
namespace {

using testing::CommandLineRun;
using testing::ConversionFiles;
using testing::RunCommandLineIn;

TEST(LrcModesTest, EachModeConvertsWithItsOptions) {
  // B comes before A in the file, and the 1000 ms offset moves both lines one second earlier
  // unless --no-offset is given.
  const std::string lrc =
      "[ti:Song]\r\n[offset:1000]\r\n[00:03.00]B\r\n[00:01.00]A\r\n";
  // expected_end is compared with ends_with, so any header written before the events is not
  // checked. In the first SSA case, A at 1 s minus the offset starts at 0:00:00.00 and ends at B's
  // shifted start of 2 s. B, the last line, lasts the default 10 s, to 12 s.
  struct Case {
    std::vector<std::string> mode_and_options;
    const char* output;
    std::string expected_end;  // the output's last bytes
    std::string message;
  } cases[] = {
      {{"lrc2ssa"},
       "o.ssa",
       "0:00:00.00,0:00:02.00,*Default,NTP,0000,0000,0000,,A\r\n"
       "Dialogue: 0,0:00:02.00,0:00:12.00,*Default,NTP,0000,0000,0000,,B\r\n",
       "Done!\n"},
      {{"lrc2ssa", "--no-offset", "--last-line", "1"},
       "o.ssa",
       "Dialogue: 0,0:00:03.00,0:00:04.00,*Default,NTP,0000,0000,0000,,B\r\n",
       "Done!\n"},
      {{"lrc2smi"},
       "o.smi",
       "<sync start=7000><p class=EGCC>\xE3\x80\x80\r\n</body>\r\n</SAMI>\r\n",
       "Done!\n"},
      {{"lrc2smi", "--single-line", "--no-offset"},
       "o.smi",
       "<sync start=3000><p class=EGCC>B\r\n</body>\r\n</SAMI>\r\n",
       "Done!\n"},
      {{"lrc2ksc", "--last-line", "2"},
       "o.ksc",
       "karaoke.add('00:02.009', '00:04.000', '[B]', '1991');\r\n",
       "Done!\n"},
      {{"lrc2ksc", "--no-offset"},
       "o.ksc",
       "karaoke.add('00:03.009', '00:13.000', '[B]', '9991');\r\n",
       "Done!\n"},
      {{"lrc2txt"}, "o.txt", "A\r\nB\r\n", "Done!\n"},
      {{"lrc2txt", "--keep-header"},
       "o.txt",
       "歌名：Song\r\nA\r\nB\r\n",
       "Done!\n"},
      {{"lrc-arrange", "--keep-header"},
       "o.lrc",
       "[ti:Song] \r\n[offset:1000] \r\n[00:01.00]A\r\n[00:03.00]B\r\n",
       "Done!\n"},
      {{"lrc-2to1"}, "o.lrc", "[00:01.00]A B\r\n", "All Done!\n"},
      {{"lrc-2to1", "--even"}, "o.lrc", "[00:03.00]A B\r\n", "All Done!\n"},
  };
  for (const Case& c : cases) {
    // Labels each failure with the mode and the output name, since all cases share one loop.
    SCOPED_TRACE(c.mode_and_options[0] + " " + c.output);
    // A fresh folder per case keeps one case's output from being read by the next.
    ConversionFiles files;
    files.Write("in.lrc", lrc);
    std::vector<std::string> arguments = {c.mode_and_options[0],
                                          ToUtf8(files.Path("in.lrc")),
                                          ToUtf8(files.Path(c.output))};
    // The options go after the two paths, skipping the mode at index 0.
    arguments.insert(arguments.end(), c.mode_and_options.begin() + 1,
                     c.mode_and_options.end());
    const CommandLineRun run = RunCommandLineIn(files, arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, c.message);
    EXPECT_EQ(run.err, "");
    const std::string output = files.Read(c.output);
    EXPECT_TRUE(output.ends_with(c.expected_end)) << output;
  }
}

TEST(LrcModesTest, ModesRefuseOptionsOfOtherModes) {
  // Each option here is one that some other mode accepts. The error contains "has no option" even
  // though the named files do not exist.
  const std::vector<std::vector<std::string>> usages = {
      {"lrc2smi", "a.lrc", "b.smi", "--last-line", "5"},
      {"lrc2txt", "a.lrc", "b.txt", "--no-offset"},
      {"lrc-2to1", "a.lrc", "b.lrc", "--keep-header"},
      {"lrc-arrange", "a.lrc", "b.lrc", "--even"},
  };
  ConversionFiles files;
  for (const auto& usage : usages) {
    const CommandLineRun run = RunCommandLineIn(files, usage);
    EXPECT_EQ(run.status, 2) << usage[0];
    EXPECT_NE(run.err.find("has no option"), std::string::npos) << usage[0];
  }
}

TEST(LrcModesTest, FailureGoesToStandardError) {
  ConversionFiles files;
  // The lone "[" line cannot be parsed, so lrc-2to1 fails with 1 and prints nothing on standard
  // output.
  files.Write("in.lrc", "[00:01.00]A\r\n[\r\n");
  const CommandLineRun run =
      RunCommandLineIn(files, {"lrc-2to1", ToUtf8(files.Path("in.lrc")),
                               ToUtf8(files.Path("out.lrc"))});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Invalid LRC File or Disk I/O Error.\n");
}

}  // namespace
}  // namespace corvane::cli
