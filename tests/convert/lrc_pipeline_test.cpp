#include "convert/lrc_pipeline.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/errors.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

TimedLine At(int m, int s, int h, std::u32string text = U"") {
  return {m, s, h, std::move(text)};
}

std::vector<std::u32string> Texts(const std::vector<TimedLine>& records) {
  std::vector<std::u32string> texts;
  for (const TimedLine& r : records) texts.push_back(r.text);
  return texts;
}

TEST(SortRecordsTest, EqualTimesEndInTheExchangeSortsOrder) {
  std::vector<TimedLine> records = {At(0, 2, 0, U"A"), At(0, 2, 0, U"B"),
                                    At(0, 1, 0, U"C")};
  SortRecords(records);
  EXPECT_EQ(Texts(records), (std::vector<std::u32string>{U"C", U"B", U"A"}));

  records = {At(0, 5, 0, U"A"), At(0, 1, 0, U"B"), At(0, 5, 0, U"C")};
  SortRecords(records);
  EXPECT_EQ(Texts(records), (std::vector<std::u32string>{U"B", U"A", U"C"}));
}

TEST(SortRecordsTest, SortsByMinutesSecondsAndHundredths) {
  std::vector<TimedLine> records = {At(1, 0, 0), At(0, 59, 99), At(0, 59, 5),
                                    At(0, 3, 50), At(10, 0, 0)};
  SortRecords(records);
  EXPECT_EQ(records,
            (std::vector<TimedLine>{At(0, 3, 50), At(0, 59, 5), At(0, 59, 99),
                                    At(1, 0, 0), At(10, 0, 0)}));
}

TEST(ApplyOffsetTest, ShiftsWithOneCarryAndStopsAtZero) {
  struct Case {
    double shift_ms;
    TimedLine before, after;
  } cases[] = {
      {-500, At(0, 10, 0), At(0, 9, 50)},
      {-500, At(0, 0, 20), At(0, 0, 0)},
      {1234, At(0, 10, 0), At(0, 11, 23)},
      {1234, At(0, 59, 90), At(1, 1, 13)},
      {-2000, At(0, 1, 0), At(0, 0, 0)},
      {-61000, At(2, 0, 50), At(0, 59, 50)},
      {0, At(3, 4, 5), At(3, 4, 5)},
  };
  for (const Case& c : cases) {
    std::vector<TimedLine> records = {c.before};
    ApplyOffset(records, c.shift_ms);
    EXPECT_EQ(records[0], c.after) << c.shift_ms;
  }
}

TEST(ApplyOffsetTest, AnOffsetOrATimeBeyond32BitsFails) {
  const double kBeyond[] = {1e300, -1e300, 214748364700, -2147483648.0,
                            std::numeric_limits<double>::quiet_NaN()};
  for (double shift_ms : kBeyond) {
    std::vector<TimedLine> records = {At(0, 10, 0)};
    EXPECT_THROW(ApplyOffset(records, shift_ms), Failure) << shift_ms;
  }
  std::vector<TimedLine> records = {At(0, 10, 0)};
  ApplyOffset(records, 2147483647);  // 35791 minutes 23.64 seconds later
  EXPECT_EQ(records[0], At(35791, 33, 64));
  records = {At(0, 10, 0)};
  ApplyOffset(records, -2147483647);
  EXPECT_EQ(records[0], At(0, 0, 0));
  records = {At(2147483647, 59, 0)};
  EXPECT_THROW(ApplyOffset(records, 1000), Failure);
}

TEST(CloseLastRecordTest, AddsTheDurationWithCarries) {
  EXPECT_EQ(CloseLastRecord({At(0, 15, 0, U"B")}, 10), At(0, 25, 0));
  // 59 + 10 seconds and 95 + 9 hundredths carry to 1:10.04.
  EXPECT_EQ(CloseLastRecord({At(0, 59, 95)}, 10.1), At(1, 10, 4));
  EXPECT_EQ(CloseLastRecord({At(0, 0, 0)}, 10.29), At(0, 10, 28));
  EXPECT_EQ(CloseLastRecord({At(0, 59, 50)}, 60), At(1, 59, 50));
  EXPECT_EQ(CloseLastRecord({}, 10), At(0, 10, 0));
  EXPECT_THROW(CloseLastRecord({At(2147483647, 59, 0)}, 1), Failure);
}

TEST(LastLineDurationTest, AcceptsZeroToSixty) {
  EXPECT_EQ(ReadLastLineDuration(U"10"), 10.0);
  EXPECT_EQ(ReadLastLineDuration(U"60"), 60.0);
  EXPECT_EQ(ReadLastLineDuration(U"abc"), 0.0);
  EXPECT_EQ(ReadLastLineDuration(U"60.5"), std::nullopt);
  EXPECT_EQ(ReadLastLineDuration(U"-1"), std::nullopt);
}

TEST(ReadLrcRecordsTest, ExpandsTagsKeepsTheLastOffsetAndHandsOnHeaders) {
  TempFolder folder;
  WriteBytes(folder / "in.lrc",
             "[ti:Song]\r\n[offset:100]\r\nignored\r\n"
             "[00:10.00][01:10.00]Refrain\r\n[offset:-200]\r\n[00:30.00]\r\n");
  std::vector<std::u32string> headers;
  LrcRecords lrc = ReadLrcRecords(
      folder / "in.lrc", folder.path(), 10,
      [&](const std::u32string& line) { headers.push_back(line); });
  EXPECT_EQ(lrc.shift_ms, 200);
  EXPECT_EQ(lrc.records, (std::vector<TimedLine>{At(0, 10, 0, U"Refrain"),
                                                 At(1, 10, 0, U"Refrain"),
                                                 At(0, 30, 0, U" ")}));
  EXPECT_EQ(headers, (std::vector<std::u32string>{
                         U"[ti:Song] ", U"[offset:100] ", U"[offset:-200] "}));
  // The two records of one line hold its text once.
  EXPECT_TRUE(lrc.records[0].text.SharesWith(lrc.records[1].text));
  // The work file holds the tag characters as found.
  EXPECT_EQ(testing::ReadBytes(folder / "corvane.tmp"),
            "00\r\n10\r\n00\r\nRefrain\r\n01\r\n10\r\n00\r\nRefrain\r\n"
            "00\r\n30\r\n00\r\n \r\n");
}

TEST(ReadLrcRecordsTest, Failures) {
  TempFolder folder;
  const std::string bad_inputs[] = {
      "[1a:23.45]x\r\n",
      "[00:01.00]a\r\n[\r\n",
      "[00:01.00]a\r\n[00:02.00]b\r\n[00:03.00]c\r\n",  // one record too many
      // A comma or a quote in a component is no number, wherever it stands.
      "[1,:02.00]7\r\n",
      "[00:1,.00]7\r\n",
      "[00:\"5.00]x\r\n",
      "[00:05.\"\"]x\r\n",
  };
  for (const std::string& input : bad_inputs) {
    WriteBytes(folder / "in.lrc", input);
    EXPECT_THROW(ReadLrcRecords(folder / "in.lrc", folder.path(), 2), Failure);
  }
  EXPECT_THROW(ReadLrcRecords(folder / "missing.lrc", folder.path(), 2),
               Failure);
  WriteBytes(folder / "in.lrc", "[00:01.00]a\r\n");
  EXPECT_THROW(ReadLrcRecords(folder / "in.lrc", folder / "no-folder", 2),
               Failure);
}

}  // namespace
}  // namespace corvane
