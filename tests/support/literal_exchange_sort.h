#ifndef CORVANE_TESTS_SUPPORT_LITERAL_EXCHANGE_SORT_H_
#define CORVANE_TESTS_SUPPORT_LITERAL_EXCHANGE_SORT_H_

#include <tuple>
#include <utility>
#include <vector>

namespace corvane::testing {

// The three-pass exchange sort made swap by swap, as the reference for the
// fast one: by minutes, then seconds within equal minutes, then hundredths
// within equal seconds, each pass over every pair i < j. key(record) yields
// the (minutes, seconds, hundredths) to compare. Quadratic, whatever the
// input.
template <typename Record, typename Key>
void LiteralExchangeSort(std::vector<Record>& records, Key key) {
  const size_t n = records.size();
  auto run_pass = [&](auto out_of_order) {
    for (size_t i = 0; i + 1 < n; ++i) {
      for (size_t j = i + 1; j < n; ++j) {
        if (out_of_order(key(records[i]), key(records[j]))) {
          std::swap(records[i], records[j]);
        }
      }
    }
  };
  run_pass([](const auto& a, const auto& b) {
    return std::get<0>(a) > std::get<0>(b);
  });
  run_pass([](const auto& a, const auto& b) {
    return std::get<0>(a) == std::get<0>(b) && std::get<1>(a) > std::get<1>(b);
  });
  run_pass([](const auto& a, const auto& b) {
    return std::get<0>(a) == std::get<0>(b) &&
           std::get<1>(a) == std::get<1>(b) && std::get<2>(a) > std::get<2>(b);
  });
}

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_LITERAL_EXCHANGE_SORT_H_
