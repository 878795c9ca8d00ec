#ifndef CORVANE_CONVERT_TIMED_OUTPUTS_H_
#define CORVANE_CONVERT_TIMED_OUTPUTS_H_

#include <vector>

#include "core/line_io.h"
#include "formats/lrc.h"

namespace corvane {

// Outputs in which every caption lasts until the next one starts and the
// last one until end; LRC and SMI give the same SRT and SSA this way.

// One block per caption, numbered from 1; each starts 9 ms after its time.
void WriteTimedSrtBlocks(LineWriter& out,
                         const std::vector<TimedLine>& captions,
                         const TimedLine& end);

// One dialogue line per caption, after nothing: the caller writes the header.
void WriteTimedSsaDialogues(LineWriter& out,
                            const std::vector<TimedLine>& captions,
                            const TimedLine& end);

}  // namespace corvane

#endif  // CORVANE_CONVERT_TIMED_OUTPUTS_H_
