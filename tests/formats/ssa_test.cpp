/*
 * Tests the SSA writer's header variants, dialogue lines and time format, and ReadSsaDialogues. A
 * round-trip check writes a header and dialogues and expects the reader to return them unchanged
 * for each variant. The remaining reading cases show how the latest Format line places the fields,
 * how the Marked form is read without one, how override blocks are removed and where reading
 * stops.
 */
#include "formats/ssa.h"

#include <gtest/gtest.h>

#include "support/crlf_lines.h"
#include "support/printers.h"
#include "support/written_bytes.h"

namespace corvane {
namespace {

using testing::CrlfLines;
using testing::WrittenBytes;

// Both variants share the comment, the style line and the section headers, built once below. Only
// the two Format lines differ, in capitals such as MargInL against MarginL.
TEST(SsaWriteTest, HeaderVariantsDifferOnlyInTheirFormatCapitals) {
  const std::string comment =
      "[Script Info]\r\n"
      "!Corvane created file (https://corvane.example.org/)\r\n"
      "ScriptType: v4.00+\r\n"
      "[V4+ Styles]\r\n";
  const std::string style =
      "Style: Default,Arial,20,&H00FFFFFF,&HF0000000,&H00000000,&HF0000000,"
      "1,0,0,0,100,100,0,0.00,1,1,0,2,30,30,10,134\r\n"
      "\r\n"
      "[Events]\r\n";
  EXPECT_EQ(
      WrittenBytes(
          [](LineWriter& out) { WriteSsaHeader(out, SsaHeader::kVariantA); }),
      comment +
          "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, "
          "OutLineColour, BackColour, Bold,Italic, UnderLine, StrikeOut, "
          "ScaleX, ScaleY, SpacIng, Angle, BorderStyle, OutLine, Shadow, "
          "Alignment, MargInL, MargInR, MargInV, EncodIng\r\n" +
          style +
          "Format: Layer, Start, End, Style, Actor, MargInL, MargInR, "
          "MargInV, Effect, Text\r\n");
  EXPECT_EQ(
      WrittenBytes(
          [](LineWriter& out) { WriteSsaHeader(out, SsaHeader::kVariantB); }),
      comment +
          "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, "
          "OutlineColour, BackColour, Bold,Italic, Underline, StrikeOut, "
          "ScaleX, ScaleY, Spacing, Angle, BorderStyle, Outline, Shadow, "
          "Alignment, MarginL, MarginR, MarginV, Encoding\r\n" +
          style +
          "Format: Layer, Start, End, Style, Actor, MarginL, MarginR, "
          "MarginV, Effect, Text\r\n");
}

// Fixed values fill the layer, style, name and margins, and the effect stays empty. The text
// passes as it is, with its comma, braces, \N and non-ASCII characters.
TEST(SsaWriteTest, DialogueTextIsWrittenUnescaped) {
  EXPECT_EQ(WrittenBytes([](LineWriter& out) {
              WriteSsaDialogue(out, U"0:00:01.00", U"0:00:02.50",
                               U"Hi, {there}\\N歌");
            }),
            "Dialogue: 0,0:00:01.00,0:00:02.50,*Default,NTP,0000,0000,0000,,"
            "Hi, {there}\\N歌\r\n");
}

TEST(SsaWriteTest, TimesKeepEveryMinuteInTheMinuteField) {
  // Minutes are never carried into hours: 75 stays 0:75 and 100 gives 0:100. Seconds and
  // hundredths are padded to two digits, so 5 and 7 give 05.07.
  EXPECT_EQ(FormatSsaTime(0, 5, 7), U"0:00:05.07");
  EXPECT_EQ(FormatSsaTime(75, 2, 50), U"0:75:02.50");
  EXPECT_EQ(FormatSsaTime(100, 0, 0), U"0:100:00.00");
}

std::vector<SsaDialogue> Dialogues(std::string bytes) {
  LineReader in = LineReader::FromBytes(std::move(bytes));
  std::vector<SsaDialogue> dialogues;
  ReadSsaDialogues(in, [&](const SsaDialogue& d) { dialogues.push_back(d); });
  return dialogues;
}

// A leading blank in the text, its comma, a lowercase \n and an empty text all survive, as does
// the minute field 75.
TEST(SsaReadTest, OurOwnFilesReadBackToWhatWasWritten) {
  const std::vector<SsaDialogue> written = {
      {U"0:00:01.00", U"0:00:02.50", U"Hi, there\\Nsecond line"},
      {U"0:75:02.50", U"1:00:00.00", U""},
      {U"0:00:03.00", U"0:00:04.00", U" 歌, \\n"},
  };
  for (SsaHeader variant : {SsaHeader::kVariantA, SsaHeader::kVariantB}) {
    const std::string bytes = WrittenBytes([&](LineWriter& out) {
      WriteSsaHeader(out, variant);
      for (const SsaDialogue& d : written) {
        WriteSsaDialogue(out, d.start, d.end, d.text);
      }
    });
    EXPECT_EQ(Dialogues(bytes), written);
  }
}

// An events Format line that says Name where the writer's says Actor.
constexpr char kEvents[] =
    "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, "
    "Effect, Text";

// As the cases show, the Format keyword matches in any case. A final Text field takes the rest of
// the line with its commas and blanks, while times are stripped of blanks. A field that a later
// Format line does not name keeps the position an earlier line gave it. A Text field followed by
// others ends at the next comma, and missing fields are empty.
TEST(SsaReadTest, TakesFieldsByTheLastFormatLine) {
  struct Case {
    const char* name;
    std::string ssa;
    std::vector<SsaDialogue> dialogues;
  } cases[] = {
      {"keyword in capitals, commas kept in the last field, start unblanked",
       CrlfLines({"FORMAT: Layer, Start, End, Style, Name, MarginL, MarginR, "
                  "MarginV, Effect, Text",
                  "Dialogue: 0, 0:00:01.00 ,0:00:02.00,Default,,0000,0000,"
                  "0000,, Hello, world "}),
       {{U"0:00:01.00", U"0:00:02.00", U" Hello, world "}}},
      {"the events Format line after the styles one",
       CrlfLines({"[V4+ Styles]", "Format: Name, Fontname, Fontsize",
                  "Style: Default,Arial,20", "[Events]",
                  "Format: Text, End, Start",
                  "Dialogue: Hi,0:00:02.00,0:00:01.00"}),
       {{U"0:00:01.00", U"0:00:02.00", U" Hi"}}},
      {"the end field kept when a later Format line names none",
       CrlfLines({"Format: Layer, Start, End, Text", "format:Start,Text",
                  "Dialogue: 0:00:01.00,Hi, there"}),
       {{U"0:00:01.00", U"there", U"Hi, there"}}},
      {"a text field followed by others ends at the next comma",
       CrlfLines({"Format: Start, End, Text, Effect",
                  "Dialogue: 0:00:01.00,0:00:02.00,Hi,there"}),
       {{U"0:00:01.00", U"0:00:02.00", U"Hi"}}},
      {"fields a Format line does not name, or a line does not have",
       CrlfLines({"Format: Layer, End, Style, Actor, Text",
                  "Dialogue: 0,0:00:02.00"}),
       {{U"", U"0:00:02.00", U""}}},
      {"the Marked form without a Format line",
       CrlfLines({"[Events]",
                  "Dialogue: Marked=0,0:00:01.00,0:00:03.00,*Default,NTP,0000,"
                  "0000,0000,!Effect,Hi, there",
                  "Dialogue: Marked=0,0:00:04.00"}),
       {{U"0:00:01.00", U"0:00:03.00", U"Hi, there"},
        {U"0:00:04.00", U"", U""}}},
      {"override blocks removed",
       CrlfLines({kEvents,
                  "Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,"
                  "{\\i1}Hello{\\i0} world}",
                  "Dialogue: 0,0:00:03.00,0:00:04.00,Default,,0,0,0,,a{b}c{d"}),
       {{U"0:00:01.00", U"0:00:02.00", U"Hello world}"},
        {U"0:00:03.00", U"0:00:04.00", U"ac"}}},
      {"only lines that begin exactly Dialogue:, up to the next section",
       CrlfLines({kEvents,
                  "dialogue: 0,0:00:09.00,0:00:09.50,Default,,0,0,0,,x",
                  "Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,A", "",
                  "Comment: 0,0:00:02.00,0:00:03.00,Default,,0,0,0,,template",
                  "dialogue: 0,0:00:02.00,0:00:03.00,Default,,0,0,0,,x", "   ",
                  "Dialogue: 0,0:00:03.00,0:00:04.00,Default,,0,0,0,,B",
                  "[Fonts]", "fontname: a.ttf",
                  "Dialogue: 0,0:00:05.00,0:00:06.00,Default,,0,0,0,,C"}),
       {{U"0:00:01.00", U"0:00:02.00", U"A"},
        {U"0:00:03.00", U"0:00:04.00", U"B"}}},
      {"no line begins Dialogue:",
       CrlfLines(
           {kEvents, "dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,x"}),
       {}},
      {"an empty file", "", {}},
  };
  // Further rules from the cases: with no Format line, the Marked= form is read at its own
  // positions. {...} blocks are removed, a stray } is kept and an unclosed { drops the rest. Only
  // lines starting exactly Dialogue: count. Blank lines and Comment: lines do not stop reading,
  // but a new section such as [Fonts] does.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Dialogues(c.ssa), c.dialogues);
  }
}

}  // namespace
}  // namespace corvane
