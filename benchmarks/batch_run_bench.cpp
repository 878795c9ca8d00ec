// One batch run over 1,000 typical files (60 timed lines each, a header and
// an offset), as a user converting a whole lyrics folder would start it.
// Time per file is the figure to compare with starting a command-line
// converter once per file.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_files.h"

#include "batch/batch_run.h"
#include "core/text_codec.h"

namespace corvane {
namespace {

constexpr int kFiles = 1000;
constexpr int kLines = 60;

std::string Lrc(int file) {
  std::string lrc = "[ti:Song " + std::to_string(file) +
                    "]\r\n[ar:Singer]\r\n[al:Album]\r\n[offset:250]\r\n";
  for (int line = 0; line < kLines; ++line) {
    lrc += bench::LrcTag(500 + line * 347) + bench::LyricText(line) + "\r\n";
  }
  return lrc;
}

std::string SrtTime(int ms) {
  char time[32];
  std::snprintf(time, sizeof(time), "%02d:%02d:%02d,%03d", ms / 3600000,
                ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
  return time;
}

std::string Srt() {
  std::string srt;
  for (int line = 0; line < kLines; ++line) {
    const int start = 5000 + line * 3470;
    srt += std::to_string(line + 1) + "\r\n" + SrtTime(start) + " --> " +
           SrtTime(start + 3000) + "\r\nLine " + std::to_string(line) +
           "\r\n\xE6\xAD\x8C\xE8\xAF\x8D words\r\n\r\n";
  }
  return srt;
}

// The inputs of every run, written once, and a folder for the outputs.
class BatchFolder {
 public:
  BatchFolder() {
    std::filesystem::create_directory(folder_.path() / "out");
    std::filesystem::create_directory(folder_.path() / "work");
    const std::string srt = Srt();
    for (int i = 0; i < kFiles; ++i) {
      const std::string name = "song" + std::to_string(i);
      std::ofstream(folder_.path() / (name + ".lrc"), std::ios::binary) << Lrc(i);
      std::ofstream(folder_.path() / (name + ".srt"), std::ios::binary) << srt;
      lrc_inputs_.push_back(FromUtf8((folder_.path() / (name + ".lrc")).string()));
      srt_inputs_.push_back(FromUtf8((folder_.path() / (name + ".srt")).string()));
    }
  }
  const std::vector<std::u32string>& Inputs(SourceFormat source) const {
    return source == SourceFormat::kSrt ? srt_inputs_ : lrc_inputs_;
  }
  std::u32string Output() const { return FromUtf8((folder_.path() / "out").string()); }
  std::filesystem::path Work() const { return folder_.path() / "work"; }

 private:
  bench::TempFolder folder_;
  std::vector<std::u32string> lrc_inputs_;
  std::vector<std::u32string> srt_inputs_;
};

const BatchFolder& Folder() {
  static const BatchFolder folder;
  return folder;
}

class QuietHost : public BatchHost {
 public:
  BatchOptions ReadOptions() override { return {}; }
  void ReportInvalidFile(const std::u32string&) override {}
  void ShowProgress(double) override {}
};

void BM_BatchRun(benchmark::State& state, const char* mode_name) {
  const BatchMode* mode = FindBatchMode(mode_name);
  const BatchFolder& folder = Folder();
  QuietHost host;
  for (auto _ : state) {
    const RunResult result = RunBatch(mode, folder.Inputs(mode->source),
                                      folder.Output(), host, folder.Work());
    if (result.failed_files != 0 || result.kind != RunResult::Kind::kFinished) {
      state.SkipWithError("a file failed");
    }
  }
  state.counters["per_file"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kFiles,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(BM_BatchRun, LrcToSrt, "lrc2srt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BatchRun, LrcToSsa, "lrc2ssa")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BatchRun, SrtToLrc, "srt2lrc")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
