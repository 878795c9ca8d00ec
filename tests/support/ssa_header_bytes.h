#ifndef CORVANE_TESTS_SUPPORT_SSA_HEADER_BYTES_H_
#define CORVANE_TESTS_SUPPORT_SSA_HEADER_BYTES_H_

#include <string>

namespace corvane::testing {

// The header every SSA file from LRC, SMI and KSC begins with.
inline const std::string kSsaHeaderVariantA =
    "[Script Info]\r\n"
    "!Corvane created file (https://corvane.example.org/)\r\n"
    "ScriptType: v4.00+\r\n"
    "[V4+ Styles]\r\n"
    "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, "
    "OutLineColour, BackColour, Bold,Italic, UnderLine, StrikeOut, ScaleX, "
    "ScaleY, SpacIng, Angle, BorderStyle, OutLine, Shadow, Alignment, "
    "MargInL, MargInR, MargInV, EncodIng\r\n"
    "Style: Default,Arial,20,&H00FFFFFF,&HF0000000,&H00000000,&HF0000000,"
    "1,0,0,0,100,100,0,0.00,1,1,0,2,30,30,10,134\r\n"
    "\r\n"
    "[Events]\r\n"
    "Format: Layer, Start, End, Style, Actor, MargInL, MargInR, MargInV, "
    "Effect, Text\r\n";

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_SSA_HEADER_BYTES_H_
