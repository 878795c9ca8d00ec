#ifndef CORVANE_CONVERT_LRC_PIPELINE_H_
#define CORVANE_CONVERT_LRC_PIPELINE_H_

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/line_io.h"
#include "formats/lrc.h"

namespace corvane {

// The records of an LRC file, in reading order, with the shift of its last
// [offset:] header in milliseconds (0 when there is none).
struct LrcRecords {
  std::vector<TimedLine> records;
  double shift_ms = 0;
};

// What expanding an LRC file into corvane.tmp found.
struct LrcExpansion {
  size_t count = 0;
  double shift_ms = 0;
};

// The scan that turns a timed line into records: ScanTags or
// ScanTagsExtended.
using LrcTagScan = std::vector<TagFields> (*)(std::u32string_view);

// Reads an LRC file and writes every record the scan finds to the work file
// corvane.tmp as four lines: the minutes, seconds and hundredths characters
// and the text. Header lines go to on_header_line when given. Throws Failure
// for an unreadable input or work folder, a line that is only "[", or more
// records than record_limit (counted before a line's records are written).
LrcExpansion ExpandLrcRecords(
    const std::filesystem::path& input,
    const std::filesystem::path& work_folder, size_t record_limit,
    LrcTagScan scan,
    const std::function<void(const std::u32string&)>& on_header_line = {});

// ExpandLrcRecords with the standard scan, then the records read back from
// corvane.tmp as numbers; the records of one line share its text. Also
// throws Failure for a time component that is not a 32-bit whole number
// (one holding a comma or a quote included).
LrcRecords ReadLrcRecords(
    const std::filesystem::path& input,
    const std::filesystem::path& work_folder, size_t record_limit,
    const std::function<void(const std::u32string&)>& on_header_line = {});

// Puts the records in time order, leaving records with equal times exactly
// where the three-pass exchange sort leaves them (ExchangeSortOrder).
void SortRecords(std::vector<TimedLine>& records);

// Moves every record by shift_ms, carrying hundredths into seconds and
// seconds into minutes once each; a record that would fall before 0:00.00
// becomes 0:00.00. The records are not sorted again. Throws Failure for a
// shift beyond 32 bits of milliseconds or a time beyond 32 bits.
void ApplyOffset(std::vector<TimedLine>& records, double shift_ms);

// The end time of the last record: its time plus the duration in seconds
// (whole seconds, then hundredths truncated), each carried once. With no
// records it is computed from an empty record and never written. Throws
// Failure for a time beyond 32 bits.
TimedLine CloseLastRecord(const std::vector<TimedLine>& records,
                          double duration_seconds);

// Conversions that drop the header lines still write the offset first, so
// the new file plays in step: "[offset:N]", N the offset of a shift of
// shift_ms in whole milliseconds. An offset of 0 writes nothing.
void WriteOffsetHeader(LineWriter& out, double shift_ms);

// The last-line duration typed by the user, when it is within 0..60 seconds.
std::optional<double> ReadLastLineDuration(std::u32string_view text);

}  // namespace corvane

#endif  // CORVANE_CONVERT_LRC_PIPELINE_H_
