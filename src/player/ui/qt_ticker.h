#ifndef CORVANE_PLAYER_UI_QT_TICKER_H_
#define CORVANE_PLAYER_UI_QT_TICKER_H_

#include "player/ticker.h"

namespace corvane {

// Tickers on QTimers; the timer carries the ticker's name as objectName.
TickerFactory QtTickers();

// The monotonic clock and Qt's timers: what the program's players run on.
PlaybackTime RealPlaybackTime();

}  // namespace corvane

#endif  // CORVANE_PLAYER_UI_QT_TICKER_H_
