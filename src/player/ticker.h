#ifndef CORVANE_PLAYER_TICKER_H_
#define CORVANE_PLAYER_TICKER_H_

#include <functional>
#include <memory>
#include <string_view>

#include "player/clock.h"

namespace corvane {

// A repeating timer of a window: while it runs it calls its tick function
// once per interval, on the user-interface thread.
class Ticker {
 public:
  virtual ~Ticker() = default;
  // (Re)starts it; the first tick comes one interval later.
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual bool IsRunning() const = 0;
};

// Makes a stopped ticker; name is the timer's name in its window ("Timer1").
// The program's tickers run on Qt timers; tests fire them by hand.
using TickerFactory = std::function<std::unique_ptr<Ticker>(
    std::string_view name, int interval_ms, std::function<void()> on_tick)>;

// Where a player window takes its time from.
struct PlaybackTime {
  SecondsClock clock;
  TickerFactory tickers;
};

}  // namespace corvane

#endif  // CORVANE_PLAYER_TICKER_H_
