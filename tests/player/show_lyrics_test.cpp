#include "player/show_lyrics.h"

#include <gtest/gtest.h>

#include "convert/from_lrc.h"
#include "core/errors.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

struct Line {
  double time;
  std::u32string text;
};

std::vector<Line> Load(std::string_view lrc) {
  TempFolder folder;
  WriteBytes(folder / "song.lrc", lrc);
  const ShowLyrics lyrics = LoadShowLyrics(folder / "song.lrc", folder.path());
  EXPECT_FALSE(std::filesystem::exists(folder / "corvane.tmp"));
  std::vector<Line> lines;
  for (size_t i = 1; i <= lyrics.LineCount(); ++i) {
    lines.push_back({lyrics.LineTime(i), lyrics.LineText(i)});
  }
  return lines;
}

// Times are compared within 1e-9, because values such as 62.57 come from arithmetic on doubles.
void ExpectLines(const std::vector<Line>& lines,
                 const std::vector<Line>& expected, std::string_view lrc) {
  ASSERT_EQ(lines.size(), expected.size()) << lrc;
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_NEAR(lines[i].time, expected[i].time, 1e-9) << lrc;
    EXPECT_TRUE(lines[i].text == expected[i].text) << lrc;
  }
}

// A line with two tags gives two entries. The title header and the untagged text are dropped, and
// the tag with no text shows a single space.
TEST(LoadShowLyricsTest, EveryTagIsALineInTimeOrder) {
  const std::string lrc =
      "[ti:Song]\r\n"
      "[00:30.00]Third\r\n"
      "[00:10.00][00:20.00]Hello\r\n"
      "not a lyric\r\n"
      "[01:02.57]\r\n";
  ExpectLines(Load(lrc),
              {{10, U"Hello"}, {20, U"Hello"}, {30, U"Third"}, {62.57, U" "}},
              lrc);
}

TEST(LoadShowLyricsTest, TheOffsetMovesLinesAsTheConversionsDo) {
  struct Case {
    const char* header;
    std::vector<Line> lines;
  } cases[] = {
      // A positive offset shows the lyrics earlier.
      {"[offset:500]\r\n", {{0, U"A"}, {9.5, U"B"}}},
      {"[offset:-500]\r\n", {{0.7, U"A"}, {10.5, U"B"}}},
      {"[offset:-1234]\r\n", {{1.43, U"A"}, {11.23, U"B"}}},
      {"[offset:0]\r\n", {{0.2, U"A"}, {10, U"B"}}},
      {"", {{0.2, U"A"}, {10, U"B"}}},
  };
  // A positive offset in milliseconds is subtracted, with results below zero held at 0. A negative
  // one is added: 0.2 + 1.234 = 1.434, shown truncated as 1.43.
  for (const Case& c : cases) {
    const std::string lrc =
        std::string(c.header) + "[00:00.20]A\r\n[00:10.00]B\r\n";
    ExpectLines(Load(lrc), c.lines, lrc);
  }
}

// The shown time must match the converted SRT start, 11,599, truncated to hundredths: 11.59.
TEST(LoadShowLyricsTest, ShowsEachLineWhenTheConvertedSrtStartsIt) {
  TempFolder folder;
  WriteBytes(folder / "song.lrc", "[offset:750]\r\n[00:12.34]A\r\n");
  ASSERT_TRUE(ConvertLrcToSrt({(folder / "song.lrc").u32string(),
                               (folder / "song.srt").u32string()},
                              {}, folder.path())
                  .done());
  EXPECT_EQ(ReadBytes(folder / "song.srt").substr(0, 20),
            "1\r\n00:00:11,599 --> ");
  const ShowLyrics lyrics = LoadShowLyrics(folder / "song.lrc", folder.path());
  EXPECT_NEAR(lyrics.LineTime(1), 11.59, 1e-9);
}

// Index 0 and any index past the last line read as empty text instead of failing.
TEST(LoadShowLyricsTest, LinesAroundTheLyricsReadEmpty) {
  TempFolder folder;
  WriteBytes(folder / "song.lrc", "[00:01.00]A\r\n[00:02.00]B\r\n");
  const ShowLyrics lyrics = LoadShowLyrics(folder / "song.lrc", folder.path());
  EXPECT_EQ(lyrics.LineText(0), U"");
  EXPECT_EQ(lyrics.LineText(2), U"B");
  EXPECT_EQ(lyrics.LineText(3), U"");
  EXPECT_EQ(lyrics.LineText(4), U"");
}

std::string TimedLines(int count) {
  std::string lrc;
  for (int i = 0; i < count; ++i) lrc += "[00:01.00]x\r\n";
  return lrc;
}

// 4998 tagged lines load, and one more makes the load throw. The cases record whether the work
// file is left behind after each failure.
TEST(LoadShowLyricsTest, FailuresLeaveOnlyAWholeWorkFile) {
  EXPECT_EQ(Load(TimedLines(4998)).size(), 4998u);
  // Found while the work file is written: the half-written file goes; found
  // when it is read back: it stays as written.
  const std::pair<std::string, bool> cases[] = {
      {TimedLines(4999), false},
      {"[00:01.00]A\r\n[\r\n", false},
      {"[1a:23.45]x\r\n", true},
  };
  for (const auto& [bad, work_file_stays] : cases) {
    TempFolder folder;
    WriteBytes(folder / "song.lrc", bad);
    // Each bad input must throw Failure. The work file must be absent or present according to the
    // case's flag.
    EXPECT_THROW(LoadShowLyrics(folder / "song.lrc", folder.path()), Failure);
    EXPECT_EQ(std::filesystem::exists(folder / "corvane.tmp"), work_file_stays);
  }
  TempFolder folder;
  // A missing LRC file also throws Failure.
  EXPECT_THROW(LoadShowLyrics(folder / "missing.lrc", folder.path()), Failure);
}

}  // namespace
}  // namespace corvane
