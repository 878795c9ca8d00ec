// The record sort on a full record table (4999 records), fast against the
// literal three passes, in the orders a file's tags come in.

#include <benchmark/benchmark.h>

#include <string>
#include <tuple>
#include <vector>

#include "convert/lrc_pipeline.h"
#include "support/literal_exchange_sort.h"

namespace corvane {
namespace {

constexpr int kRecords = 4999;

TimedLine AtHundredths(int hundredths, int line) {
  return {hundredths / 6000, hundredths / 100 % 60, hundredths % 100,
          U"Line " + std::u32string(std::to_string(line).begin(),
                                    std::to_string(line).end())};
}

enum class Order { kShuffled, kSorted, kDescending, kAllEqual };

std::vector<TimedLine> Records(Order order) {
  std::vector<TimedLine> records;
  for (int i = 0; i < kRecords; ++i) {
    switch (order) {
      case Order::kShuffled:  // every slot once, 0.37 s apart
        records.push_back(AtHundredths(i * 2003 % kRecords * 37, i));
        break;
      case Order::kSorted:
        records.push_back(AtHundredths(i * 37, i));
        break;
      case Order::kDescending:
        records.push_back(AtHundredths((kRecords - i) * 37, i));
        break;
      case Order::kAllEqual:
        records.push_back(AtHundredths(6000, i));
        break;
    }
  }
  return records;
}

template <typename Sort>
void RunSort(benchmark::State& state, Sort sort) {
  const std::vector<TimedLine> input =
      Records(static_cast<Order>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<TimedLine> records = input;
    state.ResumeTiming();
    sort(records);
    benchmark::DoNotOptimize(records.data());
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_SortRecords(benchmark::State& state) {
  RunSort(state, [](std::vector<TimedLine>& r) { SortRecords(r); });
}
void BM_LiteralExchangeSort(benchmark::State& state) {
  RunSort(state, [](std::vector<TimedLine>& records) {
    testing::LiteralExchangeSort(records, [](const TimedLine& r) {
      return std::tie(r.minutes, r.seconds, r.hundredths);
    });
  });
}

void Orders(benchmark::internal::Benchmark* b) {
  b->ArgName("order");
  for (Order order : {Order::kShuffled, Order::kSorted, Order::kDescending,
                      Order::kAllEqual}) {
    b->Arg(static_cast<int>(order));
  }
}

BENCHMARK(BM_SortRecords)->Apply(Orders)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiteralExchangeSort)->Apply(Orders)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvane
