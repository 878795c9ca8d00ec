#ifndef CORVANE_CONVERT_FROM_SRT_H_
#define CORVANE_CONVERT_FROM_SRT_H_

#include <filesystem>

#include "convert/conversion.h"

namespace corvane {

// The conversions that read an SRT file. Each checks its paths, then streams
// block by block into the output in file order. They keep no work files;
// work_folder is taken as by every conversion.

// keep_blank_lines: "各段字幕之间保留空行", an empty LRC line at each
// subtitle's end time.
Outcome ConvertSrtToLrc(const ConversionPaths& paths, bool keep_blank_lines,
                        const std::filesystem::path& work_folder);
Outcome ConvertSrtToSsa(const ConversionPaths& paths,
                        const std::filesystem::path& work_folder);

}  // namespace corvane

#endif  // CORVANE_CONVERT_FROM_SRT_H_
