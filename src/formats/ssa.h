#ifndef CORVANE_FORMATS_SSA_H_
#define CORVANE_FORMATS_SSA_H_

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

}  // namespace corvane

#endif  // CORVANE_FORMATS_SSA_H_
