#ifndef CORVANE_TESTS_SUPPORT_MANUAL_TIME_H_
#define CORVANE_TESTS_SUPPORT_MANUAL_TIME_H_

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "player/ticker.h"

namespace corvane::testing {

// Time that moves only when the test says: a clock the test sets, and
// tickers that tick only when the test fires them.
class ManualTime {
 public:
  double now = 1000;  // seconds; not 0, as a real monotonic clock is not

  PlaybackTime Time();

  // Ticks the named ticker once when it runs; false when it does not (or
  // its window is gone).
  bool Fire(std::string_view name);
  bool IsRunning(std::string_view name) const;
  // Moves the clock in steps of the ticker's interval, firing it after each
  // step while it runs, until it stops or `seconds` have passed.
  void RunFor(std::string_view name, double seconds);

 private:
  struct TickerState {
    int interval_ms = 0;
    bool running = false;
    bool alive = true;
    std::function<void()> on_tick;
  };
  class ManualTicker;

  std::map<std::string, std::shared_ptr<TickerState>, std::less<>> tickers_;
};

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_MANUAL_TIME_H_
