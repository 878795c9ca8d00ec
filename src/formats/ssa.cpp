#include "formats/ssa.h"

#include "core/numbers.h"

namespace corvane {
namespace {

struct FormatLines {
  std::u32string_view style;
  std::u32string_view events;
};

// The odd capitals and "Bold,Italic" without a blank are kept so that our
// files stay byte-identical to earlier ones.
constexpr FormatLines kVariantA{
    U"Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, "
    U"OutLineColour, BackColour, Bold,Italic, UnderLine, StrikeOut, ScaleX, "
    U"ScaleY, SpacIng, Angle, BorderStyle, OutLine, Shadow, Alignment, "
    U"MargInL, MargInR, MargInV, EncodIng",
    U"Format: Layer, Start, End, Style, Actor, MargInL, MargInR, MargInV, "
    U"Effect, Text"};
constexpr FormatLines kVariantB{
    U"Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, "
    U"OutlineColour, BackColour, Bold,Italic, Underline, StrikeOut, ScaleX, "
    U"ScaleY, Spacing, Angle, BorderStyle, Outline, Shadow, Alignment, "
    U"MarginL, MarginR, MarginV, Encoding",
    U"Format: Layer, Start, End, Style, Actor, MarginL, MarginR, MarginV, "
    U"Effect, Text"};

constexpr std::u32string_view kCommentLine =
    U"!Corvane created file (https://corvane.example.org/)";
constexpr std::u32string_view kDefaultStyle =
    U"Style: Default,Arial,20,&H00FFFFFF,&HF0000000,&H00000000,&HF0000000,1,0,"
    U"0,0,100,100,0,0.00,1,1,0,2,30,30,10,134";

}  // namespace

void WriteSsaHeader(LineWriter& out, SsaHeader variant) {
  const FormatLines& formats =
      variant == SsaHeader::kVariantA ? kVariantA : kVariantB;
  // Players look for the Script Info section at the very start of the file.
  out.WriteLine(U"[Script Info]");
  out.WriteLine(kCommentLine);
  out.WriteLine(U"ScriptType: v4.00+");
  out.WriteLine(U"[V4+ Styles]");
  out.WriteLine(formats.style);
  out.WriteLine(kDefaultStyle);
  out.WriteLine(U"");
  out.WriteLine(U"[Events]");
  out.WriteLine(formats.events);
}

std::u32string FormatSsaTime(long long minutes, long long seconds,
                             long long hundredths) {
  return U"0:" + TwoDigits(minutes) + U":" + TwoDigits(seconds) + U"." +
         TwoDigits(hundredths);
}

void WriteSsaDialogue(LineWriter& out, std::u32string_view start,
                      std::u32string_view end, std::u32string_view text) {
  std::u32string line = U"Dialogue: 0,";
  line += start;
  line += U",";
  line += end;
  line += U",*Default,NTP,0000,0000,0000,,";
  line += text;
  out.WriteLine(line);
}

}  // namespace corvane
