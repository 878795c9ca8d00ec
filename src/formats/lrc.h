#ifndef CORVANE_FORMATS_LRC_H_
#define CORVANE_FORMATS_LRC_H_

#include <string>
#include <string_view>
#include <vector>

#include "core/shared_text.h"

namespace corvane {

// One timed lyric record.
struct TimedLine {
  int minutes = 0;  // may exceed 59; there is no hours field
  int seconds = 0;
  int hundredths = 0;
  SharedText text;

  bool operator==(const TimedLine&) const = default;
};

// A time tag as the scans find it: the characters at the tag's positions,
// not yet numbers. Conversions that compute with times parse them; LRC to
// TXT sorts them as text.
struct TagFields {
  std::u32string minutes;
  std::u32string seconds;
  std::u32string hundredths;
  SharedText text;  // one text for every tag of the line

  bool operator==(const TagFields&) const = default;
};

enum class LrcLineKind { kIgnored, kHeader, kTimed };

// The record table holds slots 1..5000; a conversion that needs an end time
// after the last record has one slot fewer for records.
inline constexpr size_t kLrcTableSlots = 5000;
inline constexpr size_t kMaxRecordsWithEndTime = kLrcTableSlots - 1;

// Appends one blank when the line ends with "]" (a line read never holds
// a line end).
std::u32string NormaliseLrcLine(std::u32string_view raw_line);

// Not "[" first: ignored; "[" and a digit: timed; "[" and anything else:
// header. Throws Failure for a line that is exactly "[".
LrcLineKind ClassifyLrcLine(std::u32string_view line);

// The shift in milliseconds after reading the line: -V for "[offset:V]"
// (V by the leading-number rule), else the current shift.
double ReadOffsetHeader(std::u32string_view line, double current_shift);

// Where a timed line's text starts: after the first "]" that is not followed
// by "[". A line without such a "]" has an empty text (its end).
size_t LrcTextStart(std::u32string_view line);

// The standard scan of a timed line. Each tag is read by its own shape:
// [mm:ss] (hundredths "0"), [mm:ss.xxx] (hundredths from its first two
// digits), and any other tag by the positions of [mm:ss.xx].
std::vector<TagFields> ScanTags(std::u32string_view line);

// The scan of LRC to TXT, which also knows [mmm:ss.xx], [hh:mm:ss.xx],
// [mmm:ss] and [hh:mm:ss] tags, each tag recognised by its separators; the
// scan stops at a tag of no known shape. Hour tags record their minutes as
// the number-to-text form of hours * 60 + minutes; the extra shapes without
// hundredths record "00".
std::vector<TagFields> ScanTagsExtended(std::u32string_view line);

// "[mm:ss.xx]" by the two-digit rule.
std::u32string FormatLrcTag(long long minutes, long long seconds,
                            long long hundredths);

}  // namespace corvane

#endif  // CORVANE_FORMATS_LRC_H_
