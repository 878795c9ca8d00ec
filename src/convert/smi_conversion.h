#ifndef CORVANE_CONVERT_SMI_CONVERSION_H_
#define CORVANE_CONVERT_SMI_CONVERSION_H_

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "convert/conversion.h"
#include "core/line_io.h"
#include "formats/lrc.h"

namespace corvane {

using SmiCaptionWriter = std::function<void(
    LineWriter& out, const std::vector<TimedLine>& captions)>;

// The steps every conversion from SMI shares: the path check, the captions
// read through smicon.tmp (at most caption_limit), the output created and
// filled by write(), then the work file deleted.
Outcome ConvertSmi(const ConversionPaths& paths,
                   std::u32string_view output_extension, size_t caption_limit,
                   const std::filesystem::path& work_folder,
                   const SmiCaptionWriter& write);

// Where the last caption ends: its time plus the length typed by the user
// (whole seconds and the first two decimals), carried into seconds and
// minutes so that every field stays in range; a negative length ends it no
// earlier than 0:00.00. Throws Failure when the end is beyond what a time
// can hold.
TimedLine EndOfLastCaption(const TimedLine& last,
                           std::u32string_view length_seconds);

}  // namespace corvane

#endif  // CORVANE_CONVERT_SMI_CONVERSION_H_
