#ifndef CORVANE_FORMATS_KSC_H_
#define CORVANE_FORMATS_KSC_H_

#include <string>
#include <vector>

#include "core/line_io.h"
#include "formats/lrc.h"

namespace corvane {

// "mm:ss.hh" followed by last_digit: "9" for a start, "0" for an end, so a
// line starts 9 ms after the previous one ends.
std::u32string FormatKscTime(long long minutes, long long seconds,
                             long long hundredths, char32_t last_digit);

// The three statements that create the karaoke object, then one add
// statement per lyric, lasting until the next lyric starts (the last one
// until end). Every character is one syllable (an empty text is one blank);
// the line's length is shared out with floor division, the remainder going
// to the last syllable. Nothing in a text is escaped.
void WriteKsc(LineWriter& out, const std::vector<TimedLine>& lyrics,
              const TimedLine& end);

}  // namespace corvane

#endif  // CORVANE_FORMATS_KSC_H_
