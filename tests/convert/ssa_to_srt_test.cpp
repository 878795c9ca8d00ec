/*
 * Checks ConvertSsaToSrt on inline scripts, on a fixture file under CORVANE_TEST_DATA, and on
 * round trips through this program's own SSA writers. It also checks its refusal wording and its
 * failure cases. The SRT and LRC converters are included to produce and consume the round-trip
 * files.
 */
#include <gtest/gtest.h>

#include "convert/from_lrc.h"
#include "convert/from_srt.h"
#include "convert/from_ssa.h"
#include "support/conversion_files.h"
#include "support/crlf_lines.h"
#include "support/printers.h"

namespace corvane {
namespace {

using testing::ConversionFiles;
using testing::CrlfLines;
using testing::ReadBytes;

Outcome Convert(const ConversionFiles& files, const std::string& ssa) {
  files.Write("song.ssa", ssa);
  return ConvertSsaToSrt({files.Path("song.ssa"), files.Path("song.srt")},
                         files.folder());
}

TEST(SsaToSrtTest, WritesTheExpectedBytes) {
  ConversionFiles files;
  const std::string ssa = CrlfLines({
      "[Events]",
      "Format: Layer, Start, End, Style, Actor, MarginL, MarginR, MarginV, "
      "Effect, Text",
      "Dialogue: 0,0:00:01.23,0:00:04.50,Default,,0000,0000,0000,,"
      "{\\i1}Hello{\\i0}\\NWorld",
      "",
      "Dialogue: 0,1:02:03.45,1:02:04.00,Default,,0,0,0,,a\\N\\Nb\\N",
      "Dialogue: 0,0:00:05.00,0:00:06.00,Default,,0,0,0,,",
      "Dialogue: 0,0:00:07.00,0:00:08.00,Default,,0,0,0,,one, line",
  });
  // Worked: "0:00:01.23" becomes 00:00:01,230, with hundredths padded to milliseconds. Blocks are
  // numbered from 1 in order, and the empty line between Dialogue lines is skipped. Override
  // blocks are dropped and each \N starts a new text line, so "a\N\Nb\N" gives a, an empty line, b
  // and an empty line, then the block's closing empty line. Commas in the text are kept.
  EXPECT_EQ(Convert(files, ssa), Outcome::Done());
  EXPECT_EQ(
      files.Read("song.srt"),
      CrlfLines(
          {"1", "00:00:01,230 --> 00:00:04,500", "Hello",     "World",
           "",  //
           "2", "01:02:03,450 --> 01:02:04,000", "a",         "",      "b", "",
           "",                                                     //
           "3", "00:00:05,000 --> 00:00:06,000", "",          "",  //
           "4", "00:00:07,000 --> 00:00:08,000", "one, line", ""}));
}

// An Aegisub script: Script Info, styles, Comment lines among the events and
// a [Fonts] section after them.
TEST(SsaToSrtTest, ReadsAScriptFromAnotherEditor) {
  ConversionFiles files;
  EXPECT_EQ(
      Convert(files, ReadBytes(CORVANE_TEST_DATA "/ssa/other_editor.ass")),
      Outcome::Done());
  // The \h stays as written in both outputs.
  EXPECT_EQ(files.Read("song.srt"),
            CrlfLines({"1", "00:00:01,500 --> 00:00:04,200", "First line",
                       "second line", "",  //
                       "2", "00:00:04,200 --> 00:00:06,000", "Hello, world!",
                       "",                                                    //
                       "3", "00:00:07,000 --> 00:00:09,750", "La la la", "",  //
                       "4", "00:01:10,050 --> 00:01:12,000",
                       "歌词 \\h with a hard space", ""}));

  // Reuses the song.ssa that Convert wrote above, so the same script is also read by the LRC
  // converter, which joins the text lines with a space.
  EXPECT_EQ(ConvertSsaToLrc({files.Path("song.ssa"), files.Path("song.lrc")},
                            files.folder()),
            Outcome::Done());
  EXPECT_EQ(files.Read("song.lrc"),
            CrlfLines({"[00:01.50]First line second line",
                       "[00:04.20]Hello, world!", "[00:07.00]La la la",
                       "[01:10.05]歌词 \\h with a hard space"}));
}

// SRT to SSA writes header variant B, LRC to SSA variant A; both read back.
TEST(SsaToSrtTest, OurOwnSsaFilesConvertBack) {
  ConversionFiles files;
  const std::string srt =
      CrlfLines({"1", "00:00:01,230 --> 00:00:04,500", "Hello, {you}", "World",
                 "", "2", "00:01:00,000 --> 00:01:02,000", "歌", ""});
  files.Write("a.srt", srt);
  ASSERT_TRUE(ConvertSrtToSsa({files.Path("a.srt"), files.Path("b.ssa")},
                              files.folder())
                  .done());
  ASSERT_TRUE(ConvertSsaToSrt({files.Path("b.ssa"), files.Path("c.srt")},
                              files.folder())
                  .done());
  // The brace group in "Hello, {you}" does not survive the trip, leaving "Hello, ".
  EXPECT_EQ(files.Read("c.srt"),
            CrlfLines({"1", "00:00:01,230 --> 00:00:04,500", "Hello, ", "World",
                       "", "2", "00:01:00,000 --> 00:01:02,000", "歌", ""}));

  const std::string lrc = CrlfLines({"[00:01.00]A, b", "[75:02.50]C"});
  files.Write("d.lrc", lrc);
  ASSERT_TRUE(ConvertLrcToSsa({files.Path("d.lrc"), files.Path("e.ssa")}, {},
                              files.folder())
                  .done());
  ASSERT_TRUE(ConvertSsaToLrc({files.Path("e.ssa"), files.Path("f.lrc")},
                              files.folder())
                  .done());
  // The LRC round trip is byte for byte, including the 75-minute time and the comma in the text.
  EXPECT_EQ(files.Read("f.lrc"), lrc);
}

TEST(SsaToSrtTest, RefusesWrongPathsInItsOwnWords) {
  ConversionFiles files;
  // This converter's refusal says "for" in lower case, unlike the "For" of the other converters.
  EXPECT_EQ(
      ConvertSsaToSrt({files.Path("a.ssa"), files.Path("a.lrc")},
                      files.folder()),
      Outcome::Refused(U"Please select the right file for input & output"));
  EXPECT_FALSE(files.Exists("a.lrc"));
}

TEST(SsaToSrtTest, FailsOnTimesItCannotConvertAndFilesItCannotOpen) {
  const Outcome failed =
      Outcome::Failed(U"Invalid SSA File or Disk I/O Error.");
  // Failing inputs: an empty end time, a start time without its hundredths, and a Marked line that
  // ends after the start time; a missing input fails the same way.
  for (const std::string& ssa :
       {CrlfLines({"Format: Start, End, Text", "Dialogue: 0:00:01.00,,A"}),
        CrlfLines(
            {"Format: Start, End, Text", "Dialogue: 0:00:01,0:00:02.00,A"}),
        CrlfLines({"Dialogue: Marked=0,0:00:01.00"})}) {
    SCOPED_TRACE(ssa);
    ConversionFiles files;
    EXPECT_EQ(Convert(files, ssa), failed);
  }
  ConversionFiles files;
  EXPECT_EQ(ConvertSsaToSrt({files.Path("missing.ssa"), files.Path("a.srt")},
                            files.folder()),
            failed);
}

}  // namespace
}  // namespace corvane
