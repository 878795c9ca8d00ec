#ifndef CORVANE_CONVERT_FROM_SSA_H_
#define CORVANE_CONVERT_FROM_SSA_H_

#include <filesystem>

#include "convert/conversion.h"

namespace corvane {

// The conversions that read an SSA file. Each checks its paths, then streams
// dialogue by dialogue into the output in file order. They keep no work
// files; work_folder is taken as by every conversion.

Outcome ConvertSsaToLrc(const ConversionPaths& paths,
                        const std::filesystem::path& work_folder);
Outcome ConvertSsaToSrt(const ConversionPaths& paths,
                        const std::filesystem::path& work_folder);

}  // namespace corvane

#endif  // CORVANE_CONVERT_FROM_SSA_H_
