/*
 * Tests WriteKsc. It writes a fixed three-line header, then one karaoke.add per lyric, running
 * from that lyric's time to the next lyric's time or to the end line. The length is split evenly
 * over one bracketed syllable per character, with the floor on each and the remainder on the last.
 */
#include "formats/ksc.h"

#include <gtest/gtest.h>

#include "support/written_bytes.h"

namespace corvane {
namespace {

using testing::WrittenBytes;

const std::string kHeader =
    "karaoke := CreateKaraokeObject;\r\n"
    "karaoke.rows := 2;\r\n"
    "karaoke.clear;\r\n";

// Returns the bytes WriteKsc produces for the lyrics and the closing time.
std::string Ksc(const std::vector<TimedLine>& lyrics, const TimedLine& end) {
  return WrittenBytes([&](LineWriter& out) { WriteKsc(out, lyrics, end); });
}

// The start gains 9 ms. For "Hey", 15.670 - 12.349 = 3321 ms gives 3321/3 = 1107 each. For "Yo",
// 9991 ms gives floor(4995.5) = 4995, and the last syllable takes 4996.
TEST(KscWriteTest, OneSyllablePerCharacterSharingTheLength) {
  struct Case {
    const char* name;
    std::vector<TimedLine> lyrics;
    TimedLine end;
    std::string statements;
  } cases[] = {
      {"remainder on the last syllable",
       {{0, 12, 34, U"Hey"}, {0, 15, 67, U"Yo"}},
       {0, 25, 67, U""},
       "karaoke.add('00:12.349', '00:15.670', '[H][e][y]', "
       "'1107,1107,1107');\r\n"
       "karaoke.add('00:15.679', '00:25.670', '[Y][o]', '4995,4996');\r\n"},
      {"equal times share a negative length, floored",
       {{0, 5, 0, U"ab"}, {0, 5, 0, U"c"}},
       {0, 6, 0, U""},
       "karaoke.add('00:05.009', '00:05.000', '[a][b]', '-5,-4');\r\n"
       "karaoke.add('00:05.009', '00:06.000', '[c]', '991');\r\n"},
      {"an empty text is one blank syllable",
       {{1, 2, 34, U""}},
       {1, 3, 34, U""},
       "karaoke.add('01:02.349', '01:03.340', '[ ]', '991');\r\n"},
      {"Chinese characters are one syllable each; nothing is escaped",
       {{100, 0, 0, U"歌'd"}},
       {100, 1, 0, U""},
       "karaoke.add('100:00.009', '100:01.000', "
       "'[歌]['][d]', '330,330,331');\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Ksc(c.lyrics, c.end), kHeader + c.statements);
  }
}

// With no lyrics only the header is written; the end time is unused.
TEST(KscWriteTest, NoLyricsLeavesTheHeaderAlone) {
  EXPECT_EQ(Ksc({}, {0, 10, 0, U""}), kHeader);
}

}  // namespace
}  // namespace corvane
