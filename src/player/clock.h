#ifndef CORVANE_PLAYER_CLOCK_H_
#define CORVANE_PLAYER_CLOCK_H_

#include <functional>
#include <string>

namespace corvane {

// A clock in seconds. Players take one so that tests can move time by hand.
using SecondsClock = std::function<double()>;

// Seconds on a clock that only moves forward: it neither jumps when the time
// of day is set nor wraps at midnight.
double MonotonicSeconds();

// A position as "mm:ss.cc", each part with a leading "0" below 10 (minutes
// of 100 or more in full). A negative position, such as the player's -1 for
// "no position", shows as "00:00.00".
std::u32string FormatMinutesPosition(double seconds);

}  // namespace corvane

#endif  // CORVANE_PLAYER_CLOCK_H_
