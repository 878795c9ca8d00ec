#ifndef CORVANE_CONVERT_FROM_LRC_H_
#define CORVANE_CONVERT_FROM_LRC_H_

#include <filesystem>
#include <string>

#include "convert/conversion.h"
#include "convert/lrc_text.h"
#include "formats/smi.h"

namespace corvane {

// The conversions that read an LRC file. Each checks its paths (and its
// last-line duration where it has one), converts through the work files in
// work_folder, and answers with its outcome; the windows, the batch run and
// the command line only differ in how they show it.

struct LrcTimedOptions {
  bool keep_offset = true;                   // "Keep offset"
  std::u32string last_line_seconds = U"10";  // how long the last line lasts
  // Batch LRC to KSC takes any duration, not only 0 to 60 seconds, and
  // carries it whole into minutes (never before 0:00.00).
  bool any_last_line = false;
};

struct LrcToSmiOptions {
  bool keep_offset = true;
  SmiForm form = SmiForm::kDoubleLines;
};

Outcome ConvertLrcToSrt(const ConversionPaths& paths,
                        const LrcTimedOptions& options,
                        const std::filesystem::path& work_folder);
Outcome ConvertLrcToSsa(const ConversionPaths& paths,
                        const LrcTimedOptions& options,
                        const std::filesystem::path& work_folder);
Outcome ConvertLrcToKsc(const ConversionPaths& paths,
                        const LrcTimedOptions& options,
                        const std::filesystem::path& work_folder);
Outcome ConvertLrcToSmi(const ConversionPaths& paths,
                        const LrcToSmiOptions& options,
                        const std::filesystem::path& work_folder);
// keep_header: "Keep HeaderInfo"; the batch labels the header in English.
Outcome ConvertLrcToTxt(const ConversionPaths& paths, bool keep_header,
                        const std::filesystem::path& work_folder,
                        HeaderLabels labels = HeaderLabels::kChinese);
Outcome ArrangeLrc(const ConversionPaths& paths, bool keep_header,
                   const std::filesystem::path& work_folder);
// use_even_time: "Combine to the even lines". Done carries "All Done!".
Outcome CombineLrcPairs(const ConversionPaths& paths, bool use_even_time,
                        const std::filesystem::path& work_folder);

}  // namespace corvane

#endif  // CORVANE_CONVERT_FROM_LRC_H_
