/*
 * Checks the path helpers that name batch outputs: BatchOutputPath, WithTrailingSeparator and
 * FolderOf.
 */
#include "batch/batch_naming.h"

#include <gtest/gtest.h>

#include "core/text_codec.h"

namespace corvane {
namespace {

TEST(BatchNamingTest, OutputPathDropsTheLastFourCharacters) {
  struct Case {
    std::u32string input, folder, ending, output;
  } cases[] = {
      {U"/a/song.lrc", U"/out/", U"-new.lrc", U"/out/song-new.lrc"},
      {U"/a/song.lrc", U"/out/", U".txt", U"/out/song.txt"},
      {U"/a/lyrics.html", U"/out/", U".srt", U"/out/lyrics..srt"},
      {U"song.lrc", U"/out/", U".srt", U"/out/song.srt"},
      {U"/a.b/歌曲.lrc", U"/", U".ssa", U"/歌曲.ssa"},
      {U"/a/abc", U"/out/", U".srt", U"/out/.srt"},
  };
  // Exactly four characters are cut, whatever they are: lyrics.html loses html and keeps its dot,
  // giving lyrics..srt; abc, shorter than four, leaves nothing before .srt; and the dot in the
  // folder /a.b/ plays no part.
  for (const Case& c : cases) {
    EXPECT_EQ(BatchOutputPath(c.input, c.folder, c.ending), c.output)
        << ToUtf8(c.input);
  }
}

TEST(BatchNamingTest, FoldersEndInTheSeparator) {
  EXPECT_EQ(WithTrailingSeparator(U""), U"/");
  EXPECT_EQ(WithTrailingSeparator(U"/out"), U"/out/");
  EXPECT_EQ(WithTrailingSeparator(U"/out/"), U"/out/");
  EXPECT_EQ(FolderOf(U"/a/b/song.lrc"), U"/a/b/");
  EXPECT_EQ(FolderOf(U"song.lrc"), U"");
}

}  // namespace
}  // namespace corvane
