#ifndef CORVANE_CONVERT_RECORD_SORT_H_
#define CORVANE_CONVERT_RECORD_SORT_H_

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

namespace corvane {

// The time a record is sorted by.
struct SortKey {
  std::int64_t minutes = 0;
  std::int64_t seconds = 0;
  std::int64_t hundredths = 0;
};

// The order the three-pass exchange sort leaves records in. Each pass runs
// for i < j over every pair and swaps records i and j when, at that moment,
//   pass 1: minutes(i) > minutes(j);
//   pass 2: minutes equal and seconds(i) > seconds(j);
//   pass 3: minutes and seconds equal and hundredths(i) > hundredths(j).
// Element k of the result is the index into keys of the record that ends in
// place k. Equal times end exactly where those swaps put them, which need not
// be their order in keys. The swaps themselves are never made: this costs
// O(n log n), plus at most O(n^1.5) where many times repeat many times, and a
// single scan for keys already in order.
std::vector<size_t> ExchangeSortOrder(std::span<const SortKey> keys);

// Moves the records into the order ExchangeSortOrder gave.
template <typename Record>
void ArrangeInOrder(std::vector<Record>& records,
                    std::span<const size_t> order) {
  std::vector<Record> arranged;
  arranged.reserve(records.size());
  for (size_t index : order) arranged.push_back(std::move(records[index]));
  records = std::move(arranged);
}

// Each value's place among the distinct values: equal values share a rank and
// ranks compare as the values do, so keys of any ordered type (texts, say)
// become SortKey components that the sort compares in the same way.
template <typename Value>
std::vector<std::int64_t> Ranks(std::span<const Value> values) {
  std::vector<size_t> by_value(values.size());
  std::iota(by_value.begin(), by_value.end(), size_t{0});
  std::sort(by_value.begin(), by_value.end(),
            [&](size_t a, size_t b) { return values[a] < values[b]; });
  std::vector<std::int64_t> ranks(values.size());
  std::int64_t rank = 0;
  for (size_t k = 0; k < by_value.size(); ++k) {
    if (k > 0 && values[by_value[k - 1]] < values[by_value[k]]) ++rank;
    ranks[by_value[k]] = rank;
  }
  return ranks;
}

}  // namespace corvane

#endif  // CORVANE_CONVERT_RECORD_SORT_H_
