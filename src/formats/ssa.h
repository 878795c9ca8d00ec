#ifndef CORVANE_FORMATS_SSA_H_
#define CORVANE_FORMATS_SSA_H_

#include <functional>
#include <string>
#include <string_view>

#include "core/line_io.h"

namespace corvane {

// The two fixed headers differ only in the capitals of their Format lines:
// variant B is SRT to SSA's, variant A every other writer's.
enum class SsaHeader { kVariantA, kVariantB };

// The header: the Script Info section (our comment line and the script
// type), the one "Default" style and the events Format line.
void WriteSsaHeader(LineWriter& out, SsaHeader variant);

// "0:mm:ss.hh": the hour is always 0, so minutes past an hour stay minutes.
std::u32string FormatSsaTime(long long minutes, long long seconds,
                             long long hundredths);

// One dialogue line with the "Default" style; the text is written unescaped.
void WriteSsaDialogue(LineWriter& out, std::u32string_view start,
                      std::u32string_view end, std::u32string_view text);

// What the reader keeps of one dialogue line: its start and end time texts
// and its text with the override blocks ("{...}") removed. "\N" stays in
// the text for the conversions to turn into what they need.
struct SsaDialogue {
  std::u32string start;
  std::u32string end;
  std::u32string text;

  bool operator==(const SsaDialogue&) const = default;
};

// Reads the dialogues of an SSA file in file order and hands each to
// on_dialogue. The header scan takes the field numbers from the Format lines
// (keyword in any case) up to the first line that begins "Dialogue:"; with
// no Format line the dialogues are read in the old "Marked=" layout. After
// that only lines that begin "Dialogue:" are dialogues, and a line that
// begins "[" ends the events. A file without a dialogue yields none.
void ReadSsaDialogues(
    LineReader& in, const std::function<void(const SsaDialogue&)>& on_dialogue);

}  // namespace corvane

#endif  // CORVANE_FORMATS_SSA_H_
