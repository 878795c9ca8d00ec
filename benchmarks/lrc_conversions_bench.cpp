// Every conversion from LRC on a full record table (4999 records, the most
// the conversions with an end time hold), in shuffled time order so that the
// exchange sort does real work.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "bench_files.h"

#include "convert/from_lrc.h"
#include "core/text_codec.h"

namespace corvane {
namespace {

constexpr int kRecords = 4999;

// A temporary folder holding the generated input.
class BenchFolder {
 public:
  BenchFolder() {
    std::ofstream(path() / "in.lrc", std::ios::binary) << GeneratedLrc();
  }

  const std::filesystem::path& path() const { return folder_.path(); }
  ConversionPaths Paths(const char* output) const {
    return {FromUtf8((path() / "in.lrc").string()),
            FromUtf8((path() / output).string())};
  }

 private:
  // Headers, then one tag per line at times 0.37 s apart, visited in a
  // fixed scrambled order.
  static std::string GeneratedLrc() {
    std::string lrc = "[ti:Song]\r\n[ar:Singer]\r\n[offset:250]\r\n";
    for (int i = 0; i < kRecords; ++i) {
      const int slot = static_cast<int>((i * 2003LL) % kRecords);
      lrc += bench::LrcTag(slot * 37) + bench::LyricText(slot) + "\r\n";
    }
    return lrc;
  }

  bench::TempFolder folder_;
};

void RunConversion(benchmark::State& state,
                   const std::function<Outcome(const BenchFolder&)>& convert) {
  BenchFolder folder;
  for (auto _ : state) {
    if (!convert(folder).done()) state.SkipWithError("conversion failed");
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_LrcToSrt(benchmark::State& state) {
  RunConversion(state, [](const BenchFolder& f) {
    return ConvertLrcToSrt(f.Paths("out.srt"), {}, f.path());
  });
}
void BM_LrcToSsa(benchmark::State& state) {
  RunConversion(state, [](const BenchFolder& f) {
    return ConvertLrcToSsa(f.Paths("out.ssa"), {}, f.path());
  });
}
void BM_LrcToSmi(benchmark::State& state) {
  RunConversion(state, [](const BenchFolder& f) {
    return ConvertLrcToSmi(f.Paths("out.smi"), {}, f.path());
  });
}
void BM_LrcToKsc(benchmark::State& state) {
  RunConversion(state, [](const BenchFolder& f) {
    return ConvertLrcToKsc(f.Paths("out.ksc"), {}, f.path());
  });
}
void BM_LrcToTxt(benchmark::State& state) {
  RunConversion(state, [](const BenchFolder& f) {
    return ConvertLrcToTxt(f.Paths("out.txt"), true, f.path());
  });
}
void BM_ArrangeLrc(benchmark::State& state) {
  RunConversion(state, [](const BenchFolder& f) {
    return ArrangeLrc(f.Paths("out.lrc"), true, f.path());
  });
}
void BM_CombineLrcPairs(benchmark::State& state) {
  RunConversion(state, [](const BenchFolder& f) {
    return CombineLrcPairs(f.Paths("out.lrc"), false, f.path());
  });
}

BENCHMARK(BM_LrcToSrt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LrcToSsa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LrcToSmi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LrcToKsc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LrcToTxt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrangeLrc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CombineLrcPairs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
