#ifndef CORVANE_MAKER_LRC_MAKER_FILES_H_
#define CORVANE_MAKER_LRC_MAKER_FILES_H_

#include <filesystem>
#include <string>
#include <vector>

#include "maker/lrc_timing.h"

namespace corvane {

// The marks so far, handed from timing to saving: per marked line four
// lines, its minutes, seconds and hundredths as decimal integers, then its
// text. Throws Failure when the file cannot be written whole.
void WriteLrcMarks(const std::filesystem::path& path, const LrcTiming& timing);

// The timed LRC lines built from a marks file, "[mm:ss.cc]" and the text,
// in mark order. Reading stops at an error or at a group cut short.
std::vector<std::u32string> ReadLrcMarks(const std::filesystem::path& path);

// The optional header boxes of the save step, as typed.
struct LrcHeaderBoxes {
  std::u32string song;
  std::u32string singer;
  std::u32string album;
  std::u32string edit_by;
  std::u32string offset;  // milliseconds, read by the leading-number rule
};

// The header lines of the boxes that are not empty, then the timed lines.
// Throws Failure when the file cannot be written whole.
void WriteMadeLrc(const std::filesystem::path& path,
                  const LrcHeaderBoxes& headers,
                  const std::vector<std::u32string>& lines);

}  // namespace corvane

#endif  // CORVANE_MAKER_LRC_MAKER_FILES_H_
