/*
 * Checks conversion from LRC to plain text. Lyrics are written in the order their time tags sort
 * as text, optionally after labelled header values, and no times appear in the output.
 */
#include <gtest/gtest.h>

#include "convert/from_lrc.h"
#include "support/conversion_files.h"
#include "support/printers.h"

namespace corvane {
namespace {

using testing::ConversionFiles;

// Only some headers are kept, such as ti, ar, al and by, each given a label, and a comma splits a
// value over two lines. Times are compared as text and never parsed, so 100 minutes sort before 99
// and a tag with letters still counts. A tag of no known shape drops its line.
TEST(LrcToTxtTest, WritesTheExpectedBytes) {
  struct Case {
    const char* name;
    std::string lrc;
    bool keep_header;
    std::string txt;
  } cases[] = {
      {"labelled headers before the lyrics in time order",
       "[ti:Song]\r\n[ar:Singer]\r\n[00:02.00]B\r\n[00:01.00]A\r\n", true,
       "歌名：Song\r\n"
       "歌手：Singer\r\n"
       "A\r\nB\r\n"},
      {"labels in any case; other headers dropped",
       "[AL:Album]\r\n[offset:500]\r\n[re:Tool]\r\n[By:Me]\r\n"
       "[00:01.00]A\r\n",
       true,
       "专辑：Album\r\n"
       "编辑：Me\r\n"
       "A\r\n"},
      {"a comma splits a value, the blank after it dropped", "[ar:A, B]\r\n",
       true, "歌手：A\r\nB\r\n"},
      {"a value without its closing bracket runs to the end", "[ti:Song\r\n",
       true, "歌名：Song\r\n"},
      {"headers dropped unless kept", "[ti:Song]\r\nplain\r\n[00:01.00]A\r\n",
       false, "A\r\n"},
      {"several tags and a tag-only line",
       "[00:10.00][00:30.00]Chorus\r\n[00:20.00]\r\n", false,
       "Chorus\r\n \r\nChorus\r\n"},
      {"times sort as text: 100 before 99",
       "[99:00.00]Early\r\n[100:00.00]Late\r\n", false, "Late\r\nEarly\r\n"},
      {"hour tags: minutes as a number after a blank, which sorts first",
       "[00:01.00]A\r\n[01:02:03.45]X\r\n[00:59:00]Y\r\n", false,
       "Y\r\nX\r\nA\r\n"},
      {"times are never parsed", "[1a:23.45]x\r\n[00:01.00]A\r\n", false,
       "A\r\nx\r\n"},
      {"a line whose tag has no known shape is skipped",
       "[1:2]x\r\n[00:01.00]A\r\n", false, "A\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConversionFiles files;
    files.Write("song.lrc", c.lrc);
    EXPECT_EQ(ConvertLrcToTxt({files.Path("song.lrc"), files.Path("song.txt")},
                              c.keep_header, files.folder()),
              Outcome::Done(U"Done!"));
    EXPECT_EQ(files.Read("song.txt"), c.txt);
    EXPECT_FALSE(files.Exists("corvane.tmp"));
    // Both work files are removed on success.
    EXPECT_FALSE(files.Exists("corvane2.tmp"));
  }
}

TEST(LrcToTxtTest, RefusesBadPaths) {
  ConversionFiles files;
  EXPECT_EQ(
      ConvertLrcToTxt({files.Path("song.lrc"), files.Path("song.lrc")}, true,
                      files.folder()),
      Outcome::Refused(U"Please select the right file For Input & output"));
  // Input and output both end in lrc, so the call is refused before the missing input is opened,
  // and the folder stays empty.
  EXPECT_TRUE(std::filesystem::is_empty(files.folder()));
}

TEST(LrcToTxtTest, FailureLeavesBothWorkFiles) {
  ConversionFiles files;
  files.Write("song.lrc", "[ti:Song]\r\n[00:01.00]A\r\n");
  EXPECT_EQ(
      ConvertLrcToTxt({files.Path("song.lrc"), files.Path("no/such/song.txt")},
                      true, files.folder()),
      Outcome::Failed(U"Invalid LRC File or Disk I/O Error."));
  // The first work file holds each record as four lines: minutes, seconds, hundredths and text.
  // The second holds the labelled headers.
  EXPECT_EQ(files.Read("corvane.tmp"), "00\r\n01\r\n00\r\nA\r\n");
  EXPECT_EQ(files.Read("corvane2.tmp"), "歌名：Song\r\n");
}

}  // namespace
}  // namespace corvane
