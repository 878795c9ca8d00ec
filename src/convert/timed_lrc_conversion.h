#ifndef CORVANE_CONVERT_TIMED_LRC_CONVERSION_H_
#define CORVANE_CONVERT_TIMED_LRC_CONVERSION_H_

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "convert/conversion.h"
#include "convert/from_lrc.h"
#include "core/line_io.h"
#include "formats/lrc.h"

namespace corvane {

// Writes the output of a conversion in which every lyric lasts until the
// next one starts and the last one until end.
using TimedLrcWriter = std::function<void(
    LineWriter& out, std::vector<TimedLine>& lyrics, const TimedLine& end)>;

// The steps LRC to SRT, SSA and KSC share: the path check, the last-line
// duration check, reading the records through corvane.tmp, sorting them,
// the offset when it is kept and the end of the last lyric; then write()
// makes the output and the work file is deleted.
Outcome ConvertTimedLrc(const ConversionPaths& paths,
                        std::u32string_view output_extension,
                        const LrcTimedOptions& options,
                        const std::filesystem::path& work_folder,
                        const TimedLrcWriter& write);

}  // namespace corvane

#endif  // CORVANE_CONVERT_TIMED_LRC_CONVERSION_H_
