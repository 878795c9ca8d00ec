/*
 * Exercises the SRT block reader, the fixed-position time reader and the helpers that find where
 * each time starts in a timing line. Blocks gathers the reader's per-block callbacks into a
 * vector. Each reading case runs under both SrtBlockEnd rules, and the second test shows how the
 * rules treat a file's last line.
 */
#include "formats/srt.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "support/crlf_lines.h"
#include "support/printers.h"

namespace corvane {
namespace {

using testing::CrlfLines;

std::vector<SrtBlock> Blocks(std::string bytes, SrtBlockEnd rule) {
  LineReader in = LineReader::FromBytes(std::move(bytes));
  std::vector<SrtBlock> blocks;
  ReadSrtBlocks(in, rule, [&](const SrtBlock& b) { blocks.push_back(b); });
  return blocks;
}

// Each timing line appears twice: as bytes to build input, and as decoded text to compare blocks
// against.
constexpr char kT1[] = "00:00:01,000 --> 00:00:02,000";
constexpr char32_t kU1[] = U"00:00:01,000 --> 00:00:02,000";
constexpr char kT2[] = "00:00:03,000 --> 00:00:04,000";
constexpr char32_t kU2[] = U"00:00:03,000 --> 00:00:04,000";
constexpr char kT3[] = "00:00:05,000 --> 00:00:06,000";
constexpr char32_t kU3[] = U"00:00:05,000 --> 00:00:06,000";

TEST(SrtReadTest, FindsTheBlocksUnderBothRules) {
  struct Case {
    const char* name;
    std::string srt;
    std::vector<SrtBlock> blocks;  // the same under both rules
  } cases[] = {
      {"blank lines before the first block, an indented first index",
       CrlfLines({"", "   ", "  1", kT1, "A", "", "2", kT2, "B", ""}),
       {{U"  1", kU1, {U"A", U""}}, {U"2", kU2, {U"B", U""}}}},
      {"no empty line after the last block",
       CrlfLines({"1", kT1, "A", "", "2", kT2, "B"}) + "C",
       {{U"1", kU1, {U"A", U""}}, {U"2", kU2, {U"B", U"C"}}}},
      {"the first text line is taken whatever it holds",
       CrlfLines({"1", kT1, "", "2", kT2, ""}),
       {{U"1", kU1, {U""}}, {U"2", kU2, {U""}}}},
      {"numbering with a gap",
       CrlfLines({"1", kT1, "A", "", "2", kT2, "B", "", "4", kT3, "C", ""}),
       {{U"1", kU1, {U"A", U""}},
        {U"2", kU2, {U"B", U""}},
        {U"4", kU3, {U"C", U""}}}},
      {"zero-padded indices with blanks around them",
       CrlfLines({"01", kT1, "A", "", " 02 ", kT2, "B", ""}),
       {{U"01", kU1, {U"A", U""}}, {U" 02 ", kU2, {U"B", U""}}}},
      {"text lines that are numbers or begin with the next index",
       CrlfLines({"1", kT1, "2 people", "7", "2", "", "2", kT2, "B", ""}),
       {{U"1", kU1, {U"2 people", U"7", U"2", U""}}, {U"2", kU2, {U"B", U""}}}},
      {"a file that ends right after an index line drops that block",
       CrlfLines({"1", kT1, "A", "", "2"}),
       {{U"1", kU1, {U"A", U""}}}},
      {"a file of one index line has no block", CrlfLines({"", "1"}), {}},
  };
  // As the cases show, index lines keep their blanks and zero pads, and the blank line that ends a
  // block stays in its text as an empty line.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Blocks(c.srt, SrtBlockEnd::kSuccessor), c.blocks);
    EXPECT_EQ(Blocks(c.srt, SrtBlockEnd::kShortNumber), c.blocks);
  }
}

// The file's last line, after the text "A", is dropped as a cut-off index only if it passes the
// rule. Under kSuccessor only "2", the index after 1, passes. Under kShortNumber " 7" passes,
// while "07", "7 " and "123456" do not.
TEST(SrtReadTest, TheLastLineIsADroppedIndexOnlyWhenItPassesTheRule) {
  struct Case {
    const char* last_line;
    SrtBlockEnd rule;
    bool dropped;
  } cases[] = {
      {"2", SrtBlockEnd::kSuccessor, true},
      {"3", SrtBlockEnd::kSuccessor, false},
      {"2 people", SrtBlockEnd::kSuccessor, false},
      {"7", SrtBlockEnd::kShortNumber, true},
      {" 7", SrtBlockEnd::kShortNumber, true},
      {"07", SrtBlockEnd::kShortNumber, false},
      {"7 ", SrtBlockEnd::kShortNumber, false},
      {"123456", SrtBlockEnd::kShortNumber, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last_line);
    // The last line gets no line ending, so it is the file's final line.
    const std::string srt = CrlfLines({"1", kT1, "A"}) + c.last_line;
    std::vector<std::u32string> text = {U"A"};
    if (!c.dropped) text.push_back(FromUtf8(c.last_line));
    EXPECT_EQ(Blocks(srt, c.rule), (std::vector<SrtBlock>{{U"1", kU1, text}}));
  }
}

// Cases: an empty file, blank lines only, a block that ends after its timing line, and a later
// block cut the same way.
TEST(SrtReadTest, FailsWithoutABlockOrWhenTheFirstTextLineIsMissing) {
  for (const std::string& srt :
       {std::string(), CrlfLines({"", "  ", ""}), CrlfLines({"1", kT1}),
        CrlfLines({"1", kT1, "A", "", "2", kT2})}) {
    SCOPED_TRACE(srt);
    EXPECT_THROW(Blocks(srt, SrtBlockEnd::kSuccessor), Failure);
  }
}

TEST(SrtReadTest, TimesAreTakenApartByPosition) {
  // Fields are taken by position from the given start, whatever the separators are. From position
  // 1, "01" is hours and "02;03" is the minutes and seconds, and only two digits of "456" become
  // "45".
  const SrtTime start = ReadSrtTime(U" 01:02;03,456 --> x", 1);
  EXPECT_EQ(start.hours, U"01");
  EXPECT_EQ(start.minutes_and_seconds, U"02;03");
  EXPECT_EQ(start.minutes, U"02");
  EXPECT_EQ(start.seconds, U"03");
  EXPECT_EQ(start.hundredths, U"45");

  // A line cut short leaves the later fields short or empty, and a start past the end leaves even
  // hours empty.
  const SrtTime cut = ReadSrtTime(U"00:01:0", 0);
  EXPECT_EQ(cut.seconds, U"0");
  EXPECT_EQ(cut.hundredths, U"");
  EXPECT_EQ(ReadSrtTime(U"00", 5).hours, U"");
}

TEST(SrtReadTest, TimesStartAfterBlanksAndAfterTheArrow) {
  // Start skips the leading blanks, 2 here. End lies past the arrow and the blanks after it, 2 +
  // 12 + 1 + 3 + 3 = 21; without an arrow it is the line's length, 12. A line of only blanks gives
  // start 3, its length.
  EXPECT_EQ(SrtStartPosition(U"  00:00:01,000 -->   00:00:02,000"), 2u);
  EXPECT_EQ(SrtEndPosition(U"  00:00:01,000 -->   00:00:02,000"), 21u);
  EXPECT_EQ(SrtEndPosition(U"00:00:01,000"), 12u);
  EXPECT_EQ(SrtStartPosition(U"   "), 3u);
}

}  // namespace
}  // namespace corvane
