/*
 * Checks that ExchangeSortOrder gives the same permutation as running the literal exchange sort on
 * the records, comparing record indices after the swaps. Short inputs are tried exhaustively, and
 * longer ones are drawn from several shapes with a fixed seed. A last test sorts times held as
 * texts through their Ranks and checks the result against sorting the texts themselves.
 */
#include "convert/record_sort.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "support/literal_exchange_sort.h"

namespace corvane {
namespace {

using testing::LiteralExchangeSort;

// Where the swaps of the literal sort leave each record.
std::vector<size_t> LiteralOrder(const std::vector<SortKey>& keys) {
  // Each key travels with its original index, so after sorting the indices show where the swaps
  // moved every record.
  struct Item {
    SortKey key;
    size_t index;
  };
  std::vector<Item> items;
  for (size_t i = 0; i < keys.size(); ++i) items.push_back({keys[i], i});
  LiteralExchangeSort(items, [](const Item& item) {
    return std::tie(item.key.minutes, item.key.seconds, item.key.hundredths);
  });
  std::vector<size_t> order;
  for (const Item& item : items) order.push_back(item.index);
  return order;
}

void ExpectLiteralOrder(const std::vector<SortKey>& keys) {
  ASSERT_EQ(ExchangeSortOrder(keys), LiteralOrder(keys));
}

// Tries every sequence of up to six keys drawn from six times, 55987 in all, counted like an
// odometer in base six over the digits vector.
TEST(ExchangeSortOrderTest, MatchesTheSwapsForEveryShortInput) {
  const SortKey times[] = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0},
                           {0, 1, 1}, {1, 0, 0}, {1, 1, 1}};
  constexpr size_t kTimes = std::size(times);
  for (size_t size = 0; size <= 6; ++size) {
    std::vector<size_t> digits(size, 0);
    for (;;) {
      std::vector<SortKey> keys;
      for (size_t d : digits) keys.push_back(times[d]);
      ExpectLiteralOrder(keys);
      // Stops at the first mismatch rather than repeating it for every later sequence.
      if (HasFatalFailure()) return;
      size_t k = 0;
      while (k < size && ++digits[k] == kTimes) digits[k++] = 0;
      // k reaches size only when every digit has wrapped back to zero, meaning all sequences of
      // this length have been seen. For size 0 this happens at once, right after the empty
      // sequence.
      if (k == size) break;
    }
  }
}

TEST(ExchangeSortOrderTest, MatchesTheSwapsOnRandomInputsOfEveryShape) {
  using Shape = std::function<SortKey(size_t i, size_t size, std::mt19937&)>;
  auto pick = [](std::mt19937& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
  };
  const struct {
    const char* name;
    Shape key;
  } shapes[] = {
      {"few distinct times",
       [&](size_t, size_t, std::mt19937& rng) {
         // Minutes range down to -1, so negative times are covered too.
         return SortKey{pick(rng, -1, 1), pick(rng, 0, 2), pick(rng, 0, 2)};
       }},
      {"two times",
       [&](size_t, size_t, std::mt19937& rng) {
         return pick(rng, 0, 1) ? SortKey{1, 0, 0} : SortKey{0, 5, 0};
       }},
      {"wide times",
       [&](size_t, size_t, std::mt19937& rng) {
         return SortKey{pick(rng, 0, 99), pick(rng, 0, 59), pick(rng, 0, 99)};
       }},
      {"one minute",
       [&](size_t, size_t, std::mt19937& rng) {
         return SortKey{7, pick(rng, 0, 59), pick(rng, 0, 3)};
       }},
      {"descending in threes",
       [](size_t i, size_t size, std::mt19937&) {
         // Produces runs of three equal times in falling order, split into minutes, seconds and
         // hundredths. For example, size 7 gives t of 2, 2, 1, 1, 1, 0, 0.
         const std::int64_t t = static_cast<std::int64_t>(size - i) / 3;
         return SortKey{t / 600, t / 10 % 60, t % 10};
       }},
      {"sorted in threes",
       [](size_t i, size_t, std::mt19937&) {
         const std::int64_t t = static_cast<std::int64_t>(i) / 3;
         return SortKey{t / 600, t / 10 % 60, t % 10};
       }},
      {"all equal",
       [](size_t, size_t, std::mt19937&) {
         return SortKey{2, 2, 2};
       }},
  };
  std::mt19937 rng(20240615);
  for (const auto& shape : shapes) {
    // Sizes 0, 1, 2 and 5000 are always tried, plus 40 sizes from 3 to 200 and one from 201 to
    // 1000.
    std::vector<size_t> sizes = {0, 1, 2, 5000};
    for (int k = 0; k < 40; ++k) sizes.push_back(pick(rng, 3, 200));
    sizes.push_back(pick(rng, 201, 1000));
    for (size_t size : sizes) {
      SCOPED_TRACE(std::string(shape.name) + ", " + std::to_string(size));
      std::vector<SortKey> keys;
      for (size_t i = 0; i < size; ++i) keys.push_back(shape.key(i, size, rng));
      ExpectLiteralOrder(keys);
      if (HasFatalFailure()) return;
    }
  }
}

// LRC to TXT sorts its times as texts through their ranks.
TEST(ExchangeSortOrderTest, RanksOfTextsSortAsTheTextsDo) {
  // Ranks orders distinct texts as texts ("" then "05", "1", "100", "99"), and equal texts share a
  // rank.
  EXPECT_EQ(Ranks<std::u32string>(std::vector<std::u32string>{
                U"99", U"100", U"05", U"99", U"1", U""}),
            (std::vector<std::int64_t>{4, 3, 1, 4, 2, 0}));

  struct TextTime {
    std::u32string minutes, seconds, hundredths;
    size_t index;
  };
  const std::u32string pieces[] = {U"", U"0", U"1", U"10", U"9", U"99"};
  std::mt19937 rng(7);
  std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
  for (int round = 0; round < 200; ++round) {
    std::vector<TextTime> records(
        std::uniform_int_distribution<size_t>(0, 60)(rng));
    std::vector<std::u32string> minutes, seconds, hundredths;
    for (size_t i = 0; i < records.size(); ++i) {
      // Hundredths join two pieces, so they vary in length more than minutes and seconds do.
      records[i] = {pieces[piece(rng)], pieces[piece(rng)],
                    pieces[piece(rng)] + pieces[piece(rng)], i};
      minutes.push_back(records[i].minutes);
      seconds.push_back(records[i].seconds);
      hundredths.push_back(records[i].hundredths);
    }
    const auto m = Ranks<std::u32string>(minutes);
    const auto s = Ranks<std::u32string>(seconds);
    const auto h = Ranks<std::u32string>(hundredths);
    std::vector<SortKey> keys;
    for (size_t i = 0; i < records.size(); ++i) {
      keys.push_back({m[i], s[i], h[i]});
    }

    LiteralExchangeSort(records, [](const TextTime& r) {
      return std::tie(r.minutes, r.seconds, r.hundredths);
    });
    std::vector<size_t> literal;
    for (const TextTime& r : records) literal.push_back(r.index);
    ASSERT_EQ(ExchangeSortOrder(keys), literal) << "round " << round;
  }
}

}  // namespace
}  // namespace corvane
