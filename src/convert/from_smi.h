#ifndef CORVANE_CONVERT_FROM_SMI_H_
#define CORVANE_CONVERT_FROM_SMI_H_

#include <filesystem>
#include <string>

#include "convert/conversion.h"

namespace corvane {

// The conversions that read an SMI file. Each checks its paths, reads the
// captions through the work file in work_folder and writes them in the order
// of their SYNC tags, unsorted.

struct SmiTimedOptions {
  // How long the last caption lasts, in seconds by the leading-number rule;
  // any value is taken, and the end never falls before 0:00.00.
  std::u32string last_line_seconds = U"10";
};

Outcome ConvertSmiToLrc(const ConversionPaths& paths,
                        const std::filesystem::path& work_folder);
Outcome ConvertSmiToSrt(const ConversionPaths& paths,
                        const SmiTimedOptions& options,
                        const std::filesystem::path& work_folder);
Outcome ConvertSmiToSsa(const ConversionPaths& paths,
                        const SmiTimedOptions& options,
                        const std::filesystem::path& work_folder);

}  // namespace corvane

#endif  // CORVANE_CONVERT_FROM_SMI_H_
