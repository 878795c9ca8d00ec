#include "convert/record_sort.h"

namespace corvane {
namespace {

// How many marked places lie before a place (a Fenwick tree).
class PlaceCounter {
 public:
  // Uses counts as its storage, so that passes can share one.
  PlaceCounter(size_t size, std::vector<size_t>& counts) : counts_(counts) {
    counts_.assign(size + 1, 0);
  }

  void Mark(size_t place) {
    for (size_t i = place + 1; i < counts_.size(); i += LowestBit(i)) {
      ++counts_[i];
    }
  }
  size_t CountBefore(size_t place) const {
    size_t count = 0;
    for (size_t i = place; i > 0; i -= LowestBit(i)) count += counts_[i];
    return count;
  }

 private:
  static size_t LowestBit(size_t i) { return i & (~i + 1); }

  std::vector<size_t>& counts_;
};

// Storage that every pass reuses: passes 2 and 3 run on many small groups.
struct PassBuffers {
  std::vector<std::pair<std::int64_t, size_t>> by_key;  // (key, place)
  std::vector<size_t> sorted;
  std::vector<size_t> queue;
  std::vector<size_t> counts;
  std::vector<size_t> key_starts;
};

// Fills buffers.by_key with (key, place) for every place of run, by key and
// then by place. Times span short ranges of keys, which a counting sort puts
// in order in linear time; a handful of keys is quicker to sort directly.
template <typename KeyOf>
void SortByKey(std::span<const size_t> run, KeyOf key_of,
               PassBuffers& buffers) {
  auto& by_key = buffers.by_key;
  by_key.clear();
  std::int64_t low = key_of(run[0]);
  std::int64_t high = low;
  for (size_t index : run) {
    low = std::min(low, key_of(index));
    high = std::max(high, key_of(index));
  }
  const std::uint64_t range =
      static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
  if (run.size() < 32 || range > 2 * run.size()) {
    for (size_t p = 0; p < run.size(); ++p) {
      by_key.emplace_back(key_of(run[p]), p);
    }
    std::sort(by_key.begin(), by_key.end());
    return;
  }
  auto slot = [&](size_t index) {
    return static_cast<size_t>(static_cast<std::uint64_t>(key_of(index)) -
                               static_cast<std::uint64_t>(low));
  };
  auto& starts = buffers.key_starts;
  starts.assign(range + 2, 0);
  for (size_t index : run) ++starts[slot(index) + 1];
  std::partial_sum(starts.begin(), starts.end(), starts.begin());
  by_key.resize(run.size());
  for (size_t p = 0; p < run.size(); ++p) {
    by_key[starts[slot(run[p])]++] = {key_of(run[p]), p};
  }
}

// One pass of the exchange sort over run (record indices in their current
// places), comparing key_of(index).
//
// No swap needs making. Place i ends up holding the leftmost smallest key of
// what is left, so keys come out in order and only the order among the
// records of one key v needs working out. While records with smaller keys
// remain, a step whose carried record turns into a v record takes it past the
// other v records in front of the first smaller record, and drops it there.
// Which v records stand in front of that smaller record at step t depends on
// the start alone: they are those that stood before the (t+1)-th smaller
// record. So every smaller record, in turn, rotates the first r v records by
// one (the first goes behind the r-th), r being the number of v records that
// stood before it; once no smaller record is left, the v records come out as
// they stand.
template <typename KeyOf>
void ExchangePass(std::span<size_t> run, KeyOf key_of, PassBuffers& buffers) {
  const size_t size = run.size();
  size_t in_order = 1;
  while (in_order < size &&
         key_of(run[in_order - 1]) <= key_of(run[in_order])) {
    ++in_order;
  }
  if (in_order >= size) return;  // nothing swaps

  SortByKey(run, key_of, buffers);
  const auto& by_key = buffers.by_key;

  auto& sorted = buffers.sorted;
  sorted.clear();
  PlaceCounter smaller(size, buffers.counts);
  // queue[head..] holds the places of the v records taken in so far, in
  // their current order; the rotations only ever move its front to its back.
  auto& queue = buffers.queue;
  for (size_t first = 0; first < size;) {
    size_t last = first + 1;
    while (last < size && by_key[last].first == by_key[first].first) ++last;
    const size_t smaller_total = first;

    queue.clear();
    size_t head = 0;
    size_t smaller_before = smaller.CountBefore(by_key[first].second);
    for (size_t k = first; k < last; ++k) {
      queue.push_back(by_key[k].second);
      const size_t smaller_before_next =
          k + 1 < last ? smaller.CountBefore(by_key[k + 1].second)
                       : smaller_total;
      for (size_t turns =
               (smaller_before_next - smaller_before) % (k - first + 1);
           turns > 0; --turns) {
        queue.push_back(queue[head++]);
      }
      smaller_before = smaller_before_next;
    }
    for (size_t q = head; q < queue.size(); ++q) {
      sorted.push_back(run[queue[q]]);
    }
    for (size_t k = first; k < last; ++k) smaller.Mark(by_key[k].second);
    first = last;
  }
  std::copy(sorted.begin(), sorted.end(), run.begin());
}

// Calls pass on every run of two or more neighbours that agree by same.
template <typename Same, typename Pass>
void ForEachRun(std::span<size_t> order, Same same, Pass pass) {
  for (size_t first = 0; first < order.size();) {
    size_t last = first + 1;
    while (last < order.size() && same(order[first], order[last])) ++last;
    if (last - first > 1) pass(order.subspan(first, last - first));
    first = last;
  }
}

}  // namespace

std::vector<size_t> ExchangeSortOrder(std::span<const SortKey> keys) {
  std::vector<size_t> order(keys.size());
  std::iota(order.begin(), order.end(), size_t{0});
  PassBuffers buffers;
  ExchangePass(
      order, [&](size_t i) { return keys[i].minutes; }, buffers);
  // Pass 1 leaves equal minutes side by side, and passes 2 and 3 only swap
  // records with equal minutes (then equal seconds), so each runs on its own
  // group and nothing crosses a group's edge.
  ForEachRun(
      order,
      [&](size_t a, size_t b) { return keys[a].minutes == keys[b].minutes; },
      [&](std::span<size_t> group) {
        ExchangePass(
            group, [&](size_t i) { return keys[i].seconds; }, buffers);
      });
  ForEachRun(
      order,
      [&](size_t a, size_t b) {
        return keys[a].minutes == keys[b].minutes &&
               keys[a].seconds == keys[b].seconds;
      },
      [&](std::span<size_t> group) {
        ExchangePass(
            group, [&](size_t i) { return keys[i].hundredths; }, buffers);
      });
  return order;
}

}  // namespace corvane
