// The record sort on a full record table (4999 records), fast against the
// literal three passes, in the orders a file's tags come in. Both sort
// times with their record numbers; moving the records themselves is the
// same for both and left out.

#include <benchmark/benchmark.h>

#include <tuple>
#include <vector>

#include "convert/record_sort.h"
#include "support/literal_exchange_sort.h"

namespace corvane {
namespace {

constexpr int kRecords = 4999;

enum class Order { kShuffled, kSorted, kDescending, kAllEqual };

SortKey AtHundredths(std::int64_t hundredths) {
  return {hundredths / 6000, hundredths / 100 % 60, hundredths % 100};
}

std::vector<SortKey> Keys(Order order) {
  std::vector<SortKey> keys;
  for (std::int64_t i = 0; i < kRecords; ++i) {
    switch (order) {
      case Order::kShuffled:  // every time once, 0.37 s apart
        keys.push_back(AtHundredths(i * 2003 % kRecords * 37));
        break;
      case Order::kSorted:
        keys.push_back(AtHundredths(i * 37));
        break;
      case Order::kDescending:
        keys.push_back(AtHundredths((kRecords - i) * 37));
        break;
      case Order::kAllEqual:
        keys.push_back(AtHundredths(6000));
        break;
    }
  }
  return keys;
}

void BM_ExchangeSortOrder(benchmark::State& state) {
  const std::vector<SortKey> keys = Keys(static_cast<Order>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(ExchangeSortOrder(keys));
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_LiteralExchangeSort(benchmark::State& state) {
  struct Numbered {
    SortKey key;
    size_t index;
  };
  std::vector<Numbered> input;
  for (const SortKey& key : Keys(static_cast<Order>(state.range(0)))) {
    input.push_back({key, input.size()});
  }
  for (auto _ : state) {
    std::vector<Numbered> records = input;
    testing::LiteralExchangeSort(records, [](const Numbered& r) {
      return std::tie(r.key.minutes, r.key.seconds, r.key.hundredths);
    });
    benchmark::DoNotOptimize(records.data());
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void Orders(benchmark::internal::Benchmark* b) {
  b->ArgName("order");  // 0 shuffled, 1 sorted, 2 descending, 3 all equal
  for (Order order : {Order::kShuffled, Order::kSorted, Order::kDescending,
                      Order::kAllEqual}) {
    b->Arg(static_cast<int>(order));
  }
}

BENCHMARK(BM_ExchangeSortOrder)->Apply(Orders)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiteralExchangeSort)->Apply(Orders)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvane
