/*
 * Turns an LRC file into timed records in two passes: ExpandLrcRecords writes four lines per
 * record to corvane.tmp and closes it, then ReadLrcRecords reads exactly that many groups back as
 * numbers. SortRecords, ApplyOffset and CloseLastRecord then work on the record vector, and
 * WriteOffsetHeader writes the shift back out as an [offset:] line.
 */
#include "convert/lrc_pipeline.h"

#include <cmath>

#include "convert/record_sort.h"
#include "core/errors.h"
#include "core/line_io.h"
#include "core/numbers.h"
#include "core/text_codec.h"
#include "core/work_files.h"

namespace corvane {

namespace {

// Milliseconds a 32-bit whole number holds; no song has a larger offset.
constexpr double kMaxShiftMs = 2147483647.0;

// Each component stands on a line of its own and is read back as that whole
// line, so one that holds a comma or a quote cannot shift the records after
// it: it is simply not a number.
int ReadTimeComponent(LineReader& back) {
  const std::u32string line = back.ReadLine();
  const std::optional<int> value = WholeTextInt32(line);
  if (!value) throw Failure("a time that is not a number: " + ToUtf8(line));
  return *value;
}

// The records of one line follow each other, so a text equal to the one
// before is that line's text again and is shared rather than held twice.
SharedText ReadRecordText(LineReader& back,
                          const std::vector<TimedLine>& records) {
  std::u32string text = back.ReadLine();
  // Only the record just before is compared, so the same text on a later, separate line is held
  // again.
  if (!records.empty() && records.back().text.str() == text) {
    return records.back().text;
  }
  return SharedText(std::move(text));
}

}  // namespace

LrcExpansion ExpandLrcRecords(
    const std::filesystem::path& input,
    const std::filesystem::path& work_folder, size_t record_limit,
    LrcTagScan scan,
    const std::function<void(const std::u32string&)>& on_header_line) {
  LrcExpansion result;
  LineReader in(input);
  LineWriter work(WorkFilePath(work_folder, kRecordWorkFile));
  while (!in.AtEnd()) {
    const std::u32string line = NormaliseLrcLine(in.ReadLine());
    // Every line is offered to the offset reader, which keeps the previous shift when the line has
    // none, so the last [offset:] header in the file wins.
    result.shift_ms = ReadOffsetHeader(line, result.shift_ms);
    switch (ClassifyLrcLine(line)) {
      case LrcLineKind::kIgnored:
        break;
      case LrcLineKind::kHeader:
        if (on_header_line) on_header_line(line);
        break;
      case LrcLineKind::kTimed: {
        const std::vector<TagFields> tags = scan(line);
        // Written as a subtraction so it cannot wrap: count never exceeds record_limit. With a
        // limit of 10 and a count of 8, a line with 3 tags throws before any is written, while one
        // with 2 brings the count to 10.
        if (tags.size() > record_limit - result.count) {
          throw Failure("too many records");
        }
        result.count += tags.size();
        for (const TagFields& tag : tags) {
          work.WriteLine(tag.minutes);
          work.WriteLine(tag.seconds);
          work.WriteLine(tag.hundredths);
          work.WriteLine(tag.text);
        }
        break;
      }
    }
  }
  work.Close();
  return result;
}

LrcRecords ReadLrcRecords(
    const std::filesystem::path& input,
    const std::filesystem::path& work_folder, size_t record_limit,
    const std::function<void(const std::u32string&)>& on_header_line) {
  const LrcExpansion expansion = ExpandLrcRecords(
      input, work_folder, record_limit, ScanTags, on_header_line);
  LrcRecords result;
  result.shift_ms = expansion.shift_ms;
  LineReader back =
      LineReader::WorkFile(WorkFilePath(work_folder, kRecordWorkFile));
  result.records.reserve(expansion.count);
  for (size_t i = 0; i < expansion.count; ++i) {
    TimedLine record;
    record.minutes = ReadTimeComponent(back);
    record.seconds = ReadTimeComponent(back);
    record.hundredths = ReadTimeComponent(back);
    record.text = ReadRecordText(back, result.records);
    result.records.push_back(std::move(record));
  }
  return result;
}

void SortRecords(std::vector<TimedLine>& records) {
  std::vector<SortKey> keys;
  keys.reserve(records.size());
  for (const TimedLine& r : records) {
    keys.push_back({r.minutes, r.seconds, r.hundredths});
  }
  ArrangeInOrder(records, ExchangeSortOrder(keys));
}

void ApplyOffset(std::vector<TimedLine>& records, double shift_ms) {
  // The negated form also throws for a NaN shift, which fails every comparison.
  if (!(std::fabs(shift_ms) <= kMaxShiftMs)) {
    throw Failure("an offset beyond 32 bits of milliseconds");
  }
  // The shift splits into minutes, seconds and hundredths: for 75250 ms, m = 1, s = 75 - 60 = 15,
  // h = 7525 - 6000 - 1500 = 25.
  const long long m = Fix(shift_ms / 60000);
  const long long s = Fix(shift_ms / 1000) - 60 * m;
  const long long h = Fix(shift_ms / 10) - 6000 * m - 100 * s;
  for (TimedLine& r : records) {
    r.hundredths = CheckedSum(r.hundredths, h);
    if (r.hundredths < 0) {
      r.hundredths += 100;
      r.seconds = CheckedSum(r.seconds, -1);
    } else if (r.hundredths >= 100) {
      r.hundredths -= 100;
      r.seconds = CheckedSum(r.seconds, 1);
    }
    r.seconds = CheckedSum(r.seconds, s);
    if (r.seconds < 0) {
      r.seconds += 60;
      r.minutes = CheckedSum(r.minutes, -1);
    } else if (r.seconds >= 60) {
      r.seconds -= 60;
      r.minutes = CheckedSum(r.minutes, 1);
    }
    r.minutes = CheckedSum(r.minutes, m);
    // Only a negative minute total clamps, and it clears the whole time, so a record pushed before
    // the start becomes 0:00.00 rather than keeping its seconds.
    if (r.minutes < 0) r.minutes = r.seconds = r.hundredths = 0;
  }
}

TimedLine CloseLastRecord(const std::vector<TimedLine>& records,
                          double duration_seconds) {
  const long long whole = IntFloor(duration_seconds);
  const long long fraction = IntFloor(100 * (duration_seconds - whole));
  TimedLine end = records.empty() ? TimedLine{} : records.back();
  end.text.clear();
  end.seconds = CheckedSum(end.seconds, whole);
  end.hundredths = CheckedSum(end.hundredths, fraction);
  // Hundredths carry before seconds: 0:59.80 plus 0.3 s gives hundredths 110, so 10 with seconds
  // 60, which becomes 0 with one more minute, giving 1:00.10.
  if (end.hundredths >= 100) {
    end.hundredths -= 100;
    end.seconds = CheckedSum(end.seconds, 1);
  }
  if (end.seconds >= 60) {
    end.seconds -= 60;
    end.minutes = CheckedSum(end.minutes, 1);
  }
  return end;
}

void WriteOffsetHeader(LineWriter& out, double shift_ms) {
  // Rounded as a double, so that no value is out of range.
  const double offset = std::nearbyint(-shift_ms);
  if (offset == 0) return;
  out.WriteLine(U"[offset:" + NumberToPlainText(offset) + U"]");
}

std::optional<double> ReadLastLineDuration(std::u32string_view text) {
  // Both 0 and 60 are accepted; anything LeadingNumber reads below 0 or above 60 gives nothing.
  const double duration = LeadingNumber(text);
  if (duration < 0 || duration > 60) return std::nullopt;
  return duration;
}

}  // namespace corvane
