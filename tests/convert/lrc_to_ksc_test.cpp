/*
 * Checks conversion from LRC to a KSC script. After a fixed header, every timed line becomes one
 * karaoke.add statement with its start, its end and one duration per character. Golden cases
 * compare the whole output bytes, and the refusal and failure cases then check which files are
 * left in the work folder.
 */
#include <gtest/gtest.h>

#include "convert/from_lrc.h"
#include "support/conversion_files.h"
#include "support/printers.h"

namespace corvane {
namespace {

using testing::ConversionFiles;

const std::string kHeader =
    "karaoke := CreateKaraokeObject;\r\nkaraoke.rows := "
    "2;\r\nkaraoke.clear;\r\n";

// A worked example from the first case: Hey starts at 12.34, written 00:12.349, and ends at the
// next start, 15.670, so its 3321 ms split over three characters gives 1107 each. The last line,
// Yo, ends 10 s later at 25.670, and its 9991 ms split as 4995 and 4996. A line at zero starts at
// 59 ms instead, and equal times give a negative span: -9 ms split as -5 and -4.
TEST(LrcToKscTest, WritesTheExpectedBytes) {
  struct Case {
    const char* name;
    std::string lrc;
    LrcTimedOptions options;
    std::string statements;
  } cases[] = {
      {"two lines with the default last line",
       "[00:12.34]Hey\r\n[00:15.67]Yo\r\n",
       {},
       "karaoke.add('00:12.349', '00:15.670', '[H][e][y]', "
       "'1107,1107,1107');\r\n"
       "karaoke.add('00:15.679', '00:25.670', '[Y][o]', '4995,4996');\r\n"},
      {"a first line at zero starts 50 ms in",
       "[00:01.00]B\r\n[00:00.00]A\r\n",
       {},
       "karaoke.add('00:00.059', '00:01.000', '[A]', '941');\r\n"
       "karaoke.add('00:01.009', '00:11.000', '[B]', '9991');\r\n"},
      {"the last line's end is taken before the move",
       "[00:00.00]A\r\n",
       {true, U"1"},
       "karaoke.add('00:00.059', '00:01.000', '[A]', '941');\r\n"},
      {"a first line shifted to zero moves too",
       "[offset:500]\r\n[00:00.20]A\r\n",
       {true, U"1"},
       "karaoke.add('00:00.059', '00:01.000', '[A]', '941');\r\n"},
      {"two lines at one time",
       "[00:05.00]ab\r\n[00:05.00]c\r\n",
       {true, U"1"},
       "karaoke.add('00:05.009', '00:05.000', '[a][b]', '-5,-4');\r\n"
       "karaoke.add('00:05.009', '00:06.000', '[c]', '991');\r\n"},
      {"tag-only line",
       "[00:01.00]\r\n",
       {true, U"1"},
       "karaoke.add('00:01.009', '00:02.000', '[ ]', '991');\r\n"},
      {"Chinese text, one syllable per character",
       "[00:01.00]歌词\r\n",
       {true, U"1"},
       "karaoke.add('00:01.009', '00:02.000', "
       "'[歌][词]', '495,496');\r\n"},
      {"offset ignored",
       "[offset:500]\r\n[00:10.00]A\r\n",
       {false, U"1"},
       "karaoke.add('00:10.009', '00:11.000', '[A]', '991');\r\n"},
      {"no timed lines", "plain\r\n", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConversionFiles files;
    files.Write("song.lrc", c.lrc);
    EXPECT_EQ(ConvertLrcToKsc({files.Path("song.lrc"), files.Path("song.ksc")},
                              c.options, files.folder()),
              Outcome::Done(U"Done!"));
    // With no timed lines the output is the header alone.
    EXPECT_EQ(files.Read("song.ksc"), kHeader + c.statements);
    // A finished run removes its work file.
    EXPECT_FALSE(files.Exists("corvane.tmp"));
  }
}

TEST(LrcToKscTest, RefusesBadPathsAndDurations) {
  ConversionFiles files;
  files.Write("song.lrc", "[00:01.00]A\r\n");
  const std::u32string input = files.Path("song.lrc");
  EXPECT_EQ(
      ConvertLrcToKsc({input, files.Path("song.ssa")}, {}, files.folder()),
      Outcome::Refused(U"Please select the right file For Input & output"));
  // The upper-case extension passes the path check, so this refusal comes from the duration -1
  // lying outside 0 to 60.
  EXPECT_EQ(ConvertLrcToKsc({input, files.Path("song.KSC")}, {true, U"-1"},
                            files.folder()),
            Outcome::Refused(U"请输入 0-60 的数字"));
  EXPECT_FALSE(files.Exists("song.KSC"));
  EXPECT_FALSE(files.Exists("corvane.tmp"));
}

TEST(LrcToKscTest, FailureLeavesTheWorkFile) {
  ConversionFiles files;
  files.Write("song.lrc", "[00:01.00]A\r\n[0x:01.00]B\r\n");
  EXPECT_EQ(ConvertLrcToKsc({files.Path("song.lrc"), files.Path("song.ksc")},
                            {}, files.folder()),
            Outcome::Failed(U"Invalid LRC File or Disk I/O Error."));
  // A bad digit in the second tag's minutes fails the run after the work file was made, and the
  // work file stays behind.
  EXPECT_TRUE(files.Exists("corvane.tmp"));
}

}  // namespace
}  // namespace corvane
