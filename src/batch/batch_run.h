#ifndef CORVANE_BATCH_BATCH_RUN_H_
#define CORVANE_BATCH_BATCH_RUN_H_

#include <filesystem>
#include <string>
#include <vector>

#include "batch/batch_modes.h"
#include "batch/run_report.h"

namespace corvane {

// A run's view of the batch window: its report, and its option controls,
// which the run reads when it starts and again before each file (a mode
// that reads an option for every file sees it changed between files).
class BatchHost : public RunReport {
 public:
  virtual BatchOptions ReadOptions() = 0;
};

// Converts every input with the mode's step, in list order, into
// output_folder (its separator appended when missing). Refuses an empty
// list with "Please select a file!", a missing mode without a word, and a
// last-line duration outside 0..60 where the mode limits it. A failing file
// is reported and passed over, or ends the run, as the mode says; after a
// run that was not ended, the mode's work files are deleted from
// work_folder and the message is its end message.
RunResult RunBatch(const BatchMode* mode,
                   const std::vector<std::u32string>& inputs,
                   const std::u32string& output_folder, BatchHost& host,
                   const std::filesystem::path& work_folder);

}  // namespace corvane

#endif  // CORVANE_BATCH_BATCH_RUN_H_
