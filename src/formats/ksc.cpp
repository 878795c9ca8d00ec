/*
 * Turns timed lyrics into a karaoke script: three fixed setup statements, then one add statement
 * per lyric. Each statement holds the lyric's start time (FormatKscTime with last digit 9), its
 * end time at the next lyric or at end (last digit 0), the text bracketed one character per
 * syllable, and per-syllable durations that Durations splits from LengthMs.
 */
#include "formats/ksc.h"

#include "core/numbers.h"

namespace corvane {
namespace {

// Each character becomes its own bracketed syllable, so "ab" becomes "[a][b]".
std::u32string Syllables(std::u32string_view text) {
  std::u32string syllables;
  for (char32_t c : text) {
    syllables += U'[';
    syllables += c;
    syllables += U']';
  }
  return syllables;
}

// Equal lyric times give a negative length; flooring toward minus infinity
// keeps the shares summing to it.
std::u32string Durations(long long length_ms, long long syllable_count) {
  // Example: 1491 ms over 4 syllables gives a share of 372, written three times, and the last
  // syllable gets 1491 - 1116 = 375. For -9 ms over 2 syllables, the share is -5 and the last is
  // -4.
  const long long share = IntFloor(static_cast<double>(length_ms) /
                                   static_cast<double>(syllable_count));
  std::u32string durations;
  for (long long i = 1; i < syllable_count; ++i) {
    durations += NumberToPlainText(static_cast<double>(share)) + U",";
  }
  durations += NumberToPlainText(
      static_cast<double>(length_ms - share * (syllable_count - 1)));
  return durations;
}

// The end time minus the start time, as both are written.
long long LengthMs(const TimedLine& from, const TimedLine& to) {
  auto difference = [](int a, int b) { return static_cast<long long>(a) - b; };
  // The 9 subtracted matches the written digits: a start of 00:01.00 is written 00:01.009 and an
  // end of 00:02.50 is written 00:02.500, so the length is 2500 - 1009 = 1491.
  return 60000 * difference(to.minutes, from.minutes) +
         1000 * difference(to.seconds, from.seconds) +
         10 * difference(to.hundredths, from.hundredths) - 9;
}

}  // namespace

std::u32string FormatKscTime(long long minutes, long long seconds,
                             long long hundredths, char32_t last_digit) {
  return TwoDigits(minutes) + U":" + TwoDigits(seconds) + U"." +
         TwoDigits(hundredths) + last_digit;
}

void WriteKsc(LineWriter& out, const std::vector<TimedLine>& lyrics,
              const TimedLine& end) {
  out.WriteLine(U"karaoke := CreateKaraokeObject;");
  out.WriteLine(U"karaoke.rows := 2;");
  out.WriteLine(U"karaoke.clear;");
  for (size_t i = 0; i < lyrics.size(); ++i) {
    const TimedLine& lyric = lyrics[i];
    const TimedLine& next = i + 1 < lyrics.size() ? lyrics[i + 1] : end;
    // A blank stands in for empty text so the syllable count is at least 1, which keeps the
    // divisor in Durations from being zero.
    const std::u32string text = lyric.text.empty() ? U" " : lyric.text;
    out.WriteLine(
        U"karaoke.add('" +
        FormatKscTime(lyric.minutes, lyric.seconds, lyric.hundredths, U'9') +
        U"', '" +
        FormatKscTime(next.minutes, next.seconds, next.hundredths, U'0') +
        U"', '" + Syllables(text) + U"', '" +
        Durations(LengthMs(lyric, next), static_cast<long long>(text.size())) +
        U"');");
  }
}

}  // namespace corvane
