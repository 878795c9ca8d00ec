/*
 * Writes an SrtTiming to disk, either as a progress copy of the finished lines or as the finished
 * SRT subtitle file.
 */
#include "maker/srt_maker_files.h"

#include "core/line_io.h"
#include "core/numbers.h"
#include "formats/srt.h"

namespace corvane {

void WriteSrtProgress(const std::filesystem::path& path,
                      const SrtTiming& timing) {
  LineWriter out(path);
  // Only the first mark_count() lines are written, nine file lines each.
  for (int line = 1; line <= timing.mark_count(); ++line) {
    const SrtLineMarks marks = timing.MarksOf(line);
    for (const SrtClockTime& time : {marks.start, marks.end}) {
      for (long long part :
           {time.hours, time.minutes, time.seconds, time.milliseconds}) {
        out.WriteLine(NumberToPlainText(static_cast<double>(part)));
      }
    }
    out.WriteLine(timing.lines().Text(line));
  }
  out.Close();
}

void WriteMadeSrt(const std::filesystem::path& path, const SrtTiming& timing) {
  LineWriter out(path);
  // Every line is written, and a line never marked gets zero start and end times from MarksOf. The
  // comma is the SRT separator, while the on-screen clock shows a dot.
  for (int line = 1; line <= timing.lines().Count(); ++line) {
    const SrtLineMarks marks = timing.MarksOf(line);
    WriteSrtBlock(out, line, SrtClockText(marks.start, U','),
                  SrtClockText(marks.end, U','), {timing.lines().Text(line)});
  }
  out.Close();
}

}  // namespace corvane
