/*
 * Tests LRC helpers: padding a trailing "]", telling headers from timed lines, reading an offset
 * header, and two tag scanners. ScanTags reads tags by position. ScanTagsExtended knows fixed
 * shapes, including hour forms. FormatLrcTag writes tags back out.
 */
#include "formats/lrc.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/text_codec.h"
#include "support/printers.h"

namespace corvane {
namespace {

using Tags = std::vector<TagFields>;

// A blank is added only when the line ends in "]".
TEST(LrcLineTest, NormalisationPadsAClosingBracket) {
  EXPECT_EQ(NormaliseLrcLine(U"[01:23.45]"), U"[01:23.45] ");
  EXPECT_EQ(NormaliseLrcLine(U"[ti:Song]"), U"[ti:Song] ");
  EXPECT_EQ(NormaliseLrcLine(U"[ti:Song]x"), U"[ti:Song]x");
  EXPECT_EQ(NormaliseLrcLine(U""), U"");
}

// A line counts only if it starts with "[", and the digits of a timed tag are not checked. A lone
// "[" throws Failure.
TEST(LrcLineTest, Classification) {
  EXPECT_EQ(ClassifyLrcLine(U""), LrcLineKind::kIgnored);
  EXPECT_EQ(ClassifyLrcLine(U" [01:00.00]x"), LrcLineKind::kIgnored);
  EXPECT_EQ(ClassifyLrcLine(U"Hello [01:00.00]"), LrcLineKind::kIgnored);
  EXPECT_EQ(ClassifyLrcLine(U"[ti:Song] "), LrcLineKind::kHeader);
  EXPECT_EQ(ClassifyLrcLine(U"[01:23.45]Hello"), LrcLineKind::kTimed);
  EXPECT_EQ(ClassifyLrcLine(U"[1a:23.45]x"), LrcLineKind::kTimed);
  EXPECT_THROW(ClassifyLrcLine(U"["), Failure);
}

// The value is negated into a shift, and text that is no number gives 0. An empty value, a
// differently cased key, another tag or a missing "]" returns the default passed in, here 7.
TEST(LrcLineTest, OffsetHeader) {
  struct Case {
    std::u32string line;
    double shift;
  } cases[] = {
      {U"[offset:500] ", -500},   {U"[offset:+500] ", -500},
      {U"[offset: 500 ] ", -500}, {U"[offset:-1234] ", 1234},
      {U"[offset:abc] ", 0},      {U"[offset:] ", 7},
      {U"[Offset:500] ", 7},      {U"[OFFSET:500] ", 7},
      {U"[ti:500] ", 7},          {U"[offset:", 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadOffsetHeader(c.line, 7), c.shift);
  }
}

// Each tag yields minutes, seconds and hundredths strings plus the line's text after the last tag.
TEST(LrcScanTest, StandardScanReadsEachTagByItsOwnShape) {
  struct Case {
    std::u32string line;
    Tags tags;
  } cases[] = {
      {U"[00:10.00][01:10.00]Refrain",
       {{U"00", U"10", U"00", U"Refrain"}, {U"01", U"10", U"00", U"Refrain"}}},
      {U"[01:23.45] ", {{U"01", U"23", U"45", U" "}}},
      // A short tag has no hundredths; a long tag behind it keeps its own.
      {U"[01:34][02:33.26]Hi",
       {{U"01", U"34", U"0", U"Hi"}, {U"02", U"33", U"26", U"Hi"}}},
      {U"[02:33.26][01:34]Hi",
       {{U"02", U"33", U"26", U"Hi"}, {U"01", U"34", U"0", U"Hi"}}},
      // Three fraction digits: hundredths from the first two, and the tag
      // behind is found.
      {U"[01:23.456]Hi", {{U"01", U"23", U"45", U"Hi"}}},
      {U"[00:10.123][00:20.45]x",
       {{U"00", U"10", U"12", U"x"}, {U"00", U"20", U"45", U"x"}}},
      // Other tags are read by position.
      {U"[01:23:45]x", {{U"01", U"23", U"45", U"x"}}},
      {U"[1a:23.45]x", {{U"1a", U"23", U"45", U"x"}}},
      // No "]" followed by anything but "[": the text is empty.
      {U"[01:23.45][", {{U"01", U"23", U"45", U""}, {U"", U"", U"", U""}}},
      {U"[01:23", {{U"01", U"23", U"", U""}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScanTags(c.line), c.tags) << ToUtf8(c.line);
  }
}

// The hundredths "0" of a short tag does not carry into the next call.
TEST(LrcScanTest, AShortTagDoesNotChangeLaterLines) {
  EXPECT_EQ(ScanTags(U"[01:23]Hi"), (Tags{{U"01", U"23", U"0", U"Hi"}}));
  EXPECT_EQ(ScanTags(U"[01:30.50]Yo"), (Tags{{U"01", U"30", U"50", U"Yo"}}));
}

// Hour forms fold hours into minutes, printed with a leading blank: [01:02:03.45] gives " 62". In
// this scanner, [01:23:45] is hours, minutes and seconds, giving " 83", "45", "00", unlike
// ScanTags.
TEST(LrcScanTest, ExtendedScanShapes) {
  struct Case {
    std::u32string line;
    Tags tags;
  } cases[] = {
      {U"[00:10.00][01:10.00]R",
       {{U"00", U"10", U"00", U"R"}, {U"01", U"10", U"00", U"R"}}},
      {U"[00:05]S", {{U"00", U"05", U"0", U"S"}}},
      {U"[100:00.00]Late", {{U"100", U"00", U"00", U"Late"}}},
      {U"[01:02:03.45]X", {{U" 62", U"03", U"45", U"X"}}},
      {U"[100:05]Y", {{U"100", U"05", U"00", U"Y"}}},
      {U"[01:23:45]x", {{U" 83", U"45", U"00", U"x"}}},
      {U"[100:00.00][101:00.00]Z",
       {{U"100", U"00", U"00", U"Z"}, {U"101", U"00", U"00", U"Z"}}},
      // Word-timed lines: three fraction digits, then more tags.
      {U"[00:10.123][00:20.45]W",
       {{U"00", U"10", U"12", U"W"}, {U"00", U"20", U"45", U"W"}}},
      {U"[99:00.00][100:00.00][00:01]M",
       {{U"99", U"00", U"00", U"M"},
        {U"100", U"00", U"00", U"M"},
        {U"00", U"01", U"0", U"M"}}},
      {U"[1:23.45]none", {}},
      // The scan ends at a tag of no known shape.
      {U"[00:01.00][1:2]x", {{U"00", U"01", U"00", U"x"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScanTagsExtended(c.line), c.tags) << ToUtf8(c.line);
  }
}

// Minutes below 100 get two digits; from 100 they are written in full.
TEST(LrcWriteTest, TagUsesTwoDigitsAndFullMinutesFromHundred) {
  EXPECT_EQ(FormatLrcTag(1, 2, 3), U"[01:02.03]");
  EXPECT_EQ(FormatLrcTag(75, 10, 99), U"[75:10.99]");
  EXPECT_EQ(FormatLrcTag(100, 0, 0), U"[100:00.00]");
}

}  // namespace
}  // namespace corvane
