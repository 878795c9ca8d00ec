#include <gtest/gtest.h>

#include "convert/from_lrc.h"
#include "support/conversion_files.h"
#include "support/printers.h"

namespace corvane {
namespace {

using testing::ConversionFiles;

TEST(ArrangeLrcTest, WritesTheExpectedBytes) {
  struct Case {
    const char* name;
    std::string lrc;
    bool keep_header;
    std::string arranged;
  } cases[] = {
      {"one tag per line in time order",
       "[00:10.00][01:10.00]Refrain\r\n[00:40.00]Verse\r\n", false,
       "[00:10.00]Refrain\r\n[00:40.00]Verse\r\n[01:10.00]Refrain\r\n"},
      {"short tags get hundredths", "[01:02]Hi\r\n", false, "[01:02.00]Hi\r\n"},
      {"headers kept with their blank, first; stray lines dropped",
       "[00:02.00]B\r\n[ti:Song]\r\nstray\r\n[offset:500]\r\n[00:01.00]A\r\n",
       true, "[ti:Song] \r\n[offset:500] \r\n[00:01.00]A\r\n[00:02.00]B\r\n"},
      {"headers dropped unless kept", "[ti:Song]\r\n[00:01.00]A\r\n", false,
       "[00:01.00]A\r\n"},
      {"tag-only line", "[00:30.00]\r\n", false, "[00:30.00] \r\n"},
      {"dropped headers still give the offset first",
       "[ti:Song]\r\n[offset: +500 ]\r\n[00:02.00]B\r\n[00:01.00]A\r\n", false,
       "[offset:500]\r\n[00:01.00]A\r\n[00:02.00]B\r\n"},
      {"the last offset wins, as a whole number of milliseconds",
       "[offset:100]\r\n[offset:-12.5]\r\n[00:01.00]A\r\n", false,
       "[offset:-12]\r\n[00:01.00]A\r\n"},
      {"an offset of 0 writes nothing", "[offset:abc]\r\n[00:01.00]A\r\n",
       false, "[00:01.00]A\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConversionFiles files;
    files.Write("song.lrc", c.lrc);
    EXPECT_EQ(ArrangeLrc({files.Path("song.lrc"), files.Path("song-new.lrc")},
                         c.keep_header, files.folder()),
              Outcome::Done(U"Done!"));
    EXPECT_EQ(files.Read("song-new.lrc"), c.arranged);
    EXPECT_FALSE(files.Exists("corvane.tmp"));
    EXPECT_FALSE(files.Exists("corvane2.tmp"));
  }
}

TEST(ArrangeLrcTest, ReplacesItsOwnInput) {
  ConversionFiles files;
  files.Write("song.lrc",
              "[ar:Me]\r\n[00:03.00]B\r\n[00:01.00][00:05.00]A\r\n");
  EXPECT_TRUE(ArrangeLrc({files.Path("song.lrc"), files.Path("song.lrc")}, true,
                         files.folder())
                  .done());
  EXPECT_EQ(files.Read("song.lrc"),
            "[ar:Me] \r\n[00:01.00]A\r\n[00:03.00]B\r\n[00:05.00]A\r\n");
}

TEST(ArrangeLrcTest, RefusesOtherExtensions) {
  ConversionFiles files;
  files.Write("song.lrc", "[00:01.00]A\r\n");
  EXPECT_EQ(
      ArrangeLrc({files.Path("song.lrc"), files.Path("song.txt")}, false,
                 files.folder()),
      Outcome::Refused(U"Please select the right file For Input & output"));
  EXPECT_FALSE(files.Exists("corvane.tmp"));
}

TEST(ArrangeLrcTest, FailureLeavesBothWorkFiles) {
  ConversionFiles files;
  files.Write("song.lrc", "[ti:Song]\r\n[00:01.00]A\r\n");
  EXPECT_EQ(ArrangeLrc({files.Path("song.lrc"), files.Path("no/such/new.lrc")},
                       true, files.folder()),
            Outcome::Failed(U"Invalid LRC File or Disk I/O Error."));
  EXPECT_TRUE(files.Exists("corvane.tmp"));
  EXPECT_EQ(files.Read("corvane2.tmp"), "[ti:Song] \r\n");
}

}  // namespace
}  // namespace corvane
