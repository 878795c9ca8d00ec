/*
 * Writes SRT blocks or SSA dialogue lines from timed captions, with each caption ending where the
 * next one starts. NextStart supplies that next time and falls back to end for the last caption.
 */
#include "convert/timed_outputs.h"

#include "formats/srt.h"
#include "formats/ssa.h"

namespace corvane {
namespace {

const TimedLine& NextStart(const std::vector<TimedLine>& captions, size_t i,
                           const TimedLine& end) {
  // With three captions, i = 0 and i = 1 take the following caption, and i = 2 takes end.
  return i + 1 < captions.size() ? captions[i + 1] : end;
}

}  // namespace

void WriteTimedSrtBlocks(LineWriter& out,
                         const std::vector<TimedLine>& captions,
                         const TimedLine& end) {
  // Each block's one text line, assigned into storage that is kept from
  // block to block rather than allocated for each.
  std::vector<std::u32string> text(1);
  for (size_t i = 0; i < captions.size(); ++i) {
    const TimedLine& c = captions[i];
    const TimedLine& next = NextStart(captions, i, end);
    // The single-line vector is reused, so only its one string is reassigned on each pass.
    text[0] = c.text;
    // The start is formatted with final digit 9 and the end with 0. A block therefore starts 9 ms
    // after its caption's time and ends exactly on the next caption's time.
    WriteSrtBlock(
        out, static_cast<long long>(i + 1),
        FormatSrtTime(c.minutes, c.seconds, c.hundredths, U'9'),
        FormatSrtTime(next.minutes, next.seconds, next.hundredths, U'0'), text);
  }
}

void WriteTimedSsaDialogues(LineWriter& out,
                            const std::vector<TimedLine>& captions,
                            const TimedLine& end) {
  for (size_t i = 0; i < captions.size(); ++i) {
    const TimedLine& c = captions[i];
    const TimedLine& next = NextStart(captions, i, end);
    // SSA times get no 9 ms shift, so a dialogue starts on its own time and ends on the next
    // one's.
    WriteSsaDialogue(out, FormatSsaTime(c.minutes, c.seconds, c.hundredths),
                     FormatSsaTime(next.minutes, next.seconds, next.hundredths),
                     c.text);
  }
}

}  // namespace corvane
