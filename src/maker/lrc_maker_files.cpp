/*
 * Moves the LRC Maker's work through files. WriteLrcMarks saves the marks as groups of four lines,
 * ReadLrcMarks turns such a file back into "[mm:ss.cc]" lines, and WriteMadeLrc writes those lines
 * under the header tags that were filled in.
 */
#include "maker/lrc_maker_files.h"

#include <cmath>
#include <optional>

#include "core/errors.h"
#include "core/line_io.h"
#include "core/numbers.h"
#include "formats/lrc.h"

namespace corvane {
namespace {

std::u32string Decimal(long long value) {
  return NumberToPlainText(static_cast<double>(value));
}

// Gives nullopt at the file's end, for a line WholeTextNumber rejects, and for a value that is not
// finite; otherwise it gives the value rounded half to even.
std::optional<long long> WholeNumberLine(LineReader& in) {
  if (in.AtEnd()) return std::nullopt;
  const std::optional<double> value = WholeTextNumber(in.ReadLine());
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return RoundHalfEven(*value);
}

}  // namespace

void WriteLrcMarks(const std::filesystem::path& path, const LrcTiming& timing) {
  LineWriter out(path);
  // marks() counts from 0 while lines().Text counts from 1, so line n pairs marks()[n-1] with text
  // n; only marked lines are written.
  for (int line = 1; line <= timing.mark_count(); ++line) {
    const LrcClockTime& mark = timing.marks()[line - 1];
    out.WriteLine(Decimal(mark.minutes));
    out.WriteLine(Decimal(mark.seconds));
    out.WriteLine(Decimal(mark.hundredths));
    out.WriteLine(timing.lines().Text(line));
  }
  out.Close();
}

std::vector<std::u32string> ReadLrcMarks(const std::filesystem::path& path) {
  std::vector<std::u32string> lines;
  try {
    LineReader in = LineReader::WorkFile(path);
    while (!in.AtEnd()) {
      const std::optional<long long> minutes = WholeNumberLine(in);
      const std::optional<long long> seconds = WholeNumberLine(in);
      const std::optional<long long> hundredths = WholeNumberLine(in);
      // Here in.AtEnd() means the group's text line is missing.
      if (!minutes || !seconds || !hundredths || in.AtEnd()) break;
      lines.push_back(FormatLrcTag(*minutes, *seconds, *hundredths) +
                      in.ReadLine());
    }
  } catch (const Failure&) {
  }
  return lines;
}

void WriteMadeLrc(const std::filesystem::path& path,
                  const LrcHeaderBoxes& headers,
                  const std::vector<std::u32string>& lines) {
  LineWriter out(path);
  const std::pair<const char32_t*, const std::u32string*> named[] = {
      {U"[ti:", &headers.song},
      {U"[ar:", &headers.singer},
      {U"[al:", &headers.album},
      {U"[by:", &headers.edit_by},
  };
  for (const auto& [tag, box] : named) {
    if (!box->empty()) out.WriteLine(tag + *box + U"]");
  }
  if (!headers.offset.empty()) {
    // Only the box's leading number is written, and a result that is not finite is written as 0.
    const double offset = LeadingNumber(headers.offset);
    out.WriteLine(U"[offset:" +
                  NumberToPlainText(std::isfinite(offset) ? offset : 0) + U"]");
  }
  for (const std::u32string& line : lines) out.WriteLine(line);
  out.Close();
}

}  // namespace corvane
