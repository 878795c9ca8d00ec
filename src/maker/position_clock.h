#ifndef CORVANE_MAKER_POSITION_CLOCK_H_
#define CORVANE_MAKER_POSITION_CLOCK_H_

#include <compare>
#include <string>

namespace corvane {

// The player's "no position": the clocks then show zeros.
inline constexpr double kNoPosition = -1;

// A player position as the LRC Maker counts it.
struct LrcClockTime {
  long long minutes = 0;  // not carried into hours
  long long seconds = 0;
  long long hundredths = 0;  // truncated

  auto operator<=>(const LrcClockTime&) const = default;
};

// A player position as the SRT Maker counts it.
struct SrtClockTime {
  long long hours = 0;
  long long minutes = 0;
  long long seconds = 0;
  long long milliseconds = 0;  // truncated

  auto operator<=>(const SrtClockTime&) const = default;
};

LrcClockTime SplitLrcClock(double position);
SrtClockTime SplitSrtClock(double position);

// "mm:ss.cc", each part by the two-digit rule.
std::u32string LrcClockText(const LrcClockTime& time);
// "hh:mm:ss" by the two-digit rule, the separator, then three digits of
// milliseconds.
std::u32string SrtClockText(const SrtClockTime& time, char32_t separator);

}  // namespace corvane

#endif  // CORVANE_MAKER_POSITION_CLOCK_H_
