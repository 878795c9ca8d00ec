#include "player/position_clock.h"

#include <algorithm>

#include "core/numbers.h"

namespace corvane {
namespace {

// Players report whole milliseconds, which binary fractions hold only
// approximately: 0.3 s is 0.29999..., and truncating that would give 29
// hundredths. The nudge is far below a millisecond, so truncation still
// drops every real fraction (65.999 s keeps 99 hundredths).
constexpr double kRepresentationNudge = 1e-6;

long long FractionUnits(double position, long long units_per_second) {
  const double fraction = position - static_cast<double>(IntFloor(position));
  const long long units = IntFloor(
      fraction * static_cast<double>(units_per_second) + kRepresentationNudge);
  return std::min(units, units_per_second - 1);
}

}  // namespace

LrcClockTime SplitLrcClock(double position) {
  LrcClockTime time;
  time.minutes = IntFloor(position / 60);
  time.seconds = IntFloor(position) - 60 * time.minutes;
  time.hundredths = FractionUnits(position, 100);
  return time;
}

SrtClockTime SplitSrtClock(double position) {
  SrtClockTime time;
  time.hours = IntFloor(position / 3600);
  time.minutes = IntFloor(position / 60) - 60 * time.hours;
  time.seconds = IntFloor(position) - 60 * IntFloor(position / 60);
  time.milliseconds = FractionUnits(position, 1000);
  return time;
}

std::u32string LrcClockText(const LrcClockTime& time) {
  return TwoDigits(time.minutes) + U":" + TwoDigits(time.seconds) + U"." +
         TwoDigits(time.hundredths);
}

std::u32string SrtClockText(const SrtClockTime& time, char32_t separator) {
  std::u32string milliseconds = TwoDigits(time.milliseconds);
  if (time.milliseconds < 100) milliseconds.insert(milliseconds.begin(), U'0');
  return TwoDigits(time.hours) + U":" + TwoDigits(time.minutes) + U":" +
         TwoDigits(time.seconds) + separator + milliseconds;
}

std::u32string FormatMinutesPosition(double seconds) {
  if (!(seconds >= 0)) return LrcClockText({});
  return LrcClockText(SplitLrcClock(seconds));
}

}  // namespace corvane
