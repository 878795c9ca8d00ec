/*
 * Checks conversion from LRC to SSA. The output is a shared header followed by one Dialogue line
 * per timed record, compared byte for byte, and the refusal and failure tests check what is left
 * in the folder.
 */
#include <gtest/gtest.h>

#include "convert/from_lrc.h"
#include "support/conversion_files.h"
#include "support/printers.h"
#include "support/ssa_header_bytes.h"

namespace corvane {
namespace {

using testing::ConversionFiles;
using testing::kSsaHeaderVariantA;

// These are the fields between a Dialogue line's end time and its text, the same for every record.
const std::string kStyle = ",*Default,NTP,0000,0000,0000,,";

TEST(LrcToSsaTest, WritesTheExpectedBytes) {
  struct Case {
    const char* name;
    std::string lrc;
    LrcTimedOptions options;
    std::string dialogues;
  } cases[] = {
      {"two lines, the end of one is the start of the next",
       "[00:15.00]B\r\n[00:12.34]A\r\n",
       {},
       "Dialogue: 0,0:00:12.34,0:00:15.00" + kStyle + "A\r\n" +
           "Dialogue: 0,0:00:15.00,0:00:25.00" + kStyle + "B\r\n"},
      {"tag-only line and minutes past an hour",
       "[75:02.50]\r\n",
       {true, U"0.5"},
       "Dialogue: 0,0:75:02.50,0:75:03.00" + kStyle + " \r\n"},
      {"offset kept",
       "[offset:500]\r\n[00:10.00]A, {b}\r\n",
       {true, U"1"},
       "Dialogue: 0,0:00:09.50,0:00:10.50" + kStyle + "A, {b}\r\n"},
      {"offset ignored",
       "[offset:500]\r\n[00:10.00]A\r\n",
       {false, U"1"},
       "Dialogue: 0,0:00:10.00,0:00:11.00" + kStyle + "A\r\n"},
      {"no timed lines", "[ti:Song]\r\nplain\r\n", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConversionFiles files;
    files.Write("song.lrc", c.lrc);
    const Outcome outcome =
        ConvertLrcToSsa({files.Path("song.lrc"), files.Path("song.ssa")},
                        c.options, files.folder());
    EXPECT_EQ(outcome.kind, Outcome::Kind::kDone);
    EXPECT_EQ(outcome.message, U"Done!");
    EXPECT_EQ(files.Read("song.ssa"), kSsaHeaderVariantA + c.dialogues);
    EXPECT_FALSE(files.Exists("corvane.tmp"));
  }
}

TEST(LrcToSsaTest, RefusesBadPathsAndDurations) {
  ConversionFiles files;
  files.Write("song.lrc", "[00:01.00]A\r\n");
  const std::u32string input = files.Path("song.lrc");
  EXPECT_EQ(
      ConvertLrcToSsa({input, files.Path("song.srt")}, {}, files.folder()),
      Outcome::Refused(U"Please select the right file For Input & output"));
  // 61 is above the 0 to 60 range. Neither refusal writes the output or the work file.
  EXPECT_EQ(ConvertLrcToSsa({input, files.Path("song.ssa")}, {true, U"61"},
                            files.folder()),
            Outcome::Refused(U"请输入 0-60 的数字"));
  EXPECT_FALSE(files.Exists("song.ssa"));
  EXPECT_FALSE(files.Exists("corvane.tmp"));
}

TEST(LrcToSsaTest, FailureLeavesTheWorkFile) {
  ConversionFiles files;
  files.Write("song.lrc", "[00:01.00]A\r\n[1a:23.45]x\r\n");
  EXPECT_EQ(ConvertLrcToSsa({files.Path("song.lrc"), files.Path("song.ssa")},
                            {}, files.folder()),
            Outcome::Failed(U"Invalid LRC File or Disk I/O Error."));
  EXPECT_TRUE(files.Exists("corvane.tmp"));
}

}  // namespace
}  // namespace corvane
