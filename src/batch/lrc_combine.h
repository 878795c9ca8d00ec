#ifndef CORVANE_BATCH_LRC_COMBINE_H_
#define CORVANE_BATCH_LRC_COMBINE_H_

#include <filesystem>
#include <string>
#include <vector>

#include "batch/run_report.h"

namespace corvane {

// LRC Combine's four check boxes and its words, all off and empty at first.
struct CombineOptions {
  bool enter_between_lines = false;  // "Enter between lines" (Chkkh)
  bool keep_header = false;          // "Keep Header" (Chkbl)
  bool include_path = false;         // "Include file path" (Chklj)
  bool time_label = false;           // "Keep Time Label" (ChkTime)
  std::u32string words;              // "Words to add between files"
};

// Merges the LRC files into one text file, created anew: for each input in
// list order its path, header items and lyrics sorted by time, as the
// options say, then a separator. A file that fails is reported and passed
// over. Refuses an empty output path ("Please select output TXT!"), an
// empty list ("Please select LRC source file!") and an output that cannot
// be created; ends the run when the output cannot be stored.
RunResult RunCombine(const std::vector<std::u32string>& inputs,
                     const std::u32string& output,
                     const CombineOptions& options, RunReport& report,
                     const std::filesystem::path& work_folder);

}  // namespace corvane

#endif  // CORVANE_BATCH_LRC_COMBINE_H_
