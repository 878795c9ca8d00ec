/*
 * Runs one Batch Convert mode over a list of files. RunBatch checks the list, the mode and, where
 * the mode limits it, the last-line duration, then hands each file with its derived output path to
 * the mode's step. Options are read from the host once at the start and again before each file,
 * and OptionsForFile decides which reading each option comes from. A failure is reported or ends
 * the run as the mode says; only a run that gets through the whole list deletes the mode's work
 * files.
 */
#include "batch/batch_run.h"

#include <system_error>

#include "batch/batch_naming.h"
#include "convert/lrc_pipeline.h"
#include "core/numbers.h"
#include "core/work_files.h"

namespace corvane {
namespace {

constexpr std::u32string_view kEmptyListMessage = U"Please select a file!";
constexpr std::u32string_view kBatchDurationRangeMessage =
    U"PleaseInput a number 0-60";
constexpr std::u32string_view kInvalidInListMessage =
    U"Finished, but found anInvalid fileIn the list";

std::u32string Count(size_t n) {
  return NumberToPlainText(static_cast<double>(n));
}

std::u32string InvalidFileMessage(size_t index, const std::u32string& input) {
  return U"No." + Count(index + 1) + U"is aInvalid file!\r\n(File path:" +
         input + U")";
}

std::u32string EndMessage(BatchEnd end, size_t files) {
  switch (end) {
    case BatchEnd::kFilesConverted:
      return Count(files) + U"files converted sucessfully!";
    case BatchEnd::kAllDone:
      return Count(files) + U"个文件全部All Done!";
    case BatchEnd::kConvertedSuccessfully:
      return Count(files) + U"file(s) converted successfully!";
  }
  return {};
}

RunResult Refused(std::u32string_view message) {
  return {RunResult::Kind::kRefused, std::u32string(message)};
}

// The options one file's step sees: those read once at the start, and
// those the mode reads again for every file.
BatchOptions OptionsForFile(const BatchMode& mode, const BatchOptions& at_start,
                            const BatchOptions& now) {
  BatchOptions options = at_start;
  // Keep offset is always taken from the latest reading, whatever the mode, so a change made
  // between files reaches the next file.
  options.keep_offset = now.keep_offset;
  if (mode.last_line == LastLineRead::kEveryFile) {
    options.last_line = now.last_line;
  }
  return options;
}

}  // namespace

RunResult RunBatch(const BatchMode* mode,
                   const std::vector<std::u32string>& inputs,
                   const std::u32string& output_folder, BatchHost& host,
                   const std::filesystem::path& work_folder) {
  // An empty list is refused before the options are read, and a null mode only after, with an
  // empty message the window shows nothing for.
  if (inputs.empty()) return Refused(kEmptyListMessage);
  const BatchOptions at_start = host.ReadOptions();
  if (mode == nullptr) return Refused(U"");
  if (mode->last_line == LastLineRead::kOnceWithinRange &&
      !ReadLastLineDuration(at_start.last_line)) {
    return Refused(kBatchDurationRangeMessage);
  }

  const std::u32string folder = WithTrailingSeparator(output_folder);
  size_t failed = 0;
  for (size_t i = 0; i < inputs.size(); ++i) {
    const ConversionPaths paths{
        inputs[i], BatchOutputPath(inputs[i], folder, mode->output_ending),
        false};
    const Outcome outcome =
        mode->step(paths, OptionsForFile(*mode, at_start, host.ReadOptions()),
                   work_folder);
    if (!outcome.done()) {
      if (mode->on_failure == BatchFailure::kEndRun) {
        // An ending run counts the file that ended it in failed + 1, and skips both the progress
        // update and the work-file deletion.
        return {RunResult::Kind::kEnded, std::u32string(mode->failure_message),
                failed + 1};
      }
      ++failed;
      host.ReportInvalidFile(InvalidFileMessage(i, inputs[i]));
    }
    // For three files the bar gets 33.3, 66.7 and 100, failed files included.
    host.ShowProgress(static_cast<double>(i + 1) * 100.0 /
                      static_cast<double>(inputs.size()));
  }

  for (std::string_view name : mode->deleted_work_files) {
    if (name.empty()) continue;
    // A work file a step has already removed is no fault.
    std::error_code ignored;
    std::filesystem::remove(WorkFilePath(work_folder, name), ignored);
  }
  return {RunResult::Kind::kFinished,
          failed > 0 ? std::u32string(kInvalidInListMessage)
                     : EndMessage(mode->end, inputs.size()),
          failed, mode->window_stays_open};
}

}  // namespace corvane
