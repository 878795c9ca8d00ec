#ifndef CORVANE_CONVERT_FROM_KSC_H_
#define CORVANE_CONVERT_FROM_KSC_H_

#include <filesystem>

#include "convert/conversion.h"

namespace corvane {

// The conversions that read a KSC script. Each streams: every add statement
// is written, in file order, as soon as it is read. They use no work file;
// work_folder is taken as every conversion takes it.

Outcome ConvertKscToLrc(const ConversionPaths& paths,
                        const std::filesystem::path& work_folder);
Outcome ConvertKscToSrt(const ConversionPaths& paths,
                        const std::filesystem::path& work_folder);
Outcome ConvertKscToSsa(const ConversionPaths& paths,
                        const std::filesystem::path& work_folder);

}  // namespace corvane

#endif  // CORVANE_CONVERT_FROM_KSC_H_
