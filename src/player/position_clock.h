#ifndef CORVANE_PLAYER_POSITION_CLOCK_H_
#define CORVANE_PLAYER_POSITION_CLOCK_H_

#include <compare>
#include <string>

namespace corvane {

// The player's "no position": the clocks then show zeros.
inline constexpr double kNoPosition = -1;

// A player position in minutes, seconds and hundredths, as the LRC clocks
// show it.
struct LrcClockTime {
  long long minutes = 0;  // not carried into hours
  long long seconds = 0;
  long long hundredths = 0;  // truncated

  auto operator<=>(const LrcClockTime&) const = default;
};

// A player position in hours, minutes, seconds and milliseconds, as the SRT
// clock shows it.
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

// LrcClockText of the position. A negative position, such as kNoPosition,
// shows as "00:00.00".
std::u32string FormatMinutesPosition(double seconds);

}  // namespace corvane

#endif  // CORVANE_PLAYER_POSITION_CLOCK_H_
