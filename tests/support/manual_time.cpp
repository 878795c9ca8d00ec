/*
 * Stands in for the clock and timers of playback. Time() returns a clock that reads `now` and a
 * ticker factory that stores each new ticker's state under its name in tickers_, shared with the
 * ManualTicker it returns. Deleting a ticker marks its state dead, so Fire and IsRunning report
 * false while the map still holds it. Both lambdas capture this, so a ManualTime must outlive
 * every window that uses its time.
 */
#include "support/manual_time.h"

namespace corvane::testing {

class ManualTime::ManualTicker : public Ticker {
 public:
  explicit ManualTicker(std::shared_ptr<TickerState> state)
      : state_(std::move(state)) {}
  // The map keeps this state after the ticker goes, so the flag is how Fire and IsRunning tell
  // that its owner is gone.
  ~ManualTicker() override { state_->alive = false; }

  void Start() override { state_->running = true; }
  void Stop() override { state_->running = false; }
  bool IsRunning() const override { return state_->running; }

 private:
  std::shared_ptr<TickerState> state_;
};

PlaybackTime ManualTime::Time() {
  return {[this] { return now; },
          [this](std::string_view name, int interval_ms,
                 std::function<void()> on_tick) -> std::unique_ptr<Ticker> {
            auto state = std::make_shared<TickerState>();
            state->interval_ms = interval_ms;
            state->on_tick = std::move(on_tick);
            // A new ticker with the same name replaces the entry. An older ticker keeps its own
            // state, which Fire no longer reaches.
            tickers_[std::string(name)] = state;
            return std::make_unique<ManualTicker>(state);
          }};
}

bool ManualTime::Fire(std::string_view name) {
  const auto found = tickers_.find(name);
  if (found == tickers_.end()) return false;
  // The tick may replace or end the ticker; keep its state alive meanwhile.
  const std::shared_ptr<TickerState> state = found->second;
  if (!state->alive || !state->running) return false;
  state->on_tick();
  return true;
}

bool ManualTime::IsRunning(std::string_view name) const {
  const auto found = tickers_.find(name);
  return found != tickers_.end() && found->second->alive &&
         found->second->running;
}

void ManualTime::RunFor(std::string_view name, double seconds) {
  const auto found = tickers_.find(name);
  if (found == tickers_.end()) return;
  // With a 100 ms interval the step is 0.1, so RunFor(name, 0.1) moves the clock and fires once.
  // The 1e-9 margin keeps rounding in the sum from dropping that last step.
  const double step = found->second->interval_ms / 1000.0;
  const double end = now + seconds;
  while (now + step <= end + 1e-9) {
    now += step;
    // Stops early once the ticker has stopped or its owner has deleted it.
    if (!Fire(name)) return;
  }
}

}  // namespace corvane::testing
