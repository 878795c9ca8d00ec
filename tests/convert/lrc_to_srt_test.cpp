/*
 * Checks conversion from LRC to SRT through a fixture that writes the input into a temporary
 * folder, runs the conversion with that folder as the work folder, and reads the SRT back. Golden
 * cases pin the output bytes for offsets, durations, sorting and odd tags. Further tests cover
 * refusals before any file is touched, extension matching, failures that leave corvane.tmp, the
 * record limit, and random inputs that must never be refused.
 */
#include <gtest/gtest.h>

#include <random>

#include "convert/from_lrc.h"
#include "core/text_codec.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

class LrcToSrtTest : public ::testing::Test {
 protected:
  // Converts the LRC bytes and returns the outcome; the SRT is in output().
  Outcome Convert(const std::string& lrc, LrcTimedOptions options = {}) {
    WriteBytes(folder_ / "song.lrc", lrc);
    return ConvertLrcToSrt({Path("song.lrc"), Path("song.srt")}, options,
                           folder_.path());
  }
  // Conversions take paths as UTF-32 text, so the folder path is decoded from UTF-8.
  std::u32string Path(const char* name) {
    return FromUtf8((folder_ / name).string());
  }
  std::string output() { return ReadBytes(folder_ / "song.srt"); }
  bool WorkFileLeft() {
    return std::filesystem::exists(folder_ / "corvane.tmp");
  }

  TempFolder folder_;
};

struct GoldenCase {
  const char* name;
  std::string lrc;
  LrcTimedOptions options;
  std::string srt;
};

// Each record starts at its time with a trailing 9 in the milliseconds, so 12.34 is written
// 12,349, and ends at the next record's start; the last ends after the duration, 10 s by default.
// The offset is subtracted, and a result under zero becomes zero: 0.20 minus 0.50 starts at
// 00,009. A negative offset of -1234 moves 10.00 to 11.23, dropping the milliseconds below a
// hundredth. A tag-only line is written as a single space.
TEST_F(LrcToSrtTest, WritesTheExpectedBytes) {
  const GoldenCase cases[] = {
      {"two lines",
       "[00:12.34]A\r\n[00:15.00]B\r\n",
       {},
       "1\r\n00:00:12,349 --> 00:00:15,000\r\nA\r\n\r\n"
       "2\r\n00:00:15,009 --> 00:00:25,000\r\nB\r\n\r\n"},
      {"several tags, header and stray lines",
       "[ti:Song]\r\nnot lyrics\r\n[00:10.00][00:20.00]X\r\n",
       {},
       "1\r\n00:00:10,009 --> 00:00:20,000\r\nX\r\n\r\n"
       "2\r\n00:00:20,009 --> 00:00:30,000\r\nX\r\n\r\n"},
      {"tag-only line",
       "[00:30.00]\r\n",
       {},
       "1\r\n00:00:30,009 --> 00:00:40,000\r\n \r\n\r\n"},
      {"offset kept",
       "[offset:500]\r\n[00:10.00]A\r\n",
       {},
       "1\r\n00:00:09,509 --> 00:00:19,500\r\nA\r\n\r\n"},
      {"offset ignored",
       "[offset:500]\r\n[00:10.00]A\r\n",
       {false, U"10"},
       "1\r\n00:00:10,009 --> 00:00:20,000\r\nA\r\n\r\n"},
      {"offset below zero",
       "[offset:500]\r\n[00:00.20]A\r\n",
       {true, U"1"},
       "1\r\n00:00:00,009 --> 00:00:01,000\r\nA\r\n\r\n"},
      {"negative offset",
       "[offset:-1234]\r\n[00:10.00]A\r\n",
       {true, U"0"},
       "1\r\n00:00:11,239 --> 00:00:11,230\r\nA\r\n\r\n"},
      {"duration without a number",
       "[00:05.00]A\r\n",
       {true, U"abc"},
       "1\r\n00:00:05,009 --> 00:00:05,000\r\nA\r\n\r\n"},
      {"duration carries",
       "[00:59.95]A\r\n",
       {true, U"10.1"},
       "1\r\n00:00:59,959 --> 00:01:10,040\r\nA\r\n\r\n"},
      {"minutes past an hour stay minutes",
       "[75:02.50]A\r\n",
       {},
       "1\r\n00:75:02,509 --> 00:75:12,500\r\nA\r\n\r\n"},
      {"equal times in exchange-sort order",
       "[00:02.00]A\r\n[00:02.00]B\r\n[00:01.00]C\r\n",
       {true, U"0"},
       "1\r\n00:00:01,009 --> 00:00:02,000\r\nC\r\n\r\n"
       "2\r\n00:00:02,009 --> 00:00:02,000\r\nB\r\n\r\n"
       "3\r\n00:00:02,009 --> 00:00:02,000\r\nA\r\n\r\n"},
      {"a short tag leaves the next line's hundredths",
       "[01:23]Hi\r\n[01:30.50]Yo\r\n",
       {true, U"0"},
       "1\r\n00:01:23,009 --> 00:01:30,500\r\nHi\r\n\r\n"
       "2\r\n00:01:30,509 --> 00:01:30,500\r\nYo\r\n\r\n"},
      {"LF line ends",
       "[00:01.00]A\n[00:02.00]B\n",
       {true, U"0"},
       "1\r\n00:00:01,009 --> 00:00:02,000\r\nA\r\n\r\n"
       "2\r\n00:00:02,009 --> 00:00:02,000\r\nB\r\n\r\n"},
      {"UTF-8 signature before the first tag",
       "\xEF\xBB\xBF[00:01.00]\xE6\xAD\x8C\r\n",
       {true, U"0"},
       "1\r\n00:00:01,009 --> 00:00:01,000\r\n\xE6\xAD\x8C\r\n\r\n"},
      {"no timed lines", "[ti:Song]\r\nplain\r\n", {}, ""},
  };
  for (const GoldenCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = Convert(c.lrc, c.options);
    EXPECT_EQ(outcome.kind, Outcome::Kind::kDone);
    EXPECT_EQ(outcome.message, U"Done!");
    // A duration that is not a number counts as zero. Adding 10.1 s to 59.95 ends at 01:10,040,
    // with the seconds carrying into the minutes.
    EXPECT_EQ(output(), c.srt);
    EXPECT_FALSE(WorkFileLeft());
  }
}

// Empty paths, a wrong input or output extension, and a duration outside 0 to 60 are all refused.
// The folder must stay empty afterwards, so no check may write anything first.
TEST_F(LrcToSrtTest, RefusesBadPathsAndDurationsBeforeTouchingFiles) {
  struct Case {
    std::u32string input, output, duration, message;
  } cases[] = {
      {U"", U"a.srt", U"10",
       U"Please select the right file For Input & output"},
      {U"a.lrc", U"", U"10",
       U"Please select the right file For Input & output"},
      {U"a.txt", U"a.srt", U"10",
       U"Please select the right file For Input & output"},
      {U"a.lrc", U"a.ssa", U"10",
       U"Please select the right file For Input & output"},
      {U"a.lrc", U"a.srt", U"60.5", U"请输入 0-60 的数字"},
      {U"a.lrc", U"a.srt", U"-1", U"请输入 0-60 的数字"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = ConvertLrcToSrt({c.input, c.output},
                                            {true, c.duration}, folder_.path());
    EXPECT_EQ(outcome.kind, Outcome::Kind::kRefused);
    EXPECT_EQ(outcome.message, c.message);
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

// Upper-case extensions match, and a name that merely ends in the letters lrc or srt, with no dot,
// is accepted too.
TEST_F(LrcToSrtTest, ExtensionsAreCheckedWithoutCaseOrDot) {
  WriteBytes(folder_ / "SONG.LRC", "[00:01.00]A\r\n");
  WriteBytes(folder_ / "songlrc", "[00:01.00]A\r\n");
  EXPECT_TRUE(
      ConvertLrcToSrt({Path("SONG.LRC"), Path("out.SRT")}, {}, folder_.path())
          .done());
  EXPECT_TRUE(
      ConvertLrcToSrt({Path("songlrc"), Path("outsrt")}, {}, folder_.path())
          .done());
}

// A non-digit in the minutes and an unclosed bracket on a later line both fail after the work file
// exists.
TEST_F(LrcToSrtTest, FailuresLeaveTheWorkFile) {
  const std::string bad_inputs[] = {"[1a:23.45]x\r\n", "[00:01.00]A\r\n[\r\n"};
  for (const std::string& lrc : bad_inputs) {
    const Outcome outcome = Convert(lrc);
    EXPECT_EQ(outcome.kind, Outcome::Kind::kFailed);
    EXPECT_EQ(outcome.message, U"Invalid LRC File or Disk I/O Error.");
    EXPECT_TRUE(WorkFileLeft());
  }
}

// A missing input, an output in a folder that does not exist, and a work folder that does not
// exist each fail rather than being refused, because all the paths pass the name checks.
TEST_F(LrcToSrtTest, FailsOnAMissingInputOrAnUnwritableOutputOrWorkFolder) {
  EXPECT_EQ(ConvertLrcToSrt({Path("missing.lrc"), Path("out.srt")}, {},
                            folder_.path())
                .kind,
            Outcome::Kind::kFailed);
  WriteBytes(folder_ / "song.lrc", "[00:01.00]A\r\n");
  EXPECT_EQ(ConvertLrcToSrt({Path("song.lrc"), Path("no/such/out.srt")}, {},
                            folder_.path())
                .kind,
            Outcome::Kind::kFailed);
  EXPECT_EQ(ConvertLrcToSrt({Path("song.lrc"), Path("out.srt")}, {},
                            folder_ / "no-work-folder")
                .kind,
            Outcome::Kind::kFailed);
}

// Each line holds one timed tag, so 4999 lines are 4999 records; one more line fails.
TEST_F(LrcToSrtTest, HoldsAtMost4999Records) {
  std::string lrc;
  for (int i = 0; i < 4999; ++i) lrc += "[01:02.03]x\r\n";
  EXPECT_TRUE(Convert(lrc).done());
  EXPECT_EQ(Convert(lrc + "[01:02.03]x\r\n").kind, Outcome::Kind::kFailed);
}

// Runs three hundred inputs of 80 characters from a fixed seed. Since the paths and the default
// duration are valid, the outcome may be Done or Failed but never Refused, and the offending input
// is printed if it is.
TEST_F(LrcToSrtTest, AnyInputEndsInDoneOrFailed) {
  // Inputs made of the characters that matter to the reader, in any order.
  const std::string alphabet = "[]:.0123456789-+ ax,\"\r\n\xE6\xFF";
  std::mt19937 random(7);
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  for (int round = 0; round < 300; ++round) {
    std::string lrc;
    for (int i = 0; i < 80; ++i) lrc += alphabet[pick(random)];
    const Outcome outcome = Convert(lrc);
    ASSERT_NE(outcome.kind, Outcome::Kind::kRefused) << lrc;
  }
}

}  // namespace
}  // namespace corvane
