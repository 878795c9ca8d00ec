/*
 * Adapts QTimer to the Ticker interface. QtTickers returns a factory whose tickers each own a
 * repeating QTimer that calls the given function on every timeout. RealPlaybackTime pairs that
 * factory with MonotonicSeconds.
 */
#include "player/ui/qt_ticker.h"

#include <QTimer>

namespace corvane {
namespace {

class QtTicker : public Ticker {
 public:
  QtTicker(std::string_view name, int interval_ms,
           std::function<void()> on_tick) {
    timer_.setObjectName(QString::fromUtf8(name.data(), name.size()));
    timer_.setInterval(interval_ms);
    // The timer is a member, so destroying the ticker destroys the timer and its connection with
    // it.
    QObject::connect(&timer_, &QTimer::timeout, std::move(on_tick));
  }

  void Start() override { timer_.start(); }
  void Stop() override { timer_.stop(); }
  bool IsRunning() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

}  // namespace

TickerFactory QtTickers() {
  return [](std::string_view name, int interval_ms,
            std::function<void()> on_tick) -> std::unique_ptr<Ticker> {
    return std::make_unique<QtTicker>(name, interval_ms, std::move(on_tick));
  };
}

PlaybackTime RealPlaybackTime() { return {MonotonicSeconds, QtTickers()}; }

}  // namespace corvane
