#ifndef CORVANE_TESTS_BATCH_BATCH_RUN_FIXTURE_H_
#define CORVANE_TESTS_BATCH_BATCH_RUN_FIXTURE_H_

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "core/text_codec.h"
#include "support/conversion_files.h"
#include "support/temp_folder.h"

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

namespace corvane {

// Inputs in a temporary folder, outputs in its out/ folder, work files in a
// folder of their own.
class BatchRunTest : public ::testing::Test {
 protected:
  BatchRunTest() { std::filesystem::create_directory(files_.folder() / "out"); }

  RunResult Run(const char* mode_name, const std::vector<std::string>& names) {
    std::vector<std::u32string> inputs;
    for (const std::string& name : names) inputs.push_back(files_.Path(name));
    return RunBatch(FindBatchMode(mode_name), inputs, files_.Path("out"), host_,
                    work_.path());
  }
  std::string Output(const char* name) {
    return files_.Read(std::string("out/") + name);
  }
  bool OutputExists(const char* name) {
    return files_.Exists(std::string("out/") + name);
  }
  bool WorkFileLeft(const char* name) {
    return std::filesystem::exists(work_ / name);
  }

  testing::ConversionFiles files_;
  testing::TempFolder work_;
  testing::RecordingHost host_;
};

}  // namespace corvane

#endif  // CORVANE_TESTS_BATCH_BATCH_RUN_FIXTURE_H_
