/*
 * Checks how typed and pasted text becomes list lines, and how the Up, Down and Delete edits
 * reorder lines and return the row to select. It also checks when NextRefusal blocks continuing
 * for the LRC and SRT steps, and how lists round-trip through work files and user text files. Each
 * case builds its own LyricsList or temporary folder, so no state is shared between tests.
 */
#include "maker/lyrics_list.h"

#include <gtest/gtest.h>

#include "core/text_codec.h"
#include "maker/maker_files.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using Lines = std::vector<std::u32string>;

TEST(LyricsListTest, AddKeepsEmptyLinesAndSplitsPastedText) {
  LyricsList list;
  // An empty typed line is kept as an empty entry, not skipped.
  list.AddTyped(U"");
  list.AddTyped(U"one");
  // CRLF counts as one break, while a lone CR and a lone LF each split too, so this text gives
  // exactly a, b, c and d with no empty line between a and b.
  list.AddTyped(U"a\r\nb\rc\nd");
  EXPECT_EQ(list.lines(), (Lines{U"", U"one", U"a", U"b", U"c", U"d"}));
}

TEST(LyricsListTest, EditingButtonsMoveTheSelection) {
  // Each row applies one edit member to a fresh a, b, c list at the given row. It then compares
  // the returned selection, where -1 means none, and the resulting lines.
  const struct {
    const char* name;
    int (LyricsList::*edit)(int);
    int row;
    Lines after;
    int selected;
  } cases[] = {
      {"up", &LyricsList::MoveUp, 1, {U"b", U"a", U"c"}, 0},
      {"up on the first line", &LyricsList::MoveUp, 0, {U"a", U"b", U"c"}, 0},
      {"up without selection", &LyricsList::MoveUp, -1, {U"a", U"b", U"c"}, -1},
      {"down", &LyricsList::MoveDown, 1, {U"a", U"c", U"b"}, 2},
      {"down on the last line",
       &LyricsList::MoveDown,
       2,
       {U"a", U"b", U"c"},
       2},
      {"delete", &LyricsList::Delete, 1, {U"a", U"c"}, -1},
      {"delete without selection",
       &LyricsList::Delete,
       -1,
       {U"a", U"b", U"c"},
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LyricsList list;
    list.ReplaceAll({U"a", U"b", U"c"});
    // The call goes through the member pointer. Moving row 1 down returns 2 because the selection
    // follows the moved line, while a real delete returns -1.
    EXPECT_EQ((list.*c.edit)(c.row), c.selected);
    EXPECT_EQ(list.lines(), c.after);
  }
}

TEST(LyricsListTest, NextNeedsEnoughLinesAndNotTooMany) {
  const Lines one = {U"only"};
  // LRC needs at least two lines, but SRT accepts one and refuses only an empty list.
  EXPECT_EQ(NextRefusal(LrcListStep(), one),
            "PleaseInput at least 2 lines before continue");
  EXPECT_EQ(NextRefusal(SrtListStep(), one), std::nullopt);
  EXPECT_EQ(NextRefusal(SrtListStep(), {}), "Please input subtitles first!");

  // Exactly 999 non-empty lines sits at the LRC limit and is accepted.
  Lines lrc_full(999, U"x");
  EXPECT_EQ(NextRefusal(LrcListStep(), lrc_full), std::nullopt);
  // Empty lines that the timing drops do not count.
  lrc_full.insert(lrc_full.begin(), {U"", U""});
  EXPECT_EQ(NextRefusal(LrcListStep(), lrc_full), std::nullopt);
  // The extra non-empty line makes 1000 counted lines, one past the limit.
  lrc_full.push_back(U"one more");
  EXPECT_EQ(NextRefusal(LrcListStep(), lrc_full),
            "Too many lines! The LRC Maker can time at most 999 lines.");

  // The SRT limit is 4999 lines, five times the LRC one.
  Lines srt_full(4999, U"x");
  EXPECT_EQ(NextRefusal(SrtListStep(), srt_full), std::nullopt);
  srt_full.push_back(U"one more");
  EXPECT_EQ(NextRefusal(SrtListStep(), srt_full),
            "Too many lines! The SRT Maker can time at most 4999 lines.");
}

// Each line is written raw with CRLF after it, including the last. Commas and quotes get no
// quoting.
TEST(ListFileTest, LinesComeBackUnchanged) {
  testing::TempFolder folder;
  const Lines lines = {U"a, b", U"\"quoted\"", U"", U"  lead", U"中文"};
  WriteListFile(folder / "makelrc.sav", lines);
  EXPECT_EQ(testing::ReadBytes(folder / "makelrc.sav"),
            "a, b\r\n\"quoted\"\r\n\r\n  lead\r\n" + Encode(U"中文") + "\r\n");
  const ListFileContents read = ReadListFile(folder / "makelrc.sav");
  EXPECT_TRUE(read.complete);
  EXPECT_EQ(read.lines, lines);

  // An empty list writes zero bytes, not a lone CRLF.
  WriteListFile(folder / "empty.sav", {});
  EXPECT_EQ(testing::ReadBytes(folder / "empty.sav"), "");
  EXPECT_TRUE(ReadListFile(folder / "empty.sav").lines.empty());
  // A missing file reports complete as false.
  EXPECT_FALSE(ReadListFile(folder / "missing.sav").complete);
}

TEST(ListFileTest, TextFilesFollowTheUsersEncodingWorkFilesDoNot) {
  testing::TempFolder folder;
  // Notepad's UTF-16, with Linux line ends.
  testing::WriteBytes(folder / "words.txt", std::string("\xFF\xFE"
                                                        "a\0\n\0"
                                                        "b\0,\0\n\0",
                                                        12));
  EXPECT_EQ(ReadTextFile(folder / "words.txt").lines, (Lines{U"a", U"b,"}));

  // Even with GBK chosen for user input, the work file still round-trips Chinese text, so work
  // files do not follow that setting.
  ASSERT_TRUE(SetInputEncoding("GBK"));
  WriteListFile(folder / "makesrt.sav", {U"中文"});
  EXPECT_EQ(ReadListFile(folder / "makesrt.sav").lines, (Lines{U"中文"}));
  SetInputEncoding("");
}

}  // namespace
}  // namespace corvane
