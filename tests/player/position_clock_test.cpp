/*
 * Checks the two position formats: the LRC clock as minutes, seconds and hundredths, and the SRT
 * clock as hours, minutes, seconds and milliseconds with a chosen separator. Both truncate, so
 * 65.999 gives 01:05.99 and 0.009 gives 00:00:00.009. Minutes and hours may run past two digits,
 * as in 100:00.50 and 100:40:39.999.
 */
#include "player/position_clock.h"

#include <gtest/gtest.h>

#include "core/text_codec.h"

namespace corvane {
namespace {

TEST(PositionClockTest, LrcClockTruncatesToHundredths) {
  const struct {
    double position;
    const char* text;
  } cases[] = {
      {0, "00:00.00"},       {65.25, "01:05.25"},  {65.999, "01:05.99"},
      {0.3, "00:00.30"},     {2.3, "00:02.30"},    {59.999, "00:59.99"},
      {6000.5, "100:00.50"}, {3725.5, "62:05.50"}, {0.009, "00:00.00"},
      {12.07, "00:12.07"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    // 3725.5 s shows as 62:05.50 because the LRC form has no hours field.
    EXPECT_EQ(ToUtf8(LrcClockText(SplitLrcClock(c.position))), c.text);
  }
}

TEST(PositionClockTest, SrtClockTruncatesToMilliseconds) {
  const struct {
    double position;
    const char* text;
  } cases[] = {
      {3725.5, "01:02:05.500"}, {65.0625, "00:01:05.062"},
      {0.009, "00:00:00.009"},  {1.01, "00:00:01.010"},
      {0.3, "00:00:00.300"},    {362439.999, "100:40:39.999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(ToUtf8(SrtClockText(SplitSrtClock(c.position), U'.')), c.text);
  }
  // The second argument only sets the separator before the milliseconds: a comma for SRT cues, a
  // dot for the position label.
  EXPECT_EQ(ToUtf8(SrtClockText(SplitSrtClock(3725.5), U',')), "01:02:05,500");
}

}  // namespace
}  // namespace corvane
