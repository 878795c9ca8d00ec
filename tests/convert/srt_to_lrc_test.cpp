/*
 * Checks ConvertSrtToLrc through Convert, which writes the given SRT text as song.srt in a fresh
 * ConversionFiles folder and converts it to song.lrc beside it. The tests pin the exact output
 * bytes with the blank-line flag off and on, a dangling last index, refusals that leave no output,
 * and the single failure message for unreadable input or an unwritable output.
 */
#include <gtest/gtest.h>

#include "convert/from_srt.h"
#include "support/conversion_files.h"
#include "support/crlf_lines.h"
#include "support/printers.h"

namespace corvane {
namespace {

using testing::ConversionFiles;
using testing::CrlfLines;

Outcome Convert(const ConversionFiles& files, const std::string& srt,
                bool keep_blank_lines) {
  files.Write("song.srt", srt);
  return ConvertSrtToLrc({files.Path("song.srt"), files.Path("song.lrc")},
                         keep_blank_lines, files.folder());
}

// Ordinary subtitles, hours carried into minutes, minutes copied as they
// stand, blanks before both times, and the numbering faults of real files:
// a gap, zero padding, text lines that are numbers or begin with the next
// index; the last block has no empty line after it.
const std::string kSubtitles = CrlfLines({
                                   "",
                                   "  1",
                                   "00:01:02,345 --> 00:01:04,000",
                                   "Hello",
                                   "  World",
                                   "",
                                   "2",
                                   "01:00:05,120 -->01:00:06,999",
                                   "2 people",
                                   "7",
                                   "",
                                   "4",
                                   "  02:10:00,000 -->   02:10:01,000",
                                   "gap",
                                   "",
                                   "05",
                                   "00:99:05,120 --> 00:99:06,000",
                                   "padded",
                                   "",
                                   "6",
                                   "00:00:09,990 --> 00:00:10,000",
                               }) +
                               "last";

TEST(SrtToLrcTest, WritesTheExpectedBytes) {
  // Worked from kSubtitles: "01:00:05,120" becomes [60:05.12] as the hour folds into minutes,
  // "00:99:05,120" keeps its 99, and milliseconds are cut to hundredths, so 345 gives .34. Text
  // lines are trimmed and joined by spaces. Each line is followed by one space, and the block's
  // closing empty line adds one more, so "last", with nothing after it, ends in a single space.
  // With keep_blank_lines on, a line holding just the end time follows each block.
  struct Case {
    bool keep_blank_lines;
    std::string lrc;
  } cases[] = {
      {false, CrlfLines({"[01:02.34]Hello World  ", "[60:05.12]2 people 7  ",
                         "[130:00.00]gap  ", "[99:05.12]padded  ",
                         "[00:09.99]last "})},
      {true, CrlfLines({"[01:02.34]Hello World  ", "[01:04.00]",
                        "[60:05.12]2 people 7  ", "[60:06.99]",
                        "[130:00.00]gap  ", "[130:01.00]", "[99:05.12]padded  ",
                        "[99:06.00]", "[00:09.99]last ", "[00:10.00]"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keep_blank_lines);
    ConversionFiles files;
    EXPECT_EQ(Convert(files, kSubtitles, c.keep_blank_lines), Outcome::Done());
    EXPECT_EQ(files.Read("song.lrc"), c.lrc);
  }
}

// The trailing "2" has no timing line after it, so it adds nothing and the conversion still
// succeeds.
TEST(SrtToLrcTest, AFinalIndexLineWithoutItsTimingLineIsDropped) {
  ConversionFiles files;
  const std::string srt =
      CrlfLines({"1", "00:00:01,000 --> 00:00:02,000", "A", "", "2"});
  EXPECT_EQ(Convert(files, srt, false), Outcome::Done());
  EXPECT_EQ(files.Read("song.lrc"), CrlfLines({"[00:01.00]A  "}));
}

// Two pairs carry a wrong extension and one has an empty input path; all are refused with the same
// text, and song.lrc is never created.
TEST(SrtToLrcTest, RefusesWrongPathsBeforeTouchingFiles) {
  ConversionFiles files;
  for (const ConversionPaths& paths :
       {ConversionPaths{files.Path("song.srt"), files.Path("song.txt")},
        ConversionPaths{files.Path("song.ssa"), files.Path("song.lrc")},
        ConversionPaths{U"", files.Path("song.lrc")}}) {
    EXPECT_EQ(
        ConvertSrtToLrc(paths, false, files.folder()),
        Outcome::Refused(U"Please select the right file For Input & output"));
  }
  EXPECT_FALSE(files.Exists("song.lrc"));
}

TEST(SrtToLrcTest, FailsOnFilesItCannotRead) {
  const Outcome failed =
      Outcome::Failed(U"Invalid SRT File or Disk I/O Error.");
  // Failing inputs: an empty file, blank lines only, a timing line with no text, and a second
  // block whose timing line ends the file.
  for (const std::string& srt :
       {std::string(), CrlfLines({"", "   ", ""}),
        CrlfLines({"1", "00:00:01,000 --> 00:00:02,000"}),
        CrlfLines({"1", "00:00:01,000 --> 00:00:02,000", "A", "", "2",
                   "00:00:03,000 --> 00:00:04,000"})}) {
    SCOPED_TRACE(srt);
    ConversionFiles files;
    EXPECT_EQ(Convert(files, srt, true), failed);
  }
  ConversionFiles files;
  EXPECT_EQ(ConvertSrtToLrc({files.Path("missing.srt"), files.Path("o.lrc")},
                            false, files.folder()),
            failed);
  // The same failure comes back when the output would go into the absent subfolder no/.
  files.Write("song.srt", CrlfLines({"1", "00:00:01,000 --> 0", "A"}));
  EXPECT_EQ(ConvertSrtToLrc({files.Path("song.srt"), files.Path("no/o.lrc")},
                            false, files.folder()),
            failed);
}

}  // namespace
}  // namespace corvane
