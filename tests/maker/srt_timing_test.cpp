/*
 * Drives SrtTiming through clock ticks and start and end marks, then checks its three-line labels,
 * button states, jump-back, deletion and insertion. It also checks the SRT and progress files
 * written from it. Each Tick stores the position that the next MarkStart or MarkEnd records.
 * MarkEnd moves to the next line and reports whether any lines remain. Line numbers passed to
 * MarksOf start at 1.
 */
#include "maker/srt_timing.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/text_codec.h"
#include "maker/srt_maker_files.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using Lines = std::vector<std::u32string>;

// Start and end of the line to be timed, each at the clock's tick.
SrtTiming::EndResult TimeLine(SrtTiming& timing, double start, double end) {
  // Tick must come before each mark, because the mark takes the last ticked position.
  timing.Tick(start);
  timing.MarkStart();
  timing.Tick(end);
  return timing.MarkEnd();
}

// The temporary folder is removed when this returns, so only the bytes survive.
std::string SavedSrt(const SrtTiming& timing) {
  testing::TempFolder folder;
  WriteMadeSrt(folder / "out.srt", timing);
  return testing::ReadBytes(folder / "out.srt");
}

TEST(SrtTimingTest, TimesEveryLineAndWritesTheSubtitles) {
  // The leading empty line is dropped and the two inner empty lines become one empty subtitle,
  // leaving Hello, an empty line and Bye as three timed lines.
  SrtTiming timing({U"", U"Hello", U"", U"", U"Bye"});
  ASSERT_EQ(timing.lines().Count(), 3);
  EXPECT_EQ(timing.labels(), (LineTriple{U"", U"Hello", U""}));
  EXPECT_TRUE(timing.start_enabled());
  EXPECT_FALSE(timing.finish_enabled());

  // 65.0625 s becomes 00:01:05,062 in the file, so the 62.5 ms is cut to 062, not rounded up.
  timing.Tick(65.0625);
  timing.MarkStart();
  EXPECT_TRUE(timing.current_started());
  EXPECT_TRUE(timing.finish_enabled());
  // 3725.5 s is 1 h 2 min 5.5 s, written as 01:02:05,500.
  timing.Tick(3725.5);
  EXPECT_EQ(timing.MarkEnd(), SrtTiming::EndResult::kNextLine);
  EXPECT_FALSE(timing.current_started());
  EXPECT_FALSE(timing.finish_enabled());
  EXPECT_EQ(timing.labels(), (LineTriple{U"Hello", U"", U"Bye"}));

  EXPECT_EQ(TimeLine(timing, 3726, 3727), SrtTiming::EndResult::kNextLine);
  // Ending the last line returns kAllDone, and the next label then shows "(End)".
  EXPECT_EQ(TimeLine(timing, 3728.25, 3730), SrtTiming::EndResult::kAllDone);
  EXPECT_TRUE(timing.all_done());
  EXPECT_FALSE(timing.start_enabled());
  EXPECT_EQ(timing.labels(), (LineTriple{U"", U"Bye", U"(End)"}));

  // Each block is an index, a time range with comma milliseconds, the text and a blank line. The
  // empty subtitle therefore gives two CRLFs after its range.
  EXPECT_EQ(SavedSrt(timing),
            "1\r\n00:01:05,062 --> 01:02:05,500\r\nHello\r\n\r\n"
            "2\r\n01:02:06,000 --> 01:02:07,000\r\n\r\n\r\n"
            "3\r\n01:02:08,250 --> 01:02:10,000\r\nBye\r\n\r\n");
}

TEST(SrtTimingTest, RepeatedStartKeepsTheLastTick) {
  SrtTiming timing({U"a", U"b"});
  // Start stays enabled after a start, so each MarkStart overwrites the previous one and 1.1 is
  // kept.
  for (double position : {1.0, 1.05, 1.1}) {
    timing.Tick(position);
    ASSERT_TRUE(timing.start_enabled());
    timing.MarkStart();
  }
  timing.Tick(2);
  timing.MarkEnd();
  EXPECT_EQ(timing.MarksOf(1).start, SplitSrtClock(1.1));
}

TEST(SrtTimingTest, NoPositionShowsZerosAndKeepsTheLastTick) {
  SrtTiming timing({U"a"});
  // Tick returns the display clock with a dot before the milliseconds. kNoPosition shows zeros but
  // does not replace the stored 61.5.
  EXPECT_EQ(timing.Tick(61.5), U"00:01:01.500");
  EXPECT_EQ(timing.Tick(kNoPosition), U"00:00:00.000");
  timing.MarkStart();
  EXPECT_EQ(timing.MarksOf(1).start, SplitSrtClock(61.5));
}

TEST(SrtTimingTest, ALineThatReadsEndIsStillTimed) {
  // A line whose text is "(End)" is timed like any other. Only the real end of the list gives
  // kAllDone.
  SrtTiming timing({U"a", U"(End)", U"b"});
  EXPECT_EQ(TimeLine(timing, 1, 2), SrtTiming::EndResult::kNextLine);
  EXPECT_EQ(TimeLine(timing, 3, 4), SrtTiming::EndResult::kNextLine);
  EXPECT_EQ(TimeLine(timing, 5, 6), SrtTiming::EndResult::kAllDone);
}

TEST(SrtTimingTest, JumpBackResumesAfterTheLastLineStartedBefore) {
  SrtTiming timing({U"a", U"b", U"c", U"d"});
  TimeLine(timing, 10, 12);
  TimeLine(timing, 20, 22);
  TimeLine(timing, 30, 32);
  timing.Tick(40);
  timing.MarkStart();  // line d started, not finished

  // b started at 20, which is not after 21, so timing resumes at c. The marks of c and of the
  // half-started d are cleared, leaving two marked lines.
  timing.JumpBack(21);  // after b's start
  EXPECT_EQ(timing.cur_line(), 3);
  EXPECT_EQ(timing.mark_count(), 2);
  EXPECT_EQ(timing.labels(), (LineTriple{U"b", U"c", U"d"}));
  EXPECT_TRUE(timing.start_enabled());
  EXPECT_FALSE(timing.finish_enabled());
  EXPECT_FALSE(timing.current_started());
  EXPECT_EQ(timing.MarksOf(2).end, SplitSrtClock(22));  // b keeps both marks
  EXPECT_EQ(timing.MarksOf(3), SrtLineMarks{});

  timing.JumpBack(0);
  EXPECT_EQ(timing.cur_line(), 1);
  EXPECT_EQ(timing.mark_count(), 0);
  EXPECT_EQ(timing.labels(), (LineTriple{U"", U"a", U"b"}));
  EXPECT_EQ(timing.MarksOf(1), SrtLineMarks{});
}

TEST(SrtTimingTest, DeleteNeedsThreeLinesAfterTheLineToBeTimed) {
  SrtTiming four({U"a", U"b", U"c", U"d"});
  // With a to be timed, b, c and d follow, which is three lines, so delete is allowed.
  EXPECT_TRUE(four.CanDeleteNext());
  TimeLine(four, 1, 2);  // line b is to be timed; only c and d follow
  EXPECT_FALSE(four.CanDeleteNext());
  EXPECT_FALSE(SrtTiming({U"only"}).CanDeleteNext());

  SrtTiming five({U"a", U"b", U"c", U"d", U"e"});
  // DeleteNext removes b, the line after the one to be timed, so the labels go from a straight to
  // c. Past the last line, Text gives "(End)".
  five.DeleteNext();
  EXPECT_EQ(five.lines().Count(), 4);
  EXPECT_EQ(five.labels(), (LineTriple{U"", U"a", U"c"}));
  EXPECT_EQ(five.lines().Text(5), U"(End)");
}

TEST(SrtTimingTest, AnInsertedBreakIsAnEmptySubtitle) {
  SrtTiming timing({U"a", U"b"});
  // The break is inserted right after the line to be timed, becoming the next label and an empty
  // subtitle between a and b.
  timing.Insert(*LineToInsert(U"<BR>"));
  EXPECT_EQ(timing.labels(), (LineTriple{U"", U"a", U""}));
  TimeLine(timing, 1, 2);
  TimeLine(timing, 3, 4);
  TimeLine(timing, 5, 6);
  EXPECT_EQ(SavedSrt(timing),
            "1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n\r\n"
            "2\r\n00:00:03,000 --> 00:00:04,000\r\n\r\n\r\n"
            "3\r\n00:00:05,000 --> 00:00:06,000\r\nb\r\n\r\n");
}

// 3725.5 s is stored as 1, 2, 5, 500 and 3726.25 s as 1, 2, 6, 250. These start and end parts plus
// the raw text make the nine lines.
TEST(SrtTimingTest, ProgressFileHoldsNineLinesPerFinishedLine) {
  testing::TempFolder folder;
  SrtTiming timing({U"a, \"b\"", U"c", U"d"});
  TimeLine(timing, 3725.5, 3726.25);
  WriteSrtProgress(folder / "makesrt2.tmp", timing);
  EXPECT_EQ(testing::ReadBytes(folder / "makesrt2.tmp"),
            "1\r\n2\r\n5\r\n500\r\n1\r\n2\r\n6\r\n250\r\na, \"b\"\r\n");
}

TEST(SrtTimingTest, UnwritableFileFails) {
  testing::TempFolder folder;
  // Writing into a folder that does not exist throws Failure.
  EXPECT_THROW(WriteMadeSrt(folder / "no" / "out.srt", SrtTiming({U"a"})),
               Failure);
}

}  // namespace
}  // namespace corvane
