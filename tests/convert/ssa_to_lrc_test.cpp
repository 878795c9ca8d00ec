/*
 * Checks ConvertSsaToLrc on inline scripts, each written as song.ssa by Convert, by comparing the
 * LRC bytes, then checks its refusal and failure paths.
 */
#include <gtest/gtest.h>

#include "convert/from_ssa.h"
#include "support/conversion_files.h"
#include "support/crlf_lines.h"
#include "support/printers.h"

namespace corvane {
namespace {

using testing::ConversionFiles;
using testing::CrlfLines;

Outcome Convert(const ConversionFiles& files, const std::string& ssa) {
  files.Write("song.ssa", ssa);
  return ConvertSsaToLrc({files.Path("song.ssa"), files.Path("song.lrc")},
                         files.folder());
}

TEST(SsaToLrcTest, WritesTheExpectedBytes) {
  // Worked from the first case: "1:02:03.45" gives [62:03.45] as hours fold into minutes, and each
  // \N becomes a space, so "a\N\Nb\N" gives "a  b ". Override blocks in braces are dropped and
  // Comment lines give nothing. In the Marked form all text after the ninth field is kept, commas
  // included. A lower-case "dialogue:" is not read, so that file yields empty output and still
  // succeeds.
  struct Case {
    const char* name;
    std::string ssa;
    std::string lrc;
  } cases[] = {
      {"Format form: line breaks, hours, override blocks, empty text",
       CrlfLines({
           "[Events]",
           "Format: Layer, Start, End, Style, Name, MarginL, MarginR, "
           "MarginV, Effect, Text",
           "Dialogue: 0,0:01:02.34,0:01:05.00,Default,,0000,0000,0000,,"
           "Hello\\NWorld",
           "Dialogue: 0,1:02:03.45,1:02:04.00,Default,,0,0,0,,a\\N\\Nb\\N",
           "Dialogue: 0,0:00:05.00,0:00:06.00,Default,,0,0,0,,"
           "{\\b1}Bold{\\b0}, not bold",
           "Dialogue: 0,0:00:07.00,0:00:08.00,Default,,0,0,0,,",
           "Comment: 0,0:00:09.00,0:00:10.00,Default,,0,0,0,,not shown",
       }),
       CrlfLines({"[01:02.34]Hello World", "[62:03.45]a  b ",
                  "[00:05.00]Bold, not bold", "[00:07.00]"})},
      {"Marked form",
       CrlfLines({"Dialogue: Marked=0,0:00:01.00,0:00:03.00,*Default,NTP,"
                  "0000,0000,0000,!Effect,Hi, there"}),
       CrlfLines({"[00:01.00]Hi, there"})},
      {"start fields that hold no time",
       CrlfLines({"Format: Start, Text", "Dialogue: ,empty", "Dialogue: 9,one",
                  "Dialogue: 0:1,short"}),
       CrlfLines({"[0:]empty", "[540:]one", "[1]short"})},
      {"no dialogue",
       CrlfLines({"[Events]", "Format: Layer, Start, End, Text",
                  "dialogue: 0,0:00:01.00,0:00:02.00,lower case"}),
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConversionFiles files;
    EXPECT_EQ(Convert(files, c.ssa), Outcome::Done());
    EXPECT_EQ(files.Read("song.lrc"), c.lrc);
  }
}

TEST(SsaToLrcTest, RefusesWrongPathsAndFailsOnFilesItCannotOpen) {
  ConversionFiles files;
  EXPECT_EQ(
      ConvertSsaToLrc({files.Path("a.ssa"), files.Path("a.srt")},
                      files.folder()),
      Outcome::Refused(U"Please select the right file For Input & output"));
  const Outcome failed =
      Outcome::Failed(U"Invalid SSA File or Disk I/O Error.");
  EXPECT_EQ(ConvertSsaToLrc({files.Path("missing.ssa"), files.Path("a.lrc")},
                            files.folder()),
            failed);
  files.Write("a.ssa", "");
  // An empty input still fails when the output folder no/ does not exist, as does a missing input
  // above.
  EXPECT_EQ(ConvertSsaToLrc({files.Path("a.ssa"), files.Path("no/a.lrc")},
                            files.folder()),
            failed);
}

}  // namespace
}  // namespace corvane
