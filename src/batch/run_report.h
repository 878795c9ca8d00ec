#ifndef CORVANE_BATCH_RUN_REPORT_H_
#define CORVANE_BATCH_RUN_REPORT_H_

#include <string>

namespace corvane {

// Where a batch or combine run reports while it goes on: a window shows
// each message and its progress bar and lets pending events run after each
// file; the command line prints.
class RunReport {
 public:
  virtual ~RunReport() = default;
  // A file failed and the run goes on; the message names it.
  virtual void ReportInvalidFile(const std::u32string& message) = 0;
  // Called after every file, failed or not, with the share done so far.
  virtual void ShowProgress(double percent) = 0;
};

// How a run ended.
struct RunResult {
  enum class Kind {
    kRefused,   // a check stopped it before the first file; the message may
                // be empty (nothing to say)
    kFinished,  // every file was tried; failed_files of them failed
    kEnded,     // a failing file ended the run; later files were not tried
  };
  Kind kind;
  std::u32string message;
  size_t failed_files = 0;
  // The batch modes that let the user run the same list again.
  bool window_stays_open = false;
};

}  // namespace corvane

#endif  // CORVANE_BATCH_RUN_REPORT_H_
