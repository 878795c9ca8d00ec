#include "formats/lrc.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "support/printers.h"

namespace corvane {
namespace {

using Tags = std::vector<TagFields>;

TEST(LrcLineTest, NormalisationDropsLineFeedsAndPadsAClosingBracket) {
  EXPECT_EQ(NormaliseLrcLine(U"[01:23.45]"), U"[01:23.45] ");
  EXPECT_EQ(NormaliseLrcLine(U"[ti:Song]\n"), U"[ti:Song] ");
  EXPECT_EQ(NormaliseLrcLine(U"a\nb"), U"ab");
  EXPECT_EQ(NormaliseLrcLine(U""), U"");
}

TEST(LrcLineTest, Classification) {
  EXPECT_EQ(ClassifyLrcLine(U""), LrcLineKind::kIgnored);
  EXPECT_EQ(ClassifyLrcLine(U" [01:00.00]x"), LrcLineKind::kIgnored);
  EXPECT_EQ(ClassifyLrcLine(U"Hello [01:00.00]"), LrcLineKind::kIgnored);
  EXPECT_EQ(ClassifyLrcLine(U"[ti:Song] "), LrcLineKind::kHeader);
  EXPECT_EQ(ClassifyLrcLine(U"[01:23.45]Hello"), LrcLineKind::kTimed);
  EXPECT_EQ(ClassifyLrcLine(U"[1a:23.45]x"), LrcLineKind::kTimed);
  EXPECT_THROW(ClassifyLrcLine(U"["), Failure);
}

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

TEST(LrcScanTest, StandardScan) {
  struct Case {
    std::u32string line;
    Tags tags;
  } cases[] = {
      {U"[00:10.00][01:10.00]Refrain",
       {{U"00", U"10", U"00", U"Refrain"}, {U"01", U"10", U"00", U"Refrain"}}},
      {U"[01:23.45] ", {{U"01", U"23", U"45", U" "}}},
      {U"[01:23.456]Hi", {{U"01", U"23", U"45", U"Hi"}}},
      // The tag behind a three-digit fraction is not found.
      {U"[01:23.456][00:01.00]Hi", {{U"01", U"23", U"45", U"Hi"}}},
      {U"[01:23:45]x", {{U"01", U"23", U"45", U"x"}}},
      {U"[1a:23.45]x", {{U"1a", U"23", U"45", U"x"}}},
      // No "]" followed by anything but "[": the text is empty.
      {U"[01:23.45][", {{U"01", U"23", U"45", U""}, {U"", U"", U"", U""}}},
      {U"[01:23", {{U"01", U"23", U"", U""}}},
  };
  for (const Case& c : cases) {
    bool short_tags = false;
    EXPECT_EQ(ScanTags(c.line, short_tags), c.tags);
    EXPECT_FALSE(short_tags);
  }
}

TEST(LrcScanTest, OneShortTagSwitchesTheRestOfTheFileToShortTags) {
  bool short_tags = false;
  EXPECT_EQ(ScanTags(U"[01:23]Hi", short_tags),
            (Tags{{U"01", U"23", U"0", U"Hi"}}));
  EXPECT_TRUE(short_tags);
  EXPECT_EQ(ScanTags(U"[01:30.50]Yo", short_tags),
            (Tags{{U"01", U"30", U"0", U"Yo"}}));
  EXPECT_EQ(ScanTags(U"[00:01][00:02]Two", short_tags),
            (Tags{{U"00", U"01", U"0", U"Two"}, {U"00", U"02", U"0", U"Two"}}));
}

TEST(LrcScanTest, ExtendedScanShapes) {
  struct Case {
    std::u32string line;
    Tags tags;
  } cases[] = {
      {U"[00:10.00][01:10.00]R",
       {{U"00", U"10", U"00", U"R"}, {U"01", U"10", U"00", U"R"}}},
      {U"[100:00.00]Late", {{U"100", U"00", U"00", U"Late"}}},
      {U"[01:02:03.45]X", {{U" 62", U"03", U"45", U"X"}}},
      {U"[100:05]Y", {{U"100", U"05", U"00", U"Y"}}},
      {U"[01:23:45]x", {{U" 83", U"45", U"00", U"x"}}},
      {U"[100:00.00][101:00.00]Z",
       {{U"100", U"00", U"00", U"Z"}, {U"101", U"00", U"00", U"Z"}}},
      {U"[1:23.45]none", {}},
  };
  for (const Case& c : cases) {
    bool short_tags = false;
    EXPECT_EQ(ScanTagsExtended(c.line, short_tags), c.tags);
  }
}

TEST(LrcWriteTest, TagUsesTwoDigitsAndFullMinutesFromHundred) {
  EXPECT_EQ(FormatLrcTag(1, 2, 3), U"[01:02.03]");
  EXPECT_EQ(FormatLrcTag(75, 10, 99), U"[75:10.99]");
  EXPECT_EQ(FormatLrcTag(100, 0, 0), U"[100:00.00]");
}

}  // namespace
}  // namespace corvane
