#include "player/clock.h"

#include <chrono>

#include "core/numbers.h"

namespace corvane {

double MonotonicSeconds() {
  return std::chrono::duration<double>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::u32string FormatMinutesPosition(double seconds) {
  if (!(seconds >= 0)) return U"00:00.00";
  const long long minutes = IntFloor(seconds / 60);
  const long long whole_seconds = IntFloor(seconds) - 60 * minutes;
  const long long hundredths =
      IntFloor((seconds - static_cast<double>(IntFloor(seconds))) * 100);
  return TwoDigits(minutes) + U":" + TwoDigits(whole_seconds) + U"." +
         TwoDigits(hundredths);
}

}  // namespace corvane
