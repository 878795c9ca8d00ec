#ifndef CORVANE_BATCH_BATCH_MODES_H_
#define CORVANE_BATCH_BATCH_MODES_H_

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "convert/conversion.h"

namespace corvane {

// What the batch window's option controls hold.
struct BatchOptions {
  bool keep_header = true;           // "Keep Header" (Chkbl)
  bool keep_blank_lines = false;     // "Keep spaces between lines" (Chkkh)
  bool keep_offset = true;           // "Keep offset" (Chkpy)
  std::u32string last_line = U"10";  // TxtLastLine, seconds
};

// Which of those options a mode uses; the window enables exactly these.
struct BatchOptionsUsed {
  bool keep_header = false;
  bool keep_blank_lines = false;
  bool keep_offset = false;
  bool last_line = false;
};

enum class SourceFormat { kLrc, kSrt, kSsa, kSmi, kKsc };

// When a mode reads the last-line duration.
enum class LastLineRead {
  kNever,
  kOnceWithinRange,  // before the first file; outside 0..60 refuses the run
  kOnce,             // before the first file, any value
  kEveryFile,        // before each file, any value
};

// What a failing file does to the run.
enum class BatchFailure {
  kReportAndGoOn,  // the file is named, the run goes on
  kEndRun,         // the run ends with the mode's failure message
};

// What follows the count of files in the message at a normal end.
enum class BatchEnd {
  kFilesConverted,         // "files converted sucessfully!"
  kAllDone,                // "个文件全部All Done!"
  kConvertedSuccessfully,  // "file(s) converted successfully!"
};

// Converts one listed file: the single-file conversion of the same name,
// with the batch's differences, its names unchecked.
using BatchStep = Outcome (*)(const ConversionPaths& paths,
                              const BatchOptions& options,
                              const std::filesystem::path& work_folder);

// One of the sixteen modes of Batch Convert.
struct BatchMode {
  int number;             // the internal mode number, 1 to 16
  std::string_view name;  // on the command line: "lrc2txt"
  const char* button;     // the window's option button: "OptLrcToTxt"
  const char* caption;    // "LRC to TXT"
  SourceFormat source;
  std::u32string_view output_ending;  // ".txt", "-new.lrc"
  BatchOptionsUsed options;
  LastLineRead last_line;
  BatchFailure on_failure;
  std::u32string_view failure_message;  // for kEndRun
  BatchEnd end;
  bool window_stays_open;  // after a normal end
  // The work files deleted after a normal end (never after kEndRun).
  std::array<std::string_view, 2> deleted_work_files;
  BatchStep step;
};

// The sixteen modes, by number.
std::span<const BatchMode> BatchModes();
const BatchMode* FindBatchMode(int number);
const BatchMode* FindBatchMode(std::string_view name);

// The Add file dialog's filter for a source format.
const char* SourceFilter(SourceFormat source);

}  // namespace corvane

#endif  // CORVANE_BATCH_BATCH_MODES_H_
