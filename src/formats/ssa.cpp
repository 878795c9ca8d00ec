#include "formats/ssa.h"

#include <vector>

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

// The field numbers of the Format lines read so far, counted from 1; 0
// where none is named.
struct FieldNumbers {
  bool seen = false;  // a Format line was read
  size_t start = 0;
  size_t end = 0;
  size_t text = 0;
  size_t count = 0;  // how many fields the last Format line names
};

bool IsDialogueLine(std::u32string_view line) {
  return line.starts_with(U"Dialogue:");
}

char32_t AsciiLower(char32_t c) {
  return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
}

bool IsFormatLine(std::u32string_view line) {
  constexpr std::u32string_view kKeyword = U"format";
  if (line.size() < kKeyword.size()) return false;
  for (size_t i = 0; i < kKeyword.size(); ++i) {
    if (AsciiLower(line[i]) != kKeyword[i]) return false;
  }
  return true;
}

// What follows the line's first ":" (the whole line when it has none).
std::u32string_view AfterKeyword(std::u32string_view line) {
  const size_t colon = line.find(U':');
  return colon == std::u32string_view::npos ? line : line.substr(colon + 1);
}

// Where each comma-separated field of text begins.
std::vector<size_t> FieldStarts(std::u32string_view text) {
  std::vector<size_t> starts = {0};
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U',') starts.push_back(i + 1);
  }
  return starts;
}

// Field number (from 1) of text up to the next comma; empty for 0 and for a
// field the text does not have.
std::u32string_view Field(std::u32string_view text,
                          const std::vector<size_t>& starts, size_t number) {
  if (number == 0 || number > starts.size()) return {};
  const size_t first = starts[number - 1];
  const size_t end = number < starts.size() ? starts[number] - 1 : text.size();
  return text.substr(first, end - first);
}

std::u32string WithoutBlanks(std::u32string_view text) {
  std::u32string result;
  for (char32_t c : text) {
    if (c != U' ') result += c;
  }
  return result;
}

void ReadFormatLine(std::u32string_view line, FieldNumbers& fields) {
  const std::u32string_view names = AfterKeyword(line);
  const std::vector<size_t> starts = FieldStarts(names);
  fields.seen = true;
  fields.start = 0;
  fields.text = 0;
  fields.count = starts.size();
  for (size_t number = 1; number <= starts.size(); ++number) {
    std::u32string name = WithoutBlanks(Field(names, starts, number));
    for (char32_t& c : name) c = AsciiLower(c);
    if (name == U"start") fields.start = number;
    if (name == U"end") fields.end = number;
    if (name == U"text") fields.text = number;
  }
}

// A "{" opens a block and the first "}" closes it; both go with everything
// between them. A "}" outside a block stays; an unclosed "{" drops the rest.
std::u32string RemoveOverrideBlocks(std::u32string_view text) {
  std::u32string result;
  bool in_block = false;
  for (char32_t c : text) {
    if (in_block) {
      in_block = c != U'}';
    } else if (c == U'{') {
      in_block = true;
    } else {
      result += c;
    }
  }
  return result;
}

SsaDialogue SplitFormatForm(std::u32string_view line,
                            const FieldNumbers& fields) {
  const std::u32string_view values = AfterKeyword(line);
  const std::vector<size_t> starts = FieldStarts(values);
  std::u32string_view text = Field(values, starts, fields.text);
  // The last field is the rest of the line, commas and all.
  if (fields.text == fields.count && fields.text <= starts.size()) {
    text = values.substr(starts[fields.text - 1]);
  }
  return {WithoutBlanks(Field(values, starts, fields.start)),
          WithoutBlanks(Field(values, starts, fields.end)),
          RemoveOverrideBlocks(text)};
}

// Ten characters from position, fewer at the line's end.
std::u32string TimeAt(std::u32string_view line, size_t position) {
  if (position >= line.size()) return {};
  return std::u32string(line.substr(position, 10));
}

// "Dialogue: Marked=0,<start>,<end>,...!Effect,<text>".
SsaDialogue SplitMarkedForm(std::u32string_view line) {
  SsaDialogue dialogue;
  size_t marked = line.find(U"Marked=");
  if (marked == std::u32string_view::npos) marked = 0;
  const size_t start_comma = line.find(U',', marked);
  if (start_comma == std::u32string_view::npos) return dialogue;
  dialogue.start = TimeAt(line, start_comma + 1);
  const size_t end_comma = line.find(U',', start_comma + 1);
  if (end_comma != std::u32string_view::npos) {
    dialogue.end = TimeAt(line, end_comma + 1);
  }
  constexpr std::u32string_view kEffect = U"!Effect,";
  const size_t effect = line.find(kEffect, start_comma + 1);
  if (effect != std::u32string_view::npos) {
    dialogue.text = RemoveOverrideBlocks(line.substr(effect + kEffect.size()));
  }
  return dialogue;
}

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

void ReadSsaDialogues(
    LineReader& in,
    const std::function<void(const SsaDialogue&)>& on_dialogue) {
  FieldNumbers fields;
  std::u32string line;
  do {
    if (in.AtEnd()) return;
    line = in.ReadLine();
    if (IsFormatLine(line)) ReadFormatLine(line, fields);
  } while (!IsDialogueLine(line));

  // Comment lines, other event types and the sections after the events
  // (embedded fonts, for one) are no subtitles.
  while (true) {
    if (IsDialogueLine(line)) {
      on_dialogue(fields.seen ? SplitFormatForm(line, fields)
                              : SplitMarkedForm(line));
    }
    if (in.AtEnd()) return;
    line = in.ReadLine();
    if (line.starts_with(U"[")) return;
  }
}

}  // namespace corvane
