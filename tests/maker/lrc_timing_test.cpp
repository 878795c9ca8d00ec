/*
 * Tests LrcTiming and the files of the LRC maker. LrcTiming holds the lyric lines, the previous,
 * current and next labels, and one mark per timed line. The files are the marks file and the
 * finished LRC with its headers. MarkAt and SavedLines mirror the user's flow: a clock Tick sets
 * the time, Mark records it, and the LRC lines are read back from a marks file written in a
 * temporary folder.
 */
#include "maker/lrc_timing.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/text_codec.h"
#include "maker/lrc_maker_files.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using Lines = std::vector<std::u32string>;

// The clock ticks at `position`, then the user clicks "Next Line".
LrcTiming::MarkResult MarkAt(LrcTiming& timing, double position) {
  timing.Tick(position);
  return timing.Mark();
}

// The LRC lines the saving step would build from the marks so far.
Lines SavedLines(const LrcTiming& timing) {
  testing::TempFolder folder;
  WriteLrcMarks(folder / "makelrc2.tmp", timing);
  return ReadLrcMarks(folder / "makelrc2.tmp");
}

TEST(LrcTimingTest, EmptyLinesAfterEmptyLinesAreDropped) {
  // Six lines leave four. Text(5), one past the count, reads "(End)", and before any mark only the
  // next label, "a", is filled.
  LrcTiming timing({U"", U"a", U"", U"", U"b", U""});
  EXPECT_EQ(timing.lines().Count(), 4);
  EXPECT_EQ(timing.lines().Text(2), U"");
  EXPECT_EQ(timing.lines().Text(5), U"(End)");
  EXPECT_EQ(timing.labels(), (LineTriple{U"", U"", U"a"}));
}

TEST(LrcTimingTest, TimesAWholeSongAndTheLastClickRecordsNothing) {
  LrcTiming timing({U"one", U"two", U"three"});
  EXPECT_EQ(MarkAt(timing, 12.07), LrcTiming::MarkResult::kMarked);
  EXPECT_EQ(timing.labels(), (LineTriple{U"", U"one", U"two"}));
  EXPECT_EQ(MarkAt(timing, 65.25), LrcTiming::MarkResult::kMarked);
  // 65.999 s is saved as 01:05.99: one minute and five seconds, with the hundredths cut, not
  // rounded.
  EXPECT_EQ(MarkAt(timing, 65.999), LrcTiming::MarkResult::kMarked);
  EXPECT_EQ(timing.labels(), (LineTriple{U"two", U"three", U"(End)"}));

  // Once every line is marked, a click returns kAllDone and adds no mark.
  EXPECT_EQ(MarkAt(timing, 80), LrcTiming::MarkResult::kAllDone);
  EXPECT_EQ(timing.mark_count(), 3);
  EXPECT_EQ(SavedLines(timing),
            (Lines{U"[00:12.07]one", U"[01:05.25]two", U"[01:05.99]three"}));
}

TEST(LrcTimingTest, ClicksWithinOneTickShareItsTime) {
  LrcTiming timing({U"a", U"b", U"c"});
  timing.Tick(3.21);
  timing.Mark();
  timing.Mark();  // the player has moved on, but the clock has not ticked
  EXPECT_EQ(SavedLines(timing), (Lines{U"[00:03.21]a", U"[00:03.21]b"}));
}

TEST(LrcTimingTest, NoPositionShowsZerosAndKeepsTheLastTick) {
  LrcTiming timing({U"a", U"b"});
  EXPECT_EQ(timing.Tick(7.5), U"00:07.50");
  // kNoPosition shows zeros but leaves 7.5 as the time a mark records.
  EXPECT_EQ(timing.Tick(kNoPosition), U"00:00.00");
  timing.Mark();
  EXPECT_EQ(SavedLines(timing), (Lines{U"[00:07.50]a"}));
}

// JumpBack drops every mark at or after the given time and makes the first unmarked line current
// again; a time before the first mark drops them all.
TEST(LrcTimingTest, JumpBackKeepsOnlyEarlierMarks) {
  LrcTiming timing({U"a", U"b", U"c", U"d"});
  MarkAt(timing, 10);
  MarkAt(timing, 20);
  MarkAt(timing, 30);

  timing.JumpBack(20);  // line b's mark is not earlier than 20 s
  EXPECT_EQ(timing.cur_line(), 1);
  EXPECT_EQ(timing.mark_count(), 1);
  EXPECT_EQ(timing.labels(), (LineTriple{U"", U"a", U"b"}));
  MarkAt(timing, 21.5);
  EXPECT_EQ(SavedLines(timing), (Lines{U"[00:10.00]a", U"[00:21.50]b"}));

  timing.JumpBack(5);  // past the first mark
  EXPECT_EQ(timing.mark_count(), 0);
  EXPECT_EQ(timing.labels(), (LineTriple{U"", U"", U"a"}));
  MarkAt(timing, 6);
  EXPECT_EQ(SavedLines(timing), (Lines{U"[00:06.00]a"}));
}

TEST(LrcTimingTest, AnInsertedBreakIsAnEmptyTimedLine) {
  LrcTiming timing({U"a", U"b"});
  MarkAt(timing, 1);
  // LineToInsert turns "<bR>" into an empty line, which goes right after the current one and is
  // timed like any other. "<br/>" stays as text, and an empty entry gives nullopt.
  timing.Insert(*LineToInsert(U"<bR>"));
  EXPECT_EQ(timing.lines().Count(), 3);
  EXPECT_EQ(timing.labels(), (LineTriple{U"", U"a", U""}));
  MarkAt(timing, 2);
  MarkAt(timing, 3);
  EXPECT_EQ(MarkAt(timing, 4), LrcTiming::MarkResult::kAllDone);
  EXPECT_EQ(SavedLines(timing),
            (Lines{U"[00:01.00]a", U"[00:02.00]", U"[00:03.00]b"}));
  EXPECT_EQ(LineToInsert(U""), std::nullopt);
  EXPECT_EQ(LineToInsert(U"<br/>"), U"<br/>");
}

TEST(LrcTimingTest, InsertAfterTheEndKeepsEndLast) {
  LrcTiming timing({U"a", U"b"});
  MarkAt(timing, 1);
  MarkAt(timing, 2);
  ASSERT_EQ(timing.Mark(), LrcTiming::MarkResult::kAllDone);
  // After kAllDone a new line still goes before "(End)", which moves from 3 to 4.
  timing.Insert(U"late");
  EXPECT_EQ(timing.lines().Text(3), U"late");
  EXPECT_EQ(timing.lines().Text(4), U"(End)");
}

// A one-line list cannot delete. After a is marked, DeleteNext removes b, so c becomes next.
TEST(LrcTimingTest, DeleteNeedsANextLineAndMoreThanOneLine) {
  LrcTiming single({U"only"});
  EXPECT_FALSE(single.CanDeleteNext());

  LrcTiming timing({U"a", U"b", U"c"});
  EXPECT_TRUE(timing.CanDeleteNext());
  MarkAt(timing, 1);
  timing.DeleteNext();
  EXPECT_EQ(timing.lines().Count(), 2);
  EXPECT_EQ(timing.labels(), (LineTriple{U"", U"a", U"c"}));
  MarkAt(timing, 2);
  EXPECT_EQ(timing.labels(), (LineTriple{U"a", U"c", U"(End)"}));
  EXPECT_FALSE(timing.CanDeleteNext());  // nothing follows the last mark
}

TEST(LrcTimingTest, InsertStopsAtTheLimit) {
  // One line below kMaxLines allows exactly one more insert.
  LrcTiming timing(Lines(LrcTiming::kMaxLines - 1, U"x"));
  EXPECT_TRUE(timing.CanInsert());
  timing.Insert(U"y");
  EXPECT_FALSE(timing.CanInsert());
}

// Only filled boxes become headers, in the order ti, ar, al, by, offset, and they come before the
// lines. Commas are written as they are. An offset that is not a number becomes 0, and " 1.50ms"
// loses its leading blank, the trailing ms and the trailing zero to give 1.5.
TEST(MadeLrcTest, WritesHeadersOfFilledBoxesThenTheLines) {
  const Lines lines = {U"[00:01.00]a", U"[00:02.50]"};
  const struct {
    const char* name;
    LrcHeaderBoxes boxes;
    std::string bytes;
  } cases[] = {
      {"no headers", {}, "[00:01.00]a\r\n[00:02.50]\r\n"},
      {"every header",
       {U"Song, One", U"Singer", U"Album", U"Me", U"-250"},
       "[ti:Song, One]\r\n[ar:Singer]\r\n[al:Album]\r\n[by:Me]\r\n"
       "[offset:-250]\r\n[00:01.00]a\r\n[00:02.50]\r\n"},
      {"offset that is not a number",
       {U"", U"Singer", U"", U"", U"abc"},
       "[ar:Singer]\r\n[offset:0]\r\n[00:01.00]a\r\n[00:02.50]\r\n"},
      {"offset in its shortest form",
       {U"", U"", U"", U"", U" 1.50ms"},
       "[offset:1.5]\r\n[00:01.00]a\r\n[00:02.50]\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    WriteMadeLrc(folder / "song.lrc", c.boxes, lines);
    EXPECT_EQ(testing::ReadBytes(folder / "song.lrc"), c.bytes);
  }
}

// Each mark is stored as four CRLF lines: minutes, seconds, hundredths and text, so 65.25 s gives
// 1, 5, 25. A record cut short is skipped, and a missing file reads as no lines.
TEST(MadeLrcTest, MarksFileHoldsFourLinesPerMark) {
  testing::TempFolder folder;
  LrcTiming timing({U"a, \"b\"", U"c"});
  MarkAt(timing, 65.25);
  WriteLrcMarks(folder / "makelrc2.tmp", timing);
  EXPECT_EQ(testing::ReadBytes(folder / "makelrc2.tmp"),
            "1\r\n5\r\n25\r\na, \"b\"\r\n");
  EXPECT_EQ(ReadLrcMarks(folder / "makelrc2.tmp"),
            (Lines{U"[01:05.25]a, \"b\""}));

  testing::WriteBytes(folder / "cut.tmp", "1\r\n5\r\n25\r\na\r\n2\r\n0\r\n");
  EXPECT_EQ(ReadLrcMarks(folder / "cut.tmp"), (Lines{U"[01:05.25]a"}));
  EXPECT_TRUE(ReadLrcMarks(folder / "missing.tmp").empty());
}

TEST(MadeLrcTest, UnwritableFileFails) {
  testing::TempFolder folder;
  // The folder "no" does not exist, so the write throws Failure.
  EXPECT_THROW(WriteMadeLrc(folder / "no" / "song.lrc", {}, {U"x"}), Failure);
}

}  // namespace
}  // namespace corvane
