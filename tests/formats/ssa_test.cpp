#include "formats/ssa.h"

#include <gtest/gtest.h>

#include "support/written_bytes.h"

namespace corvane {
namespace {

using testing::WrittenBytes;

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

TEST(SsaWriteTest, DialogueTextIsWrittenUnescaped) {
  EXPECT_EQ(WrittenBytes([](LineWriter& out) {
              WriteSsaDialogue(out, U"0:00:01.00", U"0:00:02.50",
                               U"Hi, {there}\\N歌");
            }),
            "Dialogue: 0,0:00:01.00,0:00:02.50,*Default,NTP,0000,0000,0000,,"
            "Hi, {there}\\N歌\r\n");
}

TEST(SsaWriteTest, TimesKeepEveryMinuteInTheMinuteField) {
  EXPECT_EQ(FormatSsaTime(0, 5, 7), U"0:00:05.07");
  EXPECT_EQ(FormatSsaTime(75, 2, 50), U"0:75:02.50");
  EXPECT_EQ(FormatSsaTime(100, 0, 0), U"0:100:00.00");
}

}  // namespace
}  // namespace corvane
