#ifndef CORVANE_TESTS_BATCH_BATCH_TEST_HOST_H_
#define CORVANE_TESTS_BATCH_BATCH_TEST_HOST_H_

#include <functional>
#include <string>
#include <vector>

#include "batch/batch_run.h"

namespace corvane::testing {

// Records what a run reports and answers its option reads; before_file can
// change the options between files, as a user may while a run goes on.
class RecordingHost : public BatchHost {
 public:
  BatchOptions options;
  std::function<void(size_t file, BatchOptions&)> before_file;
  std::vector<std::u32string> invalid_files;
  std::vector<double> progress;

  BatchOptions ReadOptions() override {
    // The first read is the run's start, each later one precedes a file.
    if (reads_ > 0 && before_file) before_file(reads_ - 1, options);
    ++reads_;
    return options;
  }
  void ReportInvalidFile(const std::u32string& message) override {
    invalid_files.push_back(message);
  }
  void ShowProgress(double percent) override { progress.push_back(percent); }

 private:
  size_t reads_ = 0;
};

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_BATCH_BATCH_TEST_HOST_H_
