#include <gtest/gtest.h>

#include "convert/from_lrc.h"
#include "support/conversion_files.h"
#include "support/printers.h"

namespace corvane {
namespace {

using testing::ConversionFiles;

TEST(CombineLrcPairsTest, WritesTheExpectedBytes) {
  const std::string four =
      "[00:01.00]A\r\n[00:03.00]B\r\n[00:05.00]C\r\n[00:07.00]D\r\n";
  struct Case {
    const char* name;
    std::string lrc;
    bool use_even_time;
    std::string combined;
  } cases[] = {
      {"odd lines' times", four, false, "[00:01.00]A B\r\n[00:05.00]C D\r\n"},
      {"even lines' times", four, true, "[00:03.00]A B\r\n[00:07.00]C D\r\n"},
      {"an odd count leaves the last line alone",
       "[00:01.00]A\r\n[00:03.00]B\r\n[00:05.00]C\r\n", true,
       "[00:03.00]A B\r\n[00:05.00]C\r\n"},
      {"a tag-only line is a blank text", "[00:01.00]\r\n[00:03.00]B\r\n",
       false, "[00:01.00]  B\r\n"},
      {"sorted first, headers and stray lines dropped",
       "[ti:Song]\r\n[00:05.00]C\r\nstray\r\n[00:01.00]A\r\n", false,
       "[00:01.00]A C\r\n"},
      {"short tags", "[00:01]A\r\n[00:02]B\r\n", false, "[00:01.00]A B\r\n"},
      {"no timed lines", "[ti:Song]\r\n", false, ""},
      {"the offset comes first",
       "[offset:+500]\r\n[00:01.00]A\r\n[00:03.00]B\r\n[00:05.00]C\r\n", false,
       "[offset:500]\r\n[00:01.00]A B\r\n[00:05.00]C\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConversionFiles files;
    files.Write("song.lrc", c.lrc);
    EXPECT_EQ(
        CombineLrcPairs({files.Path("song.lrc"), files.Path("song-new.lrc")},
                        c.use_even_time, files.folder()),
        Outcome::Done(U"All Done!"));
    EXPECT_EQ(files.Read("song-new.lrc"), c.combined);
    EXPECT_FALSE(files.Exists("corvane.tmp"));
  }
}

TEST(CombineLrcPairsTest, ReplacesItsOwnInput) {
  ConversionFiles files;
  files.Write("song.lrc", "[00:03.00]B\r\n[00:01.00]A\r\n");
  EXPECT_TRUE(CombineLrcPairs({files.Path("song.lrc"), files.Path("song.lrc")},
                              false, files.folder())
                  .done());
  EXPECT_EQ(files.Read("song.lrc"), "[00:01.00]A B\r\n");
}

TEST(CombineLrcPairsTest, RefusesOtherExtensions) {
  ConversionFiles files;
  EXPECT_EQ(
      CombineLrcPairs({files.Path("song.lrc"), U""}, false, files.folder()),
      Outcome::Refused(U"Please select the right file For Input & output"));
}

TEST(CombineLrcPairsTest, FailureLeavesTheWorkFile) {
  ConversionFiles files;
  files.Write("song.lrc", "[00:01.00]A\r\n[0x:01.00]B\r\n");
  EXPECT_EQ(CombineLrcPairs({files.Path("song.lrc"), files.Path("new.lrc")},
                            false, files.folder()),
            Outcome::Failed(U"Invalid LRC File or Disk I/O Error."));
  EXPECT_TRUE(files.Exists("corvane.tmp"));
}

}  // namespace
}  // namespace corvane
