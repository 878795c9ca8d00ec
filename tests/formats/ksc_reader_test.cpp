/*
 * Tests ReadKscStatement, which takes a karaoke.add line apart by fixed layout. It reads the start
 * and end times and joins the bracketed syllables into text. It rejects only lines shorter than
 * thirty characters.
 */
#include "formats/ksc_reader.h"

#include <gtest/gtest.h>

#include "core/text_codec.h"

namespace corvane {
namespace {

// Each case gives the expected start and end as Milliseconds strings and the joined lyric.
TEST(KscReadTest, TakesAddStatementsApartByLayout) {
  struct Case {
    const char* name;
    std::u32string line;
    // Milliseconds gives the time as minutes, seconds and thousandths, as in "00:12.349".
    std::u32string start;  // to the millisecond
    std::u32string end;
    std::u32string text;
  } cases[] = {
      {"two-digit minutes",
       U"karaoke.add('00:12.349', '00:15.670', '[H][e][y]', '1107,1107,1107');",
       U"00:12.349", U"00:15.670", U"Hey"},
      {"three-digit minutes read as a number",
       U"karaoke.add('100:00.009', '100:02.000', '[x]', '1991');",
       U"100:00.009", U"100:02.000", U"x"},
      {"three-digit minutes below 100",
       U"karaoke.add('012:34.567', '013:00.000', '[x]', '1');", U"12:34.567",
       U"13:00.000", U"x"},
      {"apostrophes in the lyric stay",
       U"karaoke.add('00:01.009', '00:02.000', '[d][o][n]['][t]', "
       U"'1,1,1,1,1');",
       U"00:01.009", U"00:02.000", U"don't"},
      {"a blank lyric", U"karaoke.add('00:01.009', '00:02.000', '[ ]', '991');",
       U"00:01.009", U"00:02.000", U" "},
      {"no separator after the text: the rest of the line",
       U"karaoke.add('00:01.009', '00:02.000', '[a]');", U"00:01.009",
       U"00:02.000", U"a');"},
      {"Chinese syllables",
       FromUtf8(
           "karaoke.add('00:01.009', '00:02.000', '[你][好]', '495,496');"),
       U"00:01.009", U"00:02.000", FromUtf8("你好")},
      {"30 characters: the end is cut short and there is no text",
       U"karaoke.add('00:01.009', '00:0", U"00:01.009", U"00:0", U""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<KscStatement> statement = ReadKscStatement(c.line);
    ASSERT_TRUE(statement.has_value());
    EXPECT_EQ(statement->start.Milliseconds(), c.start);
    EXPECT_EQ(statement->end.Milliseconds(), c.end);
    EXPECT_EQ(statement->text, c.text);
  }
}

// Hundredths cuts the third fraction digit rather than rounding, so .009 becomes .00.
TEST(KscReadTest, HundredthsDropTheLastDigit) {
  const std::optional<KscStatement> statement = ReadKscStatement(
      U"karaoke.add('100:00.009', '100:02.000', '[x]', '1991');");
  EXPECT_EQ(statement->start.Hundredths(), U"100:00.00");
  EXPECT_EQ(statement->end.Hundredths(), U"100:02.00");
}

TEST(KscReadTest, SkipsLinesUnderThirtyCharacters) {
  EXPECT_FALSE(ReadKscStatement(U"").has_value());
  EXPECT_FALSE(ReadKscStatement(U"karaoke.clear;").has_value());
  EXPECT_FALSE(ReadKscStatement(std::u32string(29, U'x')).has_value());
  // Only length is checked: thirty arbitrary characters still give a statement.
  EXPECT_TRUE(ReadKscStatement(std::u32string(30, U'x')).has_value());
}

}  // namespace
}  // namespace corvane
