#ifndef CORVANE_FORMATS_SMI_H_
#define CORVANE_FORMATS_SMI_H_

#include <vector>

#include "core/line_io.h"
#include "formats/lrc.h"

namespace corvane {

// The two forms the SMI writer knows: the current lyric in white over the
// next in blue, or one caption row per lyric.
enum class SmiForm { kDoubleLines, kSingleLine };

// A caption's SYNC start: whole milliseconds.
long long SmiTime(const TimedLine& caption);

// The whole file: the fixed head and style block, one SYNC line per caption
// in the chosen form, then "</body>" and "</SAMI>". The Double Lines form
// shows each lyric with the next one (a blank after the last) and ends with
// a caption 5 s after the last lyric holding an ideographic space, or a
// blank where the writer's code page has none.
void WriteSmi(LineWriter& out, SmiForm form,
              const std::vector<TimedLine>& captions);

}  // namespace corvane

#endif  // CORVANE_FORMATS_SMI_H_
