/*
 * Checks ConvertSrtToSsa by comparing whole output files: kHeaderB first, then one Dialogue line
 * per SRT block, built from the times, a fixed style run and the block's text. Also covers a
 * header-only result, a refused .ass output and inputs that fail.
 */
#include <gtest/gtest.h>

#include "convert/from_srt.h"
#include "support/conversion_files.h"
#include "support/crlf_lines.h"
#include "support/printers.h"

namespace corvane {
namespace {

using testing::ConversionFiles;
using testing::CrlfLines;

// Every successful output begins with exactly these bytes, even when no block was converted.
const std::string kHeaderB = CrlfLines({
    "[Script Info]",
    "!Corvane created file (https://corvane.example.org/)",
    "ScriptType: v4.00+",
    "[V4+ Styles]",
    "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, "
    "OutlineColour, BackColour, Bold,Italic, Underline, StrikeOut, ScaleX, "
    "ScaleY, Spacing, Angle, BorderStyle, Outline, Shadow, Alignment, "
    "MarginL, MarginR, MarginV, Encoding",
    "Style: Default,Arial,20,&H00FFFFFF,&HF0000000,&H00000000,&HF0000000,"
    "1,0,0,0,100,100,0,0.00,1,1,0,2,30,30,10,134",
    "",
    "[Events]",
    "Format: Layer, Start, End, Style, Actor, MarginL, MarginR, MarginV, "
    "Effect, Text",
});

Outcome Convert(const ConversionFiles& files, const std::string& srt) {
  files.Write("song.srt", srt);
  return ConvertSrtToSsa({files.Path("song.srt"), files.Path("song.ssa")},
                         files.folder());
}

TEST(SrtToSsaTest, WritesTheExpectedBytes) {
  ConversionFiles files;
  const std::string srt = CrlfLines({
                              "",
                              "1",
                              "00:01:02,345 --> 00:01:04,000",
                              "  Hello",
                              "World",
                              "",
                              "2",
                              "  12:00:00,000 --> 12:00:01,500",
                              "one line",
                              "7",
                              "",
                              "02",
                              "00:00:03,000 --> 00:00:04,000",
                              "   ",
                              "",
                              "4",
                              "00:00:05,000 --> 00:00:06,000",
                          }) +
                          "last";
  // Worked: "00:01:02,345" becomes 0:01:02.34, with milliseconds cut to hundredths. Text lines are
  // trimmed and joined with \N, blank-only text leaves the text field empty, and "last", with no
  // line break after it, is still read.
  EXPECT_EQ(Convert(files, srt), Outcome::Done());
  // Repeated unchanged between the end time and the text of every Dialogue line.
  const std::string style = ",*Default,NTP,0000,0000,0000,,";
  EXPECT_EQ(
      files.Read("song.ssa"),
      kHeaderB +
          CrlfLines({
              "Dialogue: 0,0:01:02.34,0:01:04.00" + style + "Hello\\NWorld",
              "Dialogue: 0,2:00:00.00,2:00:01.50" + style + "one line\\N7",
              "Dialogue: 0,0:00:03.00,0:00:04.00" + style,
              "Dialogue: 0,0:00:05.00,0:00:06.00" + style + "last",
          }));
}

// A lone index with no timing line still succeeds and writes the header alone.
TEST(SrtToSsaTest, AFileOfOneIndexLineGivesTheHeaderAlone) {
  ConversionFiles files;
  EXPECT_EQ(Convert(files, CrlfLines({"1"})), Outcome::Done());
  EXPECT_EQ(files.Read("song.ssa"), kHeaderB);
}

TEST(SrtToSsaTest, RefusesWrongPaths) {
  ConversionFiles files;
  EXPECT_EQ(
      ConvertSrtToSsa({files.Path("a.srt"), files.Path("a.ass")},
                      files.folder()),
      Outcome::Refused(U"Please select the right file For Input & output"));
  // The refusal creates no file.
  EXPECT_FALSE(files.Exists("a.ass"));
}

TEST(SrtToSsaTest, FailsOnFilesItCannotRead) {
  // Failing inputs: an empty file, blanks only, a timing line with no text, an end time whose
  // millisecond field is one digit short, and an empty line where the timing line should be.
  for (const std::string& srt :
       {std::string(), CrlfLines({"  ", ""}),
        CrlfLines({"1", "00:00:01,000 --> 00:00:02,000"}),
        CrlfLines({"1", "00:00:01,000 --> 00:00:02,00", "A"}),
        CrlfLines({"1", "", "A"})}) {
    SCOPED_TRACE(srt);
    ConversionFiles files;
    EXPECT_EQ(Convert(files, srt),
              Outcome::Failed(U"Invalid SRT File or Disk I/O Error."));
  }
}

}  // namespace
}  // namespace corvane
