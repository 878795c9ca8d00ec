#ifndef CORVANE_PLAYER_CLOCK_H_
#define CORVANE_PLAYER_CLOCK_H_

#include <functional>

namespace corvane {

// A clock in seconds. Players take one so that tests can move time by hand.
using SecondsClock = std::function<double()>;

// Seconds on a clock that only moves forward: it neither jumps when the time
// of day is set nor wraps at midnight.
double MonotonicSeconds();

}  // namespace corvane

#endif  // CORVANE_PLAYER_CLOCK_H_
